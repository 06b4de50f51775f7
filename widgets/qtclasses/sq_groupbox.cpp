/*
 * Group boxes whose SQ_AutoBox member gets every child event after QGroupBox has handled it; the
 * vertical box only passes a top-to-bottom direction to the shared constructor.
 */
#include <VornType/sq_groupbox.h>

SQ_HGroupBox::SQ_HGroupBox(QWidget* parent) : SQ_HGroupBox(parent, QBoxLayout::LeftToRight) {}

SQ_HGroupBox::SQ_HGroupBox(QWidget* parent, QBoxLayout::Direction direction)
    : QGroupBox(parent), i_box(this, direction) {}

SQ_HGroupBox::~SQ_HGroupBox() = default;

void SQ_HGroupBox::childEvent(QChildEvent* event) {
    QGroupBox::childEvent(event);
    i_box.ChildEvent(event);
}

SQ_VGroupBox::SQ_VGroupBox(QWidget* parent) : SQ_HGroupBox(parent, QBoxLayout::TopToBottom) {}

SQ_VGroupBox::~SQ_VGroupBox() = default;
