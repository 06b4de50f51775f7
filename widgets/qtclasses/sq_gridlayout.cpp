/*
 * Keeps a declared row and column count beside QGridLayout's own counts, and the count queries
 * report whichever is larger.
 */
#include <VornType/sq_gridlayout.h>

#include <algorithm>

SQ_GridLayout::SQ_GridLayout(QWidget* parent, int rows, int cols, int border, int spacing)
    : QGridLayout(parent) {
    setDeclaredSize(rows, cols);
    setContentsMargins(border, border, border, border);
    setSpacing(spacing);
}

SQ_GridLayout::~SQ_GridLayout() = default;

void SQ_GridLayout::setDeclaredSize(int rows, int cols) {
    // Negative sizes are stored as 0.
    i_rows = std::max(rows, 0);
    i_cols = std::max(cols, 0);
}

int SQ_GridLayout::numRows() const {
    // An empty layout counts 0 rather than Qt's 1: declared 3 rows with nothing added gives 3, and
    // a widget in row 5 gives 6.
    return std::max(i_rows, isEmpty() ? 0 : rowCount());
}

int SQ_GridLayout::numCols() const {
    return std::max(i_cols, isEmpty() ? 0 : columnCount());
}
