// The older table view: an abstract grid of cells drawn by the subclass, scrolled by pixel offsets.
#pragma once

#include <VornType/sq_tableaccess.h>
#include <VornType/vorntype_export.h>

#include <QAbstractScrollArea>

/// A cell width or height of 0 means it varies: the subclass answers cellWidth(col) / cellHeight(row).
class VORNTYPE_EXPORT SQ_TableView : public QAbstractScrollArea, public SQ_TableAccess {
    Q_OBJECT
public:
    ~SQ_TableView() override;

    int NumRows() const override { return i_rows; }
    int NumCols() const override { return i_cols; }
    int TopCell() const override;
    int LeftCell() const override;
    int XOffset() const override;
    int YOffset() const override;
    int CellWidth() const override { return i_cellWidth; }
    int CellHeight() const override { return i_cellHeight; }
    int TableFlags() const override { return i_flags; }
    bool AutoUpdate() const override { return i_autoUpdate; }
    QScrollBar* VerticalScrollBar() const override;
    QScrollBar* HorizontalScrollBar() const override;

    void SetNumRows(int rows) override;
    void SetNumCols(int cols) override;
    void SetTopLeftCell(int top, int left) override;
    void SetOffset(int x, int y) override;
    void SetCellWidth(int width) override;
    void SetCellHeight(int height) override;
    void SetTableFlags(int flags) override;
    void SetAutoUpdate(bool on) override;

    virtual int cellWidth(int col) const;
    virtual int cellHeight(int row) const;
    int totalWidth() const;
    int totalHeight() const;

protected:
    explicit SQ_TableView(QWidget* parent = nullptr);
    /// Paints one cell; the painter's origin is the cell's top-left corner.
    virtual void paintCell(QPainter* painter, int row, int col) = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void Changed();
    /// Offset of cell `index` along one axis.
    int Start(int index, bool columns) const;
    /// The cell at `offset` along one axis.
    int CellAt(int offset, bool columns) const;

    int i_rows = 0;
    int i_cols = 0;
    int i_cellWidth = 0;
    int i_cellHeight = 0;
    int i_flags = 0;
    bool i_autoUpdate = true;
};
