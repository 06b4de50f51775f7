// Everything an Xlib drawing program includes: the handle types, records and constants, and the calls of
// this layer under their Xlib names.
#pragma once

#include "xlib_colorname.h"
#include "xlib_constants.h"
#include "xlib_draw.h"
#include "xlib_font.h"
#include "xlib_gc.h"
#include "xlib_gdi.h"
#include "xlib_image.h"
#include "xlib_noop.h"
#include "xlib_pixel.h"
#include "xlib_pixmap.h"
#include "xlib_records.h"
#include "xlib_types.h"
#include "xlib_window.h"
#include "xlib_xcolor.h"
