/*
 * Routes diagnostic text through one replaceable function pointer, which starts out writing to
 * standard error and flushing.
 */
#include <VornType/vplat_debug.h>

#include <cstdio>

namespace {

void WriteToStandardError(const char* text) {
    std::fputs(text, stderr);
    std::fflush(stderr);
}

constinit vplat::t_DebugHandler handler = &WriteToStandardError;

} // namespace

void vplat::DebugOutput(const char* text) {
    if (text) handler(text);
}

vplat::t_DebugHandler vplat::SetDebugHandler(t_DebugHandler next) {
    const t_DebugHandler previous = handler;
    // Null restores the default, so the handler is never null.
    handler = next ? next : &WriteToStandardError;
    return previous;
}
