// Moving a widget under another parent the way the older toolkit did.
#pragma once

#include <VornType/vorntype_export.h>

#include <QPoint>

class QWidget;

/// Puts `widget` under `parent` at `position`, shown when `show` is set and hidden otherwise (Qt
/// hides a widget it reparents). `flags` are older window flags: without the top-level bit a child
/// stays a plain widget. Popup menus and the library's own windows keep the flags they manage
/// themselves, and a popup is never shown here.
VORNTYPE_EXPORT void SQ_Reparent(QWidget* widget, QWidget* parent, int flags, const QPoint& position, bool show);
