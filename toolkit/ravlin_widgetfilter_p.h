// One event filter for every plain Qt widget the toolkit binds: the widget's events reach the object
// bound to it, found in a flat table, without a watcher object of its own per widget.
#pragma once

class QObject;
class QWidget;
class RavlinObject;

/// Installs the shared filter on `widget` and routes its events to `object`; a widget watched already
/// is routed to the newest object.
void RavlinWidgetFilter_Watch(QWidget* widget, RavlinObject* object);
/// Stops routing `widget` to `object` (nothing when it is routed elsewhere). `alive` false: the widget
/// has died, so only the table entry goes; the widget is not touched.
void RavlinWidgetFilter_Unwatch(QObject* widget, RavlinObject* object, bool alive);
