// What the table stores for a cell that differs from the defaults, and the palette that gives every cell
// its colour and font by its state. Untouched cells are not stored: they read as the defaults.
#pragma once

#include <QFont>
#include <QRgb>

#include <cstdint>
#include <optional>
#include <string>

class QPixmap;
class QValidator;

/// Sizes of columns and rows: the defaults, and the smallest and largest size a column or row may take.
/// Larger sizes are clamped, so the places of the visible cells always fit an int.
enum : int {
    VT_i_DefaultColWidth = 100,
    VT_i_DefaultRowHeight = 50,
    VT_i_MinimumRangeSize = 10,
    VT_i_MaximumRangeSize = (1 << 24) - 1,
};

/// Cell state bits.
enum : int {
    VT_CellNormal = 1,
    VT_CellSelected = 2,
    VT_CellEdited = 4,
    VT_CellHover = 8,
    VT_CellHeader = 16,
    VT_CellCopied = 32,
};

/// Range (column and row) state bits. VT_i_RangeHolds is internal: the range's selection holds a
/// selection count on each of its cells (cells could be selected when it was selected).
enum : int {
    VT_RangeNormal = 1,
    VT_RangeSelected = 2,
    VT_RangeFixed = 8,
    VT_RangeAlwaysOn = 16,
    VT_RangeCopied = 64,
    VT_i_RangeHolds = 0x10000,
    VT_i_RangeHolding = VT_RangeSelected | VT_i_RangeHolds,
};

/// Bits of the selection mode (what may be selected) and of the selection summary (what is selected or
/// copy-marked).
enum : unsigned { VT_i_Cells = 2, VT_i_Cols = 4, VT_i_Rows = 8 };

struct t_i_CellData {
    std::string text;
    QFont* font = nullptr;           // the caller's; never deleted here
    QValidator* validator = nullptr; // the caller's
    QPixmap* pixmap = nullptr;       // the caller's
    int edited = 0;                  // VT_CellEdited or 0: the one state bit a cell keeps itself
    std::optional<QRgb> background;  // set by SetBackgroundColor until the cell's look is next recomputed
    int selectDelta = 0;             // own selection count beyond what its column and row hold
    bool excluded = false;           // deselected on its own inside a selected block
    bool copied = false;             // copy-marked on its own

    bool IsDefault() const {
        return text.empty() && !font && !validator && !pixmap && !edited && !background && !selectDelta &&
               !excluded && !copied;
    }
};

/// Key of a stored cell: column in the high half, so one column's cells are neighbours in order of row.
inline std::uint64_t VT_i_CellKey(int column, int row) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(column)) << 32) |
           static_cast<std::uint32_t>(row);
}
inline int VT_i_KeyColumn(std::uint64_t key) {
    return static_cast<int>(key >> 32);
}
inline int VT_i_KeyRow(std::uint64_t key) {
    return static_cast<int>(key & 0xFFFFFFFFu);
}

/// The eight looks of a cell: normal, selected, edited, hover, then the same four for header cells.
class t_i_CellPalette {
public:
    /// The palette line for a cell state; -1 when the state matches none.
    static int LineOf(int state);
    /// Background colour of a line (the top byte is 0xFF).
    static QRgb Color(int line);
    /// `base` with the style hint and weight of a line.
    static QFont Font(const QFont& base, int line);
};
