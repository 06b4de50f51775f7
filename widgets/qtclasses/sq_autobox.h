// The box layout of the box widgets: it takes in every child widget as the child is added.
#pragma once

#include <QBoxLayout>

class QChildEvent;
class QWidget;

/// Owned by the owner widget (as its layout); marked internal so children lists never save it.
class SQ_AutoBox {
public:
    SQ_AutoBox(QWidget* owner, QBoxLayout::Direction direction);

    /// Lays out a child widget as soon as it is added; windows and the layout's own helpers are left alone.
    void ChildEvent(QChildEvent* event);
    QBoxLayout* Layout() const { return i_layout; }

private:
    QBoxLayout* i_layout; // owned by the owner widget
};
