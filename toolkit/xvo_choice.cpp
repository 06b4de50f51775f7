/*
 * Implements a panel choice item: an item window holds a box, and the box holds one flat check
 * button per choice. Attributes collect the texts, images and values into a growing entry list,
 * and Rebuild turns that list into a grid of equally sized buttons once creation is done. Pressing
 * a button leads to OnDownChanged, which computes the value and calls the notify proc. PushValue
 * writes the value back onto the buttons, with i_updating set so that those writes are not taken
 * as presses. Display level 6 switches the item to the menu form (RebuildAsMenu) instead of the
 * grid.
 */
#include <Ravlin/xvo_choice.h>

#include "ravlin_diag_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/ravlinitemwindow.h>
#include <Ravlin/xvo_image.h>
#include <VornType/dropbutton.h>
#include <VornType/vornbutton.h>
#include <VornType/vorntypes_string.h>

#include <QFontMetrics>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <functional>
#include <utility>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_Choice, xvo_PanelItem)

namespace {

// A choice button tells its item when its down state changes.
class t_ChoiceButton : public VornButton {
public:
    // Set by Rebuild to OnDownChanged for this button's index and cleared in DestroyWidget.
    std::function<void()> onDown;

protected:
    // The base handler runs before the item is told.
    void DoDownChanged() override {
        VornButton::DoDownChanged();
        if (onDown)
            onDown();
    }
};

// Added to both the width and the height of the largest text or image to give the cell size.
constexpr int ButtonPadding = 11;

} // namespace

xvo_Choice::xvo_Choice() = default;
xvo_Choice::~xvo_Choice() = default;

void xvo_Choice::CreateWidget(RavlinObject* owner) {
    auto* window = new RavlinItemWindow;
    window->Create(ParentWindow(owner));
    auto* box = new VornWindow;
    box->Create(window);
    // The box becomes the value part of the item window, and the buttons are created inside it.
    window->SetValue(box);
    i_window = window;
    i_box = box;
    AttachItemWindow(window, PANEL_CHOICE, owner);
}

void xvo_Choice::DestroyWidget() {
    // Menu-button callbacks are cleared before the entries go, so a late menu event cannot reach
    // this item.
    ForgetMenuButton();
    for (t_Choice& choice : i_choices) {
        // The static_cast holds because Rebuild only ever creates t_ChoiceButton buttons.
        if (auto* button = static_cast<t_ChoiceButton*>(choice.button.data()))
            button->onDown = nullptr;
        // Drops the reference that SetImage took.
        if (RavlinObject* image = std::exchange(choice.image, nullptr))
            image->ReleaseReference(this);
    }
    i_choices.clear();
    ReleaseItemWindow(i_window);
}

void xvo_Choice::CreateDone() {
    // Attributes set before creation only fill the entry list; the buttons are built once, here.
    Rebuild();
    xvo_PanelItem::CreateDone();
}

void xvo_Choice::Changed(int code) {
    xvo_PanelItem::Changed(code);
    // A font change alters text sizes, so the grid is rebuilt, but only after creation.
    if (code == XVC_Font && (Flags() & RVF_CreateDone))
        Rebuild();
}

bool xvo_Choice::CanAdopt(RavlinObject* child) {
    return child && (child->XvType() == MENU || child->XvType() == MENUITEM || child->XvType() == PANEL_BUTTON);
}

void xvo_Choice::ReferenceDestroyed(RavlinObject* source) {
    xvo_PanelItem::ReferenceDestroyed(source);
    // Clears the pointer to an image that is being destroyed, so Rebuild never reads it.
    for (t_Choice& choice : i_choices)
        if (choice.image == source)
            choice.image = nullptr;
}

VornButton* xvo_Choice::Button(int index) const {
    return index >= 0 && index < Count() ? i_choices[index].button.data() : nullptr;
}

// Grows the list on demand: index 3 on a list of one entry gives four entries, where entries 1 and
// 2 have empty text and no image. Callers keep the index within 0..255.
xvo_Choice::t_Choice& xvo_Choice::Entry(int index) {
    if (index >= Count())
        i_choices.resize(index + 1);
    return i_choices[index];
}

void xvo_Choice::SetString(int index, const char* text) {
    // Indexes outside 0..255 are ignored, which caps the list at 256 entries.
    if (index < 0 || index > 255)
        return;
    Entry(index).text = text ? text : "";
}

void xvo_Choice::SetImage(int index, void* handle) {
    if (index < 0 || index > 255)
        return;
    t_Choice& choice = Entry(index);
    // A handle that is not an image gives null, which removes the choice's image.
    RavlinObject* image = dynamic_cast<xvo_Image*>(RavlinObject::FromHandle(handle));
    // Setting the same image again changes nothing and leaves the reference count alone.
    if (image == choice.image)
        return;
    if (choice.image)
        choice.image->ReleaseReference(this);
    choice.image = image;
    if (image)
        image->AddReference(this);
}

void xvo_Choice::OnDownChanged(int index) {
    // Button changes made by the item itself (i_updating) and indexes past the list are ignored.
    if (i_updating || !Alive() || index >= Count())
        return;
    const bool down = i_choices[index].button && i_choices[index].button->Down();
    if (i_exclusive) {
        const bool otherDown = std::any_of(i_choices.begin(), i_choices.end(), [&](const t_Choice& c) {
            return c.button && c.button->Down() && &c != &i_choices[index];
        });
        // A press releases the others of the group first: those releases are part of the press.
        if (!down && otherDown)
            return;
        // When no choice is allowed to be empty, releasing the only pressed button presses it
        // again: with button 2 clicked off, it comes back down and the value stays 2.
        if (!down && !i_noneAllowed) {
            i_updating = true;
            i_choices[index].button->SetDown(true);
            i_updating = false;
        }
        // NOTE: releasing the last pressed button leaves no choice: the value says so (-1) rather
        // than naming the button that is no longer pressed.
        i_value = down || !i_noneAllowed ? index : -1;
    } else {
        // The value becomes a bit set: with buttons 0 and 2 down it is 1 | 4 = 5.
        i_value = 0;
        for (int i = 0; i < Count(); ++i)
            if (i_choices[i].button && i_choices[i].button->Down())
                i_value |= 1 << i;
    }
    // The proc gets the item, the new value and a null event.
    if (auto proc = Notify<xv_choice_notify_proc>())
        proc(this, i_value, nullptr);
}

bool xvo_Choice::Chosen(int index) const {
    // For a non-exclusive value of 5, choices 0 and 2 are chosen.
    return i_exclusive ? index == i_value : ((i_value >> index) & 1) != 0;
}

void xvo_Choice::PushValue() {
    if (i_menuButton)
        i_menuButton->SetCaption(MenuCaption());
    // The SetDown calls below would otherwise come back through OnDownChanged and notify again.
    i_updating = true;
    for (int i = 0; i < Count(); ++i) {
        VornButton* button = i_choices[i].button;
        if (!button)
            continue;
        // Exclusive buttons share group index 1; non-exclusive ones use 0.
        button->SetGroupIndex(i_exclusive ? 1 : 0);
        button->SetDown(Chosen(i));
    }
    i_updating = false;
}

void xvo_Choice::Rebuild() {
    if (!i_box || !i_window)
        return;
    if (i_asMenu) {
        RebuildAsMenu();
        PushValue();
        ResizeToOptimal();
        return;
    }
    // Each button gets the same cell size: the largest text or image among all choices, plus
    // padding.
    const QFontMetrics metrics(i_window->font());
    QSize cell(0, 0);
    for (int i = 0; i < Count(); ++i) {
        t_Choice& choice = i_choices[i];
        // Buttons are made only once; later rebuilds reuse them and only resize them and change
        // their captions.
        if (!choice.button) {
            auto* button = new t_ChoiceButton;
            button->Create(i_box.data());
            button->SetCheckButton(true);
            button->SetFlat(true);
            button->onDown = [this, i] { OnDownChanged(i); };
            choice.button = button;
        }
        auto* image = dynamic_cast<xvo_Image*>(choice.image);
        QSize size;
        // An image sets the size in place of the text, but the text is still set as the caption.
        if (image && image->Image()) {
            choice.button->SetPixmap(QPixmap::fromImage(*image->Image()));
            size = image->Image()->size();
        } else {
            const QRect bound = metrics.boundingRect(StringToQString(choice.text));
            size = QSize(bound.width(), bound.height());
        }
        choice.button->SetCaption(choice.text);
        cell = cell.expandedTo(size + QSize(ButtonPadding, ButtonPadding));
    }
    // One line of buttons unless a number of columns or rows is given.
    const int count = std::max(Count(), 1);
    // With 5 choices, 2 rows give 3 columns and 2 rows; 2 columns give 3 rows; with neither set,
    // the result is 5 columns in 1 row.
    const int columns = i_columns > 0 ? i_columns : i_rows > 0 ? (count + i_rows - 1) / i_rows : count;
    const int rows = (count + columns - 1) / columns;
    // Placement is row-major: choice i goes in column i % columns and row i / columns.
    for (int i = 0; i < Count(); ++i)
        i_choices[i].button->SetRect(
            QRect((i % columns) * cell.width(), (i / columns) * cell.height(), cell.width(), cell.height()));
    i_window->SetValueHint(QSize(columns * cell.width(), rows * cell.height()));
    PushValue();
    ResizeToOptimal();
}

bool xvo_Choice::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_PanelItem::SetAttr(attribute, cursor))
        return true;
    // After creation, any choice or layout attribute rebuilds the item at once.
    if (!SetChoiceAttr(attribute, cursor) && !SetFlagAttr(attribute, cursor))
        return false;
    if (Flags() & RVF_CreateDone)
        Rebuild();
    return true;
}

bool xvo_Choice::SetChoiceAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    // The buttons show the new value only when Rebuild runs PushValue.
    case PANEL_VALUE: i_value = cursor.NextInt(); return true;
    case PANEL_CHOICE_VALUE: {
        const int index = cursor.NextInt();
        // The word is read even when the index is out of range, so the cursor stays in step with
        // the arguments.
        const std::intptr_t value = cursor.NextWord();
        if (index >= 0 && index <= 255)
            Entry(index).value = value;
        return true;
    }
    case PANEL_CHOICE_IMAGE: {
        const int index = cursor.NextInt();
        SetImage(index, cursor.NextHandle());
        return true;
    }
    case PANEL_CHOICE_IMAGES:
        // The list ends at a null handle and fills entries from 0 upward.
        for (int index = 0; void* image = cursor.NextHandle(); ++index)
            SetImage(index, image);
        return true;
    case PANEL_CHOICE_STRING: {
        const int index = cursor.NextInt();
        SetString(index, cursor.NextString());
        return true;
    }
    case PANEL_CHOICE_STRINGS:
        // The list ends at a null string and fills entries from 0 upward.
        for (int index = 0; const char* text = cursor.NextString(); ++index)
            SetString(index, text);
        return true;
    default: return false;
    }
}

bool xvo_Choice::SetFlagAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case PANEL_CHOICE_NCOLS: {
        const int columns = cursor.NextInt();
        // Columns are taken only while no row count is set, so the first of the two to be set
        // wins.
        if (i_rows == 0)
            i_columns = columns;
        return true;
    }
    case PANEL_CHOICE_NROWS: {
        const int rows = cursor.NextInt();
        if (i_columns == 0)
            i_rows = rows;
        return true;
    }
    case PANEL_CHOOSE_NONE: i_noneAllowed = cursor.NextBool(); return true;
    case PANEL_CHOOSE_ONE: i_exclusive = cursor.NextBool(); return true;
    // The argument is consumed so the attributes that follow stay aligned.
    case PANEL_FEEDBACK: cursor.NextWord(); RavlinInfo("Choice property: 'PANEL_FEEDBACK' ignored.\n"); return true;
    case PANEL_DISPLAY_LEVEL:
        // Only level 6 switches to the menu form, and no level switches back.
        if (cursor.NextInt() == 6)
            i_asMenu = true;
        return true;
    case PANEL_DEFAULT_VALUE:
        cursor.NextWord();
        RavlinInfo("Choice property: 'PANEL_DEFAULT_VALUE' ignored.\n");
        return true;
    default: return false;
    }
}

bool xvo_Choice::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_PanelItem::GetAttr(value, attribute, cursor))
        return true;
    switch (attribute) {
    case PANEL_VALUE: value = i_value; return true;
    case PANEL_CHOICE_VALUE:
    case PANEL_CHOICE_IMAGE:
    case PANEL_CHOICE_STRING: {
        const int index = cursor.NextInt();
        // An index outside the list gives 0.
        if (index < 0 || index >= Count()) {
            value = 0;
        } else {
            const t_Choice& choice = i_choices[index];
            value = attribute == PANEL_CHOICE_VALUE   ? choice.value
                    : attribute == PANEL_CHOICE_IMAGE ? reinterpret_cast<std::intptr_t>(choice.image)
                                                      : reinterpret_cast<std::intptr_t>(choice.text.c_str());
        }
        return true;
    }
    case PANEL_CHOICE_NCOLS: value = i_columns; return true;
    case PANEL_CHOICE_NROWS: value = i_rows; return true;
    case PANEL_CHOOSE_NONE: value = i_noneAllowed; return true;
    case PANEL_CHOOSE_ONE: value = i_exclusive; return true;
    case PANEL_DISPLAY_LEVEL:
        RavlinInfo("Choice property: 'PANEL_DISPLAY_LEVEL' ignored.\n");
        value = 0;
        return true;
    case PANEL_DEFAULT_VALUE: value = 0; return true;
    default: return false;
    }
}
