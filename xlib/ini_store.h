// The INI store: named groups of key=value settings kept in memory for the application. Group names and
// keys are compared byte by byte, case-sensitively; a null group name or key counts as the empty string.
// Strings the store handed out may be passed back in, also where the call changes them.
#pragma once

#include <Ravlin/ravlin_export.h>

/// The key's value ("" for an empty value), or null when the group or the key does not exist. Valid until
/// the entry is changed or removed or its group freed.
RAVLIN_EXPORT const char* xv_ini_get(const char* group, const char* key);

/// With a value: creates the group when missing, then replaces the key's value or puts a new entry at the
/// front of the group. With a null value: removes the key's entry when group and key exist; creates
/// nothing.
RAVLIN_EXPORT void xv_ini_set(const char* group, const char* key, const char* value);

/// Parses one key=value line into the group (created when missing). 0 when accepted; -1 when the line
/// has no equals sign or is null.
RAVLIN_EXPORT int xv_ini_put(const char* group, const char* line);

/// Removes the group with all its entries; nothing when there is no such group.
RAVLIN_EXPORT void xv_ini_free(const char* group);

/// Removes every group.
RAVLIN_EXPORT void xv_ini_freeall();
