// Filling the INI store from files and writing a group back. Lines are read whole, whatever their length;
// CR LF line ends read as LF; a line's text ends at a NUL byte, as in a C string.
#pragma once

#include <Ravlin/ravlin_export.h>

/// Parses every line of the file as a key=value line of the group (found or created); there are no
/// section lines here. The number of lines accepted; 0, with the store unchanged, when the file cannot
/// be opened.
RAVLIN_EXPORT int xv_ini_load(const char* path, const char* group);

/// Reads a file with sections: a line starting (after white space) with "[" makes the group named by the
/// text up to the first "]" (or to the end of the line, line end included) current; blank lines are
/// ignored; other lines are parsed into the current group, the empty-named one before any section line.
/// The number of lines accepted; 0 when the file cannot be opened.
RAVLIN_EXPORT int xv_ini_loadgroups(const char* path);

/// Writes every entry of the group, in list order, as "key=value\n" (no section line), replacing the file
/// only once it is complete and keeping its permission bits. The number of entries written; 0, with the
/// file untouched, when the group does not exist or is empty, or the file cannot be written.
RAVLIN_EXPORT int xv_ini_save(const char* path, const char* group);
