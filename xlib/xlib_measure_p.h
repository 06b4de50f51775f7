// The measuring device made by xlib_InitGDI: fonts are measured against it so that metrics do not depend
// on a window.
#pragma once

#include <QFont>
#include <QFontMetrics>

namespace WXLib {

/// Metrics of `font` on the measuring device (on the default device before xlib_InitGDI).
QFontMetrics MeasureFont(const QFont& font);

} // namespace WXLib
