// Forward declarations of the compatibility layer, so headers can name its types without including them.
#pragma once

#include <Ondrel/ondrel_forward.h>

class t_IniGroup;

namespace WXLib {
class t_XDrawable;
class t_XGContext;
class t_XFont;
} // namespace WXLib
