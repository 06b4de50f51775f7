// The colour strings compared with Xlib: every name of the colour-name table and "#" forms of every
// width made from its colours, plus strings that are not colours.
#pragma once

#include "scene_xlib.h"

#include <string>
#include <vector>

std::vector<std::string> ColourStrings();

/// What XParseColor and XLookupColor give for `text`, as one line: each status, then the components
/// that a pixel can tell apart (the top byte of each; all 16 bits of a parsed "#" form, whose digits X
/// keeps). A failed call shows its status only.
std::string ColourLine(const t_SceneEnv& env, const std::string& text);
