// The process-wide tree of libraries and registered meta types, and the kernel's start and stop.
#pragma once

#include <Ondrel/ondrel_export.h>
#include <Ondrel/ondrel_forward.h>

// Branches are s_DataBranch objects handed out as untyped pointers. Below the type root the tree
// mirrors the inheritance of the registered types: a type's branch holds the type as its data.

/// The global root (empty name), created on first use.
ONDREL_EXPORT void* Ondrel_GetGlobalRoot();
/// "Library" under the global root, created on first use.
ONDREL_EXPORT void* Ondrel_GetLibraryRoot();
/// "Type" under the global root, created on first use.
ONDREL_EXPORT void* Ondrel_GetTypeRoot();
/// The library's branch, names compared without case; created when missing.
ONDREL_EXPORT void* Ondrel_RegisterLibrary(const char* name);
/// The type's registry branch, registering its unregistered ancestors on the way with the same
/// library; an already registered type is returned unchanged. Null for a null type.
ONDREL_EXPORT void* Ondrel_RegisterType(t_SMetaType* type, void* library);
/// Frees the type's branch with those of its registered subtypes and removes their registry meta
/// data, so they can be registered afresh.
ONDREL_EXPORT void Ondrel_UnRegisterType(t_SMetaType* type);
/// The library branch the type was registered with; null for a null or unregistered type.
ONDREL_EXPORT void* Ondrel_GetLibraryByType(t_SMetaType* type);

namespace Ondrel_res {
/// Registers s_Object and s_DataBranch (with their ancestors) and the default stream manager.
ONDREL_EXPORT void i_Initialization();
/// Removes the default stream manager and frees the registry tree; a later request builds fresh roots.
ONDREL_EXPORT void i_Finalization();
} // namespace Ondrel_res

namespace Ondrel {
/// Starts the meta-type unit, then the registry.
ONDREL_EXPORT void i_Initialization();
/// Stops the registry, then the meta-type unit.
ONDREL_EXPORT void i_Finalization();
} // namespace Ondrel
