/*
 * Builds a slider item from a row of Qt widgets and keeps its value, range, ticks and display
 * flags in fields, which Arrange pushes into the widgets. Each attribute set changes the fields
 * and then calls Arrange. Arrange blocks the slider's signals, so changes made by the program are
 * not reported. User moves reach OnSliderMoved, which stores the value, echoes it in the field and
 * calls the notify procedure. Return in the field only moves the slider, so the resulting change
 * is reported along the same path.
 */
#include <Ravlin/xvo_slider.h>

#include "ravlin_diag_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/ravlinitemwindow.h>

#include <QHBoxLayout>

#include <algorithm>
#include <cstdlib>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_Slider, xvo_PanelItem)

xvo_Slider::xvo_Slider() = default;
xvo_Slider::~xvo_Slider() = default;

void xvo_Slider::CreateWidget(RavlinObject* owner) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // 4 pixels between the minimum label, slider, maximum label and field, and no outer margin.
    row->setSpacing(4);
    i_minLabel = new QLabel(box);
    i_slider = new QSlider(Qt::Horizontal, box);
    i_slider->setObjectName(QStringLiteral("i_Slider"));
    i_maxLabel = new QLabel(box);
    i_field = new QLineEdit(box);
    i_field->setObjectName(QStringLiteral("i_LineEdit"));
    // Wide enough for a sign and five digits in the field's font, plus 8 pixels.
    i_field->setFixedWidth(QFontMetrics(i_field->font()).horizontalAdvance(QStringLiteral("-00000")) + 8);
    for (QWidget* part : {static_cast<QWidget*>(i_minLabel), static_cast<QWidget*>(i_slider),
                          static_cast<QWidget*>(i_maxLabel), static_cast<QWidget*>(i_field)})
        row->addWidget(part);
    auto* window = NewItemWindow(owner, box);
    i_window = window;
    i_box = box;
    // The widget is the context object, so each connection ends when its widget is destroyed.
    QObject::connect(i_slider, &QSlider::valueChanged, i_slider, [this](int value) { OnSliderMoved(value); });
    QObject::connect(i_field, &QLineEdit::returnPressed, i_field, [this] { OnReturnPressed(); });
    AttachItemWindow(window, PANEL_SLIDER, owner);
    // Applies the field values, defaults or ones set before the widgets existed, to the new
    // widgets.
    Arrange();
}

void xvo_Slider::DestroyWidget() {
    // Disconnecting first keeps signals from reaching this object while the window waits to be
    // freed.
    if (i_slider)
        i_slider->disconnect();
    if (i_field)
        i_field->disconnect();
    ReleaseItemWindow(i_window);
}

void xvo_Slider::Arrange() {
    if (!i_slider)
        return;
    // Without the blocker, setRange and setValue would emit valueChanged and report a value the
    // program set itself.
    const QSignalBlocker block(i_slider);
    i_slider->setOrientation(i_vertical ? Qt::Vertical : Qt::Horizontal);
    i_slider->setRange(i_minimum, i_maximum);
    i_slider->setValue(i_value);
    i_slider->setTickPosition(i_ticks > 0 ? QSlider::TicksBelow : QSlider::NoTicks);
    // The page step equals the tick count, and is at least 1.
    i_slider->setPageStep(std::max(i_ticks, 1));
    if (i_ticks > 0)
        i_slider->setTickInterval(std::max(1, (i_maximum - i_minimum) / i_ticks));
    // The slider width is the slider's length along its orientation.
    if (i_vertical)
        i_slider->setFixedHeight(i_sliderWidth);
    else
        i_slider->setFixedWidth(i_sliderWidth);
    i_minLabel->setText(QString::number(i_minimum));
    i_maxLabel->setText(QString::number(i_maximum));
    i_minLabel->setVisible(i_showRange);
    i_maxLabel->setVisible(i_showRange);
    i_field->setVisible(i_showValue);
    i_field->setText(QString::asprintf("%d", i_value));
    // The row is resized to its contents before the item fits itself to the optimal size.
    i_box->adjustSize();
    ResizeToOptimal();
}

void xvo_Slider::OnSliderMoved(int value) {
    // Signals that arrive after the object has ended are dropped.
    if (!Alive())
        return;
    i_value = value;
    i_field->setText(QString::asprintf("%d", value));
    if (auto proc = Notify<xv_slider_notify_proc>())
        proc(this, value, nullptr);
}

// A number outside the range is replaced in the field by the nearest end, and the slider goes there.
void xvo_Slider::OnReturnPressed() {
    // Text that is not a number reads as 0 and is clamped like any other value.
    const int typed = std::atoi(i_field->text().toLatin1().constData());
    // With a range of 0..100, typing 250 gives 100.
    const int value = std::clamp(typed, i_minimum, i_maximum);
    if (value != typed)
        i_field->setText(QString::asprintf("%d", value));
    // QSlider emits valueChanged only when the value differs, so Return on the current value
    // reports nothing; any other value is stored and reported by OnSliderMoved.
    i_slider->setValue(value);
}

bool xvo_Slider::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_PanelItem::SetAttr(attribute, cursor))
        return true;
    // Every slider attribute, including those that are only stored, is followed by Arrange.
    if (!SetRangeAttr(attribute, cursor))
        return false;
    Arrange();
    return true;
}

bool xvo_Slider::SetRangeAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case PANEL_VALUE: i_value = cursor.NextInt(); break;
    case PANEL_MIN_VALUE: i_minimum = cursor.NextInt(); break;
    case PANEL_MAX_VALUE: i_maximum = cursor.NextInt(); break;
    // These return at once; only the value, minimum and maximum go through the range check below.
    case PANEL_TICKS: i_ticks = cursor.NextInt(); return true;
    // A direction word of 9 makes the slider vertical and anything else horizontal; GetAttr
    // answers 9 or 10.
    case PANEL_DIRECTION: i_vertical = cursor.NextInt() == 9; return true;
    case PANEL_SHOW_RANGE: i_showRange = cursor.NextBool(); return true;
    case PANEL_SHOW_VALUE: i_showValue = cursor.NextBool(); return true;
    // Negative widths become 0.
    case PANEL_SLIDER_WIDTH: i_sliderWidth = std::max(cursor.NextInt(), 0); return true;
    case PANEL_SLIDER_END_BOXES:
        cursor.NextWord();
        RavlinInfo("Slider property: 'PANEL_SLIDER_END_BOXES' only false.\n");
        return true;
    default: return false;
    }
    // An inverted range would leave no value; the ends meet instead.
    i_maximum = std::max(i_maximum, i_minimum);
    // The value is clamped after the ends are settled: with a range of 50..50, any value becomes
    // 50.
    i_value = std::clamp(i_value, i_minimum, i_maximum);
    return true;
}

bool xvo_Slider::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_PanelItem::GetAttr(value, attribute, cursor))
        return true;
    switch (attribute) {
    case PANEL_VALUE: value = i_value; return true;
    case PANEL_MIN_VALUE: value = i_minimum; return true;
    case PANEL_MAX_VALUE: value = i_maximum; return true;
    case PANEL_TICKS: value = i_ticks; return true;
    case PANEL_DIRECTION: value = i_vertical ? 9 : 10; return true;
    case PANEL_SHOW_RANGE: value = i_showRange; return true;
    case PANEL_SHOW_VALUE: value = i_showValue; return true;
    case PANEL_SLIDER_WIDTH: value = i_sliderWidth; return true;
    default: return false;
    }
}
