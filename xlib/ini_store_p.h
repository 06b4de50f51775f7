// The process-wide INI store as the file functions of the same store use it.
#pragma once

#include <Ravlin/t_inigroup.h>

#include <string>

/// The group with this name, or null.
t_IniGroup* ini_FindGroup(const std::string& name);
/// The group with this name, appended to the group list when missing.
t_IniGroup& ini_FindOrCreateGroup(const std::string& name);
/// Parses one key=value line into the group (replacing the key's value or appending it); false when the
/// line is not accepted.
bool ini_ParseLineInto(t_IniGroup& group, const char* line);
/// A group name or key as the store keeps it: null counts as the empty string.
std::string ini_Name(const char* text);
