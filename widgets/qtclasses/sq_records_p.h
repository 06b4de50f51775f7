// The stream managers of the Qt classes, registered on their meta types by the Qt class units. Each
// follows the manager contract: operation 1 Init, 2 Version, 3 Save, 4 Create, 5 Load, 6 Link; Save and
// Load return the bytes of the record data they handled, Link the number of references restored.
#pragma once

#include <Ondrel/ondrel_forward.h>

class QObject;
class QWidget;

// Objects and widgets.
long SQ_QObjectManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_QWidgetManager(void* object, s_ObjectStream* stream, int operation, void* param);
/// Layouts keep no data of their own: every operation answers 0.
long SQ_LayoutManager(void* object, s_ObjectStream* stream, int operation, void* param);

