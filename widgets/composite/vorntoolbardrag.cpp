/*
 * Drives a drag without the platform drag system by sending Qt drag events directly with
 * sendEvent. Move finds the toolbar under a global point, then sends leave to the old target and
 * enter to a new one, or a move event while the target stays the same. Drop makes a last Move and
 * then sends a drop to that target. i_target remembers the bar that got the enter, and the
 * destructor sends it a leave.
 */
#include "vorntoolbardrag_p.h"

#include <QApplication>
#include <QDragEnterEvent>

// The VornWidgetDrag is owned here and is lent as the mime data of every event this drag sends.
VornToolBarDrag::VornToolBarDrag(VornToolBar* source, QWidget* widget)
    : i_source(source), i_data(std::make_unique<VornWidgetDrag>(widget, source)) {}

VornToolBarDrag::~VornToolBarDrag() {
    Leave();
}

VornToolBar* VornToolBarDrag::TargetAt(QPoint global) const {
    const auto under = [global](const VornToolBar* bar) {
        return bar && bar->isVisible() && bar->rect().contains(bar->mapFromGlobal(global));
    };
    // The source bar is checked first, so it wins where bars overlap.
    if (under(i_source)) return i_source;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* bar = qobject_cast<VornToolBar*>(widget); under(bar)) return bar;
    return nullptr;
}

void VornToolBarDrag::Leave() {
    if (!i_target) return;
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(i_target, &leave);
    i_target = nullptr;
}

void VornToolBarDrag::Move(QPoint global) {
    VornToolBar* const target = TargetAt(global);
    if (target != i_target) {
        Leave();
        if (!target) return;
        i_target = target;
        // A new target gets only the enter event for this point, with no move event after it.
        QDragEnterEvent enter(target->mapFromGlobal(global), Qt::CopyAction, i_data.get(), Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        return;
    }
    if (!target) return;
    QDragMoveEvent move(target->mapFromGlobal(global), Qt::CopyAction, i_data.get(), Qt::LeftButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
}

void VornToolBarDrag::Drop(QPoint global) {
    Move(global);
    if (!i_target) return;
    // NoButton is used here because the button has been released, while Move's events report
    // LeftButton.
    QDropEvent drop(QPointF(i_target->mapFromGlobal(global)), Qt::CopyAction, i_data.get(), Qt::NoButton,
                    Qt::NoModifier);
    // i_target is cleared before sending, so the destructor's Leave sends no leave after the drop.
    VornToolBar* const target = i_target;
    i_target = nullptr;
    QCoreApplication::sendEvent(target, &drop);
}
