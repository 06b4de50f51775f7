// The screen and the placement of windows, read from Qt on each call.
#pragma once

#include <VornType/vorntype_export.h>

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vplat {

/// The primary screen's size in pixels; empty without a screen.
VORNTYPE_EXPORT QSize ScreenSize();
/// The primary screen's physical size in millimetres; empty without a screen.
VORNTYPE_EXPORT QSize ScreenSizeMM();
/// The primary screen's colour depth; 0 without a screen.
VORNTYPE_EXPORT int ScreenDepth();
/// The outer rectangle in screen coordinates: the frame of a window, the geometry of a child widget
/// mapped through its parent. Empty for null.
VORNTYPE_EXPORT QRect WindowRect(const QWidget* widget);
/// Moves a window's frame, or a child widget within its parent; null is ignored.
VORNTYPE_EXPORT void MoveWindow(QWidget* widget, const QPoint& position);
/// Resizes so that the outer rectangle gets `outer`, the frame margins taken off; null is ignored.
VORNTYPE_EXPORT void ResizeWindowOuter(QWidget* widget, const QSize& outer);
/// The mouse cursor in screen coordinates; (0, 0) without a screen.
VORNTYPE_EXPORT QPoint CursorPos();
/// Ignored without a screen.
VORNTYPE_EXPORT void SetCursorPos(const QPoint& position);

} // namespace vplat
