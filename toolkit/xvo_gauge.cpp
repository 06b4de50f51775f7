/*
 * Shows an int value as a progress bar inside an item window. The setters store the value, range,
 * direction, width and range display, and Arrange pushes them onto the bar and resizes the item.
 * Settings made before CreateWidget are only stored, and take effect when its Arrange first finds
 * the bar.
 */
#include <Ravlin/xvo_gauge.h>

#include <Ondrel/metatype_macros.h>
#include <Ravlin/ravlinitemwindow.h>

#include <algorithm>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_Gauge, xvo_PanelItem)

xvo_Gauge::xvo_Gauge() = default;
xvo_Gauge::~xvo_Gauge() = default;

void xvo_Gauge::CreateWidget(RavlinObject* owner) {
    auto* bar = new QProgressBar;
    bar->setTextVisible(false);
    auto* window = NewItemWindow(owner, bar);
    i_window = window;
    i_bar = bar;
    AttachItemWindow(window, PANEL_GAUGE, owner);
    Arrange();
}

void xvo_Gauge::DestroyWidget() {
    ReleaseItemWindow(i_window);
}

void xvo_Gauge::Arrange() {
    // Before CreateWidget, or once the window is gone, there is nothing to update; the stored
    // settings wait.
    if (!i_bar || !i_window)
        return;
    i_bar->setOrientation(i_vertical ? Qt::Vertical : Qt::Horizontal);
    i_bar->setRange(i_minimum, i_maximum);
    // Only the shown value is clamped, so GetAttr still returns what was set: 150 with range 0 to
    // 100 shows a full bar but reads back 150.
    i_bar->setValue(std::clamp(i_value, i_minimum, i_maximum));
    i_bar->setToolTip(i_showRange ? QStringLiteral("%1 - %2").arg(i_minimum).arg(i_maximum) : QString());
    // A vertical gauge asks for no value width; a horizontal one uses i_width.
    i_window->SetValueWidth(i_vertical ? 0 : i_width);
    ResizeToOptimal();
}

bool xvo_Gauge::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_PanelItem::SetAttr(attribute, cursor))
        return true;
    switch (attribute) {
    case PANEL_VALUE: i_value = cursor.NextInt(); break;
    case PANEL_MIN_VALUE: i_minimum = cursor.NextInt(); break;
    case PANEL_MAX_VALUE: i_maximum = cursor.NextInt(); break;
    // Ticks are read off and dropped, with no relayout.
    case PANEL_TICKS: cursor.NextWord(); return true;
    // Only 9 selects vertical; GetAttr answers 9 or 10.
    case PANEL_DIRECTION: i_vertical = cursor.NextInt() == 9; break;
    case PANEL_SHOW_RANGE: i_showRange = cursor.NextBool(); break;
    case PANEL_GAUGE_WIDTH: i_width = std::max(cursor.NextInt(), 0); break;
    default: return false;
    }
    // An inverted range would leave no value; the ends meet instead.
    i_maximum = std::max(i_maximum, i_minimum);
    Arrange();
    return true;
}

bool xvo_Gauge::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_PanelItem::GetAttr(value, attribute, cursor))
        return true;
    switch (attribute) {
    case PANEL_VALUE: value = i_value; return true;
    case PANEL_MIN_VALUE: value = i_minimum; return true;
    case PANEL_MAX_VALUE: value = i_maximum; return true;
    case PANEL_DIRECTION: value = i_vertical ? 9 : 10; return true;
    case PANEL_SHOW_RANGE: value = i_showRange; return true;
    case PANEL_GAUGE_WIDTH: value = i_width; return true;
    default: return false;
    }
}
