// A text item: a label and a one-line edit field. Every change of the text, from the user or the
// program, is stored as the value and reported to the notify procedure.
#pragma once

#include <Ravlin/xvo_panelitem.h>

#include <QLineEdit>
#include <QPointer>

#include <string>

class RavlinItemWindow;

/// proc(item, null)
using xv_text_notify_proc = void (*)(void* item, void* event);

class RAVLIN_EXPORT xvo_Text : public xvo_PanelItem {
public:
    xvo_Text();
    ~xvo_Text() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_Text();

    const std::string& Value() const { return i_value; }
    QLineEdit* Edit() const { return i_edit; }
    /// The width of `count` letters "w" in the application's default font, scaled by `characters` / 80.
    static int MeasuredWidth(int count, int characters);
    /// Frees the remembered measures (when the unit ends).
    static void ForgetMeasures();

private:
    void OnTextChanged();
    void SetDisplayLength(int characters);

    QPointer<RavlinItemWindow> i_window;
    QPointer<QLineEdit> i_edit; // a child of the window
    std::string i_value;
    int i_maxLength = 80;
    int i_valueWidth = 0;
    int i_displayLength = 80;
    bool i_readOnly = false;
    bool i_notifying = false; // a procedure that sets the value again is not called again from inside
};
