// The surface of a plain Qt widget that gets drawn on from outside its paint event: an internal child
// that covers the widget, keeps the retained picture and shows what was drawn over the widget's own
// paint. The picture starts as the widget's paint; raster operations act on the picture only, so a
// later paint of the widget shows only where nothing was drawn.
#pragma once

#include <VornType/vplat_surface.h>

#include <QRegion>
#include <QWidget>

namespace vplat {

class t_SurfaceHost : public QWidget {
public:
    /// The host child of `widget`, made on first use; null for a null widget.
    static t_SurfaceHost* Of(QWidget* widget);

    /// The picture, sized to the widget.
    t_Surface& Surface();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    explicit t_SurfaceHost(QWidget* widget);
    void FollowWidget();
    void TakeWidgetPaint(const QRegion& region);

    t_Surface i_surface;
    QRegion i_shown; // what was ever flushed: the rest leaves the widget's own paint visible
};

} // namespace vplat
