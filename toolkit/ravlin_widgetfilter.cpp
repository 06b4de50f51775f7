#include "ravlin_widgetfilter_p.h"

#include "t_pointertable_p.h"
#include <Ravlin/ravlinobject.h>

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

// Qt's own bookkeeping of children and polish: never an input event, nothing a toolkit object reacts
// to, and a panel with many items sees three of them per item. They pass without a lookup.
bool IsBookkeeping(QEvent::Type type) {
    switch (type) {
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
    case QEvent::PolishRequest:
    case QEvent::Polish:
        return true;
    default:
        return false;
    }
}

class t_WidgetFilter final : public QObject {
public:
    ~t_WidgetFilter() override;
    /// Deletes the filter once no widget is routed and no event is passing through it.
    void ReleaseWhenIdle();

    t_PointerTable routes; // widget -> the object bound to it (not owned)
    int depth = 0;         // events passing through now (an event procedure may start another)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

t_WidgetFilter::~t_WidgetFilter() = default;

// Made with the first watched widget and deleted with the last, so nothing runs at load time and no
// widget is left holding a filter that is gone.
constinit t_WidgetFilter* filter = nullptr;

bool t_WidgetFilter::eventFilter(QObject* watched, QEvent* event) {
    if (!event || IsBookkeeping(event->type()))
        return false;
    auto* object = static_cast<RavlinObject*>(routes.Find(watched));
    if (!object)
        return false;
    // The event procedure may destroy the last bound object: the filter outlives the call.
    ++depth;
    const bool handled = RavlinObject::RouteWidgetEvent(object, watched, event);
    --depth;
    ReleaseWhenIdle();
    return handled;
}

void t_WidgetFilter::ReleaseWhenIdle() {
    if (depth > 0 || routes.Count() > 0)
        return;
    filter = nullptr;
    delete this;
}

} // namespace

void RavlinWidgetFilter_Watch(QWidget* widget, RavlinObject* object) {
    if (!widget || !object)
        return;
    if (!filter)
        filter = new t_WidgetFilter;
    filter->routes.Set(widget, object);
    widget->installEventFilter(filter);
}

void RavlinWidgetFilter_Unwatch(QObject* widget, RavlinObject* object, bool alive) {
    if (!filter || !widget || filter->routes.Find(widget) != object)
        return;
    filter->routes.Remove(widget);
    if (alive)
        widget->removeEventFilter(filter);
    filter->ReleaseWhenIdle();
}
