// One entry of a menu: a label, colour and image, enabling and check mark, and the procedures that run
// when it is chosen or its pull-right opens.
#pragma once

#include <Ravlin/ravlinobject.h>

#include <QPointer>

class QAction;
class SQ_PopupMenu;
class xvo_Menu;

/// Items own only items. A menu's items are the children of its root item; each item takes its menu from
/// its owner, so a whole subtree follows when it is attached or detached.
class RAVLIN_EXPORT xvo_MenuItem : public RavlinObject {
public:
    xvo_MenuItem();
    ~xvo_MenuItem() override;

    void Destroy() override;
    void CreateWidget(RavlinObject* owner) override;
    void ChildAdded(RavlinObject* child) override;
    void ChildRemoved(RavlinObject* child) override;
    void ReferenceDestroyed(RavlinObject* source) override;
    bool CanAdopt(RavlinObject* child) override;
    /// Only another item or nothing may own an item.
    void SetOwner(RavlinObject* owner) override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_MenuItem();

    /// The menu, or null when it has been freed.
    xvo_Menu* Menu() const;
    /// Sets the menu of this item and of every item below it.
    void SetMenuTree(xvo_Menu* menu);
    /// The pull-right menu, or null when none is set or it has been freed.
    xvo_Menu* PullRightMenu() const;
    bool PullRight() const { return i_pullRight; }
    bool Selected() const { return i_selected; }
    /// Ignored while the menu is a command menu; refreshes the entry.
    void SetSelected(bool selected);
    bool Enabled() const { return i_enabled; }
    bool Release() const { return i_release; }
    const char* Label() const { return i_label; }
    /// Takes a copy the item owns.
    void SetOwnedLabel(const char* label);
    void SetActionProc(xv_menu_proc procedure) { i_action = procedure; }
    xv_menu_proc ActionProc() const { return i_action; }
    void SetGenerateProc(xv_menu_gen_proc procedure, bool pullRight);
    void SetPullRightMenu(RavlinObject* menu);
    void SetImage(RavlinObject* image);
    int Pixel() const { return i_pixel; }
    /// Runs the item's generate procedure, then its menu's, with `code`.
    void Generate(int code);

    // The entry in the shown pop-up.
    QAction* Entry() const;
    void SetEntry(QAction* entry);
    SQ_PopupMenu* SubPopup() const;
    /// Makes the item's own pop-up (checkable, pointing back to the item) when it has none.
    SQ_PopupMenu* EnsureSubPopup();
    /// Empties and deletes the sub-popup and forgets the entry, here and through pull-right menus.
    void ForgetEntries();
    /// Copies colour, label, image, enabling and check mark to the entry; nothing without one.
    void RefreshEntry();

private:
    void FreeLabel();
    void RecomputePixel();
    bool SetLookAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool SetProcAttr(std::uint32_t attribute, t_AttrCursor& cursor);

    RavlinObject* i_menu = nullptr;    // not owned; checked for life before use
    QPointer<SQ_PopupMenu> i_subPopup; // owned
    QPointer<QAction> i_entry;         // owned by the pop-up that shows it
    int i_pixel = 0;
    int i_colorIndex = -1;
    const char* i_label = nullptr; // owned when i_ownsLabel
    bool i_enabled = true;
    bool i_selected = false;
    bool i_release = false;
    bool i_ownsLabel = false;
    bool i_pullRight = false;
    RavlinObject* i_image = nullptr;         // referenced
    RavlinObject* i_pullRightMenu = nullptr; // not owned; checked for life before use
    xv_menu_proc i_action = nullptr;
    xv_menu_gen_proc i_generate = nullptr;
    int i_number = 0;
};
