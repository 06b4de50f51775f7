/*
 * Implements a scrolled grid whose cell positions come from a fixed cell size or, when that size
 * is 0, from adding up the sizes the virtual cellWidth and cellHeight return. Start and CellAt
 * convert between a cell index and a pixel offset along one axis. Each setter stores its value,
 * clamped to at least 0 where it is a count or size, and calls Changed, which resizes the scroll
 * bar ranges to the content minus the viewport and repaints. paintEvent turns the scroll bar
 * values back into the first visible row and column and hands each visible cell to the subclass's
 * paintCell.
 */
#include <VornType/sq_tableview.h>

#include <QPainter>
#include <QScrollBar>

#include <algorithm>

SQ_TableView::SQ_TableView(QWidget* parent) : QAbstractScrollArea(parent) {}

SQ_TableView::~SQ_TableView() = default;

// The base gives every column the fixed width. paintEvent steps by this call even when the width
// is fixed, so a subclass that overrides it must agree with any fixed width set.
int SQ_TableView::cellWidth(int) const {
    return i_cellWidth;
}

int SQ_TableView::cellHeight(int) const {
    return i_cellHeight;
}

// With a fixed height of 20, index 3 starts at 60. With varying sizes it adds the sizes of cells 0
// to index-1. Index equal to the count gives the full extent.
int SQ_TableView::Start(int index, bool columns) const {
    const int fixed = columns ? i_cellWidth : i_cellHeight;
    if (fixed > 0) return index * fixed;
    int start = 0;
    for (int i = 0; i < index; ++i)
        start += columns ? cellWidth(i) : cellHeight(i);
    return start;
}

// With a fixed width of 30, offset 95 gives 95 / 30 = 3, clamped to 0..count-1. With varying
// widths 10, 20, 30 and offset 25, the running end is 10 and then 30 > 25, so the answer is 1.
// Offsets past the end give the last cell, and an empty axis gives 0.
int SQ_TableView::CellAt(int offset, bool columns) const {
    const int count = columns ? i_cols : i_rows;
    if (count == 0) return 0;
    const int fixed = columns ? i_cellWidth : i_cellHeight;
    if (fixed > 0) return std::clamp(offset / fixed, 0, count - 1);
    int start = 0;
    for (int i = 0; i < count; ++i) {
        start += columns ? cellWidth(i) : cellHeight(i);
        if (start > offset) return i;
    }
    return count - 1;
}

int SQ_TableView::totalWidth() const {
    return Start(i_cols, true);
}

int SQ_TableView::totalHeight() const {
    return Start(i_rows, false);
}

int SQ_TableView::TopCell() const {
    return CellAt(YOffset(), false);
}

int SQ_TableView::LeftCell() const {
    return CellAt(XOffset(), true);
}

int SQ_TableView::XOffset() const {
    return horizontalScrollBar()->value();
}

int SQ_TableView::YOffset() const {
    return verticalScrollBar()->value();
}

QScrollBar* SQ_TableView::VerticalScrollBar() const {
    return verticalScrollBar();
}

QScrollBar* SQ_TableView::HorizontalScrollBar() const {
    return horizontalScrollBar();
}

void SQ_TableView::SetNumRows(int rows) {
    i_rows = std::max(rows, 0);
    Changed();
}

void SQ_TableView::SetNumCols(int cols) {
    i_cols = std::max(cols, 0);
    Changed();
}

// A negative index keeps the current offset on that axis. A larger index is capped at the count,
// which is the table's end, and the scroll bar then clamps it to its maximum.
void SQ_TableView::SetTopLeftCell(int top, int left) {
    SetOffset(left < 0 ? XOffset() : Start(std::min(left, i_cols), true),
              top < 0 ? YOffset() : Start(std::min(top, i_rows), false));
}

void SQ_TableView::SetOffset(int x, int y) {
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

void SQ_TableView::SetCellWidth(int width) {
    i_cellWidth = std::max(width, 0);
    Changed();
}

void SQ_TableView::SetCellHeight(int height) {
    i_cellHeight = std::max(height, 0);
    Changed();
}

void SQ_TableView::SetTableFlags(int flags) {
    i_flags = flags;
    Changed();
}

// The setters keep the ranges current even while this is off; only repaints are held back. Turning
// it on catches up once.
void SQ_TableView::SetAutoUpdate(bool on) {
    i_autoUpdate = on;
    if (on) Changed();
}

// Keeps the scroll ranges in step with the grid and repaints when allowed.
void SQ_TableView::Changed() {
    const QSize view = viewport()->size();
    // The range runs to the content minus the viewport. Content 500 wide in a 200-wide viewport
    // scrolls 0..300, and content narrower than the viewport gives 0..0.
    horizontalScrollBar()->setRange(0, std::max(totalWidth() - view.width(), 0));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(totalHeight() - view.height(), 0));
    verticalScrollBar()->setPageStep(view.height());
    if (i_autoUpdate) viewport()->update();
}

// Walks the visible cells once, adding up their sizes, so variable sizes cost no more than fixed ones.
void SQ_TableView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QSize view = viewport()->size();
    const int top = TopCell();
    const int left = LeftCell();
    // The first visible column may begin left of the viewport. With a fixed width of 30 and
    // XOffset 95, the left cell is 3, which starts at 90, so firstX is -5.
    const int firstX = Start(left, true) - XOffset();
    // Rows stop at the last row or once a row would begin below the viewport; columns stop the
    // same way at the right edge.
    for (int row = top, y = Start(top, false) - YOffset(); row < i_rows && y < view.height();
         y += cellHeight(row++)) {
        for (int col = left, x = firstX; col < i_cols && x < view.width(); x += cellWidth(col++)) {
            // Saving and restoring the painter gives each cell an untranslated painter and keeps
            // one cell's state changes out of the next.
            painter.save();
            painter.translate(x, y);
            paintCell(&painter, row, col);
            painter.restore();
        }
    }
}

void SQ_TableView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Changed reads the viewport size, so the ranges and page steps follow the new size.
    Changed();
}

void SQ_TableView::scrollContentsBy(int, int) {
    // Nothing is moved pixel by pixel: the viewport is repainted from the new offsets, and with
    // auto update off nothing is drawn.
    if (i_autoUpdate) viewport()->update();
}
