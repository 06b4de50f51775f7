/*
 * Implements the numeric text item on a QSpinBox inside a labelled item window. The spin box holds
 * the range. Its valueChanged signal is the only place where i_value is set and the notify
 * procedure is called, so changes by the program and by the user are reported alike. Width
 * attributes refit the item, while the stored length is kept only for GetAttr.
 */
#include <Ravlin/xvo_textnumeric.h>

#include "ravlin_diag_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/ravlinitemwindow.h>
#include <Ravlin/xvo_text.h>

#include <climits>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_TextNumeric, xvo_PanelItem)

namespace {
using t_NumericNotify = void (*)(void* item, void* event);
}

xvo_TextNumeric::xvo_TextNumeric() = default;
xvo_TextNumeric::~xvo_TextNumeric() = default;

void xvo_TextNumeric::CreateWidget(RavlinObject* owner) {
    auto* spin = new QSpinBox;
    spin->setObjectName(QStringLiteral("i_SpinBox"));
    // The full int range, so any value is accepted until the program sets a minimum or maximum.
    spin->setRange(INT_MIN, INT_MAX);
    auto* window = NewItemWindow(owner, spin);
    i_window = window;
    i_spin = spin;
    // With the spin box as context object, the connection ends with the widget.
    QObject::connect(spin, &QSpinBox::valueChanged, spin, [this](int value) { OnValueChanged(value); });
    AttachItemWindow(window, PANEL_NUMERIC_TEXT, owner);
}

void xvo_TextNumeric::DestroyWidget() {
    if (i_spin)
        i_spin->disconnect();
    ReleaseItemWindow(i_window);
}

void xvo_TextNumeric::OnValueChanged(int value) {
    // Changes that arrive after the object has ended are neither stored nor reported.
    if (!Alive())
        return;
    i_value = value;
    if (auto proc = Notify<t_NumericNotify>())
        proc(this, nullptr);
}

bool xvo_TextNumeric::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_PanelItem::SetAttr(attribute, cursor))
        return true;
    // The value and range attributes are tried first, and the others below.
    if (SetRangeAttr(attribute, cursor))
        return true;
    switch (attribute) {
    case PANEL_VALUE_DISPLAY_LENGTH:
        i_displayLength = cursor.NextInt();
        // Measured like the one-line text: 80 letters scaled by the display length.
        i_valueWidth = xvo_Text::MeasuredWidth(80, i_displayLength);
        break;
    case PANEL_VALUE_DISPLAY_WIDTH: i_valueWidth = cursor.NextInt(); break;
    case PANEL_VALUE_STORED_LENGTH: i_maxLength = cursor.NextInt(); return true;
    case PANEL_READ_ONLY:
        cursor.NextWord();
        RavlinInfo("Panel property at Text_Numeric: 'PANEL_READ_ONLY' ignored.\n");
        return true;
    case PANEL_VALUE_UNDERLINED:
        cursor.NextWord();
        RavlinInfo("Text numeric property : 'PANEL_VALUE_UNDERLINED' ignored.\n");
        return true;
    default: return false;
    }
    if (i_window)
        i_window->SetValueWidth(i_valueWidth);
    // Only the display length and the display width reach here.
    ResizeToOptimal();
    return true;
}

// The spin box clamps a value outside its range, and its change signal stores and reports the result.
bool xvo_TextNumeric::SetRangeAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case PANEL_VALUE: {
        const int value = cursor.NextInt();
        if (i_spin)
            i_spin->setValue(value);
        return true;
    }
    case PANEL_MIN_VALUE: {
        const int minimum = cursor.NextInt();
        // QSpinBox raises its maximum when a new minimum exceeds it, and a value moved by the new
        // range is reported through valueChanged.
        if (i_spin)
            i_spin->setMinimum(minimum);
        return true;
    }
    case PANEL_MAX_VALUE: {
        const int maximum = cursor.NextInt();
        if (i_spin)
            i_spin->setMaximum(maximum);
        return true;
    }
    default: return false;
    }
}

bool xvo_TextNumeric::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_PanelItem::GetAttr(value, attribute, cursor))
        return true;
    switch (attribute) {
    // The last value the spin box reported, 0 before any change.
    case PANEL_VALUE: value = i_value; return true;
    // Range reads come from the widget, and give 0 when no widget exists.
    case PANEL_MIN_VALUE: value = i_spin ? i_spin->minimum() : 0; return true;
    case PANEL_MAX_VALUE: value = i_spin ? i_spin->maximum() : 0; return true;
    case PANEL_VALUE_DISPLAY_LENGTH: value = i_displayLength; return true;
    case PANEL_VALUE_STORED_LENGTH: value = i_maxLength; return true;
    case PANEL_VALUE_DISPLAY_WIDTH: value = i_valueWidth; return true;
    case PANEL_READ_ONLY:
        RavlinInfo("Panel property (get) at Panel_Numeric: 'PANEL_READ_ONLY' ignored.\n");
        value = 0;
        return true;
    default: return false;
    }
}
