/*
 * Keeps menu items as the children of a hidden root item made in CreateWidget, and rebuilds a
 * popup from them each time the menu is shown. Show runs Prepare, which makes the popup and fills
 * it, then exec. Finish maps the chosen QAction back to its item, marks it current along its
 * pull-right chain, runs the item's action or the menu's notify procedure, flips the item's
 * selection unless the class is MenuCommand, and calls the done procedure. After each application
 * procedure, FromHandle checks whether the menu or the item still exists. Pull-right menus are
 * walked with a seen list, so a menu reachable from itself is visited once.
 */
#include <Ravlin/xvo_menu.h>

#include "ravlin_diag_p.h"
#include "ravlin_popup_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/xvo_image.h>
#include <Ravlin/xvo_menuitem.h>
#include <VornType/sq_popupmenu.h>
#include <VornType/sqtypes_widgetframe.h>

#include <QAction>

#include <algorithm>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_Menu, xvo_Visual)

namespace {

// Pull-right chains are walked upwards; a chain that loops back is cut here.
constexpr int maxChainLength = 64;

// The cast is unchecked: every child of the root is taken to be an item, and null stays null.
xvo_MenuItem* ItemOf(RavlinObject* object) {
    return static_cast<xvo_MenuItem*>(object);
}

// Depth-first search through the item's children and all their descendants.
xvo_MenuItem* FindBelow(const xvo_MenuItem* item, const QAction* entry) {
    for (RavlinObject* child = item->FirstChild(); child; child = child->NextSibling()) {
        if (ItemOf(child)->Entry() == entry)
            return ItemOf(child);
        if (xvo_MenuItem* found = FindBelow(ItemOf(child), entry))
            return found;
    }
    return nullptr;
}

} // namespace

xvo_Menu::xvo_Menu() = default;

xvo_Menu::~xvo_Menu() = default;

void xvo_Menu::CreateWidget(RavlinObject* owner) {
    // The menu is registered with no widget at first; Popup attaches the real popup later.
    AttachWidget(nullptr, nullptr, MENU);
    xvo_Visual::CreateWidget(owner);
    // The root has no owner and never becomes a popup entry.
    i_root = static_cast<xvo_MenuItem*>(xvo_MenuItem::SMetaType_xvo_MenuItem()->New(nullptr));
    if (i_root)
        i_root->SetMenuTree(this);
}

void xvo_Menu::DestroyWidget() {
    // Entries are forgotten while the popup still exists, before it is scheduled for deletion.
    ForgetEntries();
    xvo_Visual::DestroyWidget();
    AttachWidget(nullptr, nullptr, 0);
    if (i_popup)
        i_popup->deleteLater();
    i_popup = nullptr;
    if (i_root)
        i_root->Free();
    i_root = nullptr;
}

// Only the root's direct children are counted.
int xvo_Menu::ItemCount() const {
    int count = 0;
    for (RavlinObject* child = i_root ? i_root->FirstChild() : nullptr; child; child = child->NextSibling())
        ++count;
    return count;
}

xvo_MenuItem* xvo_Menu::ItemAt(int index) const {
    if (index < 0 || !i_root)
        return nullptr;
    RavlinObject* child = i_root->FirstChild();
    // Example: with 3 items, index 2 gives the third and index 3 gives null.
    for (; child && index > 0; --index)
        child = child->NextSibling();
    return ItemOf(child);
}

int xvo_Menu::IndexOf(const xvo_MenuItem* item) const {
    int index = 0;
    for (RavlinObject* child = i_root ? i_root->FirstChild() : nullptr; child; child = child->NextSibling(), ++index)
        if (child == item)
            return index;
    return -1;
}

void xvo_Menu::InsertItem(int index, xvo_MenuItem* item) {
    // Refused: a null item, the root itself, or an ancestor of the root, since any of these would
    // make a loop.
    if (!item || !i_root || item == i_root || item->IsAncestorOf(i_root))
        return;
    // Detaching the item first keeps it out of the tail if it already belongs to this menu.
    item->SetOwner(nullptr);
    // The tree only appends: the items from the position on are taken off and appended again after it.
    std::vector<xvo_MenuItem*> tail;
    // Example: for items A B C, inserting X at 1 takes off B and C, appends X, then B and C,
    // giving A X B C. An index past the end leaves the tail empty, so the item is appended.
    for (xvo_MenuItem* next = ItemAt(std::max(index, 0)); next; next = ItemOf(next->NextSibling()))
        tail.push_back(next);
    for (xvo_MenuItem* moved : tail)
        moved->SetOwner(nullptr);
    item->SetOwner(i_root);
    for (xvo_MenuItem* moved : tail)
        moved->SetOwner(i_root);
}

xvo_MenuItem* xvo_Menu::NewItem(const char* label) {
    if (!i_root)
        return nullptr;
    auto* item = static_cast<xvo_MenuItem*>(xvo_MenuItem::SMetaType_xvo_MenuItem()->New(i_root));
    if (item && label)
        item->SetOwnedLabel(label);
    return item;
}

void xvo_Menu::RemoveItem(int index) {
    xvo_MenuItem* item = ItemAt(index);
    if (!item)
        return;
    // When Release returns true the item is freed; otherwise it is only taken off the menu.
    if (item->Release())
        item->Free();
    else
        item->SetOwner(nullptr);
}

void xvo_Menu::SetMenuClass(int menuClass) {
    i_class = menuClass;
    bool kept = false;
    for (xvo_MenuItem* item = ItemAt(0); item; item = ItemOf(item->NextSibling())) {
        // Example: in an exclusive menu with items 2 and 4 selected, item 2 is kept and item 4 is
        // cleared. A toggle menu keeps every mark, and any other class clears them all.
        const bool keep = item->Selected() && (menuClass == MenuToggle || (menuClass == MenuExclusive && !kept));
        kept = kept || keep;
        if (item->Selected() != keep)
            item->SetSelected(keep);
    }
    RefreshEntries();
}

void xvo_Menu::ItemSelected(xvo_MenuItem* item) {
    // Only exclusive menus clear the other selected items that share the chosen item's owner.
    if (i_class != MenuExclusive || !item->Owner())
        return;
    for (RavlinObject* sibling = item->Owner()->FirstChild(); sibling; sibling = sibling->NextSibling())
        if (sibling != item && ItemOf(sibling)->Selected())
            ItemOf(sibling)->SetSelected(false);
}

void xvo_Menu::RefreshEntries() {
    for (xvo_MenuItem* item = ItemAt(0); item; item = ItemOf(item->NextSibling()))
        item->RefreshEntry();
}

xvo_MenuItem* xvo_Menu::CurrentItem() const {
    // i_current is a raw pointer; FromHandle gives null once the item is freed, and the
    // dynamic_cast rejects anything that is not an item.
    return dynamic_cast<xvo_MenuItem*>(FromHandle(i_current));
}

void xvo_Menu::SetCurrentItem(xvo_MenuItem* item) {
    i_current = item;
}

xvo_MenuItem* xvo_Menu::ParentItem() const {
    return dynamic_cast<xvo_MenuItem*>(FromHandle(i_parentItem));
}

void xvo_Menu::ItemGone(xvo_MenuItem* item) {
    // Called when an item goes, so neither stored pointer is left dangling.
    if (i_current == item)
        i_current = nullptr;
    if (i_parentItem == item)
        i_parentItem = nullptr;
}

SQ_PopupMenu* xvo_Menu::Popup() {
    // While the menu is being destroyed no popup is made; an existing one is returned as it is.
    if (i_popup || Destroying())
        return i_popup;
    i_popup = new RavlinPopup;
    AttachWidget(i_popup.data(), SMetaType_QPopupMenu(), MENU);
    return i_popup;
}

void xvo_Menu::Prepare() {
    Popup();
    Fill(nullptr);
    // The current item is cleared so that only a choice made while this popup is open becomes
    // current.
    i_current = nullptr;
}

void xvo_Menu::Fill(xvo_MenuItem* parent) {
    // Null fills the top popup; an item fills its sub-popup. i_parentItem records the item a popup
    // was pulled right from, which SetCurrentChain follows upwards.
    SQ_PopupMenu* target = parent ? parent->SubPopup() : i_popup.data();
    if (!target)
        return;
    i_parentItem = parent;
    // Each fill clears the popup and rebuilds it, so the entries always match the items.
    target->clear();
    for (xvo_MenuItem* item = ItemAt(0); item; item = ItemOf(item->NextSibling())) {
        if (item->PullRight())
            item->EnsureSubPopup();
        const int id =
            item->PullRight() ? target->insertItem(QString(), item->SubPopup()) : target->insertItem(QString());
        // The action found for each entry is stored on its item so that FindItem can map a choice
        // back.
        item->SetEntry(target->findAction(id));
        item->RefreshEntry();
    }
}

xvo_MenuItem* xvo_Menu::FindItem(const QAction* entry) const {
    std::vector<const xvo_Menu*> seen;
    return entry ? FindIn(entry, seen) : nullptr;
}

xvo_MenuItem* xvo_Menu::FindIn(const QAction* entry, std::vector<const xvo_Menu*>& seen) const {
    // A menu already visited is skipped, which ends the loop when pull-right menus lead back to
    // each other.
    if (std::find(seen.begin(), seen.end(), this) != seen.end())
        return nullptr;
    seen.push_back(this);
    for (xvo_MenuItem* item = ItemAt(0); item; item = ItemOf(item->NextSibling())) {
        if (item->Entry() == entry)
            return item;
        if (xvo_MenuItem* found = FindBelow(item, entry))
            return found;
        if (xvo_Menu* pullRight = item->PullRightMenu())
            if (xvo_MenuItem* found = pullRight->FindIn(entry, seen))
                return found;
    }
    return nullptr;
}

void xvo_Menu::ForgetEntries() {
    std::vector<const xvo_Menu*> seen;
    ForgetIn(seen);
}

void xvo_Menu::ForgetIn(std::vector<const xvo_Menu*>& seen) {
    if (std::find(seen.begin(), seen.end(), this) != seen.end())
        return;
    seen.push_back(this);
    if (i_popup)
        i_popup->clear();
    for (xvo_MenuItem* item = ItemAt(0); item; item = ItemOf(item->NextSibling())) {
        item->ForgetEntries();
        if (xvo_Menu* pullRight = item->PullRightMenu())
            pullRight->ForgetIn(seen);
    }
    i_parentItem = nullptr;
}

void xvo_Menu::SetCurrentChain(xvo_MenuItem* item) {
    // Choosing a pull-right item changes nothing.
    if (item && item->PullRight())
        return;
    // The chosen item becomes current in its own menu and in every menu it was pulled right from.
    xvo_Menu* menu = item && item->Menu() ? item->Menu() : this;
    for (int step = 0; menu && step < maxChainLength; ++step) {
        menu->i_current = item;
        xvo_MenuItem* parent = menu->ParentItem();
        menu = parent ? parent->Menu() : nullptr;
    }
}

void xvo_Menu::RunChoice(xvo_MenuItem* item) {
    // MENU_NOTIFY is generated first; if the item is freed by it, no procedure runs.
    item->Generate(MENU_NOTIFY);
    if (FromHandle(item) != item)
        return;
    xvo_Menu* menu = item->Menu();
    // The item's own action procedure takes precedence over the menu's notify procedure.
    if (item->ActionProc())
        item->ActionProc()(menu, item);
    else if (menu && menu->i_notify)
        menu->i_notify(menu, item);
    if (FromHandle(item) == item)
        item->Generate(MENU_NOTIFY_DONE);
}

void xvo_Menu::Finish(const QAction* entry) {
    // A dismissed popup gives a null entry, so no choice runs and the done procedure gets null.
    xvo_MenuItem* item = FindItem(entry);
    SetCurrentChain(item);
    if (item)
        RunChoice(item);
    // The procedures may have freed the menu or the item.
    if (FromHandle(this) != this)
        return;
    if (FromHandle(item) != item)
        item = nullptr;
    ForgetEntries();
    // A non-command menu flips the chosen item's selection after its procedures have run.
    if (item && item->Menu() && item->Menu()->MenuClass() != MenuCommand)
        item->SetSelected(!item->Selected());
    if (i_done)
        i_done(this, item);
}

void xvo_Menu::Show(const QPoint& globalPosition) {
    Prepare();
    // exec runs an event loop, so the popup is held by a QPointer in case it is deleted meanwhile.
    QPointer<SQ_PopupMenu> popup = i_popup;
    if (!popup)
        return;
    // exec blocks until an entry is chosen or the popup is dismissed, in which case it returns
    // null.
    QAction* chosen = static_cast<QMenu*>(popup.data())->exec(globalPosition);
    // A procedure that ran while the menu was open may have freed it.
    if (FromHandle(this) != this)
        return;
    Finish(chosen);
}

bool xvo_Menu::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    // Each handler is tried in turn, and the first one that knows the attribute consumes it.
    return xvo_Visual::SetAttr(attribute, cursor) || SetItemAttr(attribute, cursor) || SetProcAttr(attribute, cursor) ||
           SetIgnoredAttr(attribute, cursor);
}

bool xvo_Menu::SetItemAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case MENU_VALUE: {
        xvo_MenuItem* item = NewItem(cursor.NextString());
        SetOneAttr(item, WIN_EVENT_PROC, cursor.NextWord());
        return true;
    }
    case MENU_ITEM: {
        xvo_MenuItem* item = NewItem(nullptr);
        // Item attributes follow as code and value pairs until a 0 code.
        std::uint32_t code = cursor.NextCode();
        for (; code != 0 && item && item->SetAttr(code, cursor); code = cursor.NextCode()) {}
        // An attribute the item does not know has values that cannot be counted: skip to the end mark.
        while (code != 0)
            code = cursor.NextCode();
        return true;
    }
    case MENU_STRINGS:
        // Strings and images are read until a null, making one item for each.
        for (const char* label = cursor.NextString(); label; label = cursor.NextString())
            NewItem(label);
        return true;
    case MENU_IMAGES:
        for (void* image = cursor.NextHandle(); image; image = cursor.NextHandle())
            if (xvo_MenuItem* item = NewItem(nullptr))
                item->SetImage(dynamic_cast<xvo_Image*>(FromHandle(image)));
        return true;
    case MENU_PULLRIGHT_ITEM: {
        xvo_MenuItem* item = NewItem(cursor.NextString());
        // The menu handle is read even if no item was made, so the cursor stays aligned.
        RavlinObject* menu = FromHandle(cursor.NextHandle());
        if (item)
            item->SetPullRightMenu(menu);
        return true;
    }
    case MENU_GEN_PULLRIGHT_ITEM: {
        xvo_MenuItem* item = NewItem(cursor.NextString());
        const auto procedure = cursor.NextProc<xv_menu_gen_proc>();
        if (item)
            item->SetGenerateProc(procedure, true);
        return true;
    }
    case MENU_APPEND_ITEM:
        InsertItem(ItemCount(), dynamic_cast<xvo_MenuItem*>(FromHandle(cursor.NextHandle())));
        return true;
    case MENU_INSERT: {
        const int position = cursor.NextInt();
        // Positions count from 1. Example: position 1 gives index 0, so the item becomes the
        // first; position 0 also gives the first, since InsertItem clamps the index to 0.
        InsertItem(position - 1, dynamic_cast<xvo_MenuItem*>(FromHandle(cursor.NextHandle())));
        return true;
    }
    // Counts from 1, so 1 removes the first item.
    case MENU_REMOVE: RemoveItem(cursor.NextInt() - 1); return true;
    case MENU_DEFAULT: {
        const int index = cursor.NextInt() - 1;
        // A position with no item stores -1, which reads back as 0.
        i_default = ItemAt(index) ? index : -1;
        RefreshEntries();
        return true;
    }
    default: return false;
    }
}

bool xvo_Menu::SetProcAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case MENU_CLASS: SetMenuClass(cursor.NextInt()); return true;
    case MENU_COLOR: SetBackgroundIndex(cursor.NextInt()); return true;
    case MENU_CLIENT_DATA: i_number = cursor.NextInt(); return true;
    case MENU_NOTIFY_PROC: i_notify = cursor.NextProc<xv_menu_proc>(); return true;
    case MENU_DONE_PROC: i_done = cursor.NextProc<xv_menu_proc>(); return true;
    case MENU_GEN_PULLRIGHT: i_generate = cursor.NextProc<xv_menu_gen_proc>(); return true;
    default: return false;
    }
}

bool xvo_Menu::SetIgnoredAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    // The value is consumed with no message.
    case MENU_ATTR_8305000F: cursor.NextWord(); return true;
    case MENU_GEN_PIN_WINDOW:
        // This attribute takes two values.
        cursor.NextWord();
        cursor.NextWord();
        RavlinInfo("Menu property: 'MENU_GEN_PIN_WINDOW' ignored.\n");
        return true;
    case MENU_NCOLS:
        cursor.NextWord();
        RavlinInfo("Menu property: 'MENU_NCOLS' ignored.\n");
        return true;
    case MENU_COL_MAJOR:
        cursor.NextWord();
        RavlinInfo("Menu property: 'MENU_COL_MAJOR' ignored.\n");
        return true;
    default: return false;
    }
}

bool xvo_Menu::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    return xvo_Visual::GetAttr(value, attribute, cursor) || GetMenuAttr(value, attribute, cursor);
}

bool xvo_Menu::GetMenuAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    const auto word = [](const void* pointer) { return reinterpret_cast<std::intptr_t>(pointer); };
    switch (attribute) {
    case MENU_CLASS: value = i_class; return true;
    case MENU_COLOR: value = BackgroundIndex(); return true;
    case MENU_CLIENT_DATA: value = i_number; return true;
    case MENU_PARENT: value = word(ParentItem()); return true;
    case MENU_ATTR_8305000F:
    case MENU_COL_MAJOR:
    // These report fixed values: 0 here and one column for MENU_NCOLS.
    case MENU_ATTR_83050033: value = 0; return true;
    case MENU_NCOLS: value = 1; return true;
    case MENU_SELECTED_ITEM: {
        xvo_MenuItem* current = CurrentItem();
        // The position counts from 1 among the current item's siblings. Example: the third item
        // gives 3; with no current item the result is 0.
        int position = 0;
        for (RavlinObject* item = current && current->Owner() ? current->Owner()->FirstChild() : nullptr; item;
             item = item->NextSibling()) {
            ++position;
            if (item == current)
                break;
        }
        value = position;
        return true;
    }
    case MENU_LAST_EVENT_ITEM: value = word(CurrentItem()); return true;
    case MENU_NITEMS: value = ItemCount(); return true;
    // Counts from 1; a number past the end gives null.
    case MENU_NTH_ITEM: value = word(ItemAt(cursor.NextInt() - 1)); return true;
    case MENU_NOTIFY_PROC: value = word(reinterpret_cast<void*>(i_notify)); return true;
    case MENU_DONE_PROC: value = word(reinterpret_cast<void*>(i_done)); return true;
    case MENU_GEN_PULLRIGHT: value = word(reinterpret_cast<void*>(i_generate)); return true;
    // Stored counting from 0, reported counting from 1, so no default reads as 0.
    case MENU_DEFAULT: value = i_default + 1; return true;
    default: return false;
    }
}
