// The context menu of VornTable ("Copy", "Set Geometry Cells") and the text a copy puts on the clipboard.
#include <VornType/vorntable.h>

#include "vorntable_cell_p.h"
#include "vorntable_regions_p.h"
#include "vorntable_runlist_p.h"

#include <VornType/vorntypes_string.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include <algorithm>

void VornTable::RunContextMenu(const QPoint& tablePoint, const QPoint& globalPoint) {
    i_popupPoint = ToViewport(tablePoint);
    QMenu* const menu = new QMenu(this);
    i_popup = menu;
    menu->addAction(QStringLiteral("Copy"), this, &VornTable::CopySelection);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Set Geometry Cells"), this, &VornTable::SetGeometryCells);
    menu->exec(globalPoint);
    // The menu may have gone with the table's children while it ran; QPointer knows.
    delete i_popup.data();
}

// Spans of the columns (or rows) that hold a selected cell. A selected column that holds its cells
// reaches every row it has, and a selected row every column.
void VornTable::SelectedSpans(bool columns, std::vector<std::pair<int, int>>& spans) const {
    const t_i_RunList& own = columns ? *i_colStates : *i_rowStates;
    const t_i_RunList& across = columns ? *i_rowStates : *i_colStates;
    bool acrossHolds = false;
    across.ForEachRun(0, across.Count() - 1, [&](int, int, int v) {
        acrossHolds = acrossHolds || (v & VT_i_RangeHolding) == VT_i_RangeHolding;
    });
    if (acrossHolds && own.Count() > 0) {
        spans.emplace_back(0, own.Count() - 1);
        return;
    }
    own.ForEachRun(0, own.Count() - 1, [&](int a, int b, int v) {
        if ((v & VT_i_RangeHolding) == VT_i_RangeHolding) spans.emplace_back(a, b);
    });
    for (const QRect& rect : i_regions->Rects())
        spans.emplace_back(columns ? rect.left() : rect.top(), columns ? rect.right() : rect.bottom());
    for (const auto& [key, data] : i_cells) {
        const int c = VT_i_KeyColumn(key), r = VT_i_KeyRow(key);
        if (GetSelectedCount(c, r) > 0) spans.emplace_back(columns ? c : r, columns ? c : r);
    }
}

void VornTable::SetGeometryCells() {
    int column = -1, row = -1;
    FindCell(i_popupPoint, column, row);
    if (!ValidCell(column, row)) return;
    const int width = i_colWidths->Get(column);
    const int height = i_rowHeights->Get(row);
    std::vector<std::pair<int, int>> spans;
    SelectedSpans(true, spans);
    for (const auto& [a, b] : spans)
        i_colWidths->Set(a, b, width);
    spans.clear();
    SelectedSpans(false, spans);
    for (const auto& [a, b] : spans)
        i_rowHeights->Set(a, b, height);
    ModelChanged();
    Refresh();
}

std::string VornTable::SelectedText() const {
    std::vector<std::pair<int, int>> colSpans, rowSpans;
    SelectedSpans(true, colSpans);
    SelectedSpans(false, rowSpans);
    if (colSpans.empty() || rowSpans.empty()) return {};
    auto low = [](const auto& spans) { return std::min_element(spans.begin(), spans.end())->first; };
    auto high = [](const auto& spans) {
        return std::max_element(spans.begin(), spans.end(),
                                [](auto& x, auto& y) { return x.second < y.second; })
            ->second;
    };
    std::string text;
    for (int r = low(rowSpans); r <= high(rowSpans); ++r) {
        for (int c = low(colSpans); c <= high(colSpans); ++c) {
            if (c > low(colSpans)) text += '\t';
            if (GetSelectedCount(c, r) > 0) text += GetText(c, r);
        }
        text += '\n';
    }
    return text;
}

// The selection as text on the clipboard; the copied cells, columns and rows carry the copy mark
// instead of the previous ones.
void VornTable::CopySelection() {
    const std::string text = SelectedText();
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(StringToQString(text));
    ClearCopedAll();
    ClearCopedCell();
    const unsigned mode = i_selectionMode;
    i_selectionMode |= VT_i_Cells | VT_i_Cols |
                       VT_i_Rows; // marks follow the selection whatever the mode lets the mouse select
    std::vector<std::pair<int, int>> spans;
    i_colStates->ForEachRun(0, i_colCount - 1, [&](int a, int b, int v) {
        if ((v & VT_i_RangeHolding) == VT_i_RangeHolding) spans.emplace_back(a, b);
    });
    for (const auto& [a, b] : spans)
        SetCopedColFromTo(a, b, true);
    spans.clear();
    i_rowStates->ForEachRun(0, i_rowCount - 1, [&](int a, int b, int v) {
        if ((v & VT_i_RangeHolding) == VT_i_RangeHolding) spans.emplace_back(a, b);
    });
    for (const auto& [a, b] : spans)
        SetCopedRowFromTo(a, b, true);
    for (const QRect& rect : i_regions->Rects())
        SetCopedRegion(rect.left(), rect.top(), rect.right(), rect.bottom(), true);
    std::vector<std::pair<int, int>> cells;
    for (const auto& [key, data] : i_cells)
        if (GetSelectedCount(VT_i_KeyColumn(key), VT_i_KeyRow(key)) > 0)
            cells.emplace_back(VT_i_KeyColumn(key), VT_i_KeyRow(key));
    for (const auto& [c, r] : cells)
        SetCopedCell(c, r, true);
    i_selectionMode = mode;
}
