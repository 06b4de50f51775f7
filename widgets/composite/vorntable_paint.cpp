// Painting of VornTable. Everything is painted inside the viewport's paint event (Qt refuses a painter on
// a widget outside it); other code asks for a repaint with update().
#include <VornType/vorntable.h>

#include "vorntable_cell_p.h"
#include "vorntable_runlist_p.h"

#include <VornType/vorntypes_string.h>

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

void VornTable::viewportPaintEvent(QPaintEvent* event) {
    Refresh();
    QPainter painter(i_viewport);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    DrawVisibleAll(&painter);
}

const QFont& VornTable::PaletteFont(int line) const {
    if (i_paletteFonts.empty())
        for (int i = 0; i < 8; ++i)
            i_paletteFonts.push_back(t_i_CellPalette::Font(font(), i));
    return i_paletteFonts[std::clamp(line, 0, 7)];
}

bool VornTable::DrawVisibleCell(QPainter* painter, int slot, int entry) {
    t_i_Entry* const e = Entry(slot, entry);
    if (!e || !ValidCell(e->column, e->row)) return false;
    const int state = CellStateNow(e->column, e->row);
    const int line = t_i_CellPalette::LineOf(state);
    const t_i_CellData* data = FindData(e->column, e->row);
    const QFont font = data && data->font ? t_i_CellPalette::Font(*data->font, line) : PaletteFont(line);
    painter->setFont(font);
    const QString text = data ? StringToQString(data->text) : QString();
    // A hovered cell shows its whole text, widened over its neighbours.
    if ((state & VT_CellHover) && !text.isEmpty()) {
        const int textWidth = QFontMetrics(font).horizontalAdvance(text);
        if (textWidth > e->width) e->width = textWidth + 5;
    }
    const QRect rect(e->x, e->y, e->width, e->height);
    painter->fillRect(rect, QColor::fromRgba(GetBackgroundColor(e->column, e->row)));
    if (!text.isEmpty()) painter->drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
    if ((state & VT_CellEdited) && i_edit) DrawEditedCell(painter, e->x, e->y, e->width, e->height);
    PaintGridLines(painter, *e);
    return true;
}

// Left and top edges on every cell; the closing right and bottom edges on the last screen column and
// row, and on every cell of a table of short columns, whose ends are ragged.
void VornTable::PaintGridLines(QPainter* painter, const t_i_Entry& e) const {
    const bool vertical = i_gridType & 2;
    const bool horizontal = i_gridType & 4;
    const bool ragged = IsState(OneDimension);
    const bool lastModelCol = e.column == i_colCount - 1;
    const bool lastModelRow = e.row == i_rowCount - 1;
    const bool lastScreenRow = IsTransposed() ? lastModelCol : lastModelRow;
    const bool lastScreenCol = IsTransposed() ? lastModelRow : lastModelCol;
    const int x = e.x, y = e.y, w = e.width, h = e.height;
    if (vertical) painter->drawLine(x, y, x, y + h);
    if (horizontal) painter->drawLine(x, y, x + w, y);
    const bool closeRight =
        vertical && horizontal ? (lastModelCol || lastModelRow || ragged) : (lastScreenCol || ragged);
    const bool closeBottom =
        vertical && horizontal ? (lastModelCol || lastModelRow || ragged) : (lastScreenRow || ragged);
    if (vertical && closeRight) painter->drawLine(x + w, y, x + w, y + h);
    if (horizontal && closeBottom) painter->drawLine(x, y + h, x + w, y + h);
}

bool VornTable::DrawCell(QPainter* painter, int column, int row) {
    int slot = -1, entry = -1;
    GetVisibleCoords(column, row, slot, entry);
    return slot >= 0 && DrawVisibleCell(painter, slot, entry);
}

// The range painters walk the visible grid, never the model: what is not in view is not painted.
void VornTable::DrawCol(QPainter* painter, int column) {
    DrawRegionCell(painter, column, 0, column, i_rowCount - 1);
}

void VornTable::DrawRow(QPainter* painter, int row) {
    DrawRegionCell(painter, 0, row, i_colCount - 1, row);
}

void VornTable::DrawColFromTo(QPainter* painter, int a, int b) {
    DrawRegionCell(painter, a, 0, b, i_rowCount - 1);
}

void VornTable::DrawRowFromTo(QPainter* painter, int a, int b) {
    DrawRegionCell(painter, 0, a, i_colCount - 1, b);
}

void VornTable::DrawRegionCell(QPainter* painter, int c1, int r1, int c2, int r2) {
    const auto [cl, ch] = std::minmax(c1, c2);
    const auto [rl, rh] = std::minmax(r1, r2);
    for (int s = 0; s < int(i_grid.size()); ++s)
        for (int j = 0; j < i_grid[s].laid; ++j) {
            const t_i_Entry& e = i_grid[s].entries[j];
            if (e.column >= cl && e.column <= ch && e.row >= rl && e.row <= rh)
                DrawVisibleCell(painter, s, j);
        }
}

void VornTable::DrawVisibleRegionCell(QPainter* painter, int s1, int e1, int s2, int e2) {
    const auto [sl, sh] = std::minmax(s1, s2);
    const auto [el, eh] = std::minmax(e1, e2);
    for (int s = std::max(sl, 0); s <= sh && s < int(i_grid.size()); ++s)
        for (int j = std::max(el, 0); j <= eh && j < i_grid[s].laid; ++j)
            DrawVisibleCell(painter, s, j);
}

// The hovered cell is painted last, so its widened text lies over its neighbours.
void VornTable::DrawVisibleAll(QPainter* painter) {
    int hoverSlot = -1, hoverEntry = -1;
    GetVisibleCoords(i_hover.column, i_hover.row, hoverSlot, hoverEntry);
    for (int s = 0; s < int(i_grid.size()); ++s)
        for (int j = 0; j < i_grid[s].laid; ++j)
            if (s != hoverSlot || j != hoverEntry) DrawVisibleCell(painter, s, j);
    if (hoverSlot >= 0) DrawVisibleCell(painter, hoverSlot, hoverEntry);
}

void VornTable::DrawEditedCell(QPainter*, int, int, int, int) {}

void VornTable::SetValue(std::string*, int, int) {}

std::string* VornTable::GetValue(int, int) {
    return nullptr;
}

void VornTable::RepaintVisible() {
    i_viewport->update();
}
