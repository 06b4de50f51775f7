// The scenes are Xlib programs built twice: against Xlib itself (the reference) and against this
// layer's header. Only the pixel value of a colour differs between the two.
#pragma once

#ifdef SCENE_REAL_XLIB
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#else
#include <Ravlin/ravlin_xlib.h>
#endif

/// What a scene needs besides its drawable and GC: Xlib's display and visual (null here).
struct t_SceneEnv {
    Display* display;
    Visual* visual;
    Drawable root;
};

/// The pixel of a colour on this side: 0xRRGGBB on a 24-bit X server, red in the low byte here.
unsigned long ScenePixel(int r, int g, int b);
