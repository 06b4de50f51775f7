/*
 * Connects a widget's What's This events to a virtual text provider through an event filter object
 * made as the widget's child. The filter dies with the widget, and the QPointer in SQ_WhatsThis
 * then reads null. On each event the filter asks the owner for the text at the event's position.
 */
#include <VornType/sq_whatsthis.h>

#include <QHelpEvent>
#include <QWhatsThis>
#include <QWidget>

namespace {

class t_WhatsThisFilter : public QObject {
public:
    t_WhatsThisFilter(QWidget* widget, SQ_WhatsThis* owner) : QObject(widget), i_owner(owner) {
        setProperty("sq_internal", true);
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Other events, and events from other objects, pass on untouched.
        if (event->type() != QEvent::WhatsThis || watched != parent()) return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = i_owner->text(help->pos());
        // Empty text returns false, so the event keeps its default handling.
        if (text.isEmpty()) return false;
        QWhatsThis::showText(help->globalPos(), text, static_cast<QWidget*>(watched));
        return true;
    }

private:
    SQ_WhatsThis* i_owner;
};

} // namespace

SQ_WhatsThis::SQ_WhatsThis(QWidget* widget) {
    if (widget) i_filter = new t_WhatsThisFilter(widget, this);
}

SQ_WhatsThis::~SQ_WhatsThis() {
    // If the widget went first, data() is null and deleting it does nothing.
    delete i_filter.data();
}

QString SQ_WhatsThis::text(const QPoint&) {
    QWidget* const w = widget();
    return w ? w->whatsThis() : QString();
}

QWidget* SQ_WhatsThis::widget() const {
    // The filter's parent is the widget; the result is null once the widget is gone.
    return i_filter ? static_cast<QWidget*>(i_filter->parent()) : nullptr;
}
