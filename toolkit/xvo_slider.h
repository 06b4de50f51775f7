// A slider item: a label, the minimum, a slider, the maximum and a field showing the value. Moving the
// slider reports the value; Return in the field moves the slider there, within the range.
#pragma once

#include <Ravlin/xvo_panelitem.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSlider>

class RavlinItemWindow;

/// proc(item, value, null)
using xv_slider_notify_proc = void (*)(void* item, int value, void* event);

class RAVLIN_EXPORT xvo_Slider : public xvo_PanelItem {
public:
    xvo_Slider();
    ~xvo_Slider() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_Slider();

    QSlider* Slider() const { return i_slider; }
    QLineEdit* ValueField() const { return i_field; }

private:
    void OnSliderMoved(int value);
    void OnReturnPressed();
    /// Shows the range labels, the field and the sizes, then fits the item.
    void Arrange();
    bool SetRangeAttr(std::uint32_t attribute, t_AttrCursor& cursor);

    QPointer<RavlinItemWindow> i_window;
    QPointer<QWidget> i_box; // the row of minimum, slider, maximum and field; a child of the window
    QPointer<QSlider> i_slider;
    QPointer<QLineEdit> i_field;
    QPointer<QLabel> i_minLabel;
    QPointer<QLabel> i_maxLabel;
    int i_value = 0;
    int i_minimum = 0;
    int i_maximum = 100;
    int i_ticks = 0;
    int i_sliderWidth = 50;
    bool i_vertical = false;
    bool i_showRange = true;
    bool i_showValue = true;
};
