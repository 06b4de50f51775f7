// Menu entries by number, shared by the menu bar and the popup menu.
#pragma once

#include <VornType/vorntype_export.h>

#include <QString>

class QAction;
class QWidget;
class SQ_PopupMenu;

/// Each entry is a QAction of the menu widget carrying its identifier. Identifiers the caller leaves
/// to the menu are negative, from -2 down, and unique within the menu.
class VORNTYPE_EXPORT SQ_MenuData {
public:
    explicit SQ_MenuData(QWidget* menu) : i_menu(menu) {}
    SQ_MenuData(const SQ_MenuData&) = delete;
    SQ_MenuData& operator=(const SQ_MenuData&) = delete;
    virtual ~SQ_MenuData();

    /// Inserts at `index` (-1 appends); returns the identifier (`id`, or a new one when -1).
    int insertItem(const QString& text, int id = -1, int index = -1);
    int insertItem(const QString& text, SQ_PopupMenu* popup, int id = -1, int index = -1);
    int insertSeparator(int index = -1);
    void removeItem(int id);
    void removeItemAt(int index);
    void clear();
    int count() const;
    /// -1 out of range.
    int idAt(int index) const;
    /// -1 for an unknown identifier.
    int indexOf(int id) const;
    QString text(int id) const;
    void changeItem(int id, const QString& text);
    void setItemEnabled(int id, bool on);
    bool isItemEnabled(int id) const;
    /// Makes the entry checkable as well.
    void setItemChecked(int id, bool on);
    bool isItemChecked(int id) const;
    /// Null for an unknown identifier.
    QAction* findAction(int id) const;
    /// The identifier of an entry of this menu; -1 for anything else.
    int idOf(const QAction* action) const;

private:
    int Insert(QAction* action, int id, int index);

    QWidget* i_menu; // the menu widget, which owns the actions
    int i_nextId = -2;
};
