// A button item: a VornButton captioned with the item label; a click calls the notify procedure. While a
// menu is attached the button is a DropButton whose press drops the menu down instead.
#pragma once

#include <Ravlin/xvo_panelitem.h>

#include <QMetaObject>
#include <QPointer>

class QAction;
class VornWindow;
class xvo_Menu;

/// proc(item, event): the event is zeroed except the cursor position in the button.
using xv_button_notify_proc = void (*)(void* item, void* event);

class RAVLIN_EXPORT xvo_Button : public xvo_PanelItem {
public:
    xvo_Button();
    ~xvo_Button() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    bool WindowMessage(VornWindow* window, int code, void* data) override;
    void ReferenceDestroyed(RavlinObject* source) override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_Button();

    xvo_Menu* Menu() const { return i_menu; }
    /// Null (or not a menu) removes the menu; the widget becomes the class that fits.
    void SetMenu(void* menu);

protected:
    void ShowLabel() override;

private:
    /// Replaces the widget by a DropButton (with a menu) or a VornButton (without), copying the old one.
    void MatchWidgetToMenu();
    void MenuStarts();
    void MenuEnded();

    QPointer<VornWindow> i_button; // a VornButton, or a DropButton while a menu is attached
    xvo_Menu* i_menu = nullptr;    // referenced
    QPointer<QAction> i_chosen;    // the entry chosen while the menu is down
    QMetaObject::Connection i_choosing;
};
