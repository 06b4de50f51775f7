// A grid layout that remembers the rows and columns it was declared with.
#pragma once

#include <VornType/vorntype_export.h>

#include <QGridLayout>

/// Qt 6 counts only occupied cells (1 x 1 when empty); the declared size is what files keep.
class VORNTYPE_EXPORT SQ_GridLayout : public QGridLayout {
    Q_OBJECT
public:
    SQ_GridLayout(QWidget* parent, int rows, int cols, int border = 0, int spacing = -1);
    ~SQ_GridLayout() override;

    void setDeclaredSize(int rows, int cols);
    /// The larger of the declared rows and those in use.
    int numRows() const;
    /// The larger of the declared columns and those in use.
    int numCols() const;

private:
    int i_rows = 0;
    int i_cols = 0;
};
