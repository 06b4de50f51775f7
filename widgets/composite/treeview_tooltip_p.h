// The pop-up that shows a clipped item of a tree view in full and passes the mouse on to the tree.
#pragma once

#include <VornType/vornwindow_msg.h>

#include <QPointer>
#include <QWidget>

class TreeView;

/// A frameless top-level tool window that stays on top, named "ToolTip"; never takes the focus.
class i_TreeToolTip : public QWidget {
public:
    explicit i_TreeToolTip(TreeView* tree);
    ~i_TreeToolTip() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    /// The mouse event as a message in the tree's client coordinates; false when the tree is gone.
    bool ToTree(QMouseEvent* event, t_MouseMsg& msg) const;

    QPointer<TreeView> i_tree; // the tree may go first
};
