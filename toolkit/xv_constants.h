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

#endif /* RAVLIN_XV_CONSTANTS_H */
