// The attributes every object understands, and the walk of an attribute list.
#include <Ravlin/ravlinobject.h>

#include "ravlin_diag_p.h"
#include "ravlinobject_p.h"
#include <Ravlin/xlib_window.h>
#include <VornType/vornwindow.h>

namespace {

// Answered for string attributes that have no text, so callers always get a valid C string.
constexpr char emptyText[] = "";

// The pointer stays valid only while the string is unchanged; an empty string answers the shared
// emptyText instead of its own buffer.
std::intptr_t TextWord(const std::string& text) {
    return reinterpret_cast<std::intptr_t>(text.empty() ? emptyText : text.c_str());
}

} // namespace

// Attribute codes are read until a 0 code, and each handler reads exactly its own values from the
// cursor; a null object reads nothing at all.
void SetAttrList(RavlinObject* object, t_AttrCursor& cursor) {
    if (!object)
        return;
    // While the batch count is above zero, ReportChange only gathers bits; EndChange sends them as
    // one report when the count falls back to zero.
    object->BeginChange();
    for (std::uint32_t attribute = cursor.NextCode(); attribute != 0; attribute = cursor.NextCode()) {
        if (object->SetAttr(attribute, cursor))
            continue;
        // The values of an unknown attribute cannot be counted, so nothing after it can be read.
        RavlinWarning("Can't set property: %x; from: '%s'\n", attribute, object->ClassName());
        break;
    }
    // SetDone runs once after the walk, even when it stopped at an unknown attribute.
    object->SetDone();
    object->EndChange();
}

// A group that does not know an attribute returns false before reading the cursor, so the next
// group finds it at the same word; the first true ends the chain.
bool RavlinObject::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    return SetKeyAttr(attribute, cursor) || SetIdentityAttr(attribute, cursor) ||
           SetWindowAttr(attribute, cursor) || SetEventAttr(attribute, cursor);
}

// Only the key group reads a further word, the key that follows the attribute.
bool RavlinObject::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    return GetKeyAttr(value, attribute, cursor) || GetIdentityAttr(value, attribute) ||
           GetWindowAttr(value, attribute);
}

bool RavlinObject::SetKeyAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    // The key is read into a local first because the evaluation order of function arguments is
    // unspecified, and the key word comes before the value word.
    case XV_KEY_DATA: {
        const std::uint32_t key = cursor.NextCode();
        SetKeyData(key, cursor.NextWord());
        return true;
    }
    case XV_KEY_DATA_REMOVE:
        RemoveKeyData(cursor.NextCode());
        return true;
    case XV_KEY_DATA_REMOVE_PROC: {
        const std::uint32_t key = cursor.NextCode();
        // Setting a procedure for a key that has no entry yet stores nothing.
        SetKeyRemoveProc(key, cursor.NextProc<xv_key_remove_proc>());
        return true;
    }
    default:
        return false;
    }
}

bool RavlinObject::GetKeyAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case XV_KEY_DATA:
        value = KeyData(cursor.NextCode());
        return true;
    case XV_KEY_DATA_REMOVE:
        value = 0;
        return true;
    case XV_KEY_DATA_REMOVE_PROC:
        value = reinterpret_cast<std::intptr_t>(KeyRemoveProc(cursor.NextCode()));
        return true;
    default:
        return false;
    }
}

bool RavlinObject::SetIdentityAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    // These cannot be set: the value word is read and dropped so the walk stays aligned on the
    // next attribute.
    case XV_REF_COUNT:
    case XV_TYPE:
    case XV_XVTYPE:
    case XV_SELF:
        cursor.NextWord();
        return true;
    case XV_NAME:
        // Only a window has a name to set; for anything else the attribute is unknown.
        if (VornWindow* window = Window()) {
            const char* name = cursor.NextString();
            // A null string gives an empty name.
            window->SetName(name ? name : "");
            return true;
        }
        return false;
    case XV_OWNER: {
        // A null handle detaches the object; a handle that FromHandle does not resolve leaves the
        // owner unchanged but still counts as handled.
        void* owner = cursor.NextHandle();
        if (!owner)
            SetOwner(nullptr);
        else if (RavlinObject* object = FromHandle(owner))
            SetOwner(object);
        return true;
    }
    default:
        return false;
    }
}

bool RavlinObject::GetIdentityAttr(std::intptr_t& value, std::uint32_t attribute) {
    switch (attribute) {
    case XV_REF_COUNT:
        value = i_refCount;
        return true;
    case XV_TYPE:
    case XV_XVTYPE:
        value = std::intptr_t(XvType());
        return true;
    case XV_NAME:
        // Without a window this group declines and GetWindowAttr does not know XV_NAME either, so
        // GetAttr fails for it.
        if (VornWindow* window = Window()) {
            value = TextWord(window->Name());
            return true;
        }
        return false;
    case XV_SELF:
        value = reinterpret_cast<std::intptr_t>(this);
        return true;
    case XV_OWNER:
        value = reinterpret_cast<std::intptr_t>(i_owner);
        return true;
    default:
        return false;
    }
}

// Index 0 to 3 is left, top, right, bottom, as in t_Rare::margins; MarginsChanged runs only when
// the value really changes.
void RavlinObject::SetMargin(int index, int value) {
    if (Margin(index) == value)
        return;
    Rare().margins[index] = value;
    MarginsChanged();
}

bool RavlinObject::SetWindowAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case XV_LEFT_MARGIN: SetMargin(0, cursor.NextInt()); return true;
    case XV_TOP_MARGIN: SetMargin(1, cursor.NextInt()); return true;
    case XV_RIGHT_MARGIN: SetMargin(2, cursor.NextInt()); return true;
    case XV_BOTTOM_MARGIN: SetMargin(3, cursor.NextInt()); return true;
    case XV_USER_NUMBER: Rare().userNumber = cursor.NextInt(); return true;
    case XV_USER_TEXT: {
        const char* text = cursor.NextString();
        Rare().userText = text ? text : "";
        return true;
    }
    // Accepted, and its value is read and dropped.
    case WIN_ATTR_820001F6: cursor.NextWord(); return true;
    case WIN_CMS_NAME:
        cursor.NextWord();
        RavlinInfo("property : 'WIN_CMS_NAME' ignored.\n");
        return true;
    default: return false;
    }
}

bool RavlinObject::GetWindowAttr(std::intptr_t& value, std::uint32_t attribute) {
    switch (attribute) {
    case XV_LEFT_MARGIN: value = Margin(0); return true;
    case XV_TOP_MARGIN: value = Margin(1); return true;
    case XV_RIGHT_MARGIN: value = Margin(2); return true;
    case XV_BOTTOM_MARGIN: value = Margin(3); return true;
    case WIN_ATTR_8200006E:
    case WIN_ATTR_82000074:
    // These always read back as 0.
    case WIN_ATTR_820001F6: value = 0; return true;
    case WIN_DEPTH: value = DefaultDepth(nullptr, 0); return true;
    case XV_USER_NUMBER: value = RareView().userNumber; return true;
    case XV_USER_TEXT: value = TextWord(RareView().userText); return true;
    case WIN_EVENT_PROC: value = reinterpret_cast<std::intptr_t>(i_eventProc); return true;
    // WIN_CMS_NAME is ignored when set, so it always reads back as an empty string.
    case WIN_CMS_NAME: value = reinterpret_cast<std::intptr_t>(emptyText); return true;
    case WIN_FRAME: value = reinterpret_cast<std::intptr_t>(NearestFrame()); return true;
    default: return false;
    }
}

// The walk starts at this object itself, so a frame answers itself; null when neither it nor any
// owner is a frame.
RavlinObject* RavlinObject::NearestFrame() {
    for (RavlinObject* object = this; object; object = object->i_owner)
        if (object->XvType() == FRAME)
            return object;
    return nullptr;
}
