/*
 * Implements the multi-line text item on a QPlainTextEdit inside a labelled item window. It uses
 * the same store-and-notify path as the one-line item: each textChanged signal, including one
 * caused by PANEL_VALUE, copies the text into i_value and calls the notify procedure through
 * NotifyOnce. Width attributes are applied to the window and refit the item. The stored length and
 * the row count are kept only for GetAttr.
 */
#include <Ravlin/xvo_textmultiline.h>

#include "ravlin_diag_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/ravlinitemwindow.h>
#include <Ravlin/xvo_text.h>
#include <VornType/vorntypes_string.h>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_TextMultiLine, xvo_PanelItem)

xvo_TextMultiLine::xvo_TextMultiLine() = default;
xvo_TextMultiLine::~xvo_TextMultiLine() = default;

void xvo_TextMultiLine::CreateWidget(RavlinObject* owner) {
    auto* edit = new QPlainTextEdit;
    edit->setObjectName(QStringLiteral("i_MultiLineEdit"));
    auto* window = NewItemWindow(owner, edit);
    i_window = window;
    i_edit = edit;
    // This is the width of 40 letters "w" as measured, since 80 characters over 80 leaves the run
    // unscaled.
    i_valueWidth = xvo_Text::MeasuredWidth(40, 80);
    window->SetValueWidth(i_valueWidth);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] { OnTextChanged(); });
    AttachItemWindow(window, PANEL_MULTILINE_TEXT, owner);
}

void xvo_TextMultiLine::DestroyWidget() {
    if (i_edit)
        i_edit->disconnect();
    ReleaseItemWindow(i_window);
}

void xvo_TextMultiLine::OnTextChanged() {
    // These are the same re-entry and lifetime guards as in the one-line text item.
    if (i_notifying || !i_edit || !Alive())
        return;
    i_value = QStringToString(i_edit->toPlainText());
    NotifyOnce(i_notifying);
}

bool xvo_TextMultiLine::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_PanelItem::SetAttr(attribute, cursor))
        return true;
    switch (attribute) {
    case PANEL_VALUE: {
        const char* text = cursor.NextString();
        // A null string sets empty text, and a value equal to the stored one is skipped, so the
        // procedure is not called when nothing changed.
        const std::string value = text ? text : "";
        if (value != i_value && i_edit)
            i_edit->setPlainText(StringToQString(value));
        return true;
    }
    case PANEL_VALUE_DISPLAY_LENGTH:
        i_displayLength = cursor.NextInt();
        // The 40-letter run is scaled: 40 characters give half its width.
        i_valueWidth = xvo_Text::MeasuredWidth(40, i_displayLength);
        break;
    case PANEL_VALUE_DISPLAY_WIDTH: i_valueWidth = cursor.NextInt(); break;
    // These two are only stored and never reach the edit.
    case PANEL_VALUE_STORED_LENGTH: i_maxLength = cursor.NextInt(); return true;
    case PANEL_ATTR_83071062: i_rows = cursor.NextInt(); return true;
    case PANEL_READ_ONLY:
        cursor.NextWord();
        RavlinInfo("Text multiline property: 'PANEL_READ_ONLY' ignored.\n");
        return true;
    default: return false;
    }
    // Only the width changes fall through to here; the item is refit even when no window exists
    // yet.
    if (i_window)
        i_window->SetValueWidth(i_valueWidth);
    ResizeToOptimal();
    return true;
}

bool xvo_TextMultiLine::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_PanelItem::GetAttr(value, attribute, cursor))
        return true;
    switch (attribute) {
    case PANEL_VALUE: value = reinterpret_cast<std::intptr_t>(i_value.c_str()); return true;
    case PANEL_VALUE_DISPLAY_LENGTH: value = i_displayLength; return true;
    case PANEL_VALUE_STORED_LENGTH: value = i_maxLength; return true;
    case PANEL_VALUE_DISPLAY_WIDTH: value = i_valueWidth; return true;
    case PANEL_ATTR_83071062: value = i_rows; return true;
    default: return false;
    }
}
