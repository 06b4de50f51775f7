// The core font names compared with Xlib: aliases and XLFD names and patterns of the X server's bitmap
// fonts, with what the font record and the text measuring calls give for them.
#pragma once

#include "scene_xlib.h"

#include <string>
#include <vector>

std::vector<std::string> FontNames();

/// The font record of `name` (metrics, bounds, character range, default character) and the widths and
/// extents of a few strings, as one line; "missing" when the font does not load.
std::string FontLine(const t_SceneEnv& env, const std::string& name);
