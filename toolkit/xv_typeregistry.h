// The xvtype registry: which class xv_create builds for an xvtype.
#pragma once

#include <Ondrel/ondrel_forward.h>
#include <Ravlin/ravlin_export.h>

#include <cstdint>

/// Registering an xvtype that is present replaces its meta type; a null meta type is ignored.
RAVLIN_EXPORT void RegisterXvType(std::uint32_t xvType, t_SMetaType* metaType);
/// Removes every entry that names `metaType`.
RAVLIN_EXPORT void UnRegisterXvType(t_SMetaType* metaType);
/// The meta type registered for `xvType`, or null.
RAVLIN_EXPORT t_SMetaType* FindXvType(std::uint32_t xvType);
