// The Xlib records that applications fill and read, in Xlib's field order with its LP64 layout: handle
// and pixel fields are pointer-sized, so a program built against this header sees the same offsets.
#pragma once

#include <Ravlin/xlib_types.h>

struct XGCValues {
    int function;
    unsigned long plane_mask;
    unsigned long foreground;
    unsigned long background;
    int line_width;
    int line_style;
    int cap_style;
    int join_style;
    int fill_style;
    int fill_rule;
    int arc_mode;
    Pixmap tile;
    Pixmap stipple;
    int ts_x_origin;
    int ts_y_origin;
    Font font;
    int subwindow_mode;
    Bool graphics_exposures;
    int clip_x_origin;
    int clip_y_origin;
    Pixmap clip_mask;
    int dash_offset;
    char dashes;
};

struct XCharStruct {
    short lbearing;
    short rbearing;
    short width;
    short ascent;
    short descent;
    unsigned short attributes;
};

struct XFontProp {
    Atom name;
    unsigned long card32;
};

struct XFontStruct {
    void* ext_data;
    Font fid;
    unsigned direction;
    unsigned min_char_or_byte2;
    unsigned max_char_or_byte2;
    unsigned min_byte1;
    unsigned max_byte1;
    Bool all_chars_exist;
    unsigned default_char;
    int n_properties;
    XFontProp* properties;
    XCharStruct min_bounds;
    XCharStruct max_bounds;
    XCharStruct* per_char;
    int ascent;
    int descent;
};

struct XImage {
    int width, height;
    int xoffset; // bytes skipped at the start of every row
    int format;  // XYBitmap, XYPixmap (one bit a pixel here) or ZPixmap (one 32-bit word a pixel)
    char* data;  // the caller's buffer; never released by this layer
    int byte_order;
    int bitmap_unit;
    int bitmap_bit_order;
    int bitmap_pad;
    int depth;
    int bytes_per_line;
    int bits_per_pixel;
    unsigned long red_mask;
    unsigned long green_mask;
    unsigned long blue_mask;
    XPointer obdata;
    struct funcs {
        XImage* (*create_image)(Display*, Visual*, unsigned int, int, int, char*, unsigned int, unsigned int, int,
                                int);
        int (*destroy_image)(XImage*);
        unsigned long (*get_pixel)(XImage*, int, int);
        int (*put_pixel)(XImage*, int, int, unsigned long);
        XImage* (*sub_image)(XImage*, int, int, unsigned int, unsigned int);
        int (*add_pixel)(XImage*, long);
    } f;
};

struct XPoint {
    short x, y;
};

struct XSegment {
    short x1, y1, x2, y2;
};

struct XRectangle {
    short x, y;
    unsigned short width, height;
};

struct XArc {
    short x, y;
    unsigned short width, height;
    short angle1, angle2; // 64ths of a degree, counter-clockwise from three o'clock
};

struct XWindowAttributes {
    int x, y;
    int width, height;
    int border_width;
    int depth;
    Visual* visual;
    Window root;
    int c_class;
    int bit_gravity;
    int win_gravity;
    int backing_store;
    unsigned long backing_planes;
    unsigned long backing_pixel;
    Bool save_under;
    Colormap colormap;
    Bool map_installed;
    int map_state;
    long all_event_masks;
    long your_event_mask;
    long do_not_propagate_mask;
    Bool override_redirect;
    Screen* screen;
};
