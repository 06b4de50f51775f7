// A notice: a small top-level window with a message and a row of buttons; run modally, it ends with the
// value of the button pressed.
#pragma once

#include <Ravlin/xvo_visual.h>

#include <QPointer>

#include <string>

class QPainter;
class VornButton;

class RAVLIN_EXPORT xvo_Notice : public xvo_Visual {
public:
    xvo_Notice();
    ~xvo_Notice() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    bool WindowMessage(VornWindow* window, int code, void* data) override;
    void MarginsChanged() override;
    void Changed(int code) override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_Notice();

    const std::string& Message() const { return i_message; }
    void SetMessage(const std::string& message);
    /// Nothing when a button with that value exists or the notice is not alive.
    void AddButton(const char* label, int value);
    /// The button with that value, or null.
    VornButton* Button(int value) const;
    /// What a click on the button of `value` does: result, notify procedure, then the window ends.
    void ButtonClicked(int value);
    /// Sizes the window around message and buttons, places it and the buttons.
    void LayoutNotice();

private:
    void OnButtonEvent(void* sender, int code, void* data);
    void Place(int width, int height);
    void Paint(QPainter* painter);
    QFont NoticeFont() const;
    bool SetMessageAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool SetNoticeAttr(std::uint32_t attribute, t_AttrCursor& cursor);

    QPointer<VornWindow> i_window; // owned
    std::string i_message;
    xv_notice_proc i_notify = nullptr;
    int i_x = -1;
    int i_y = -1;
    int* i_result = nullptr; // the caller's; written when a button is pressed
    bool i_stored = false;
    bool i_modal = true;
};
