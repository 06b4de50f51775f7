#include "vplat_surfacehost_p.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace vplat {

namespace {

constexpr const char* hostName = "vplat_surface";

} // namespace

t_SurfaceHost::t_SurfaceHost(QWidget* widget) : QWidget(widget) {
    setObjectName(QLatin1String(hostName));
    setProperty("sq_internal", true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(widget->rect());
    widget->installEventFilter(this);
    raise();
    show();
}

t_SurfaceHost* t_SurfaceHost::Of(QWidget* widget) {
    if (!widget)
        return nullptr;
    // This class has no meta-object of its own, so the child is found by name and checked by type.
    auto* child = widget->findChild<QWidget*>(QLatin1String(hostName), Qt::FindDirectChildrenOnly);
    auto* host = dynamic_cast<t_SurfaceHost*>(child);
    return host ? host : new t_SurfaceHost(widget);
}

t_Surface& t_SurfaceHost::Surface() {
    FollowWidget();
    const QSize before = i_surface.Image().size();
    i_surface.Fit(this);
    // A paint of the widget running meanwhile (it draws through the layer itself) is not restarted.
    if (i_surface.Stale() && !i_surface.Painter())
        TakeWidgetPaint(QRegion(rect()) - QRect(QPoint(0, 0), before));
    return i_surface;
}

// The widget's own paint is where the picture starts: what is drawn over it, raster operations
// included, acts on what the widget showed; the picture keeps it from then on.
void t_SurfaceHost::TakeWidgetPaint(const QRegion& region) {
    QPainter painter(&i_surface.Image());
    i_surface.BeginRender(&painter);
    parentWidget()->render(&painter, QPoint(), region, QWidget::DrawWindowBackground);
    i_surface.EndRender();
}

// A hidden widget gets its resize event only when shown: the size is checked again before drawing.
void t_SurfaceHost::FollowWidget() {
    if (geometry() != parentWidget()->rect())
        setGeometry(parentWidget()->rect());
}

bool t_SurfaceHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize)
        FollowWidget();
    return false;
}

void t_SurfaceHost::paintEvent(QPaintEvent* event) {
    i_shown += event->region() & i_surface.Waiting();
    const QRegion region = event->region() & i_shown;
    if (region.isEmpty())
        return;
    QPainter painter(this);
    i_surface.CopyTo(painter, region);
}

} // namespace vplat
