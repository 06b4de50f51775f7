/* The names an attribute-list toolkit program uses: attribute codes, xvtypes, event ids and actions, the
 * notifier results, the event record, the rectangle and the procedure types. Usable from C and C++.
 *
 * Every attribute code, xvtype, event id and action is a 32-bit unsigned constant. Passed through `...`
 * each travels as one word; the library reads attribute codes, integers and booleans from the low bits of
 * a word, so plain int literals in a legacy list still work. Pointers, strings and procedures use the
 * whole word.
 *
 * Where the toolkit's own documentation gives a constant a name (XV_SHOW, XV_FONT, WIN_CMS_NAME, FONT_NAME,
 * SERVER_IMAGE_PIXMAP, CURSOR_XHOT, DND_CURSOR, PANEL_LABEL_BOLD, ...), that name is used. Names marked
 * "(ours)" were chosen here from what the attribute does; names of the form <GROUP>_ATTR_<code> stand for
 * codes whose meaning is not known beyond "accepted" or "answers 0".
 */
#ifndef RAVLIN_XV_CONSTANTS_H
#define RAVLIN_XV_CONSTANTS_H

#include <stdint.h>
#include <sys/time.h>

#ifdef __cplusplus
#define RAVLIN_XV_CONST(name, value) inline constexpr unsigned int name = value##u;
#else
/* An enumerator, so that event ids can be used in switch statements. */
#define RAVLIN_XV_CONST(name, value) enum { name = value##u };
#endif

/* ---- xvtypes (the first word of xv_create's list) ---- */
RAVLIN_XV_CONST(CMS, 0x83010000)                  /* colour map */
RAVLIN_XV_CONST(FONT, 0x83020000)
RAVLIN_XV_CONST(SERVER_IMAGE, 0x83030000)
RAVLIN_XV_CONST(CURSOR, 0x83035000)
RAVLIN_XV_CONST(ICON, 0x83040000)
RAVLIN_XV_CONST(DRAGDROP, 0x83045000)             /* (ours) drag-and-drop object */
RAVLIN_XV_CONST(DROP_SITE_ITEM, 0x83046000)       /* (ours) */
RAVLIN_XV_CONST(MENU, 0x83050000)
RAVLIN_XV_CONST(MENUITEM, 0x83050001)
RAVLIN_XV_CONST(SCROLLBAR, 0x83060000)
RAVLIN_XV_CONST(PANEL, 0x83070000)
RAVLIN_XV_CONST(PANEL_MESSAGE, 0x83071000)        /* (ours) a label item */
RAVLIN_XV_CONST(PANEL_BUTTON, 0x83072000)
RAVLIN_XV_CONST(PANEL_TEXT, 0x83073000)
RAVLIN_XV_CONST(PANEL_NUMERIC_TEXT, 0x83074000)   /* (ours) */
RAVLIN_XV_CONST(PANEL_MULTILINE_TEXT, 0x83075000) /* (ours) */
RAVLIN_XV_CONST(PANEL_GAUGE, 0x83076000)
RAVLIN_XV_CONST(PANEL_SLIDER, 0x83078000)
RAVLIN_XV_CONST(PANEL_LIST, 0x83079000)
RAVLIN_XV_CONST(PANEL_DROP_TARGET, 0x8307A000)    /* (ours) */
RAVLIN_XV_CONST(PANEL_CHOICE, 0x8307B000)
RAVLIN_XV_CONST(TEXTSW, 0x8307C000)               /* (ours) text subwindow */
RAVLIN_XV_CONST(FRAME, 0x83080000)
RAVLIN_XV_CONST(CANVAS, 0x83090000)
RAVLIN_XV_CONST(NOTICE, 0x830A0000)
RAVLIN_XV_CONST(GROUP, 0x830C0000)                /* (ours) item group */

/* ---- xv_init's first attribute ---- */
RAVLIN_XV_CONST(XV_INIT_ARGS, 0x8100003C)          /* (ours) argc, argv */
RAVLIN_XV_CONST(XV_INIT_ARGC_PTR_ARGV, 0x8100003D) /* (ours) &argc, argv */

/* ---- attributes of every object ---- */
RAVLIN_XV_CONST(XV_KEY_DATA, 0x81000040)             /* (ours) key, value; get: key */
RAVLIN_XV_CONST(XV_KEY_DATA_REMOVE, 0x81000042)      /* (ours) key */
RAVLIN_XV_CONST(XV_KEY_DATA_REMOVE_PROC, 0x81000043) /* (ours) key, procedure; get: key */
RAVLIN_XV_CONST(XV_REF_COUNT, 0x81000044)            /* (ours) */
RAVLIN_XV_CONST(XV_TYPE, 0x81000045)                 /* (ours) */
RAVLIN_XV_CONST(XV_XVTYPE, 0x81000046)               /* (ours) also answers the xvtype */
RAVLIN_XV_CONST(XV_LABEL, 0x81000047)                /* (ours) */
RAVLIN_XV_CONST(XV_NAME, 0x81000048)                 /* (ours) */
RAVLIN_XV_CONST(XV_SELF, 0x8100004D)                 /* (ours) */
RAVLIN_XV_CONST(XV_OWNER, 0x8100004E)                /* (ours) */
RAVLIN_XV_CONST(XV_SHOW, 0x81000052)
RAVLIN_XV_CONST(XV_INACTIVE, 0x81000053)             /* (ours) */

/* ---- window attributes ---- */
RAVLIN_XV_CONST(XV_FONT, 0x82000040)
RAVLIN_XV_CONST(XV_LEFT_MARGIN, 0x82000042)   /* (ours) */
RAVLIN_XV_CONST(XV_TOP_MARGIN, 0x82000043)    /* (ours) */
RAVLIN_XV_CONST(XV_RIGHT_MARGIN, 0x82000044)  /* (ours) */
RAVLIN_XV_CONST(XV_BOTTOM_MARGIN, 0x82000045) /* (ours) */
RAVLIN_XV_CONST(XV_X, 0x82000046)             /* (ours) */
RAVLIN_XV_CONST(XV_Y, 0x82000047)             /* (ours) */
RAVLIN_XV_CONST(XV_WIDTH, 0x82000048)         /* (ours) */
RAVLIN_XV_CONST(XV_HEIGHT, 0x82000049)        /* (ours) */
RAVLIN_XV_CONST(XV_RECT, 0x8200004A)          /* (ours) Rect * */
RAVLIN_XV_CONST(WIN_INNER_RECT, 0x8200004B)   /* (ours) get only: Rect * */
RAVLIN_XV_CONST(WIN_ATTR_8200006E, 0x8200006E)
RAVLIN_XV_CONST(XV_XID, 0x8200006F)           /* (ours) the Xlib drawable or font */
RAVLIN_XV_CONST(WIN_ATTR_82000071, 0x82000071)
RAVLIN_XV_CONST(WIN_ATTR_82000074, 0x82000074)
RAVLIN_XV_CONST(WIN_DEPTH, 0x8200007E)        /* (ours) display depth */
RAVLIN_XV_CONST(WIN_CMS, 0x8200012C)          /* (ours) colour map object */
RAVLIN_XV_CONST(XV_VIMAGE, 0x8200012D)
RAVLIN_XV_CONST(WIN_FOREGROUND_COLOR, 0x8200012E) /* (ours) colour-map index */
RAVLIN_XV_CONST(WIN_BACKGROUND_COLOR, 0x8200012F) /* (ours) colour-map index */
RAVLIN_XV_CONST(XV_USER_NUMBER, 0x82000130)   /* (ours) */
RAVLIN_XV_CONST(XV_USER_TEXT, 0x82000131)     /* (ours) */
RAVLIN_XV_CONST(WIN_EVENT_PROC, 0x82000190)   /* (ours) */
RAVLIN_XV_CONST(WIN_CONSUME_EVENTS, 0x82000191) /* (ours) ids ..., 0 */
RAVLIN_XV_CONST(WIN_IGNORE_EVENTS, 0x82000192)  /* (ours) ids ..., 0 */
RAVLIN_XV_CONST(WIN_ATTR_820001F4, 0x820001F4)
RAVLIN_XV_CONST(XV_EXTRA_OBJECT, 0x820001F5)  /* (ours) a referenced object */
RAVLIN_XV_CONST(WIN_ATTR_820001F6, 0x820001F6)
RAVLIN_XV_CONST(WIN_CMS_NAME, 0x820001FD)
RAVLIN_XV_CONST(WIN_FRAME, 0x820001FE)        /* (ours) get: the nearest frame */

/* ---- colour maps ---- */
RAVLIN_XV_CONST(CMS_ATTR_83010001, 0x83010001)
RAVLIN_XV_CONST(CMS_SIZE, 0x83010002)             /* (ours) */
RAVLIN_XV_CONST(CMS_START_AT_ZERO, 0x83010003)    /* (ours) */
RAVLIN_XV_CONST(CMS_NAMED_COLORS, 0x83010004)     /* (ours) names ..., NULL */
RAVLIN_XV_CONST(CMS_ATTR_83010005, 0x83010005)
RAVLIN_XV_CONST(CMS_COLORS, 0x83010006)           /* (ours) red, green, blue byte triples */
RAVLIN_XV_CONST(CMS_ATTR_83010007, 0x83010007)
RAVLIN_XV_CONST(CMS_COLOR_COUNT, 0x83010008)      /* (ours) */
RAVLIN_XV_CONST(CMS_PIXEL, 0x83010009)            /* (ours) index, pixel; get: index */
RAVLIN_XV_CONST(CMS_INDEX_TABLE, 0x8301000A)      /* (ours) get: the entries */
RAVLIN_XV_CONST(CMS_INDEX, 0x8301000B)            /* (ours) index, pixel; get: index */
RAVLIN_XV_CONST(CMS_BACKGROUND_PIXEL, 0x8301000C) /* (ours) entry 0 */
RAVLIN_XV_CONST(CMS_FOREGROUND_PIXEL, 0x8301000D) /* (ours) the last entry */

/* ---- fonts ---- */
RAVLIN_XV_CONST(FONT_CHAR_WIDTH, 0x83020001)          /* (ours) get: character */
RAVLIN_XV_CONST(FONT_CHAR_HEIGHT, 0x83020002)         /* (ours) get: character */
RAVLIN_XV_CONST(FONT_DEFAULT_CHAR_HEIGHT, 0x83020003) /* (ours) line height */
RAVLIN_XV_CONST(FONT_DEFAULT_CHAR_WIDTH, 0x83020004)  /* (ours) widest character */
RAVLIN_XV_CONST(FONT_FAMILY, 0x83020005)              /* (ours) */
RAVLIN_XV_CONST(FONT_NAME, 0x83020006)
RAVLIN_XV_CONST(FONT_RESCALE_OF, 0x83020007)          /* (ours) font, scale */
RAVLIN_XV_CONST(FONT_SIZE, 0x83020008)                /* (ours) pixel size */
RAVLIN_XV_CONST(FONT_POINT_SIZE, 0x83020009)          /* (ours) */
RAVLIN_XV_CONST(FONT_SCALE_SIZES, 0x8302000A)         /* (ours) four sizes */
RAVLIN_XV_CONST(FONT_STRING_DIMS, 0x8302000B)         /* (ours) get: text, int[2] */
RAVLIN_XV_CONST(FONT_STYLE, 0x8302000C)               /* (ours) */
RAVLIN_XV_CONST(FONT_ATTR_8302000D, 0x8302000D)
RAVLIN_XV_CONST(FONT_INFO, 0x8302000F)                /* (ours) the XFontStruct */
/* Values of FONT_STYLE (ours). */
RAVLIN_XV_CONST(FONT_STYLE_DEFAULT, 1)
RAVLIN_XV_CONST(FONT_STYLE_NORMAL, 2)
RAVLIN_XV_CONST(FONT_STYLE_BOLD, 3)
RAVLIN_XV_CONST(FONT_STYLE_ITALIC, 4)
RAVLIN_XV_CONST(FONT_STYLE_UNDERLINE, 5)
RAVLIN_XV_CONST(FONT_STYLE_BOLD_ITALIC, 6)
RAVLIN_XV_CONST(FONT_STYLE_BOLD_UNDERLINE, 7)
/* Scales of FONT_RESCALE_OF (ours). */
RAVLIN_XV_CONST(FONT_SCALE_SMALL, 12)
RAVLIN_XV_CONST(FONT_SCALE_MEDIUM, 14)
RAVLIN_XV_CONST(FONT_SCALE_LARGE, 16)
RAVLIN_XV_CONST(FONT_SCALE_EXTRALARGE, 22)

/* ---- server images ---- */
RAVLIN_XV_CONST(SERVER_IMAGE_DEPTH, 0x83030001)       /* (ours) */
RAVLIN_XV_CONST(SERVER_IMAGE_BITS, 0x83030002)        /* (ours) */
RAVLIN_XV_CONST(SERVER_IMAGE_X_BITS, 0x83030003)      /* (ours) */
RAVLIN_XV_CONST(SERVER_IMAGE_COLORMAP, 0x83030004)
RAVLIN_XV_CONST(SERVER_IMAGE_BITMAP_FILE, 0x83030005) /* (ours) */
RAVLIN_XV_CONST(SERVER_IMAGE_PIXMAP, 0x83030006)
RAVLIN_XV_CONST(SERVER_IMAGE_KEEP, 0x83030007)        /* (ours) */
RAVLIN_XV_CONST(SERVER_IMAGE_CMS, 0x83030008)         /* (ours) */

/* ---- cursors and drag-and-drop cursors (accepted and ignored) ---- */
RAVLIN_XV_CONST(CURSOR_FOREGROUND_COLOR, 0x83035001)
RAVLIN_XV_CONST(CURSOR_SRC_CHAR, 0x83035003)
RAVLIN_XV_CONST(CURSOR_MASK_CHAR, 0x83035004)
RAVLIN_XV_CONST(CURSOR_XHOT, 0x83035005)
RAVLIN_XV_CONST(CURSOR_YHOT, 0x83035006)
RAVLIN_XV_CONST(CURSOR_OP, 0x83035007)
RAVLIN_XV_CONST(DND_ACCEPT_CURSOR, 0x83045001)
RAVLIN_XV_CONST(DND_ACCEPT_X_CURSOR, 0x83045002)
RAVLIN_XV_CONST(DND_CURSOR, 0x83045003)
RAVLIN_XV_CONST(DND_X_CURSOR, 0x83045004)

/* ---- attributes of every visible object ---- */
RAVLIN_XV_CONST(PANEL_LABEL_BOLD, 0x83071016)
RAVLIN_XV_CONST(PANEL_PAINT, 0x83071017)
RAVLIN_XV_CONST(PANEL_NEXT_ROW, 0x83071029)   /* (ours) gap */
RAVLIN_XV_CONST(PANEL_NEXT_COL, 0x8307102A)   /* (ours) gap */
RAVLIN_XV_CONST(PANEL_ITEM_RECT, 0x8307102B)  /* (ours) get: Rect * */
RAVLIN_XV_CONST(PANEL_FIRST_ITEM, 0x83071066) /* (ours) */
RAVLIN_XV_CONST(PANEL_NEXT_ITEM, 0x83071067)  /* (ours) */
RAVLIN_XV_CONST(PANEL_ATTR_83071068, 0x83071068)
RAVLIN_XV_CONST(PANEL_BOLD_FONT, 0x8307106B)

/* ---- other attributes the toolkit's documentation names ---- */
RAVLIN_XV_CONST(PANEL_FEEDBACK, 0x83071048)
RAVLIN_XV_CONST(PANEL_SLIDER_END_BOXES, 0x8307104A)
RAVLIN_XV_CONST(PANEL_READ_ONLY, 0x8307104E)
RAVLIN_XV_CONST(PANEL_LIST_TITLE, 0x8307104F)
RAVLIN_XV_CONST(PANEL_LIST_SCROLLBAR, 0x8307105C)
RAVLIN_XV_CONST(PANEL_DISPLAY_LEVEL, 0x8307105D)
RAVLIN_XV_CONST(PANEL_VALUE_UNDERLINED, 0x83071064)
RAVLIN_XV_CONST(PANEL_DEFAULT_VALUE, 0x8307106A)
RAVLIN_XV_CONST(PANEL_DROP_DEFAULT, 0x830710CF)
RAVLIN_XV_CONST(MENU_GEN_PIN_WINDOW, 0x83050027)
RAVLIN_XV_CONST(MENU_NCOLS, 0x83050028)
RAVLIN_XV_CONST(MENU_COL_MAJOR, 0x83050029)
RAVLIN_XV_CONST(FRAME_ICON, 0x8308000A)
RAVLIN_XV_CONST(FRAME_CMD_PUSHPIN_IN, 0x8308001C)
RAVLIN_XV_CONST(CANVAS_RETAINED, 0x8309000A)
RAVLIN_XV_CONST(OPENWIN_SHOW_BORDERS, 0x830B0006)

/* ---- frames (all names ours unless noted) ---- */
RAVLIN_XV_CONST(FRAME_MAX_SIZE, 0x83080001)          /* w, h */
RAVLIN_XV_CONST(FRAME_MIN_SIZE, 0x83080002)          /* w, h */
RAVLIN_XV_CONST(FRAME_LEFT_FOOTER, 0x83080004)
RAVLIN_XV_CONST(FRAME_RIGHT_FOOTER, 0x83080005)
RAVLIN_XV_CONST(FRAME_SHOW_FOOTER, 0x83080006)
RAVLIN_XV_CONST(FRAME_ATTR_83080007, 0x83080007)
RAVLIN_XV_CONST(FRAME_SHOW_LABEL, 0x83080008)        /* title flag */
RAVLIN_XV_CONST(FRAME_SHOW_RESIZE_CORNER, 0x83080009) /* border style 1 or 2 */
RAVLIN_XV_CONST(FRAME_CLOSED, 0x83080012)            /* minimised */
RAVLIN_XV_CONST(FRAME_ATTR_83080016, 0x83080016)     /* a stored flag */
RAVLIN_XV_CONST(FRAME_TOP_OBJECT, 0x8308001A)        /* an object placed along the top */
RAVLIN_XV_CONST(FRAME_STRING_COUNT, 0x8308001D)
RAVLIN_XV_CONST(FRAME_STRING_ARRAY, 0x8308001E)      /* count, char ** */
RAVLIN_XV_CONST(FRAME_STRING, 0x8308001F)            /* get: index */
RAVLIN_XV_CONST(FRAME_STRINGS, 0x83080020)           /* strings ..., 0 */
RAVLIN_XV_CONST(FRAME_DEFAULT_DONE_PROC, 0x83080021)
RAVLIN_XV_CONST(FRAME_DONE_PROC, 0x83080022)

/* ---- panels, canvases, views, paint windows, scroll bars, icons ---- */
RAVLIN_XV_CONST(PANEL_ITEM_X_GAP, 0x83071024)
RAVLIN_XV_CONST(PANEL_ITEM_Y_GAP, 0x83071025)
RAVLIN_XV_CONST(PANEL_LAYOUT, 0x83071028)            /* 10 horizontal, else vertical */
RAVLIN_XV_CONST(CANVAS_VIEW, 0x83090001)             /* reported by a canvas view */
RAVLIN_XV_CONST(CANVAS_WIDTH, 0x83090002)            /* paint width */
RAVLIN_XV_CONST(CANVAS_HEIGHT, 0x83090003)           /* paint height */
RAVLIN_XV_CONST(CANVAS_AUTO_SHRINK, 0x83090004)
RAVLIN_XV_CONST(CANVAS_AUTO_EXPAND, 0x83090005)
RAVLIN_XV_CONST(CANVAS_X_PAINT_WINDOW, 0x83090006)   /* selects the repaint signature */
RAVLIN_XV_CONST(CANVAS_REPAINT_PROC, 0x83090007)
RAVLIN_XV_CONST(CANVAS_RESIZE_PROC, 0x83090008)
RAVLIN_XV_CONST(CANVAS_NTH_PAINT_WINDOW, 0x83090009) /* get: n */
RAVLIN_XV_CONST(CANVAS_VIEW_CANVAS, 0x8309000B)
RAVLIN_XV_CONST(CANVAS_PAINT_VIEW, 0x8309000C)
RAVLIN_XV_CONST(CANVAS_VIEWABLE_RECT, 0x8309000E)    /* get: a paint window */
RAVLIN_XV_CONST(CANVAS_PAINT_WINDOW, 0x83090014)     /* the first view's paint window */
RAVLIN_XV_CONST(CANVAS_NEXT_PAINT_WINDOW, 0x83090015)
RAVLIN_XV_CONST(CANVAS_PAINT_WINDOW_TYPE, 0x830B0000) /* reported by a paint window */
RAVLIN_XV_CONST(OPENWIN_ATTR_830B0001, 0x830B0001)
RAVLIN_XV_CONST(OPENWIN_NTH_VIEW, 0x830B0004)        /* get: n */
RAVLIN_XV_CONST(OPENWIN_NVIEWS, 0x830B0005)
RAVLIN_XV_CONST(OPENWIN_FIRST_VIEW, 0x830B001E)
RAVLIN_XV_CONST(WIN_VERTICAL_SCROLLBAR, 0x820001F7)
RAVLIN_XV_CONST(WIN_HORIZONTAL_SCROLLBAR, 0x820001F8)
RAVLIN_XV_CONST(SCROLLBAR_DIRECTION, 0x83060001)     /* 1 horizontal */
RAVLIN_XV_CONST(SCROLLBAR_VIEW_START, 0x83060003)    /* position */
RAVLIN_XV_CONST(SCROLLBAR_PAGE_LENGTH, 0x83060004)
RAVLIN_XV_CONST(SCROLLBAR_VIEW_END, 0x83060005)      /* position + page size */
RAVLIN_XV_CONST(SCROLLBAR_OBJECT_LENGTH, 0x83060006) /* maximum */
RAVLIN_XV_CONST(SCROLLBAR_PIXELS_PER_UNIT, 0x83060007)
RAVLIN_XV_CONST(SCROLLBAR_SPLITTABLE, 0x83060009)
RAVLIN_XV_CONST(SCROLLBAR_NORMALIZE_PROC, 0x8306000D)
RAVLIN_XV_CONST(SCROLLBAR_COMPUTE_SCROLL_PROC, 0x8306000E)
RAVLIN_XV_CONST(ICON_RECT, 0x83040003)               /* Rect * */
RAVLIN_XV_CONST(ICON_LABEL_RECT, 0x83040004)         /* Rect * */
RAVLIN_XV_CONST(ICON_MASK_IMAGE, 0x83040006)

/* ---- panel items (names ours) ---- */
RAVLIN_XV_CONST(PANEL_ITEM_MENU, 0x83071014)
RAVLIN_XV_CONST(PANEL_VALUE, 0x8307101E)
RAVLIN_XV_CONST(PANEL_VALUE_DISPLAY_LENGTH, 0x8307101F)
RAVLIN_XV_CONST(PANEL_MIN_VALUE, 0x83071020)
RAVLIN_XV_CONST(PANEL_MAX_VALUE, 0x83071021)
RAVLIN_XV_CONST(PANEL_TICKS, 0x83071022)
RAVLIN_XV_CONST(PANEL_NOTIFY_PROC, 0x83071023)
RAVLIN_XV_CONST(PANEL_LIST_DISPLAY_ROWS, 0x83071032)
RAVLIN_XV_CONST(PANEL_LIST_ROW_HEIGHT, 0x83071033)
RAVLIN_XV_CONST(PANEL_LIST_GLYPHS, 0x83071034)       /* images ..., 0 */
RAVLIN_XV_CONST(PANEL_LIST_STRINGS, 0x83071035)      /* strings ..., 0 */
RAVLIN_XV_CONST(PANEL_VALUE_X, 0x8307103C)
RAVLIN_XV_CONST(PANEL_VALUE_Y, 0x8307103D)
RAVLIN_XV_CONST(PANEL_ITEM_COLOR, 0x83071046)        /* the foreground index */
RAVLIN_XV_CONST(PANEL_DIRECTION, 0x83071049)         /* 9 vertical */
RAVLIN_XV_CONST(PANEL_SHOW_RANGE, 0x8307104B)
RAVLIN_XV_CONST(PANEL_SHOW_VALUE, 0x8307104C)
RAVLIN_XV_CONST(PANEL_VALUE_STORED_LENGTH, 0x8307104D) /* maximum length */
RAVLIN_XV_CONST(PANEL_LIST_NROWS, 0x83071050)
RAVLIN_XV_CONST(PANEL_LIST_SELECTED, 0x83071051)     /* get: row */
RAVLIN_XV_CONST(PANEL_LIST_SELECT, 0x83071052)       /* row, bool */
RAVLIN_XV_CONST(PANEL_LIST_STRING, 0x83071053)       /* row, string; get: row */
RAVLIN_XV_CONST(PANEL_LIST_GLYPH, 0x83071054)        /* row, image */
RAVLIN_XV_CONST(PANEL_LIST_DELETE, 0x83071055)       /* row */
RAVLIN_XV_CONST(PANEL_LIST_DELETE_ROWS, 0x83071056)  /* row, count */
RAVLIN_XV_CONST(PANEL_LIST_INSERT, 0x83071057)       /* row */
RAVLIN_XV_CONST(PANEL_ITEM_VALUE, 0x83071058)
RAVLIN_XV_CONST(PANEL_LIST_FIRST_SELECTED, 0x8307105A)
RAVLIN_XV_CONST(PANEL_LIST_NEXT_SELECTED, 0x8307105B)
RAVLIN_XV_CONST(PANEL_VALUE_DISPLAY_WIDTH, 0x8307105E) /* pixels */
RAVLIN_XV_CONST(PANEL_SLIDER_WIDTH, 0x8307105F)
RAVLIN_XV_CONST(PANEL_ATTR_83071062, 0x83071062)
RAVLIN_XV_CONST(PANEL_LIST_CLIENT_DATA, 0x83071069)  /* row, data; get: row */
RAVLIN_XV_CONST(PANEL_GAUGE_WIDTH, 0x83076014)
RAVLIN_XV_CONST(PANEL_CHOICE_VALUE, 0x8307B001)      /* index, value; get: index */
RAVLIN_XV_CONST(PANEL_CHOICE_IMAGE, 0x8307B002)      /* index, image; get: index */
RAVLIN_XV_CONST(PANEL_CHOICE_IMAGES, 0x8307B003)     /* images ..., 0 */
RAVLIN_XV_CONST(PANEL_CHOICE_NCOLS, 0x8307B004)
RAVLIN_XV_CONST(PANEL_CHOICE_NROWS, 0x8307B005)
RAVLIN_XV_CONST(PANEL_CHOICE_STRING, 0x8307B007)     /* index, string; get: index */
RAVLIN_XV_CONST(PANEL_CHOICE_STRINGS, 0x8307B008)    /* strings ..., 0 */
RAVLIN_XV_CONST(PANEL_CHOOSE_NONE, 0x8307B009)
RAVLIN_XV_CONST(PANEL_CHOOSE_ONE, 0x8307B00A)

/* ---- menus and menu items (names ours) ---- */
RAVLIN_XV_CONST(MENU_CLASS, 0x83050002)              /* 0 commands, 1 exclusive, 2 toggles */
RAVLIN_XV_CONST(MENU_COLOR, 0x83050003)
RAVLIN_XV_CONST(MENU_CLIENT_DATA, 0x83050004)
RAVLIN_XV_CONST(MENU_VALUE, 0x8305000A)
RAVLIN_XV_CONST(MENU_ITEM, 0x8305000B)               /* attributes ..., 0 */
RAVLIN_XV_CONST(MENU_STRING, 0x8305000C)
RAVLIN_XV_CONST(MENU_PARENT, 0x8305000E)
RAVLIN_XV_CONST(MENU_ATTR_8305000F, 0x8305000F)
RAVLIN_XV_CONST(MENU_STRINGS, 0x83050010)            /* strings ..., 0 */
RAVLIN_XV_CONST(MENU_SELECTED_ITEM, 0x83050011)
RAVLIN_XV_CONST(MENU_LAST_EVENT_ITEM, 0x83050012)
RAVLIN_XV_CONST(MENU_PULLRIGHT, 0x83050013)
RAVLIN_XV_CONST(MENU_PULLRIGHT_ITEM, 0x83050014)     /* string, menu */
RAVLIN_XV_CONST(MENU_GEN_PROC, 0x83050015)
RAVLIN_XV_CONST(MENU_GEN_PULLRIGHT_ITEM, 0x83050016) /* string, procedure */
RAVLIN_XV_CONST(MENU_NITEMS, 0x83050017)
RAVLIN_XV_CONST(MENU_NTH_ITEM, 0x83050018)           /* get: 1-based n */
RAVLIN_XV_CONST(MENU_NOTIFY_PROC, 0x83050019)
RAVLIN_XV_CONST(MENU_DONE_PROC, 0x8305001A)
RAVLIN_XV_CONST(MENU_GEN_PULLRIGHT, 0x8305001B)
RAVLIN_XV_CONST(MENU_IMAGE, 0x8305001C)
RAVLIN_XV_CONST(MENU_IMAGES, 0x8305001D)             /* images ..., 0 */
RAVLIN_XV_CONST(MENU_APPEND_ITEM, 0x8305001E)
RAVLIN_XV_CONST(MENU_INSERT, 0x8305001F)             /* 1-based position, item */
RAVLIN_XV_CONST(MENU_REMOVE, 0x83050021)             /* 1-based position */
RAVLIN_XV_CONST(MENU_RELEASE, 0x83050025)
RAVLIN_XV_CONST(MENU_RELEASE_IMAGE, 0x83050026)      /* the item owns its label */
RAVLIN_XV_CONST(MENU_DEFAULT, 0x8305002A)            /* 1-based */
RAVLIN_XV_CONST(MENU_ATTR_83050033, 0x83050033)

/* ---- notices (names ours) ---- */
RAVLIN_XV_CONST(NOTICE_LOCK_SCREEN, 0x830A0001)      /* modal flag */
RAVLIN_XV_CONST(NOTICE_ATTR_830A0002, 0x830A0002)
RAVLIN_XV_CONST(NOTICE_BUTTON, 0x830A0003)           /* label, value */
RAVLIN_XV_CONST(NOTICE_BUTTON_NO, 0x830A0004)        /* label: value 0 */
RAVLIN_XV_CONST(NOTICE_BUTTON_YES, 0x830A0005)       /* label: value 1 */
RAVLIN_XV_CONST(NOTICE_EVENT_PROC, 0x830A0006)
RAVLIN_XV_CONST(NOTICE_FOCUS_XY, 0x830A0007)         /* x, y; -1 centres */
RAVLIN_XV_CONST(NOTICE_ATTR_830A0009, 0x830A0009)
RAVLIN_XV_CONST(NOTICE_MESSAGE, 0x830A000A)
RAVLIN_XV_CONST(NOTICE_MESSAGE_STRINGS, 0x830A000B)  /* strings ..., 0 */
RAVLIN_XV_CONST(NOTICE_MESSAGE_STRINGS_ARRAY_PTR, 0x830A000C)
RAVLIN_XV_CONST(NOTICE_NO_BEEPING, 0x830A000D)       /* stored inverted */
RAVLIN_XV_CONST(NOTICE_STATUS, 0x830A000E)           /* int * */

/* ---- text subwindows (names ours) ---- */
RAVLIN_XV_CONST(TEXTSW_FILE, 0x8307C001)
RAVLIN_XV_CONST(TEXTSW_ATTR_8307C002, 0x8307C002)
RAVLIN_XV_CONST(TEXTSW_ATTR_8307C003, 0x8307C003)
RAVLIN_XV_CONST(TEXTSW_CONTENTS, 0x8307C004)         /* get: position, buffer, count */
RAVLIN_XV_CONST(TEXTSW_READ_ONLY, 0x8307C005)
RAVLIN_XV_CONST(TEXTSW_LENGTH, 0x8307C006)
RAVLIN_XV_CONST(TEXTSW_ATTR_8307C008, 0x8307C008)
RAVLIN_XV_CONST(TEXTSW_INSERTION_POINT, 0x8307C009)
RAVLIN_XV_CONST(TEXTSW_ATTR_8307C00B, 0x8307C00B)

/* ---- drag and drop (names ours) ---- */
RAVLIN_XV_CONST(DND_PAIR, 0x83045005)                /* two ints */
RAVLIN_XV_CONST(DND_NUMBER, 0x83045006)
RAVLIN_XV_CONST(DROP_SITE_FLAG, 0x83045007)
RAVLIN_XV_CONST(DROP_SITE_NUMBER, 0x8304500B)
RAVLIN_XV_CONST(DND_PHASE_FILL, 0x83045014)          /* drag procedure phase: fill the record */
RAVLIN_XV_CONST(DND_PHASE_DONE, 0x83045015)          /* drag procedure phase: done */
RAVLIN_XV_CONST(PANEL_DROP_FLAG, 0x830710C8)
RAVLIN_XV_CONST(PANEL_DROP_DND, 0x830710C9)
RAVLIN_XV_CONST(PANEL_DROP_GLYPH, 0x830710CA)
RAVLIN_XV_CONST(PANEL_DROP_SITE_DEFAULT, 0x830710CB)
RAVLIN_XV_CONST(PANEL_DROP_WIDTH, 0x830710CC)
RAVLIN_XV_CONST(PANEL_DROP_HEIGHT, 0x830710CD)
RAVLIN_XV_CONST(PANEL_DROP_ATTR_830710CE, 0x830710CE)

/* ---- item groups (names ours) ---- */
RAVLIN_XV_CONST(GROUP_TYPE, 0x830C0001)              /* 0 none, 1 row, 2 column, 3 table */
RAVLIN_XV_CONST(GROUP_ROWS, 0x830C0002)
RAVLIN_XV_CONST(GROUP_COLUMNS, 0x830C0003)
RAVLIN_XV_CONST(GROUP_HORIZONTAL_SPACING, 0x830C0004)
RAVLIN_XV_CONST(GROUP_VERTICAL_SPACING, 0x830C0005)
RAVLIN_XV_CONST(GROUP_ROW_ALIGNMENT, 0x830C0006)     /* 5 top, 6 centres, 7 bottom */
RAVLIN_XV_CONST(GROUP_COLUMN_ALIGNMENT, 0x830C0007)  /* 1 left, 2 values, 3 centres, 4 right */
RAVLIN_XV_CONST(GROUP_MEMBERS, 0x830C0008)
RAVLIN_XV_CONST(GROUP_LAYOUT, 0x830C0009)
RAVLIN_XV_CONST(GROUP_ANCHOR_OBJ, 0x830C000A)
RAVLIN_XV_CONST(GROUP_ANCHOR_POINT, 0x830C000B)
RAVLIN_XV_CONST(GROUP_REFERENCE_POINT, 0x830C000C)
RAVLIN_XV_CONST(GROUP_HORIZONTAL_OFFSET, 0x830C000D)
RAVLIN_XV_CONST(GROUP_VERTICAL_OFFSET, 0x830C000E)
RAVLIN_XV_CONST(GROUP_PARENT, 0x830C000F)            /* the key data key of a member's group */
RAVLIN_XV_CONST(GROUP_REPLACE_MEMBER, 0x830C0010)    /* old member, new member */
RAVLIN_XV_CONST(GROUP_MEMBERS_ARRAY, 0x830C0011)

/* ---- event ids (inputevent.id) ---- */
RAVLIN_XV_CONST(WIN_MAP_NOTIFY, 0x830D001E)   /* (ours) window shown */
RAVLIN_XV_CONST(WIN_UNMAP_NOTIFY, 0x830D001F) /* (ours) window hidden or closed */
RAVLIN_XV_CONST(WIN_MOVE, 0x830D0020)         /* (ours) */
RAVLIN_XV_CONST(WIN_RESIZE, 0x830D0021)       /* (ours) */
RAVLIN_XV_CONST(WIN_REPAINT, 0x830D0022)      /* (ours) */
RAVLIN_XV_CONST(MS_LEFT, 0x830D0028)          /* (ours) */
RAVLIN_XV_CONST(MS_MIDDLE, 0x830D0029)        /* (ours) */
RAVLIN_XV_CONST(MS_RIGHT, 0x830D002A)         /* (ours) */
RAVLIN_XV_CONST(LOC_WINENTER, 0x830D002B)     /* (ours) */
RAVLIN_XV_CONST(LOC_WINEXIT, 0x830D002C)      /* (ours) */
RAVLIN_XV_CONST(LOC_MOVE, 0x830D002D)         /* (ours) pointer moved, no button down */
RAVLIN_XV_CONST(LOC_DRAG, 0x830D002E)         /* (ours) pointer moved with a button down */
RAVLIN_XV_CONST(KBD_KEY, 0x830D002F)          /* (ours) key press or release */
RAVLIN_XV_CONST(KBD_USE, 0x830D0030)          /* (ours) focus gained */
RAVLIN_XV_CONST(KBD_DONE, 0x830D0031)         /* (ours) focus lost */
/* Special values of WIN_CONSUME_EVENTS and WIN_IGNORE_EVENTS (ours). */
RAVLIN_XV_CONST(WIN_NO_EVENTS, 0x830D0050)
RAVLIN_XV_CONST(WIN_MOUSE_BUTTONS, 0x830D0055)

/* ---- actions (inputevent.action) ---- */
RAVLIN_XV_CONST(ACTION_SELECT, 0x830D0001) /* (ours) left button */
RAVLIN_XV_CONST(ACTION_ADJUST, 0x830D0002) /* (ours) middle button */
RAVLIN_XV_CONST(ACTION_MENU, 0x830D0003)   /* (ours) right button */
RAVLIN_XV_CONST(ACTION_OPEN, 0x830D0005)   /* (ours) window shown */
RAVLIN_XV_CONST(ACTION_CLOSE, 0x830D0006)  /* (ours) window hidden or closed */

/* ---- inputevent.flags and inputevent.state bits (ours) ---- */
RAVLIN_XV_CONST(EVENT_FLAG_UP, 0x10000000)
RAVLIN_XV_CONST(EVENT_FLAG_DOWN, 0x20000000)
RAVLIN_XV_CONST(EVENT_STATE_LEFT, 1)
RAVLIN_XV_CONST(EVENT_STATE_RIGHT, 2)
RAVLIN_XV_CONST(EVENT_STATE_SHIFT, 4)
RAVLIN_XV_CONST(EVENT_STATE_CTRL, 8)
RAVLIN_XV_CONST(EVENT_STATE_MIDDLE, 16)
RAVLIN_XV_CONST(EVENT_STATE_META, 32)

#undef RAVLIN_XV_CONST

#ifdef __cplusplus
namespace ravlin {
#endif

/* One user input or window change, handed to event procedures and interposed functions. The window word
 * holds a handle, so it is pointer-sized; the other words are 32 bits. */
typedef struct inputevent {
    unsigned int id;     /* event id, 0 = no event */
    unsigned int flags;  /* EVENT_FLAG_UP / EVENT_FLAG_DOWN; the key code of key events in the low byte */
    unsigned int state;  /* EVENT_STATE_* bits */
    int x, y;            /* pointer position in the widget's coordinates */
    unsigned int time;   /* always 0 */
    unsigned int action; /* derived from id */
    void* window;        /* handle of the object whose widget produced the event */
    intptr_t reserved[2];
} inputevent;

#ifdef __cplusplus
} /* namespace ravlin */
using ravlin::inputevent;
#endif

/* The notifier's results (ours): 1 and 2 continue an interposer chain, anything else stops it. */
typedef int Notify_value;
enum { NOTIFY_DONE = 0, NOTIFY_IGNORED = 1, NOTIFY_UNEXPECTED = 2 };
/* Result of notify_interpose_event_func (ours): 1 for a null client. */
typedef int Notify_error;
enum { NOTIFY_OK = 0, NOTIFY_UNKNOWN_CLIENT = 1 };
/* Passed back to an interposed function unchanged (ours). */
typedef int Notify_event_type;
enum { NOTIFY_SAFE = 0, NOTIFY_IMMEDIATE = 1 };
/* gfm_activate's mode: 0 and 1 open a file, 2 and 3 save one (value names ours). */
typedef int GFM_MODE;
enum { GFM_OPEN = 0, GFM_LOAD = 1, GFM_SAVE = 2, GFM_SAVE_AS = 3 };

/* Procedure types (ours). Handles are void *. */
typedef void (*xv_event_proc)(void* window, struct inputevent* event);
typedef Notify_value (*xv_notify_func)(void* client, void* first, void* second, Notify_event_type type);
/* Receives the whole stored value, pointer-sized. */
typedef void (*xv_key_remove_proc)(void* object, int key, void* value);
/* The interval timer's procedure: (client, which, the caller's itimerval, 0). */
typedef Notify_value (*xv_itimer_func)(void* client, int which, struct itimerval* value, void* unused);

/* Menu and notice procedure types (ours). A menu's notify and done procedures and an item's action
 * procedure get (menu, item); generate procedures get (item or menu, code) with the codes below. */
typedef void* (*xv_menu_proc)(void* menu, void* item);
typedef void* (*xv_menu_gen_proc)(void* object, int code);
enum { MENU_DISPLAY = 0, MENU_DISPLAY_DONE = 1, MENU_NOTIFY = 2, MENU_NOTIFY_DONE = 3 };
/* A notice's notify procedure: (notice, the value of the button pressed, null). */
typedef void (*xv_notice_proc)(void* notice, int value, inputevent* event);

/* A rectangle: left, top, width, height (field names ours). */
typedef struct Rect {
    int r_left, r_top, r_width, r_height;
} Rect;

/* A rectangle list (layout ours); only its empty constant rl_null is ever used. */
typedef struct Rectlist {
    int rl_x, rl_y;
    void* rl_head;
    void* rl_tail;
    Rect rl_bound;
} Rectlist;

/* ---- canvases ---- */
/* One rectangle of the list a canvas hands its repaint procedure: rl_head and rl_tail point to these
 * (layout ours). */
typedef struct Rectnode {
    struct Rectnode* rn_next;
    Rect rn_rect;
} Rectnode;

#endif /* RAVLIN_XV_CONSTANTS_H */
