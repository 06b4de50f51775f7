// The layout list measured against Xlib's own header; this unit includes nothing of ours but the list.
#include "layout_entry.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstddef>

std::vector<t_LayoutEntry> XlibLayout() {
    return {
#include "xlib_layout_list.h"
    };
}
