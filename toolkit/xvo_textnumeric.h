// A numeric text item: a label and a spin box; every change of the number is stored and reported.
#pragma once

#include <Ravlin/xvo_panelitem.h>

#include <QPointer>
#include <QSpinBox>

class RavlinItemWindow;

class RAVLIN_EXPORT xvo_TextNumeric : public xvo_PanelItem {
public:
    xvo_TextNumeric();
    ~xvo_TextNumeric() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_TextNumeric();

    QSpinBox* SpinBox() const { return i_spin; }

private:
    void OnValueChanged(int value);
    bool SetRangeAttr(std::uint32_t attribute, t_AttrCursor& cursor);

    QPointer<RavlinItemWindow> i_window;
    QPointer<QSpinBox> i_spin; // a child of the window
    int i_value = 0;
    int i_displayLength = 80;
    int i_maxLength = 80;
    int i_valueWidth = 0;
};
