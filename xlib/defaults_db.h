// The defaults database: resource settings loaded from a resource file and looked up by name and class.
#pragma once

#include <Ravlin/ravlin_export.h>

namespace ravlin {

/// Replaces the table with the entries of the resource file, read-only; nothing changes when the file
/// cannot be opened. Every line with a colon followed by at least one more character is an entry; blank
/// lines, lines starting with "!" or "#" and lines without such a colon are skipped. An entry's value is
/// the first word after that colon (spaces and tabs skipped); a carriage return ending the line is not
/// part of it.
RAVLIN_EXPORT void defaults_load_db(const char* path);

/// The value of the first entry whose line contains the name anywhere (the value part included); failing
/// that, of the first whose line contains the class; failing that, the default. Null name or class
/// matches nothing.
RAVLIN_EXPORT const char* defaults_get_string(const char* name, const char* class_name,
                                              const char* default_value);

/// The found value as a decimal integer (leading blanks, optional sign, digits; 0 when it does not start
/// with a number; clamped to the int range); the default when nothing is found.
RAVLIN_EXPORT int defaults_get_integer(const char* name, const char* class_name, int default_value);

/// True when the found value reads as a non-zero integer as above (so "True" gives false); the default
/// when nothing is found.
RAVLIN_EXPORT bool defaults_get_boolean(const char* name, const char* class_name, bool default_value);

} // namespace ravlin
