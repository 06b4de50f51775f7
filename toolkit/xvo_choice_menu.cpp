// A choice shown as a menu: one button captioned with the choice made drops down a menu of all the
// choices; choosing an entry changes the value as pressing that choice's button would.
#include <Ravlin/xvo_choice.h>

#include <Ravlin/ravlinitemwindow.h>
#include <VornType/dropbutton.h>
#include <VornType/sq_popupmenu.h>
#include <VornType/vornbutton.h>
#include <VornType/vorntypes_string.h>

#include <QFontMetrics>

#include <functional>

namespace {

// Tells its item when its menu is about to drop down and which entry was chosen.
class t_ChoiceMenuButton : public DropButton {
public:
    std::function<void()> onStart;
    std::function<void(int)> onEnd;

protected:
    void DoStartMenuExec() override {
        DropButton::DoStartMenuExec();
        if (onStart)
            onStart();
    }
    void DoEndMenuExec(int result) override {
        DropButton::DoEndMenuExec(result);
        if (onEnd)
            onEnd(result);
    }
};

constexpr int ButtonPadding = 11;
constexpr int ArrowRoom = 16; // the drop-down mark beside the caption

} // namespace

DropButton* xvo_Choice::MenuButton() const {
    return i_menuButton.data();
}

void xvo_Choice::RebuildAsMenu() {
    for (t_Choice& choice : i_choices)
        if (choice.button)
            choice.button->SetVisible(false);
    if (!i_menuButton) {
        auto* button = new t_ChoiceMenuButton;
        button->Create(i_box.data());
        button->SetSingle(true);
        button->onStart = [this] { FillMenu(); };
        button->onEnd = [this](int id) { MenuChosen(id); };
        i_menuButton = button;
        i_menuPopup = new SQ_PopupMenu(button);
    }
    // As wide as the longest choice, so that the caption never has to change the item's size.
    const QFontMetrics metrics(i_window->font());
    QSize cell(0, 0);
    for (const t_Choice& choice : i_choices)
        cell = cell.expandedTo(metrics.boundingRect(StringToQString(choice.text)).size());
    cell += QSize(ButtonPadding + ArrowRoom, ButtonPadding);
    i_menuButton->SetRect(QRect(QPoint(0, 0), cell));
    i_window->SetValueHint(cell);
}

void xvo_Choice::FillMenu() {
    if (!i_menuPopup || !i_menuButton)
        return;
    i_menuPopup->clear();
    i_menuPopup->setCheckable(true);
    for (int i = 0; i < Count(); ++i) {
        i_menuPopup->insertItem(StringToQString(i_choices[i].text), i);
        i_menuPopup->setItemChecked(i, Chosen(i));
    }
    i_menuButton->SetDropMenu(i_menuPopup);
}

// Choosing from a menu picks an entry, it never releases one: choosing the current entry of an
// exclusive choice keeps it; a non-exclusive entry toggles.
void xvo_Choice::MenuChosen(int index) {
    if (index < 0 || index >= Count() || !Alive() || (!i_exclusive && index >= 31))
        return; // a value holds the bits of 31 choices
    i_value = i_exclusive ? index : i_value ^ (1 << index);
    PushValue();
    if (auto proc = Notify<xv_choice_notify_proc>())
        proc(this, i_value, nullptr);
}

std::string xvo_Choice::MenuCaption() const {
    std::string caption;
    for (int i = 0; i < Count(); ++i) {
        if (!Chosen(i))
            continue;
        if (!caption.empty())
            caption += ", ";
        caption += i_choices[i].text;
    }
    return caption;
}

void xvo_Choice::ForgetMenuButton() {
    if (auto* button = static_cast<t_ChoiceMenuButton*>(i_menuButton.data())) {
        button->onStart = nullptr;
        button->onEnd = nullptr;
        button->SetDropMenu(nullptr);
    }
}
