/*
 * Implements a menu entry as a node in an object tree. Items own only other items, and each item
 * keeps a handle to its menu, which ChildAdded and ChildRemoved push down through the whole
 * subtree. Attribute setters change the label, colour, image, enabling and procedures, then call
 * RefreshEntry, which copies that state onto the QAction set by SetEntry; without an entry or a
 * live menu nothing is shown. EnsureSubPopup builds the item's own pop-up on first use, and its
 * show and hide signals run the generate procedures and refill it from the pull-right menu.
 * ForgetEntries drops the entry and the sub-popup so the next showing starts fresh.
 */
#include <Ravlin/xvo_menuitem.h>

#include "ravlin_popup_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/xlib_colorname.h>
#include <Ravlin/xlib_pixel.h>
#include <Ravlin/xv_gcm.h>
#include <Ravlin/xvo_colormap.h>
#include <Ravlin/xvo_image.h>
#include <Ravlin/xvo_menu.h>
#include <VornType/sq_popupmenu.h>
#include <VornType/vorntypes_string.h>

#include <QAction>
#include <QImage>
#include <QPixmap>

#include <cstring>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_MenuItem, RavlinObject)

namespace {

constexpr int gcmNameCount = 72;

// Returns a heap copy that includes the terminating zero and must be released with delete[]; a
// null text gives null.
char* CopyText(const char* text) {
    if (!text)
        return nullptr;
    const std::size_t length = std::strlen(text);
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length + 1);
    return copy;
}

// Packs a pointer into the integer that GetAttr reports; null becomes 0.
std::intptr_t Word(const void* pointer) {
    return reinterpret_cast<std::intptr_t>(pointer);
}

// A depth-1 image draws its set bits in the item's colour and leaves the rest clear.
QPixmap EntryPixmap(const xvo_Image* image, int pixel) {
    // A missing image, or one with no pixel data, gives a null pixmap, so the entry shows no icon.
    if (!image || !image->Image() || image->Image()->isNull())
        return QPixmap();
    QImage copy = *image->Image();
    // Only a palette image with at least two colours is recoloured: index 0 becomes fully
    // transparent (0 is an ARGB value with zero alpha) and index 1 takes the red, green and blue
    // of the pixel, while deeper images keep their own colours.
    if (image->Depth() == 1 && copy.colorCount() >= 2) {
        copy.setColor(0, 0);
        copy.setColor(1, qRgb(xlib_RedByPixel(pixel), xlib_GreenByPixel(pixel), xlib_BlueByPixel(pixel)));
    }
    return QPixmap::fromImage(copy);
}

} // namespace

xvo_MenuItem::xvo_MenuItem() = default;

xvo_MenuItem::~xvo_MenuItem() = default;

// A second call made while the item is being destroyed does nothing. The menu is told first so it
// stops pointing at this item before the entry, sub-popup and label are freed, and
// SetImage(nullptr) releases the reference held on the image.
void xvo_MenuItem::Destroy() {
    if (Destroying())
        return;
    if (xvo_Menu* menu = Menu())
        menu->ItemGone(this);
    SetImage(nullptr);
    // When the pop-up has already deleted the entry, the QPointer gives null and the delete does
    // nothing.
    delete i_entry.data();
    delete i_subPopup.data();
    FreeLabel();
    RavlinObject::Destroy();
}

void xvo_MenuItem::CreateWidget(RavlinObject* owner) {
    RavlinObject::CreateWidget(owner);
    // An item has no widget of its own; it reports the xvtype of the menu it belongs to.
    AttachWidget(nullptr, nullptr, MENU);
}

// Only items may become children, which is what lets ChildAdded, ChildRemoved and SetMenuTree cast
// children with static_cast.
bool xvo_MenuItem::CanAdopt(RavlinObject* child) {
    return dynamic_cast<xvo_MenuItem*>(child) != nullptr;
}

// A non-item owner is ignored without notice, leaving the current owner in place.
void xvo_MenuItem::SetOwner(RavlinObject* owner) {
    if (owner && !dynamic_cast<xvo_MenuItem*>(owner))
        return;
    RavlinObject::SetOwner(owner);
}

void xvo_MenuItem::ChildAdded(RavlinObject* child) {
    RavlinObject::ChildAdded(child);
    // The new child and everything under it take this item's menu, so a subtree attached under a
    // menu's root item becomes that menu's.
    static_cast<xvo_MenuItem*>(child)->SetMenuTree(Menu());
}

void xvo_MenuItem::ChildRemoved(RavlinObject* child) {
    RavlinObject::ChildRemoved(child);
    // A detached subtree belongs to no menu until it is attached again.
    static_cast<xvo_MenuItem*>(child)->SetMenuTree(nullptr);
}

void xvo_MenuItem::ReferenceDestroyed(RavlinObject* source) {
    RavlinObject::ReferenceDestroyed(source);
    // The image was freed, so the item drops its handle and RefreshEntry and GetAttr stop reaching
    // it.
    if (source == i_image)
        i_image = nullptr;
}

xvo_Menu* xvo_MenuItem::Menu() const {
    // The stored pointer goes through FromHandle, which gives null once the menu is freed, so
    // every caller must handle a null menu.
    return dynamic_cast<xvo_Menu*>(FromHandle(i_menu));
}

void xvo_MenuItem::SetMenuTree(xvo_Menu* menu) {
    i_menu = menu;
    for (RavlinObject* child = FirstChild(); child; child = child->NextSibling())
        static_cast<xvo_MenuItem*>(child)->SetMenuTree(menu);
}

xvo_Menu* xvo_MenuItem::PullRightMenu() const {
    return dynamic_cast<xvo_Menu*>(FromHandle(i_pullRightMenu));
}

// Selecting needs a live menu that is not a command menu, while deselecting is always accepted.
// The flag is set before ItemSelected, which in an exclusive menu clears the siblings.
void xvo_MenuItem::SetSelected(bool selected) {
    xvo_Menu* menu = Menu();
    if (selected && (!menu || menu->MenuClass() == MenuCommand))
        return;
    i_selected = selected;
    if (selected)
        menu->ItemSelected(this);
    RefreshEntry();
}

void xvo_MenuItem::FreeLabel() {
    if (i_ownsLabel)
        delete[] i_label;
    i_label = nullptr;
    i_ownsLabel = false;
}

// The copy is made before the old label is freed, so passing the current label, as
// MENU_RELEASE_IMAGE does, copies text that is still valid.
void xvo_MenuItem::SetOwnedLabel(const char* label) {
    char* copy = CopyText(label);
    FreeLabel();
    i_label = copy;
    i_ownsLabel = true;
    RefreshEntry();
}

// MENU_GEN_PROC marks the item as pull-right and MENU_GEN_PULLRIGHT does not; neither path clears
// the flag.
void xvo_MenuItem::SetGenerateProc(xv_menu_gen_proc procedure, bool pullRight) {
    i_generate = procedure;
    if (pullRight)
        i_pullRight = true;
}

void xvo_MenuItem::SetPullRightMenu(RavlinObject* menu) {
    auto* pullRight = dynamic_cast<xvo_Menu*>(menu);
    // Non-menus and the item's own menu are refused, so an item cannot pull right into the menu
    // that contains it; a refused call keeps the old pull-right.
    if (!pullRight || pullRight == Menu())
        return;
    i_pullRightMenu = pullRight;
    i_pullRight = true;
}

void xvo_MenuItem::SetImage(RavlinObject* image) {
    // The same image returns early, so a reference is not released and taken again; otherwise the
    // new reference is taken before the old one is released.
    if (image == i_image)
        return;
    RavlinObject* old = i_image;
    i_image = image;
    if (image)
        image->AddReference(this);
    if (old)
        old->ReleaseReference(this);
    RefreshEntry();
}

// The item's procedure runs before the menu's, and either may be missing; the menu is looked up
// only after the item's procedure has run.
void xvo_MenuItem::Generate(int code) {
    if (i_generate)
        i_generate(this, code);
    xvo_Menu* menu = Menu();
    if (menu && menu->GenerateProc())
        menu->GenerateProc()(menu, code);
}

QAction* xvo_MenuItem::Entry() const {
    return i_entry;
}

void xvo_MenuItem::SetEntry(QAction* entry) {
    i_entry = entry;
}

SQ_PopupMenu* xvo_MenuItem::SubPopup() const {
    return i_subPopup;
}

SQ_PopupMenu* xvo_MenuItem::EnsureSubPopup() {
    if (i_subPopup)
        return i_subPopup;
    i_subPopup = new RavlinPopup;
    // The pop-up belongs to this item and dies before it, so the item outlives these connections.
    QObject::connect(i_subPopup, &QMenu::aboutToShow, i_subPopup, [this] {
        // Before the sub-popup shows, the procedures run with MENU_DISPLAY and the pull-right menu
        // fills the pop-up; on hide they run with MENU_DISPLAY_DONE.
        Generate(MENU_DISPLAY);
        if (xvo_Menu* pullRight = PullRightMenu())
            pullRight->Fill(this);
    });
    QObject::connect(i_subPopup, &QMenu::aboutToHide, i_subPopup, [this] { Generate(MENU_DISPLAY_DONE); });
    return i_subPopup;
}

void xvo_MenuItem::ForgetEntries() {
    if (i_subPopup) {
        i_subPopup->clear();
        // Qt may still be delivering the closing events of the pop-up.
        i_subPopup->deleteLater();
        i_subPopup = nullptr;
    }
    // The entry is only forgotten, not deleted, because the pop-up that shows it owns it.
    i_entry = nullptr;
}

void xvo_MenuItem::RecomputePixel() {
    xvo_Menu* menu = Menu();
    // A colour map on the menu wins and is asked for the index whatever its value; without one, an
    // index below gcmNameCount, e.g. 3, takes the pixel of Gcm_colornames[3] through
    // xlib_GetColorByName.
    if (xvo_ColorMap* map = menu ? menu->EffectiveColorMap() : nullptr) {
        i_pixel = map->PixelAt(i_colorIndex);
        return;
    }
    // Indexes beyond the name table are not colours: the pixel stays as it is.
    if (i_colorIndex < gcmNameCount)
        i_pixel = xlib_GetColorByName(Gcm_colornames[i_colorIndex]);
}

void xvo_MenuItem::RefreshEntry() {
    xvo_Menu* menu = Menu();
    if (!i_entry || !menu)
        return;
    // A negative colour index (the default -1) means no MENU_COLOR was set, so i_pixel keeps its
    // value.
    if (i_colorIndex >= 0)
        RecomputePixel();
    auto* popup = qobject_cast<QWidget*>(i_entry->parent());
    QFont font = popup ? popup->font() : QFont();
    const int index = menu->IndexOf(this);
    // The index >= 0 test keeps an item outside the list from matching an unset default of -1.
    font.setBold(index >= 0 && index == menu->DefaultIndex());
    i_entry->setFont(font);
    i_entry->setText(StringToQString(i_label ? i_label : ""));
    i_entry->setIcon(QIcon(EntryPixmap(dynamic_cast<xvo_Image*>(FromHandle(i_image)), i_pixel)));
    i_entry->setEnabled(i_enabled);
    // Every entry is checkable so its check mark mirrors i_selected; the pixel's colour is also
    // stored as the action's data.
    i_entry->setCheckable(true);
    i_entry->setChecked(i_selected);
    i_entry->setData(QColor(xlib_RedByPixel(i_pixel), xlib_GreenByPixel(i_pixel), xlib_BlueByPixel(i_pixel)));
}

bool xvo_MenuItem::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    return RavlinObject::SetAttr(attribute, cursor) || SetLookAttr(attribute, cursor) || SetProcAttr(attribute, cursor);
}

bool xvo_MenuItem::SetLookAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case MENU_COLOR:
        // A new colour index shows at once, because RefreshEntry recomputes the pixel.
        i_colorIndex = cursor.NextInt();
        RefreshEntry();
        return true;
    case MENU_CLIENT_DATA: i_number = cursor.NextInt(); return true;
    case MENU_STRING:
        // The caller keeps the text: only its pointer is stored.
        FreeLabel();
        i_label = cursor.NextString();
        RefreshEntry();
        return true;
    case MENU_IMAGE: SetImage(FromHandle(cursor.NextHandle())); return true;
    case MENU_RELEASE: i_release = true; return true;
    case MENU_RELEASE_IMAGE:
        // A label the caller handed over may be a literal: the item takes its own copy to free later.
        if (!i_ownsLabel && i_label)
            SetOwnedLabel(i_label);
        return true;
    case XV_INACTIVE: {
        // XV_INACTIVE is the inverse of enabling, and an unchanged value leaves the entry
        // untouched.
        const bool enabled = !cursor.NextBool();
        if (enabled == i_enabled)
            return true;
        i_enabled = enabled;
        RefreshEntry();
        return true;
    }
    default: return false;
    }
}

bool xvo_MenuItem::SetProcAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case MENU_PULLRIGHT: SetPullRightMenu(FromHandle(cursor.NextHandle())); return true;
    case MENU_GEN_PROC: SetGenerateProc(cursor.NextProc<xv_menu_gen_proc>(), true); return true;
    case MENU_GEN_PULLRIGHT: SetGenerateProc(cursor.NextProc<xv_menu_gen_proc>(), false); return true;
    case MENU_NOTIFY_PROC: i_action = cursor.NextProc<xv_menu_proc>(); return true;
    default: return false;
    }
}

bool xvo_MenuItem::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (RavlinObject::GetAttr(value, attribute, cursor))
        return true;
    switch (attribute) {
    case MENU_COLOR: value = i_colorIndex; return true;
    case MENU_CLIENT_DATA: value = i_number; return true;
    case MENU_STRING: value = Word(i_label); return true;
    case MENU_PARENT: value = Word(Menu()); return true;
    case MENU_SELECTED_ITEM: {
        xvo_Menu* menu = Menu();
        // Reports 1 only when this item is its menu's current item, and 0 otherwise or without a
        // menu.
        value = menu && menu->CurrentItem() == this;
        return true;
    }
    case MENU_PULLRIGHT: value = Word(PullRightMenu()); return true;
    case MENU_GEN_PROC:
    // Both generate attributes read the one stored procedure; which of them set it is not kept.
    case MENU_GEN_PULLRIGHT: value = Word(reinterpret_cast<void*>(i_generate)); return true;
    case MENU_NOTIFY_PROC: value = Word(reinterpret_cast<void*>(i_action)); return true;
    case MENU_IMAGE: value = Word(FromHandle(i_image)); return true;
    case XV_INACTIVE: value = !i_enabled; return true;
    default: return false;
    }
}
