// A choice item: a label and one check-style button per choice. Exclusive choices hold the index of the
// pressed button; non-exclusive ones a bit set of the pressed buttons.
#pragma once

#include <Ravlin/xvo_panelitem.h>

#include <QPointer>

#include <string>
#include <vector>

class DropButton;
class RavlinItemWindow;
class SQ_PopupMenu;
class VornButton;
class VornWindow;

/// proc(item, value, null)
using xv_choice_notify_proc = void (*)(void* item, int value, void* event);

class RAVLIN_EXPORT xvo_Choice : public xvo_PanelItem {
public:
    xvo_Choice();
    ~xvo_Choice() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    void CreateDone() override;
    void Changed(int code) override;
    void ReferenceDestroyed(RavlinObject* source) override;
    bool CanAdopt(RavlinObject* child) override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_Choice();

    int Value() const { return i_value; }
    int Count() const { return int(i_choices.size()); }
    bool Exclusive() const { return i_exclusive; }
    /// The button of choice `index`, or null.
    VornButton* Button(int index) const;
    /// Shown as a menu (display level 6): the button that drops the choices down; null otherwise.
    DropButton* MenuButton() const;

private:
    struct t_Choice {
        std::string text;
        RavlinObject* image = nullptr; // referenced
        std::intptr_t value = 0;
        QPointer<VornButton> button;
    };

    t_Choice& Entry(int index);
    void SetString(int index, const char* text);
    void SetImage(int index, void* image);
    void OnDownChanged(int index);
    /// Makes missing buttons, sizes and places them, and shows the value on them.
    void Rebuild();
    void PushValue();
    bool Chosen(int index) const;
    // Shown as a menu: one button captioned with the choice made, dropping down a menu of the choices.
    void RebuildAsMenu();
    void FillMenu();
    void MenuChosen(int index);
    std::string MenuCaption() const;
    void ForgetMenuButton();
    bool SetChoiceAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool SetFlagAttr(std::uint32_t attribute, t_AttrCursor& cursor);

    QPointer<RavlinItemWindow> i_window;
    QPointer<VornWindow> i_box; // holds the buttons; a child of the item window
    QPointer<DropButton> i_menuButton;   // a child of the box, made when shown as a menu
    QPointer<SQ_PopupMenu> i_menuPopup; // a child of the menu button
    std::vector<t_Choice> i_choices;
    int i_value = 0;
    int i_columns = 0;
    int i_rows = 0;
    bool i_exclusive = true;
    bool i_noneAllowed = true;
    bool i_asMenu = false;
    bool i_updating = false; // the item is setting the buttons itself
};
