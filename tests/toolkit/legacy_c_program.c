/* A C translation unit of a legacy program: the constants header must compile as C, and event ids must
 * work as case labels. */
#include <Ravlin/xv_constants.h>

unsigned int legacy_c_describe(const inputevent* event) {
    switch (event->id) {
    case MS_LEFT:
        return event->flags & EVENT_FLAG_DOWN ? 1u : 2u;
    case KBD_KEY:
        return 3u;
    case WIN_REPAINT:
        return 4u;
    default:
        return event->window ? 5u : 0u;
    }
}

unsigned int legacy_c_show_attribute(void) {
    return XV_SHOW;
}

unsigned int legacy_c_record_size(void) {
    return (unsigned int)sizeof(inputevent);
}
