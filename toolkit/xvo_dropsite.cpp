/*
 * Gives a drop-site item a number and a flag that can be set and read through the attribute calls,
 * and nothing more. It is attached with no widget and takes no children; attributes the base class
 * declines fall through to the two stored values, and any other returns false.
 */
#include <Ravlin/xvo_dropsite.h>

#include <Ondrel/metatype_macros.h>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_DropSite, RavlinObject)

void xvo_DropSite::CreateWidget(RavlinObject* owner) {
    RavlinObject::CreateWidget(owner);
    AttachWidget(nullptr, nullptr, DROP_SITE_ITEM);
}

void xvo_DropSite::DestroyWidget() {
    AttachWidget(nullptr, nullptr, 0);
    RavlinObject::DestroyWidget();
}

bool xvo_DropSite::CanAdopt(RavlinObject*) {
    return false;
}

bool xvo_DropSite::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    if (RavlinObject::SetAttr(attribute, cursor))
        return true;
    switch (attribute) {
    case DROP_SITE_FLAG: i_flag = cursor.NextBool(); return true;
    case DROP_SITE_NUMBER: i_number = cursor.NextInt(); return true;
    default: return false;
    }
}

bool xvo_DropSite::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (RavlinObject::GetAttr(value, attribute, cursor))
        return true;
    switch (attribute) {
    case DROP_SITE_FLAG: value = i_flag; return true;
    case DROP_SITE_NUMBER: value = i_number; return true;
    default: return false;
    }
}
