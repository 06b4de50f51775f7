/*
 * Keeps accelerator items in a map from identifier to key, enabled flag and a QShortcut made on
 * the parent widget. Each shortcut's activation is re-emitted as activated with the item's
 * identifier.
 */
#include <VornType/sq_accel.h>

#include <VornType/sq_qt2.h>

#include <QShortcut>
#include <QWidget>

SQ_Accel::SQ_Accel(QWidget* parent) : QObject(parent) {}

SQ_Accel::~SQ_Accel() {
    clear();
}

QWidget* SQ_Accel::widget() const {
    return qobject_cast<QWidget*>(parent());
}

int SQ_Accel::insertItem(int key, int id) {
    // -1 asks for a new identifier. Counting down from -2 keeps -1 free for findKey's "not found"
    // answer.
    if (id == -1) id = i_nextId--;
    // Inserting an identifier again replaces its old item and shortcut.
    removeItem(id);
    t_Item& item = i_items[id];
    item.key = key;
    if (QWidget* w = widget()) {
        item.shortcut = new QShortcut(SQ_KeyFromQt2(key), w);
        item.shortcut->setProperty("sq_internal", true);
        connect(item.shortcut, &QShortcut::activated, this, [this, id] { emit activated(id); });
    }
    return id;
}

void SQ_Accel::removeItem(int id) {
    const auto found = i_items.find(id);
    if (found == i_items.end()) return;
    // The QPointer is null when the widget has already deleted the shortcut, and deleting null
    // does nothing.
    delete found->shortcut.data();
    i_items.erase(found);
}

void SQ_Accel::clear() {
    while (!i_items.isEmpty())
        removeItem(i_items.firstKey());
}

int SQ_Accel::key(int id) const {
    // An unknown identifier gives a default item, so key 0.
    return i_items.value(id).key;
}

int SQ_Accel::findKey(int key) const {
    // Several items with one key answer the lowest identifier, as the map iterates in ascending
    // order.
    for (auto it = i_items.cbegin(); it != i_items.cend(); ++it)
        if (it->key == key) return it.key();
    return -1;
}

void SQ_Accel::setItemEnabled(int id, bool on) {
    const auto found = i_items.find(id);
    if (found == i_items.end()) return;
    found->enabled = on;
    if (found->shortcut) found->shortcut->setEnabled(on);
}

bool SQ_Accel::isItemEnabled(int id) const {
    const auto found = i_items.find(id);
    return found != i_items.end() && found->enabled;
}
