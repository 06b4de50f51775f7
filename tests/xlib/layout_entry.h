// One measured size, offset or constant value, by name, as a translation unit sees it.
#pragma once

#include <vector>

struct t_LayoutEntry {
    const char* name;
    long long value;
};

/// The list as Xlib's own header defines it.
std::vector<t_LayoutEntry> XlibLayout();
/// The list as this layer's header defines it.
std::vector<t_LayoutEntry> RavlinLayout();

#define LAYOUT_RECORD(R) {"sizeof " #R, static_cast<long long>(sizeof(R))},
#define LAYOUT_FIELD(R, F) {#R "." #F, static_cast<long long>(offsetof(R, F))},
#define LAYOUT_CONSTANT(C) {#C, static_cast<long long>(C)},
