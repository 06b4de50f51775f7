// Pixmap helpers of the buttons, bars and views: the disabled rendering, centring and resampling.
#pragma once

#include <VornType/vorntype_export.h>

#include <QPixmap>
#include <QRect>

class QPainter;

/// The embossed grey rendering of `source`, one pixel wider and taller; a copy of a source of width 0.
/// The background is the button face; the result has a mask only when the source has one.
VORNTYPE_EXPORT QPixmap VornTypes_CreateDisablePixmap(const QPixmap& source);
/// Copies `pm` centred on `r` onto the painter's device, honouring its mask and ignoring the painter's
/// transformation and clipping. A pixmap larger than `r` shows its middle from r's edge; the copy is
/// cut only by the pixmap's own edge. Null is ignored.
VORNTYPE_EXPORT void SQTypes_DrawCenterPixmap(QPainter* p, const QRect& r, const QPixmap& pm);
/// Scales `pm` in place to w x h (negative sizes count as 0); nothing when it has that size already.
/// Resizing an empty pixmap gives a transparent one; a size of 0 gives a null pixmap.
VORNTYPE_EXPORT void SQTypes_ResamplePixmap(QPixmap& pm, int w, int h);
