// The kernel's small free functions.
#pragma once

#include <Ondrel/ondrel_export.h>

#include <string>

ONDREL_EXPORT int Min(int a, int b);
ONDREL_EXPORT int Max(int a, int b);
ONDREL_EXPORT void Swap(int& a, int& b);
/// Halves round towards positive infinity: Round(2.5) = 3, Round(-2.5) = -2.
ONDREL_EXPORT int Round(double x);
/// -1, 0 or 1. Without case sensitivity each byte goes through the locale's upper-casing first; when
/// the common part is equal, the longer string is the greater.
ONDREL_EXPORT int CompareStrings(const std::string& a, const std::string& b, bool caseSensitive);
/// printf-style formatting into a string that grows to fit; empty for an empty result or a format error.
/// The format is a C string so the compiler can check it against the arguments.
ONDREL_EXPORT std::string FormatStr(const char* format, ...) __attribute__((format(printf, 1, 2)));
