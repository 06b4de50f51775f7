/*
 * Keeps menu entries as QActions owned by the menu widget, each tagged with an integer identifier
 * in a dynamic property; every lookup by identifier scans the widget's action list in order
 * through idOf, so the first action carrying that identifier wins. Insert is the one path that
 * assigns identifiers and positions, shared by items, submenus and separators.
 */
#include <VornType/sq_menudata.h>

#include <VornType/sq_popupmenu.h>

#include <QAction>
#include <QWidget>

namespace {
const char idProperty[] = "sq_id";
}

SQ_MenuData::~SQ_MenuData() = default;

int SQ_MenuData::Insert(QAction* action, int id, int index) {
    // Automatic identifiers count down from -2, so -1 stays free to mean none; for example three
    // automatic inserts get -2, -3 and -4, and a separator uses one up too.
    if (id == -1) id = i_nextId--;
    action->setProperty(idProperty, id);
    const QList<QAction*> actions = i_menu->actions();
    // An index out of range gives a null anchor, and insertAction with null appends.
    QAction* const before = index >= 0 && index < actions.size() ? actions[index] : nullptr;
    i_menu->insertAction(before, action);
    return id;
}

int SQ_MenuData::insertItem(const QString& text, int id, int index) {
    return Insert(new QAction(text, i_menu), id, index);
}

int SQ_MenuData::insertItem(const QString& text, SQ_PopupMenu* popup, int id, int index) {
    auto* const action = new QAction(text, i_menu);
    action->setMenu(popup);
    return Insert(action, id, index);
}

int SQ_MenuData::insertSeparator(int index) {
    auto* const action = new QAction(i_menu);
    action->setSeparator(true);
    return Insert(action, -1, index);
}

void SQ_MenuData::removeItem(int id) {
    delete findAction(id);
}

void SQ_MenuData::removeItemAt(int index) {
    removeItem(idAt(index));
}

// Deletes only actions carrying an identifier, so actions added to the widget by other means stay,
// while count still includes them.
void SQ_MenuData::clear() {
    for (QAction* action : i_menu->actions())
        if (idOf(action) != -1) delete action;
}

int SQ_MenuData::count() const {
    return int(i_menu->actions().size());
}

int SQ_MenuData::idAt(int index) const {
    const QList<QAction*> actions = i_menu->actions();
    return index >= 0 && index < actions.size() ? idOf(actions[index]) : -1;
}

int SQ_MenuData::indexOf(int id) const {
    // For an unknown identifier findAction gives null, which is not in the list, so the result is
    // -1.
    return int(i_menu->actions().indexOf(findAction(id)));
}

QString SQ_MenuData::text(int id) const {
    const QAction* action = findAction(id);
    return action ? action->text() : QString();
}

void SQ_MenuData::changeItem(int id, const QString& text) {
    if (QAction* action = findAction(id)) action->setText(text);
}

void SQ_MenuData::setItemEnabled(int id, bool on) {
    if (QAction* action = findAction(id)) action->setEnabled(on);
}

bool SQ_MenuData::isItemEnabled(int id) const {
    const QAction* action = findAction(id);
    return action && action->isEnabled();
}

void SQ_MenuData::setItemChecked(int id, bool on) {
    QAction* action = findAction(id);
    if (!action) return;
    action->setCheckable(true);
    action->setChecked(on);
}

bool SQ_MenuData::isItemChecked(int id) const {
    const QAction* action = findAction(id);
    return action && action->isChecked();
}

QAction* SQ_MenuData::findAction(int id) const {
    if (id == -1) return nullptr;
    for (QAction* action : i_menu->actions())
        if (idOf(action) == id) return action;
    return nullptr;
}

int SQ_MenuData::idOf(const QAction* action) const {
    if (!action) return -1;
    const QVariant id = action->property(idProperty);
    return id.isValid() ? id.toInt() : -1;
}
