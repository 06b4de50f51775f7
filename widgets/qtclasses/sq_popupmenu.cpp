/*
 * A QMenu numbered through SQ_MenuData: chosen and hovered entries are reported by identifier, and
 * a checkable flag kept as a property is pushed onto existing entries and, through actionEvent,
 * onto each entry added later.
 */
#include <VornType/sq_popupmenu.h>

#include <QActionEvent>

SQ_PopupMenu::SQ_PopupMenu(QWidget* parent) : QMenu(parent), SQ_MenuData(this) {
    connect(this, &QMenu::triggered, this, [this](QAction* action) {
        if (const int id = idOf(action); id != -1) emit activated(id);
    });
    connect(this, &QMenu::hovered, this, [this](QAction* action) {
        if (const int id = idOf(action); id != -1) emit highlighted(id);
    });
}

SQ_PopupMenu::~SQ_PopupMenu() = default;

int SQ_PopupMenu::exec(const QPoint& pos, int indexAtPoint) {
    const QList<QAction*> entries = actions();
    // An out-of-range index gives null, so no entry is placed at the point; a null or unnumbered
    // result maps to -1 through idOf.
    QAction* const at = indexAtPoint >= 0 && indexAtPoint < entries.size() ? entries[indexAtPoint] : nullptr;
    return idOf(QMenu::exec(pos, at));
}

void SQ_PopupMenu::setCheckable(bool on) {
    setProperty("sq2_checkable", on);
    for (QAction* action : actions())
        if (!action->isSeparator()) action->setCheckable(on);
}

bool SQ_PopupMenu::isCheckable() const {
    return property("sq2_checkable").toBool();
}

void SQ_PopupMenu::actionEvent(QActionEvent* event) {
    if (event->type() == QEvent::ActionAdded && isCheckable() && !event->action()->isSeparator())
        event->action()->setCheckable(true);
    QMenu::actionEvent(event);
}
