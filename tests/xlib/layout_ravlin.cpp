// The layout list measured against this layer's header.
#include "layout_entry.h"

#include <Ravlin/xlib_constants.h>
#include <Ravlin/xlib_records.h>
#include <Ravlin/xlib_xcolor.h>

#include <cstddef>

std::vector<t_LayoutEntry> RavlinLayout() {
    return {
#include "xlib_layout_list.h"
    };
}
