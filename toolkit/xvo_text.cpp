/*
 * Implements the one-line text item on a QLineEdit inside a labelled item window. Its value width
 * comes from MeasuredWidth, which scales the cached width of a run of letters "w". Each
 * textChanged signal, whether from typing or from setText in SetAttr, stores the text in i_value
 * and calls the notify procedure through NotifyOnce. GetAttr answers from the stored fields, not
 * from the widget.
 */
#include <Ravlin/xvo_text.h>

#include "ravlin_diag_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/ravlinitemwindow.h>
#include <VornType/vorntypes_string.h>

#include <QFontMetrics>
#include <QLineEdit>

#include <map>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_Text, xvo_PanelItem)

namespace {

// The widths of runs of letters "w" in the application font, measured once per font and length: every
// text field asks when it is made, and shaping the run costs more than making the field.
struct t_RunWidths {
    QFont font;
    std::map<int, int> widths; // letters -> pixels
};
constinit t_RunWidths* runWidths = nullptr; // made on first use, freed with the unit

int RunWidth(int count) {
    // A default QFont is the application font, so a change of the application font drops the whole
    // cache.
    const QFont font;
    if (!runWidths || runWidths->font != font) {
        delete runWidths;
        runWidths = new t_RunWidths{font, {}};
    }
    // A new length gets a placeholder entry and is measured only this once; later calls just read
    // it.
    const auto [entry, added] = runWidths->widths.try_emplace(count, 0);
    if (added)
        entry->second = QFontMetrics(font).boundingRect(QString(count, QLatin1Char('w'))).width();
    return entry->second;
}

} // namespace

xvo_Text::xvo_Text() = default;
xvo_Text::~xvo_Text() = default;

int xvo_Text::MeasuredWidth(int count, int characters) {
    // If a run of 80 letters is 800 pixels wide, 20 characters give 800 * 20 / 80 = 200 pixels;
    // fractions are cut off.
    return int(double(RunWidth(count)) * characters * (1.0 / 80.0));
}

void xvo_Text::ForgetMeasures() {
    delete runWidths;
    runWidths = nullptr;
}

void xvo_Text::CreateWidget(RavlinObject* owner) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("i_Edit"));
    edit->setMaxLength(i_maxLength);
    auto* window = NewItemWindow(owner, edit);
    i_window = window;
    i_edit = edit;
    // 80 letters at 80 characters gives the full width of the run, which matches the default
    // display length.
    i_valueWidth = MeasuredWidth(80, 80);
    window->SetValueWidth(i_valueWidth);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { OnTextChanged(); });
    AttachItemWindow(window, PANEL_TEXT, owner);
    window->SetVisible(true);
}

void xvo_Text::DestroyWidget() {
    if (i_edit)
        i_edit->disconnect();
    ReleaseItemWindow(i_window);
}

void xvo_Text::OnTextChanged() {
    // i_notifying keeps a procedure that sets the value again from being called again from inside;
    // Alive drops signals that arrive after the object has ended.
    if (i_notifying || !i_edit || !Alive())
        return;
    i_value = QStringToString(i_edit->text());
    NotifyOnce(i_notifying);
}

void xvo_Text::SetDisplayLength(int characters) {
    // An unchanged length, or a call made before the window exists, changes nothing, not even the
    // stored length.
    if (characters == i_displayLength || !i_window)
        return;
    i_displayLength = characters;
    i_valueWidth = MeasuredWidth(80, characters);
    i_window->SetValueWidth(i_valueWidth);
    // The new width refits the item, and any size the program gave is kept.
    ResizeToOptimal();
}

bool xvo_Text::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_PanelItem::SetAttr(attribute, cursor))
        return true;
    switch (attribute) {
    case PANEL_VALUE: {
        const char* text = cursor.NextString();
        // A null string counts as empty, and a value equal to the stored one is not set again, so
        // no change is reported for it.
        const std::string value = text ? text : "";
        if (value != i_value && i_edit)
            i_edit->setText(StringToQString(value)); // the change signal stores and reports it
        return true;
    }
    case PANEL_VALUE_DISPLAY_LENGTH: SetDisplayLength(cursor.NextInt()); return true;
    case PANEL_VALUE_STORED_LENGTH: {
        const int length = cursor.NextInt();
        // The length is stored only when the edit exists.
        if (length != i_maxLength && i_edit)
            i_edit->setMaxLength(i_maxLength = length);
        return true;
    }
    case PANEL_READ_ONLY: {
        const bool readOnly = cursor.NextBool();
        if (readOnly != i_readOnly && i_edit)
            i_edit->setReadOnly(i_readOnly = readOnly);
        return true;
    }
    case PANEL_VALUE_DISPLAY_WIDTH: {
        const int width = cursor.NextInt();
        // A width in pixels replaces the measured one until a different display length is set.
        if (width != i_valueWidth && i_window) {
            i_window->SetValueWidth(i_valueWidth = width);
            ResizeToOptimal();
        }
        return true;
    }
    case PANEL_VALUE_UNDERLINED:
        cursor.NextWord();
        RavlinInfo("Text property : 'PANEL_VALUE_UNDERLINED' ignored.\n");
        return true;
    default: return false;
    }
}

bool xvo_Text::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_PanelItem::GetAttr(value, attribute, cursor))
        return true;
    switch (attribute) {
    // The pointer stays valid only until i_value changes again.
    case PANEL_VALUE: value = reinterpret_cast<std::intptr_t>(i_value.c_str()); return true;
    case PANEL_VALUE_DISPLAY_LENGTH: value = i_displayLength; return true;
    case PANEL_VALUE_STORED_LENGTH: value = i_maxLength; return true;
    case PANEL_READ_ONLY: value = i_readOnly; return true;
    case PANEL_VALUE_DISPLAY_WIDTH: value = i_valueWidth; return true;
    // Underlining is never shown, so reading it gives 0.
    case PANEL_VALUE_UNDERLINED: value = 0; return true;
    default: return false;
    }
}
