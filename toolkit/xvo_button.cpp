#include <Ravlin/xvo_button.h>

#include "ravlin_freewindow_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/xvo_image.h>
#include <VornType/vornbutton.h>

#include <QImage>
#include <QPixmap>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_Button, xvo_PanelItem)

xvo_Button::xvo_Button() = default;
xvo_Button::~xvo_Button() = default;

void xvo_Button::CreateWidget(RavlinObject* owner) {
    auto* button = static_cast<VornButton*>(VornButton::SMetaType_VornButton()->New(ParentWindow(owner)));
    i_button = button;
    button->SetSize(21, 21);
    AttachWidget(button, button->SMetaType(), PANEL_BUTTON);
    xvo_PanelItem::CreateWidget(owner);
}

void xvo_Button::DestroyWidget() {
    xvo_PanelItem::DestroyWidget();
    AttachWidget(nullptr, nullptr, 0);
    RavlinFreeWindowLater(i_button);
}

void xvo_Button::ShowLabel() {
    if (!i_button)
        return;
    auto* image = dynamic_cast<xvo_Image*>(Image());
    if (image && image->Image())
        i_button->SetPixmap(QPixmap::fromImage(*image->Image()));
    else
        i_button->SetPixmap(QPixmap());
    i_button->SetCaption(Label());
}

bool xvo_Button::WindowMessage(VornWindow* window, int code, void* data) {
    const bool handled = xvo_PanelItem::WindowMessage(window, code, data);
    auto proc = Notify<xv_button_notify_proc>();
    if (code != VWE_MouseClick || !proc || !Alive())
        return handled;
    const auto* msg = static_cast<const t_MouseMsg*>(data);
    inputevent event = {};
    event.x = msg ? msg->X : 0;
    event.y = msg ? msg->Y : 0;
    proc(this, &event);
    return handled;
}
