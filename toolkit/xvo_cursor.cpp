/*
 * Binds a default-constructed QCursor as the object's widget and absorbs a fixed set of cursor and
 * drag-and-drop settings, logging each one instead of applying it. CreateWidget makes the cursor
 * before attaching it, and DestroyWidget detaches it before releasing it, so the attached pointer
 * never outlives the QCursor. Settings the base class declines are looked up in IgnoredName: a
 * listed one is accepted and logged, and any other returns false.
 */
#include <Ravlin/xvo_cursor.h>

#include "ravlin_diag_p.h"
#include <Ondrel/metatype_macros.h>

#include <QCursor>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_Cursor, RavlinObject)

namespace {

// The settings a cursor accepts and ignores, with the name each is reported under.
const char* IgnoredName(std::uint32_t attribute) {
    // A null result means the attribute is not one of the ignored settings, and both attribute
    // calls then report it as unhandled.
    switch (attribute) {
    case XV_VIMAGE: return "XV_VIMAGE";
    case CURSOR_FOREGROUND_COLOR: return "CURSOR_FOREGROUND_COLOR";
    case CURSOR_SRC_CHAR: return "CURSOR_SRC_CHAR";
    case CURSOR_MASK_CHAR: return "CURSOR_MASK_CHAR";
    case CURSOR_XHOT: return "CURSOR_XHOT";
    case CURSOR_YHOT: return "CURSOR_YHOT";
    case CURSOR_OP: return "CURSOR_OP";
    case DND_ACCEPT_CURSOR: return "DND_ACCEPT_CURSOR";
    case DND_CURSOR: return "DND_CURSOR";
    case DND_X_CURSOR: return "DND_X_CURSOR";
    default: return nullptr;
    }
}

} // namespace

xvo_Cursor::xvo_Cursor() = default;
xvo_Cursor::~xvo_Cursor() = default;

void xvo_Cursor::CreateWidget(RavlinObject* owner) {
    RavlinObject::CreateWidget(owner);
    i_cursor = std::make_unique<QCursor>();
    AttachWidget(i_cursor.get(), nullptr, CURSOR);
}

void xvo_Cursor::DestroyWidget() {
    AttachWidget(nullptr, nullptr, CURSOR);
    i_cursor.reset();
    RavlinObject::DestroyWidget();
}

bool xvo_Cursor::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    if (RavlinObject::SetAttr(attribute, cursor))
        return true;
    const char* name = IgnoredName(attribute);
    if (!name)
        return false;
    // The value word is still consumed so the cursor stays aligned on the next attribute in the
    // list.
    cursor.NextWord();
    RavlinInfo("List property: '%s' ignored.\n", name);
    return true;
}

bool xvo_Cursor::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (RavlinObject::GetAttr(value, attribute, cursor))
        return true;
    const char* name = IgnoredName(attribute);
    if (!name)
        return false;
    RavlinInfo("List property (get): '%s' ignored.\n", name);
    // Reads of an ignored setting always yield 0.
    value = 0;
    return true;
}
