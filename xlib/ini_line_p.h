// The rules for one line of an INI file, shared by the file readers and xv_ini_put.
#pragma once

#include <string>

/// The C library's white space in the "C" locale: space, tab, line feed, carriage return, vertical tab,
/// form feed.
bool ini_IsSpace(char c);

/// The first character of the text that is not white space.
const char* ini_SkipSpace(const char* text);

/// Splits "key = value" at the first equals sign after the leading white space: the key without its
/// trailing white space, the value without white space at either end (either may be empty). False,
/// with nothing changed, when the line has no equals sign.
bool ini_ParseLine(const char* line, std::string& key, std::string& value);
