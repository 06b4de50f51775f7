/*
 * Keeps a contents size and maps contents coordinates to viewport coordinates through the two
 * scroll-bar values. resizeContents and every resize of the view recompute the scroll ranges from
 * the contents and viewport sizes. Children live in the viewport at their contents position minus
 * the current scroll, and scrolling shifts the viewport's pixels and children together, so their
 * contents positions stay fixed.
 */
#include <VornType/sq_scrollview.h>

#include <QScrollBar>

#include <algorithm>

SQ_ScrollView::SQ_ScrollView(QWidget* parent) : QAbstractScrollArea(parent) {}

SQ_ScrollView::~SQ_ScrollView() = default;

void SQ_ScrollView::resizeContents(int w, int h) {
    i_contentsWidth = std::max(w, 0);
    i_contentsHeight = std::max(h, 0);
    UpdateRanges();
}

void SQ_ScrollView::UpdateRanges() {
    const QSize view = viewport()->size();
    // The range covers only the contents past the viewport: contents 500 wide in a 200-wide view
    // scroll 0 to 300, and contents narrower than the view give 0 to 0.
    horizontalScrollBar()->setRange(0, std::max(i_contentsWidth - view.width(), 0));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(i_contentsHeight - view.height(), 0));
    verticalScrollBar()->setPageStep(view.height());
}

void SQ_ScrollView::setContentsPos(int x, int y) {
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

int SQ_ScrollView::contentsX() const {
    return horizontalScrollBar()->value();
}

int SQ_ScrollView::contentsY() const {
    return verticalScrollBar()->value();
}

void SQ_ScrollView::addChild(QWidget* child, int x, int y) {
    if (!child) return;
    if (child->parentWidget() != viewport()) {
        // Reparenting hides a widget, so it is shown again; a child already in the viewport keeps
        // its visibility.
        child->setParent(viewport());
        child->show();
    }
    moveChild(child, x, y);
}

bool SQ_ScrollView::IsChild(QWidget* child) const {
    return child && child->parentWidget() == viewport();
}

void SQ_ScrollView::moveChild(QWidget* child, int x, int y) {
    // Viewport position is contents position minus scroll: contents x 300 with scroll 100 puts the
    // child at 100.
    if (IsChild(child)) child->move(x - contentsX(), y - contentsY());
}

int SQ_ScrollView::childX(QWidget* child) const {
    return IsChild(child) ? child->x() + contentsX() : 0;
}

int SQ_ScrollView::childY(QWidget* child) const {
    return IsChild(child) ? child->y() + contentsY() : 0;
}

void SQ_ScrollView::scrollContentsBy(int dx, int dy) {
    // Scrolling the viewport moves its children along with its pixels.
    viewport()->scroll(dx, dy);
}

void SQ_ScrollView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateRanges();
}
