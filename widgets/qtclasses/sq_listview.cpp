/*
 * Adapts a QTreeWidget to the older list-view calls: columns are appended one by one with a header
 * label, and the two older width modes map onto header resize modes, Maximum to sizing by contents
 * and Manual to interactive.
 */
#include <VornType/sq_listview.h>

#include <QHeaderView>

// Starts with no columns, so addColumn numbers them from 0; the item margin property gets its
// starting value of 1.
SQ_ListView::SQ_ListView(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(0);
    setSortingEnabled(false);
    setRootIsDecorated(false);
    setProperty("sq2_itemMargin", 1);
}

SQ_ListView::~SQ_ListView() = default;

int SQ_ListView::addColumn(const QString& label, int width) {
    const int column = columnCount();
    setColumnCount(column + 1);
    setColumnText(column, label);
    if (width >= 0) {
        setColumnWidth(column, width);
        setColumnWidthMode(column, Manual);
    } else {
        setColumnWidthMode(column, Maximum);
    }
    return column;
}

void SQ_ListView::setColumnText(int column, const QString& label) {
    if (column >= 0 && column < columnCount()) headerItem()->setText(column, label);
}

QString SQ_ListView::columnText(int column) const {
    return column >= 0 && column < columnCount() ? headerItem()->text(column) : QString();
}

void SQ_ListView::setColumnWidthMode(int column, WidthMode mode) {
    if (column >= 0 && column < columnCount())
        header()->setSectionResizeMode(column, mode == Maximum ? QHeaderView::ResizeToContents
                                                               : QHeaderView::Interactive);
}

// Any resize mode other than sizing by contents, including one set directly on the header, reads
// back as Manual.
SQ_ListView::WidthMode SQ_ListView::columnWidthMode(int column) const {
    if (column < 0 || column >= columnCount()) return Manual;
    return header()->sectionResizeMode(column) == QHeaderView::ResizeToContents ? Maximum : Manual;
}
