/*
 * Builds a dialog with a tab widget and five hidden push buttons, all placed by hand. Setting a
 * button's text shows or hides it and lays the children out again, as each resize does. OK
 * accepts; Cancel emits its signal and then rejects; Apply, Defaults and Help only emit their
 * signals.
 */
#include <VornType/sq_tabdialog.h>

#include <QPushButton>
#include <QTabWidget>

namespace {
constexpr int margin = 6;
}

SQ_TabDialog::SQ_TabDialog(QWidget* parent) : QDialog(parent), i_tabs(new QTabWidget(this)) {
    // The tab widget and the buttons are the dialog's own: records never save or replace them.
    i_tabs->setProperty("sq_internal", true);
    // The reference fills the array in enum order, so i_buttons[Ok] and the rest are valid before
    // any connect below.
    for (QPushButton*& button : i_buttons) {
        button = new QPushButton(this);
        button->setProperty("sq_internal", true);
        button->hide();
    }
    // Only OK gets a text here, so it alone starts visible.
    setOkButton(tr("OK"));
    connect(i_buttons[Ok], &QPushButton::clicked, this, &QDialog::accept);
    connect(i_buttons[Apply], &QPushButton::clicked, this, &SQ_TabDialog::applyButtonPressed);
    connect(i_buttons[Cancel], &QPushButton::clicked, this, &SQ_TabDialog::cancelButtonPressed);
    // Connected after the relay to cancelButtonPressed, so receivers hear that signal before
    // reject closes the dialog.
    connect(i_buttons[Cancel], &QPushButton::clicked, this, &QDialog::reject);
    connect(i_buttons[Default], &QPushButton::clicked, this, &SQ_TabDialog::defaultButtonPressed);
    connect(i_buttons[Help], &QPushButton::clicked, this, &SQ_TabDialog::helpButtonPressed);
}

SQ_TabDialog::~SQ_TabDialog() = default;

void SQ_TabDialog::addTab(QWidget* page, const QString& label) {
    i_tabs->addTab(page, label);
}

// No range check: which must be one of the enum values below ButtonCount.
void SQ_TabDialog::SetButton(int which, const QString& text) {
    i_buttons[which]->setText(text);
    i_buttons[which]->setVisible(!text.isEmpty());
    PlaceChildren();
}

void SQ_TabDialog::setOkButton(const QString& text) {
    SetButton(Ok, text);
}

void SQ_TabDialog::setApplyButton(const QString& text) {
    SetButton(Apply, text);
}

void SQ_TabDialog::setCancelButton(const QString& text) {
    SetButton(Cancel, text);
}

void SQ_TabDialog::setDefaultButton(const QString& text) {
    SetButton(Default, text);
}

void SQ_TabDialog::setHelpButton(const QString& text) {
    SetButton(Help, text);
}

bool SQ_TabDialog::hasOkButton() const {
    // isHidden rather than isVisible, so the answer holds before the dialog itself is shown.
    return !i_buttons[Ok]->isHidden();
}

bool SQ_TabDialog::hasApplyButton() const {
    return !i_buttons[Apply]->isHidden();
}

bool SQ_TabDialog::hasCancelButton() const {
    return !i_buttons[Cancel]->isHidden();
}

bool SQ_TabDialog::hasDefaultButton() const {
    return !i_buttons[Default]->isHidden();
}

bool SQ_TabDialog::hasHelpButton() const {
    return !i_buttons[Help]->isHidden();
}

void SQ_TabDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    PlaceChildren();
}

// Buttons in one row along the bottom edge, right-aligned in their order; the tabs fill the rest.
void SQ_TabDialog::PlaceChildren() {
    int rowHeight = 0;
    // Hidden buttons count too, so the row keeps the tallest button's height whatever is shown.
    for (QPushButton* button : i_buttons)
        rowHeight = std::max(rowHeight, button->sizeHint().height());
    int right = width() - margin;
    const int top = height() - margin - rowHeight;
    // Walking from Help back to OK, each shown button goes left of the last: in a dialog 400 wide,
    // Help 80 wide spans 314 to 394 and the next button ends at 308.
    for (int i = ButtonCount - 1; i >= 0; --i) {
        QPushButton* const button = i_buttons[i];
        if (button->isHidden()) continue;
        const int w = button->sizeHint().width();
        button->setGeometry(right - w, top, w, rowHeight);
        right -= w + margin;
    }
    // The tabs take the area above the button row, with a margin on every side, clamped at zero
    // when the dialog is too small.
    i_tabs->setGeometry(margin, margin, std::max(width() - 2 * margin, 0), std::max(top - 2 * margin, 0));
}
