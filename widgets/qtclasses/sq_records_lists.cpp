// The records of list views (columns and a tree of items) and headers (labelled sections).
#include "sq_records_p.h"

#include "sq_recordio_p.h"

#include <Ondrel/stream_format.h>
#include <VornType/sq_header.h>
#include <VornType/sq_iconset.h>
#include <VornType/sq_listview.h>
#include <VornType/sq_qt2.h>
#include <VornType/sqtypes_widgetex.h>
#include <VornType/sqtypes_widgetframe.h>

#include <QHeaderView>
#include <QPixmap>
#include <QTreeWidgetItem>

namespace {

// An item holds its height, text, picture record, four flags and its child count at the least.
constexpr long minItem = 4 + 4 + Ondrel_StreamRecordHeader + 16 + 4;

// Writes height, text and picture, then five words (expanded, selected, selectable, indicator
// shown, child count), then each child depth-first. LoadItem reads the first four as flags and the
// fifth as the child count, so the order of these writes must match the reads there.
long SaveItem(s_ObjectStream* stream, const QTreeWidgetItem* item) {
    long bytes = SQ_Record::WriteInt(stream, item->sizeHint(0).height());
    bytes += SQ_Record::WriteText(stream, item->text(0));
    bytes += SQ_WritePixmap(stream, item->data(0, Qt::DecorationRole).value<QPixmap>());
    bytes += SQ_Record::WriteInts(
        stream, {item->isExpanded() ? 1 : 0, item->isSelected() ? 1 : 0, item->flags() & Qt::ItemIsSelectable ? 1 : 0,
                 item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator ? 1 : 0, item->childCount()});
    for (int i = 0; i < item->childCount(); ++i)
        bytes += SaveItem(stream, item->child(i));
    return bytes;
}

// Items nest no deeper than records do, so a damaged file cannot exhaust the stack.
long LoadItem(s_ObjectStream* stream, QTreeWidgetItem* item, SQ_ListView* view, int depth) {
    if (depth > Ondrel_StreamMaxDepth) SQ_Record::RefuseCount(stream, SMetaType_QListView(), view);
    int height = 0;
    long bytes = SQ_Record::ReadInt(stream, height);
    QString text;
    bytes += SQ_Record::ReadText(stream, text);
    std::unique_ptr<QPixmap> pixmap;
    bytes += SQ_ReadPixmap(stream, pixmap);
    int flags[4] = {};
    bytes += SQ_Record::ReadInts(stream, flags, 4);
    item->setText(0, text);
    if (pixmap) item->setData(0, Qt::DecorationRole, *pixmap);
    item->setExpanded(flags[0] != 0);
    item->setSelected(flags[1] != 0);
    item->setFlags(flags[2] ? item->flags() | Qt::ItemIsSelectable : item->flags() & ~Qt::ItemIsSelectable);
    item->setChildIndicatorPolicy(flags[3] ? QTreeWidgetItem::ShowIndicator
                                           : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    int count = 0;
    // The fifth word written by SaveItem comes back as the child count. It is checked against
    // minItem, the least bytes a child can take, so a count larger than the remaining data could
    // hold is refused.
    bytes += SQ_Record::ReadCount(stream, count, minItem, SMetaType_QListView(), view);
    for (int i = 0; i < count; ++i)
        bytes += LoadItem(stream, new QTreeWidgetItem(item), view, depth + 1);
    // Expansion is applied a second time after the children are attached, so the saved state is
    // the one that holds once the item has them.
    item->setExpanded(flags[0] != 0);
    return bytes;
}

long SaveListView(SQ_ListView* view, s_ObjectStream* stream) {
    // Six words: step size, multi-selection flag, focus flag, item margin, root decoration and
    // column count. They are followed by each column's text and three words: width, width mode and
    // alignment in the older toolkit's form.
    long bytes = SQ_Record::WriteInts(stream, {view->treeStepSize(),
                                               view->selectionMode() == QAbstractItemView::MultiSelection ? 1 : 0,
                                               view->allColumnsShowFocus() ? 1 : 0, view->itemMargin(),
                                               view->rootIsDecorated() ? 1 : 0, view->columns()});
    for (int i = 0; i < view->columns(); ++i) {
        bytes += SQ_Record::WriteText(stream, view->columnText(i));
        const int alignment = view->headerItem()->textAlignment(i);
        bytes += SQ_Record::WriteInts(stream, {view->columnWidth(i), int(view->columnWidthMode(i)),
                                               SQ_AlignmentToQt2(Qt::Alignment(alignment))});
    }
    bytes += SQ_Record::WriteInt(stream, view->topLevelItemCount());
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        bytes += SaveItem(stream, view->topLevelItem(i));
    return bytes;
}

long LoadListView(SQ_ListView* view, s_ObjectStream* stream) {
    int w[6] = {};
    long bytes = SQ_Record::ReadInts(stream, w, 5);
    // The five settings are read plainly, while the column count goes through ReadCount with 16 as
    // the least bytes a column takes.
    bytes += SQ_Record::ReadCount(stream, w[5], 16, SMetaType_QListView(), view);
    // Existing items and columns are dropped first, so the columns read are appended from index 0
    // and addColumn's index matches the loop counter.
    view->clear();
    view->setColumnCount(0);
    view->setTreeStepSize(std::max(w[0], 0));
    // Any nonzero word means multi-selection and zero means single. A view saved in any other mode
    // therefore comes back single-selection.
    view->setSelectionMode(w[1] ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    view->setAllColumnsShowFocus(w[2] != 0);
    view->setItemMargin(w[3]);
    view->setRootIsDecorated(w[4] != 0);
    for (int i = 0; i < w[5]; ++i) {
        QString text;
        bytes += SQ_Record::ReadText(stream, text);
        int column[3] = {};
        bytes += SQ_Record::ReadInts(stream, column, 3);
        const int index = view->addColumn(text, -1);
        view->setColumnWidth(index, std::max(column[0], 0));
        // Only mode 1 restores Maximum; every other value, damaged ones included, gives Manual.
        view->setColumnWidthMode(index, column[1] == 1 ? SQ_ListView::Maximum : SQ_ListView::Manual);
        view->headerItem()->setTextAlignment(index, SQ_AlignmentFromQt2(column[2]));
    }
    int count = 0;
    // SaveListView writes this count with WriteInt, and it is read back here as a count bounded by
    // minItem.
    bytes += SQ_Record::ReadCount(stream, count, minItem, SMetaType_QListView(), view);
    for (int i = 0; i < count; ++i)
        bytes += LoadItem(stream, new QTreeWidgetItem(view), view, 0);
    return bytes;
}

SQ_IconSet SectionIcon(const QHeaderView* header, int section) {
    // The icon is taken from the header model's decoration data for the section in the header's
    // own orientation.
    return SQ_IconSet(header->model()->headerData(section, header->orientation(), Qt::DecorationRole).value<QIcon>());
}

long SaveHeader(SQ_Header* header, s_ObjectStream* stream) {
    const int count = header->count();
    // Four words: orientation, tracking, offset and section count. Each section then follows as a
    // label, an icon-set record and a cell size.
    long bytes = SQ_Record::WriteInts(stream, {SQ_OrientationToQt2(header->orientation()), header->tracking() ? 1 : 0,
                                               header->offset(), count});
    for (int i = 0; i < count; ++i) {
        bytes += SQ_Record::WriteText(stream, header->label(i));
        const SQ_IconSet icon = SectionIcon(header, i);
        // A null icon is written as a record without data, which SQ_ReadIconSet returns as an
        // empty pointer, so LoadHeader skips setLabel for it.
        bytes += SQ_WriteIconSet(stream, icon.isNull() ? nullptr : &icon);
        bytes += SQ_Record::WriteInt(stream, header->cellSize(i));
    }
    return bytes;
}

// Sections are added to those the header has; its orientation is fixed when it is made.
long LoadHeader(SQ_Header* header, s_ObjectStream* stream) {
    int w[3] = {};
    long bytes = SQ_Record::ReadInts(stream, w, 3);
    int count = 0;
    // Each section needs at least 8 bytes plus one record header, and the count is refused when
    // the data cannot hold that many.
    bytes += SQ_Record::ReadCount(stream, count, 8 + Ondrel_StreamRecordHeader, SMetaType_QHeader(), header);
    header->setTracking(w[1] != 0);
    for (int i = 0; i < count; ++i) {
        QString label;
        bytes += SQ_Record::ReadText(stream, label);
        std::unique_ptr<SQ_IconSet> icon;
        bytes += SQ_ReadIconSet(stream, icon);
        int size = 0;
        bytes += SQ_Record::ReadInt(stream, size);
        const int section = header->addLabel(label, -1);
        // addLabel gives text only, so a section with an icon is labelled again with icon and
        // text.
        if (icon) header->setLabel(section, *icon, label);
        // Negative sizes are clamped to 0.
        header->setCellSize(section, std::max(size, 0));
    }
    if (count > 0) header->setOffset(w[2]);
    return bytes;
}

} // namespace

// The view's own header is part of the view: the scroll-view part leaves it out.
long SQ_ListViewManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    t_QScrollViewParams own{SMetaType_QScrollView(), param, true};
    return SQ_DerivedRecord<SQ_ListView>(SMetaType_QListView(), object, stream, operation, &own, &SaveListView,
                                         &LoadListView);
}

long SQ_HeaderManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    // Unlike the list view, the header passes the caller's parameters on unchanged.
    return SQ_DerivedRecord<SQ_Header>(SMetaType_QHeader(), object, stream, operation, param, &SaveHeader,
                                       &LoadHeader);
}
