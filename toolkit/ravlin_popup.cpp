/*
 * A menu pop-up that draws each enabled entry in the QColor stored as its action's data.
 * initStyleOption first takes the base style's options and then paints over their text colours, so
 * entries without a colour keep the style's look.
 */
#include "ravlin_popup_p.h"

#include <VornType/vorntypes_syscolor.h>

#include <QAction>
#include <QStyleOptionMenuItem>

namespace {
// The system colour of selected text.
constexpr int sysSelectedText = 14;
} // namespace

RavlinPopup::RavlinPopup() : SQ_PopupMenu(nullptr) {
    setObjectName(QString());
    setCheckable(true);
}

RavlinPopup::~RavlinPopup() = default;

void RavlinPopup::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    SQ_PopupMenu::initStyleOption(option, action);
    // Disabled entries, and entries whose data is not a QColor, keep the style's colours, so a
    // disabled entry still looks disabled.
    if (!action || !action->isEnabled() || action->data().typeId() != QMetaType::QColor)
        return;
    const QColor colour = action->data().value<QColor>();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        option->palette.setColor(role, colour);
    // The active entry sits on the highlight, so its text takes the system selected-text colour
    // instead of the item's colour.
    option->palette.setColor(QPalette::HighlightedText, VornTypes_GetSysColor(sysSelectedText));
}
