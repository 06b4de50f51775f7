// Deletes every Qt child of an object.
#pragma once

#include <VornType/vorntype_export.h>

class QObject;

/// Deletes the children present when called, each once and in order, even when a child's destructor
/// deletes a sibling; nothing for null or an object without children.
VORNTYPE_EXPORT void QObject_DestroyAllChilds(QObject* object);
