// Everything an Xlib drawing program includes: the handle types, records and constants, and the calls of
// this layer under their Xlib names.
#pragma once

#include <Ravlin/xlib_colorname.h>
#include <Ravlin/xlib_constants.h>
#include <Ravlin/xlib_draw.h>
#include <Ravlin/xlib_font.h>
#include <Ravlin/xlib_gc.h>
#include <Ravlin/xlib_gdi.h>
#include <Ravlin/xlib_image.h>
#include <Ravlin/xlib_noop.h>
#include <Ravlin/xlib_pixel.h>
#include <Ravlin/xlib_pixmap.h>
#include <Ravlin/xlib_records.h>
#include <Ravlin/xlib_types.h>
#include <Ravlin/xlib_window.h>
#include <Ravlin/xlib_xcolor.h>
