// Class tests in the older class model, answered through meta types rather than Qt class names.
#pragma once

#include <Ondrel/ondrel_forward.h>
#include <VornType/vorntype_export.h>

class QObject;

/// The older class name of the object's nearest registered class; empty for null.
VORNTYPE_EXPORT const char* SQ_ClassName(const QObject* object);
/// The object's nearest registered class is exactly `type`.
VORNTYPE_EXPORT bool SQ_IsExactly(const QObject* object, t_SMetaType* type);
/// The object's nearest registered class is `type` or derives from it.
VORNTYPE_EXPORT bool SQ_Inherits(const QObject* object, t_SMetaType* type);
