// The Xlib handle and status types this layer's calls take. Displays and colour maps are accepted and
// never looked at, so both are untyped pointers.
#pragma once

using Display = void;
using Colormap = void*;
using Status = int;
