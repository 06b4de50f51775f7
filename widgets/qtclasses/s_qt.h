// The kernel-object base of the library's objects that belong to Qt widgets.
#pragma once

#include <Ondrel/s_object.h>
#include <VornType/vorntype_export.h>

/// No fields of its own; ID "SQTypes::s_Qt".
class VORNTYPE_EXPORT s_Qt : public s_Object {
public:
    t_SMetaType* SMetaType() override;

    static t_SMetaType* SMetaType_s_Qt();
};
