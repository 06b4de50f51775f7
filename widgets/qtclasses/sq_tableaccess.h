// The cell-grid state of the older table view, as the records read and write it.
#pragma once

#include <VornType/vorntype_export.h>

class QScrollBar;

/// Rows, columns, the top-left visible cell, pixel offsets, cell sizes (0 = varies per cell), table
/// flags and the auto-update switch.
class VORNTYPE_EXPORT SQ_TableAccess {
public:
    SQ_TableAccess() = default;
    SQ_TableAccess(const SQ_TableAccess&) = delete;
    SQ_TableAccess& operator=(const SQ_TableAccess&) = delete;
    virtual ~SQ_TableAccess();

    virtual int NumRows() const = 0;
    virtual int NumCols() const = 0;
    virtual int TopCell() const = 0;
    virtual int LeftCell() const = 0;
    virtual int XOffset() const = 0;
    virtual int YOffset() const = 0;
    virtual int CellWidth() const = 0;
    virtual int CellHeight() const = 0;
    virtual int TableFlags() const = 0;
    virtual bool AutoUpdate() const = 0;
    virtual QScrollBar* VerticalScrollBar() const = 0;
    virtual QScrollBar* HorizontalScrollBar() const = 0;

    virtual void SetNumRows(int rows) = 0;
    virtual void SetNumCols(int cols) = 0;
    virtual void SetTopLeftCell(int top, int left) = 0;
    virtual void SetOffset(int x, int y) = 0;
    virtual void SetCellWidth(int width) = 0;
    virtual void SetCellHeight(int height) = 0;
    virtual void SetTableFlags(int flags) = 0;
    virtual void SetAutoUpdate(bool on) = 0;
};
