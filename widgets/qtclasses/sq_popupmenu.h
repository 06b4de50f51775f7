// A popup menu whose entries are numbered.
#pragma once

#include <VornType/sq_menudata.h>
#include <VornType/vorntype_export.h>

#include <QMenu>

class VORNTYPE_EXPORT SQ_PopupMenu : public QMenu, public SQ_MenuData {
    Q_OBJECT
public:
    explicit SQ_PopupMenu(QWidget* parent = nullptr);
    ~SQ_PopupMenu() override;

    // The numbered forms take the place of Qt's own.
    using SQ_MenuData::clear;
    using SQ_MenuData::insertSeparator;

    /// Shows the menu at `pos` and waits; the identifier of the chosen entry, -1 when none was chosen.
    int exec(const QPoint& pos, int indexAtPoint = 0);
    /// Kept as a property and applied to each entry (also to entries inserted later).
    void setCheckable(bool on);
    bool isCheckable() const;

signals:
    void activated(int id);
    void highlighted(int id);

protected:
    void actionEvent(QActionEvent* event) override;
};
