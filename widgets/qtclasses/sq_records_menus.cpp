// The records of menu bars and popup menus: their items, each with state, accelerator, icon set,
// text, picture, help text and sub-menu. A sub-menu is written once, inside its item, and comes back
// once, as a child of its menu.
#include "sq_records_p.h"

#include "sq_recordio_p.h"

#include <VornType/sq_iconset.h>
#include <VornType/sq_menubar.h>
#include <VornType/sq_popupmenu.h>
#include <VornType/sq_qt2.h>
#include <VornType/sqtypes_widgetframe.h>

#include <QAction>
#include <QPixmap>
#include <QPointer>
#include <QVariant>

#include <vector>

namespace {

// Menus write their children through their items only.
constexpr bool itemsOnly[4] = {false, true, true, true};
// An item holds three words, three strings and three nested records at the least.
constexpr long minItem = 12 + 8 + 3 * Ondrel_StreamRecordHeader;

QPixmap ItemPixmap(const QAction* action) {
    return action ? SQ_Record::Dynamic(action, "sq2_pixmap").value<QPixmap>() : QPixmap();
}

// The icon set of an item, unless its icon only shows the item's picture.
const SQ_IconSet* ItemIconSet(const QAction* action, SQ_IconSet& holder) {
    if (!action || action->icon().isNull() || SQ_Record::Dynamic(action, "sq2_iconIsPixmap").toBool()) return nullptr;
    holder = SQ_IconSet(action->icon());
    return &holder;
}

long SaveItem(s_ObjectStream* stream, const QAction* action) {
    long bytes = SQ_Record::WriteInts(stream, {action && action->isEnabled() ? 1 : 0,
                                               action && action->isChecked() ? 1 : 0,
                                               action ? SQ_KeyToQt2(action->shortcut()) : 0});
    SQ_IconSet holder;
    bytes += SQ_WriteIconSet(stream, ItemIconSet(action, holder));
    bytes += SQ_Record::WriteText(stream, action && !action->isSeparator() ? action->text() : QString());
    bytes += SQ_WritePixmap(stream, ItemPixmap(action));
    bytes += SQ_Record::WriteText(stream, action ? action->whatsThis() : QString());
    auto* const sub = action ? qobject_cast<SQ_PopupMenu*>(action->menu()) : nullptr;
    return bytes + stream->WriteObject(SMetaType_QPopupMenu(), static_cast<QObject*>(sub), nullptr);
}

long SaveItems(s_ObjectStream* stream, SQ_MenuData* menu) {
    long bytes = SQ_Record::WriteInt(stream, menu->count());
    for (int i = 0; i < menu->count(); ++i)
        bytes += SaveItem(stream, menu->findAction(menu->idAt(i)));
    return bytes;
}

struct t_Item {
    int words[3] = {};
    std::unique_ptr<SQ_IconSet> iconSet;
    QString text;
    std::unique_ptr<QPixmap> pixmap;
    QString whatsThis;
    SQ_PopupMenu* sub = nullptr;

    long Read(s_ObjectStream* stream) {
        long bytes = SQ_Record::ReadInts(stream, words, 3);
        bytes += SQ_ReadIconSet(stream, iconSet);
        bytes += SQ_Record::ReadText(stream, text);
        bytes += SQ_ReadPixmap(stream, pixmap);
        bytes += SQ_Record::ReadText(stream, whatsThis);
        void* object = nullptr;
        bytes += stream->ReadObject(SMetaType_QPopupMenu(), &object, nullptr);
        auto* const read = static_cast<QObject*>(object);
        sub = qobject_cast<SQ_PopupMenu*>(read);
        if (read && !sub) delete read;
        return bytes;
    }
    bool Separator() const { return text.isEmpty() && !pixmap && !iconSet && !sub; }
};

// Text and picture are both kept; the item's sub-menu is the one read with it.
void Insert(SQ_MenuData* menu, t_Item& item) {
    if (item.Separator()) {
        menu->insertSeparator(-1);
        return;
    }
    const int id = item.sub ? menu->insertItem(item.text, item.sub, -1, -1) : menu->insertItem(item.text, -1, -1);
    QAction* const action = menu->findAction(id);
    if (!action) return;
    if (item.pixmap) action->setProperty("sq2_pixmap", *item.pixmap);
    if (item.iconSet)
        action->setIcon(item.iconSet->icon());
    else if (item.pixmap) {
        action->setIcon(QIcon(*item.pixmap));
        action->setProperty("sq2_iconIsPixmap", true);
    }
    menu->setItemEnabled(id, item.words[0] != 0);
    if (item.words[1]) menu->setItemChecked(id, true);
    if (item.words[2]) action->setShortcut(SQ_KeyFromQt2(item.words[2]));
    if (!item.whatsThis.isEmpty()) action->setWhatsThis(item.whatsThis);
}

// The sub-menus of the items go with the items they belong to.
void ClearItems(SQ_MenuData* menu) {
    std::vector<QPointer<QMenu>> subs;
    for (int i = 0; i < menu->count(); ++i)
        if (QAction* const action = menu->findAction(menu->idAt(i)); action && action->menu())
            subs.emplace_back(action->menu());
    menu->clear();
    for (QPointer<QMenu>& sub : subs)
        delete sub.data();
}

long LoadItems(s_ObjectStream* stream, SQ_MenuData* menu, t_SMetaType* type, QObject* object) {
    ClearItems(menu);
    int count = 0;
    long bytes = SQ_Record::ReadCount(stream, count, minItem, type, object);
    for (int i = 0; i < count; ++i) {
        t_Item item;
        bytes += item.Read(stream);
        Insert(menu, item);
    }
    return bytes;
}

long SaveMenuBar(SQ_MenuBar* bar, s_ObjectStream* stream) {
    const long bytes = SaveItems(stream, bar);
    return bytes + SQ_Record::WriteInt(stream, int(bar->separator()));
}

long LoadMenuBar(SQ_MenuBar* bar, s_ObjectStream* stream) {
    long bytes = LoadItems(stream, bar, SMetaType_QMenuBar(), bar);
    int separator = 0;
    bytes += SQ_Record::ReadInt(stream, separator);
    bar->setSeparator(separator == SQ_MenuBar::InWindowsStyle ? SQ_MenuBar::InWindowsStyle : SQ_MenuBar::Never);
    return bytes;
}

long SavePopupMenu(SQ_PopupMenu* menu, s_ObjectStream* stream) {
    const long bytes = SaveItems(stream, menu);
    return bytes + SQ_Record::WriteInt(stream, menu->isCheckable() ? 1 : 0);
}

long LoadPopupMenu(SQ_PopupMenu* menu, s_ObjectStream* stream) {
    long bytes = LoadItems(stream, menu, SMetaType_QPopupMenu(), menu);
    bool checkable = false;
    bytes += SQ_Record::ReadBool(stream, checkable);
    // Turning checking off would clear the checked items just read; only a change is applied.
    if (checkable != menu->isCheckable()) menu->setCheckable(checkable);
    return bytes;
}

} // namespace

long SQ_MenuBarManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    return SQ_DerivedRecordWith<SQ_MenuBar>(SMetaType_QMenuBar(), object, stream, operation, param, itemsOnly,
                                            &SaveMenuBar, &LoadMenuBar);
}

long SQ_PopupMenuManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    return SQ_DerivedRecordWith<SQ_PopupMenu>(SMetaType_QPopupMenu(), object, stream, operation, param, itemsOnly,
                                              &SavePopupMenu, &LoadPopupMenu);
}
