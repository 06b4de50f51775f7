// A pop-up menu: its items, the class that decides whether choosing checks an item, and the notify,
// done and generate procedures. Shown by menu_show or dropped down by a button.
#pragma once

#include <Ravlin/xvo_visual.h>

#include <QPointer>

#include <vector>

class QAction;
class SQ_PopupMenu;
class xvo_MenuItem;

/// Menu classes (MENU_CLASS).
enum : int { MenuCommand = 0, MenuExclusive = 1, MenuToggle = 2 };

class RAVLIN_EXPORT xvo_Menu : public xvo_Visual {
public:
    xvo_Menu();
    ~xvo_Menu() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_Menu();

    /// The items are the children of this item, in order.
    xvo_MenuItem* RootItem() const { return i_root; }
    int ItemCount() const;
    /// 0-based; null out of range.
    xvo_MenuItem* ItemAt(int index) const;
    /// 0-based; -1 when the item is not one of this menu's.
    int IndexOf(const xvo_MenuItem* item) const;
    /// Attaches `item` (detached first) at the 0-based index; an index past the end appends.
    void InsertItem(int index, xvo_MenuItem* item);
    /// A new item owned by the root item, with a copied label.
    xvo_MenuItem* NewItem(const char* label);
    int MenuClass() const { return i_class; }
    /// Reconciles the selections: toggles keep all, exclusive keeps the first, commands none.
    void SetMenuClass(int menuClass);
    int DefaultIndex() const { return i_default; }
    xvo_MenuItem* CurrentItem() const;
    void SetCurrentItem(xvo_MenuItem* item);
    xvo_MenuItem* ParentItem() const;
    xv_menu_gen_proc GenerateProc() const { return i_generate; }

    /// The menu's pop-up, made and bound on first use.
    SQ_PopupMenu* Popup();
    /// Makes the pop-up, fills it and clears the current item; before showing it.
    void Prepare();
    /// Fills the sub-popup of `parent`, or the menu's pop-up without one.
    void Fill(xvo_MenuItem* parent);
    /// The item shown by `entry`: this menu's items, their child items and their pull-right menus,
    /// depth first. Null for a null or unknown entry.
    xvo_MenuItem* FindItem(const QAction* entry) const;
    /// Ends a showing with the chosen entry (null when nothing was chosen): sets the current items,
    /// runs the procedures, empties the pop-ups, flips the check mark, then calls the done procedure.
    void Finish(const QAction* entry);
    /// Shows the pop-up at a global position and finishes with the choice.
    void Show(const QPoint& globalPosition);
    /// Selecting in an exclusive menu clears the item's siblings.
    void ItemSelected(xvo_MenuItem* item);
    /// Empties the pop-up and forgets every item's entry, through pull-right menus.
    void ForgetEntries();
    /// An item is going away: the menu stops pointing at it.
    void ItemGone(xvo_MenuItem* item);

private:
    bool SetItemAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool SetProcAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool SetIgnoredAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool GetMenuAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor);
    void RemoveItem(int index);
    void SetCurrentChain(xvo_MenuItem* item);
    void RunChoice(xvo_MenuItem* item);
    void RefreshEntries();
    xvo_MenuItem* FindIn(const QAction* entry, std::vector<const xvo_Menu*>& seen) const;
    void ForgetIn(std::vector<const xvo_Menu*>& seen);

    xvo_MenuItem* i_root = nullptr;       // owned; freed with the menu
    RavlinObject* i_parentItem = nullptr; // checked for life before use
    RavlinObject* i_current = nullptr;    // checked for life before use
    int i_default = -1;
    int i_class = MenuCommand;
    int i_number = 0;
    xv_menu_proc i_notify = nullptr;
    xv_menu_proc i_done = nullptr;
    xv_menu_gen_proc i_generate = nullptr;
    QPointer<SQ_PopupMenu> i_popup; // owned
};
