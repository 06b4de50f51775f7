// Cell accessors of VornTable: a cell is stored only while something about it differs from the defaults.
#include <VornType/vorntable.h>

#include "vorntable_cell_p.h"
#include "vorntable_regions_p.h"
#include "vorntable_runlist_p.h"

#include <QWidget>

// Gives an empty QRect when the cell is out of view, because GetVisibleCoords then leaves slot and
// entry at -1 and Entry finds nothing. It also gives one when the entry has zero size, which is
// how CalcGeometryCells leaves entries it did not lay out.
QRect VornTable::GetCellRect(int column, int row) const {
    int slot = -1, entry = -1;
    GetVisibleCoords(column, row, slot, entry);
    const QRect rect = GetVisibleRect(slot, entry);
    return rect.isEmpty() ? QRect() : rect;
}

// Only a cell in view has an entry to change. The new geometry lasts until the next
// CalcGeometryCells, which Refresh runs and which writes x, y, width and height again.
void VornTable::SetCellRect(int column, int row, const QRect& rect) {
    int slot = -1, entry = -1;
    GetVisibleCoords(column, row, slot, entry);
    t_i_Entry* const e = Entry(slot, entry);
    if (!e || !rect.isValid()) return;
    e->x = rect.x();
    e->y = rect.y();
    e->width = rect.width();
    e->height = rect.height();
    i_viewport->update();
}

std::string VornTable::GetText(int column, int row) const {
    const t_i_CellData* data = ValidCell(column, row) ? FindData(column, row) : nullptr;
    return data ? data->text : std::string();
}

// Comparing with the current text first means setting the same value touches no stored data. After
// the write, DropIfDefault can remove a record that is default again, such as a cell whose only
// content was text that is now cleared.
void VornTable::SetText(int column, int row, const std::string& text) {
    if (!ValidCell(column, row) || GetText(column, row) == text) return;
    EditData(column, row)->text = text;
    DropIfDefault(column, row);
    i_viewport->update();
}

unsigned VornTable::GetBackgroundColor(int column, int row) const {
    if (!ValidCell(column, row)) return 0;
    const t_i_CellData* data = FindData(column, row);
    if (data && data->background) return *data->background;
    return t_i_CellPalette::Color(t_i_CellPalette::LineOf(CellStateNow(column, row)));
}

// Comparing with the colour shown now means setting the palette's own colour stores nothing. A
// stored colour always makes the record non-default, so there is nothing to drop afterwards.
void VornTable::SetBackgroundColor(int column, int row, unsigned color) {
    if (!ValidCell(column, row) || GetBackgroundColor(column, row) == color) return;
    EditData(column, row)->background = color;
    i_viewport->update();
}

QPixmap* VornTable::GetPixmap(int column, int row) const {
    const t_i_CellData* data = ValidCell(column, row) ? FindData(column, row) : nullptr;
    return data ? data->pixmap : nullptr;
}

void VornTable::SetPixmap(int column, int row, QPixmap* pixmap) {
    if (!ValidCell(column, row) || GetPixmap(column, row) == pixmap) return;
    EditData(column, row)->pixmap = pixmap;
    DropIfDefault(column, row);
}

QFont* VornTable::GetTextFont(int column, int row) const {
    const t_i_CellData* data = ValidCell(column, row) ? FindData(column, row) : nullptr;
    return data ? data->font : nullptr;
}

// The comparison is by pointer, so a different QFont object with equal settings still counts as a
// change. Passing nullptr returns the cell to the table's font.
void VornTable::SetTextFont(int column, int row, QFont* font) {
    if (!ValidCell(column, row) || GetTextFont(column, row) == font) return;
    EditData(column, row)->font = font;
    DropIfDefault(column, row);
    i_viewport->update();
}

QValidator* VornTable::GetTextValid(int column, int row) const {
    const t_i_CellData* data = ValidCell(column, row) ? FindData(column, row) : nullptr;
    return data ? data->validator : nullptr;
}

void VornTable::SetTextValid(int column, int row, QValidator* validator) {
    if (!ValidCell(column, row) || GetTextValid(column, row) == validator) return;
    EditData(column, row)->validator = validator;
    DropIfDefault(column, row);
}

int VornTable::GetCellState(int column, int row) const {
    return ValidCell(column, row) ? CellStateNow(column, row) : 0;
}

// Only the VT_CellEdited bit is kept. The other bits are worked out from selection, hover, header
// and copy marks. For example, state 6 stores 4, and state 2 on a cell that is not edited changes
// nothing. ResetLooks runs before DropIfDefault, so whatever it changes in the record counts when
// deciding whether to drop it.
void VornTable::SetCellState(int column, int row, int state) {
    if (!ValidCell(column, row)) return;
    const int edited = state & VT_CellEdited;
    const t_i_CellData* data = FindData(column, row);
    if ((data ? data->edited : 0) == edited) return;
    EditData(column, row)->edited = edited;
    ResetLooks(column, row);
    DropIfDefault(column, row);
    i_viewport->update();
}

// The state a cell shows now: selected or normal by its selection count, its own edited bit, the hover
// and header bits from the table, and its copy mark.
int VornTable::CellStateNow(int column, int row) const {
    // An unstored cell gives nullptr here and adds neither the edited bit nor its own copy mark.
    const t_i_CellData* data = FindData(column, row);
    int state = GetSelectedCount(column, row) > 0 ? VT_CellSelected : VT_CellNormal;
    if (data) state |= data->edited;
    if (i_hover == t_i_Cell{column, row}) state |= VT_CellHover;
    if (IsFixedCell(column, row)) state |= VT_CellHeader;
    // A cell shows as copied through its own mark, a marked column or row, or a marked block.
    if ((data && data->copied) || (i_colStates->Get(column) & VT_RangeCopied) ||
        (i_rowStates->Get(row) & VT_RangeCopied) || InRegion(*i_copiedRegions, column, row))
        state |= VT_CellCopied;
    return state;
}
