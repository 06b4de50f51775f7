#include "ravlin_diag_p.h"

#include <VornType/vorntypes_debug.h>

#include <cstdarg>
#include <cstdio>

namespace {

// Formats into the same 512 bytes the debug channel allows, then hands the prefixed line on.
void Emit(const char* kind, const char* format, va_list args) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    VornTypes_Debug("%s: %s", kind, text);
}

} // namespace

void RavlinInfo(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Emit("Info", format, args);
    va_end(args);
}

void RavlinMessage(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Emit("Message", format, args);
    va_end(args);
}

void RavlinWarning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Emit("Warning", format, args);
    va_end(args);
}
