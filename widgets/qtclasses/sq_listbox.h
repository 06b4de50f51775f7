// A list of text or pixmap items where every selection change runs through one virtual function.
#pragma once

#include <VornType/vorntype_export.h>

#include <QListWidget>

class VORNTYPE_EXPORT SQ_ListBox : public QListWidget {
    Q_OBJECT
public:
    /// The older selection modes.
    enum SelectionMode { Single = 0, Multi = 1, Extended = 2, NoSelection = 3 };

    explicit SQ_ListBox(QWidget* parent = nullptr);
    ~SQ_ListBox() override;

    /// Inserts at `index` (-1 or past the end appends).
    void insertItem(const QString& text, int index = -1);
    void insertItem(const QPixmap& pixmap, int index = -1);
    void removeItem(int index);
    /// Empty out of range.
    QString text(int index) const;
    QPixmap pixmap(int index) const;
    void changeItem(const QString& text, int index);

    void setSelectionMode(SelectionMode mode);
    SelectionMode selectionMode() const;
    /// Every change of an item's selection, the user's included, comes through here.
    virtual void setSelected(int index, bool on);
    bool isSelected(int index) const;

    /// Column mode 1 and row mode 0 (the defaults) give one column; anything else wraps into columns.
    void setColumnMode(int columns);
    int columnMode() const;
    void setRowMode(int rows);
    int rowMode() const;
    void setVariableWidth(bool on);
    bool variableWidth() const;
    void setVariableHeight(bool on);
    bool variableHeight() const;

signals:
    void selectionChanged(int index, bool on);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    void Apply(int row, QItemSelectionModel::SelectionFlags command);
    void UpdateFlow();

    int i_anchor = -1; // where a range selected with shift starts
};
