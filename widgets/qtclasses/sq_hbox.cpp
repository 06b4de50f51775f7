/*
 * Frames built like the group boxes: an SQ_AutoBox member, given the frame and a direction, gets
 * every child event after QFrame has handled it.
 */
#include <VornType/sq_hbox.h>

SQ_HBox::SQ_HBox(QWidget* parent) : SQ_HBox(parent, QBoxLayout::LeftToRight) {}

SQ_HBox::SQ_HBox(QWidget* parent, QBoxLayout::Direction direction) : QFrame(parent), i_box(this, direction) {
    // Zero margins let the children reach the frame's edges.
    i_box.Layout()->setContentsMargins(0, 0, 0, 0);
}

SQ_HBox::~SQ_HBox() = default;

void SQ_HBox::childEvent(QChildEvent* event) {
    QFrame::childEvent(event);
    i_box.ChildEvent(event);
}

SQ_VBox::SQ_VBox(QWidget* parent) : SQ_HBox(parent, QBoxLayout::TopToBottom) {}

SQ_VBox::~SQ_VBox() = default;
