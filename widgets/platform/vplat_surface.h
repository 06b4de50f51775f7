// The retained picture a window draws into, so that drawing works outside Qt's paint event.
#pragma once

#include <VornType/vorntype_export.h>

#include <QImage>
#include <QRegion>

class QPainter;
class QWidget;

namespace vplat {

/// A client-sized RGB32 image (device pixel ratio 1, the widget's logical DPI), the region of it that
/// was drawn but not yet shown, and the painter of a render in progress.
class VORNTYPE_EXPORT t_Surface {
public:
    t_Surface() = default;
    t_Surface(const t_Surface&) = delete;
    t_Surface& operator=(const t_Surface&) = delete;

    /// Makes the image the widget's size, keeping the old pixels top-left; a changed size marks the
    /// surface stale (it must be rendered before it is shown).
    void Fit(const QWidget* widget);
    const QImage& Image() const { return i_image; }
    QImage& Image() { return i_image; }
    bool Stale() const { return i_stale; }
    void MarkStale() { i_stale = true; }

    /// Registers the painter of a render on this surface; the render ends with EndRender.
    void BeginRender(QPainter* painter);
    void EndRender();
    /// The painter of the render in progress; a drawing call that arrives meanwhile reuses it
    /// inside save()/restore() instead of opening a second painter on the image.
    QPainter* Painter() const { return i_painter; }

    /// Adds the rectangle to what the next paint event only has to copy, and asks Qt to paint it.
    void Flush(QWidget* widget, const QRect& rect);
    /// Flushes `rect` once the event loop runs: calls between two turns of the loop gather into one
    /// bounding rectangle, so a burst of small drawings costs one update instead of a growing region.
    void FlushLater(QWidget* widget, const QRect& rect);
    /// What was drawn and flushed (or is to be flushed) but not yet copied to the screen.
    QRegion Waiting() const { return i_flush + i_pending; }
    /// True when a paint event for `region` can be served by copying alone.
    bool Covers(const QRegion& region) const;
    /// Copies `region` of the image onto the painter and forgets it as flushed.
    void CopyTo(QPainter& painter, const QRegion& region);
    /// Bytes held by the image.
    qsizetype Bytes() const { return i_image.sizeInBytes(); }

private:
    QImage i_image;
    QRegion i_flush;
    QRect i_pending; // drawn, to be flushed when the event loop runs
    QPainter* i_painter = nullptr; // not owned; set only during a render
    bool i_stale = true;
};

} // namespace vplat
