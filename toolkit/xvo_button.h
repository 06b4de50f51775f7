// A button item: a VornButton captioned with the item label; a click calls the notify procedure.
#pragma once

#include <Ravlin/xvo_panelitem.h>

#include <QPointer>

class VornButton;

/// proc(item, event): the event is zeroed except the cursor position in the button.
using xv_button_notify_proc = void (*)(void* item, void* event);

class RAVLIN_EXPORT xvo_Button : public xvo_PanelItem {
public:
    xvo_Button();
    ~xvo_Button() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    bool WindowMessage(VornWindow* window, int code, void* data) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_Button();

protected:
    void ShowLabel() override;

private:
    QPointer<VornButton> i_button;
};
