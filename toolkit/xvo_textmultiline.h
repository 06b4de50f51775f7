// A multi-line text item: a label and a multi-line edit; every change is stored and reported.
#pragma once

#include <Ravlin/xvo_panelitem.h>

#include <QPlainTextEdit>
#include <QPointer>

#include <string>

class RavlinItemWindow;

class RAVLIN_EXPORT xvo_TextMultiLine : public xvo_PanelItem {
public:
    xvo_TextMultiLine();
    ~xvo_TextMultiLine() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_TextMultiLine();

    QPlainTextEdit* Edit() const { return i_edit; }

private:
    void OnTextChanged();

    QPointer<RavlinItemWindow> i_window;
    QPointer<QPlainTextEdit> i_edit; // a child of the window
    std::string i_value;
    int i_displayLength = 80;
    int i_maxLength = 0;
    int i_valueWidth = 0;
    int i_rows = 0;
    bool i_notifying = false;
};
