// Keyboard accelerators of a widget, identified by number.
#pragma once

#include <VornType/vorntype_export.h>

#include <QMap>
#include <QObject>
#include <QPointer>

class QShortcut;
class QWidget;

/// Keys use the older accelerator encoding (SQ_KeyFromQt2). Each key becomes a shortcut on the
/// accelerator's widget; without a widget the keys are only kept.
class VORNTYPE_EXPORT SQ_Accel : public QObject {
    Q_OBJECT
public:
    explicit SQ_Accel(QWidget* parent = nullptr);
    ~SQ_Accel() override;

    /// Returns the identifier: `id`, or a new negative one from -2 down when `id` is -1.
    int insertItem(int key, int id = -1);
    void removeItem(int id);
    void clear();
    int count() const { return int(i_items.size()); }
    /// 0 when the identifier is unknown.
    int key(int id) const;
    /// -1 when no item has the key.
    int findKey(int key) const;
    void setItemEnabled(int id, bool on);
    bool isItemEnabled(int id) const;
    QWidget* widget() const;

signals:
    void activated(int id);

private:
    struct t_Item {
        int key = 0;
        bool enabled = true;
        QPointer<QShortcut> shortcut; // a child of the widget; goes with it
    };

    int i_nextId = -2;
    QMap<int, t_Item> i_items;
};
