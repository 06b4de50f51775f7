#include <VornType/sq_autobox.h>

#include <QChildEvent>
#include <QWidget>

SQ_AutoBox::SQ_AutoBox(QWidget* owner, QBoxLayout::Direction direction)
    : i_layout(new QBoxLayout(direction)) {
    i_layout->setProperty("sq_internal", true);
    // Installed only once i_layout is set, as the owner reports the new child to ChildEvent at once.
    owner->setLayout(i_layout);
}

void SQ_AutoBox::ChildEvent(QChildEvent* event) {
    if (event->type() != QEvent::ChildAdded || !event->child()->isWidgetType()) return;
    // The child is not fully built yet: only its QWidget part may be touched here.
    auto* const child = static_cast<QWidget*>(event->child());
    if (!child->isWindow()) i_layout->addWidget(child);
}
