// The Xlib handle and status types this layer's calls take. Displays, visuals, screens and colour maps are
// accepted and never looked at, so they are untyped pointers. Drawables, GCs and fonts are pointers to this
// layer's objects (t_XDrawable, t_XGContext, t_XFont); a handle the layer did not make is ignored.
#pragma once

// Declared as Xlib and Qt's platform header declare it, so that both may be included beside ours.
typedef struct _XDisplay Display;
using Visual = void;
using Screen = void;
using Colormap = void*;
using Status = int;
using Bool = int;
using XPointer = char*;
using Atom = unsigned long;

using Drawable = void*;
using Window = void*;
using Pixmap = void*;
using GC = void*;
using Font = void*;
using Cursor = void*;
using Region = void*;
