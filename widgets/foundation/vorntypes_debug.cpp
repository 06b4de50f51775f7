/*
 * Formats diagnostic text into a fixed stack buffer and passes it to the platform's debug output.
 */
#include <VornType/vorntypes_debug.h>

#include <cstdarg>
#include <cstdio>

void VornTypes_Debug(const char* format, ...) {
    if (!format) return;
    char buffer[512];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // A formatting error sends nothing; vsnprintf has already cut an over-long result.
    if (length < 0) return;
    vplat::DebugOutput(buffer);
}

vplat::t_DebugHandler VornTypes_SetDebugHandler(vplat::t_DebugHandler handler) {
    return vplat::SetDebugHandler(handler);
}
