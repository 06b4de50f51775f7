// A multi-column tree list in the older model: columns added by label, items appended in order.
#pragma once

#include <VornType/vorntype_export.h>

#include <QTreeWidget>

class VORNTYPE_EXPORT SQ_ListView : public QTreeWidget {
    Q_OBJECT
public:
    /// Column width modes in the older numbering.
    enum WidthMode { Manual = 0, Maximum = 1 };

    explicit SQ_ListView(QWidget* parent = nullptr);
    ~SQ_ListView() override;

    /// Appends a column; a negative width sizes it to its contents. Returns its index.
    int addColumn(const QString& label, int width = -1);
    int columns() const { return columnCount(); }
    void setColumnText(int column, const QString& label);
    QString columnText(int column) const;
    void setColumnWidthMode(int column, WidthMode mode);
    WidthMode columnWidthMode(int column) const;
    void setTreeStepSize(int step) { setIndentation(step); }
    int treeStepSize() const { return indentation(); }
    /// Kept as a property.
    void setItemMargin(int margin) { setProperty("sq2_itemMargin", margin); }
    int itemMargin() const { return property("sq2_itemMargin").toInt(); }
};
