/*
 * A frameless pop-up paints the tree's tooltip item inside a one-pixel frame and passes its mouse
 * input on to the tree. Each mouse event becomes a tree message in the tree's client coordinates,
 * so presses, drags and double clicks on the pop-up act as they would on the tree. Entering the
 * pop-up updates the hovered item and leaving it hides it; every handler does nothing once the
 * tree is gone.
 */
#include "treeview_tooltip_p.h"

#include <VornType/treeview.h>

#include <QMouseEvent>
#include <QPainter>

i_TreeToolTip::i_TreeToolTip(TreeView* tree)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), i_tree(tree) {
    setObjectName(QStringLiteral("ToolTip"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(true);
}

i_TreeToolTip::~i_TreeToolTip() = default;

void i_TreeToolTip::paintEvent(QPaintEvent*) {
    if (!i_tree) return;
    QPainter painter(this);
    painter.fillRect(rect(), i_tree->Color());
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // Keeps the item clear of the one-pixel frame.
    painter.translate(1, 1);
    i_tree->PaintItemTo(i_tree->ToolTipItem(), &painter);
}

bool i_TreeToolTip::ToTree(QMouseEvent* event, t_MouseMsg& msg) const {
    if (!i_tree) return false;
    VornWindow::TranslateQtMouseEvent(event, msg);
    // X and Y are mapped from the global position, because the event's own coordinates are
    // relative to the pop-up.
    const QPoint point = i_tree->mapFromGlobal(event->globalPosition().toPoint());
    msg.X = point.x();
    msg.Y = point.y();
    return true;
}

void i_TreeToolTip::mousePressEvent(QMouseEvent* event) {
    t_MouseMsg msg;
    if (!ToTree(event, msg)) return;
    // The pop-up never takes the focus, so the tree is given it.
    i_tree->setFocus();
    i_tree->MouseButtonDown(msg);
}

void i_TreeToolTip::mouseReleaseEvent(QMouseEvent* event) {
    t_MouseMsg msg;
    if (ToTree(event, msg)) i_tree->MouseButtonUp(msg);
}

void i_TreeToolTip::mouseDoubleClickEvent(QMouseEvent* event) {
    t_MouseMsg msg;
    if (ToTree(event, msg)) i_tree->MouseDblClick(msg);
}

void i_TreeToolTip::mouseMoveEvent(QMouseEvent* event) {
    t_MouseMsg msg;
    if (ToTree(event, msg)) i_tree->MouseMove(msg);
}

void i_TreeToolTip::enterEvent(QEnterEvent* event) {
    if (i_tree) i_tree->UpdateMouseItemAt(i_tree->mapFromGlobal(event->globalPosition().toPoint()));
}

void i_TreeToolTip::leaveEvent(QEvent*) {
    if (i_tree) i_tree->HideToolTip();
}
