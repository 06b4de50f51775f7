// The records of scroll views (the older scroll view and every Qt scroll area), list boxes and text
// views. A scroll view writes the children of the view and those of its viewport as two lists.
#include "sq_records_p.h"

#include "sq_recordio_p.h"
#include "sq_widgetlook_p.h"

#include <VornType/sq_childslist.h>
#include <VornType/sq_listbox.h>
#include <VornType/sq_scrollview.h>
#include <VornType/sq_textview.h>
#include <VornType/sqtypes_classes.h>
#include <VornType/sqtypes_classesex.h>
#include <VornType/sqtypes_widgetex.h>
#include <VornType/sqtypes_widgetframe.h>

#include <QAbstractScrollArea>
#include <QBrush>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// The scroll view record passes these four flags, all true, to SQ_DerivedRecordWith.
constexpr bool allReplaced[4] = {true, true, true, true};

// These name the indexes of the seven words that SaveScrollView writes, in order: resize policy,
// vertical and horizontal bar policies, horizontal then vertical scroll bar value, contents width
// and contents height.
enum : int { sPolicy, sVMode, sHMode, sX, sY, sWidth, sHeight };

// Other scroll areas size their contents themselves, from what they show: they write no size, which
// would only record how far Qt had laid them out.
int ContentsWidth(const QAbstractScrollArea* area) {
    // The cast fails for any area that is not an SQ_ScrollView, so such areas write 0.
    // LoadScrollView then applies the size only through resizeContents, which is called only for
    // an SQ_ScrollView.
    auto* const view = qobject_cast<const SQ_ScrollView*>(area);
    return view ? view->contentsWidth() : 0;
}

int ContentsHeight(const QAbstractScrollArea* area) {
    auto* const view = qobject_cast<const SQ_ScrollView*>(area);
    return view ? view->contentsHeight() : 0;
}

// The view's own children as the record lists them: not its timers and, when asked, not its header.
void ListViewChildren(t_QChildsList& children, bool noHeader) {
    // Timers are marked unsaved. The same list settles which children are written and, in
    // LoadScrollView, which existing children DeleteSaved removes, so the area's timers survive a
    // load.
    children.SetSavedByType(SMetaType_QTimer(), false, false, 0, -1);
    // The header gets the same treatment only when the caller's params ask for it.
    if (noHeader) children.SetSavedByType(SMetaType_QHeader(), false, false, 0, 1);
}

// The writing order is the seven words, the corner widget's index in the children list, the view's
// own children, then the viewport's children as a second list. LoadScrollView reads them back in
// exactly this order.
long SaveScrollView(QAbstractScrollArea* area, s_ObjectStream* stream, bool noHeader) {
    auto* const view = qobject_cast<SQ_ScrollView*>(area);
    long bytes = SQ_Record::WriteInts(
        stream, {view ? int(view->resizePolicy()) : 0, int(area->verticalScrollBarPolicy()),
                 int(area->horizontalScrollBarPolicy()), area->horizontalScrollBar()->value(),
                 area->verticalScrollBar()->value(), ContentsWidth(area), ContentsHeight(area)});
    // The corner index written next is a position in this list, so the list must be filtered
    // before FindObject is called.
    t_QChildsList children(area, true);
    ListViewChildren(children, noHeader);
    // On load, an index outside the read list, such as a negative one, leaves the corner widget
    // unset.
    bytes += SQ_Record::WriteInt(stream, children.FindObject(area->cornerWidget()));
    bytes += children.WriteChilds(stream, nullptr);
    // ReadViewportChildren reads this second list, after the contents size and position have been
    // restored.
    return bytes + SQ_WriteOwnChildren(stream, area->viewport());
}

// Children of the viewport are read into the view, where they place themselves with their saved
// visibility, and then move into the viewport at their saved places (the contents position is set).
long ReadViewportChildren(s_ObjectStream* stream, QAbstractScrollArea* area) {
    QWidget* const viewport = area->viewport();
    // The viewport's current children are removed before the saved ones arrive, so a load replaces
    // them instead of adding to them.
    t_QChildsList(viewport, true).DeleteSaved();
    // The list is built on the area, not on the viewport, so children are first read as children
    // of the view.
    t_QChildsList children(area, false);
    const long bytes = children.ReadChilds(stream, nullptr);
    auto* const view = qobject_cast<SQ_ScrollView*>(area);
    for (int i = 0; i < children.Count(); ++i) {
        QObject* const child = children.Entry(i).object;
        if (!child) continue;
        // Non-widget children need no position, so they go straight to the viewport.
        if (!child->isWidgetType()) {
            child->setParent(viewport);
            continue;
        }
        auto* const widget = static_cast<QWidget*>(child);
        // Visibility and position are captured first because reparenting a QWidget hides it;
        // setVisible below restores the saved state.
        const bool shown = !widget->isHidden();
        const QPoint at = widget->pos();
        // addChild takes contents coordinates, so the contents position already set by
        // LoadScrollView is added. For example, a child saved at (10, 5) with contents scrolled to
        // (0, 100) is added at (10, 105).
        if (view)
            view->addChild(widget, at.x() + view->contentsX(), at.y() + view->contentsY());
        else
            widget->setParent(viewport);
        widget->setVisible(shown);
    }
    return bytes;
}

// A view that was never shown has not laid out its viewport, whose size bounds the contents position:
// it is laid out now for the size the view was given.
void LayOut(QAbstractScrollArea* area) {
    // Old and new size are the same. sendEvent delivers the event at once, so the viewport has its
    // size before the contents position is set.
    QResizeEvent resize(area->size(), area->size());
    QCoreApplication::sendEvent(area, &resize);
}

// The steps run in a fixed order. First the words are read and the area laid out. Then the old
// children go and the new ones are read. Then come the corner, the bar policies, the contents size
// and position, and last the viewport children, which depend on that position.
long LoadScrollView(QAbstractScrollArea* area, s_ObjectStream* stream, bool noHeader) {
    int w[7] = {};
    long bytes = SQ_Record::ReadInts(stream, w, 7);
    LayOut(area);
    t_QChildsList replaced(area, true);
    ListViewChildren(replaced, noHeader);
    int corner = -1;
    bytes += SQ_Record::ReadInt(stream, corner);
    // Removal happens only after the corner index is read. It uses the same filter as saving, so
    // the timers and an excluded header stay.
    replaced.DeleteSaved();
    t_QChildsList children(area, false);
    bytes += children.ReadChilds(stream, nullptr);
    // The corner is set only when the index is in range and its entry is a widget. A failed or
    // non-widget entry leaves the corner unchanged.
    if (corner >= 0 && corner < children.Count())
        if (QObject* const object = children.Entry(corner).object; object && object->isWidgetType())
            area->setCornerWidget(static_cast<QWidget*>(object));
    // Words 0 to 2 map directly to Qt::ScrollBarPolicy (AsNeeded, AlwaysOff, AlwaysOn). Any other
    // value falls back to ScrollBarAsNeeded.
    const auto mode = [](int m) { return m >= 0 && m <= 2 ? Qt::ScrollBarPolicy(m) : Qt::ScrollBarAsNeeded; };
    area->setVerticalScrollBarPolicy(mode(w[sVMode]));
    area->setHorizontalScrollBarPolicy(mode(w[sHMode]));
    if (auto* const view = qobject_cast<SQ_ScrollView*>(area)) {
        // Negative sizes become 0. The contents are resized before the position is set, so the
        // position is bounded by the restored size and not the old one.
        view->resizeContents(std::max(w[sWidth], 0), std::max(w[sHeight], 0));
        view->setContentsPos(w[sX], w[sY]);
        // A policy outside 0 to 2 becomes Default.
        view->setResizePolicy(w[sPolicy] >= 0 && w[sPolicy] <= 2 ? SQ_ScrollView::ResizePolicy(w[sPolicy])
                                                                 : SQ_ScrollView::Default);
    } else {
        // For other scroll areas the bars are set directly, and QScrollBar clamps each value to
        // its current range.
        area->horizontalScrollBar()->setValue(w[sX]);
        area->verticalScrollBar()->setValue(w[sY]);
    }
    return bytes + ReadViewportChildren(stream, area);
}

// With no scroll view params, or a null param, the header is kept.
bool NoHeader(void* param) {
    const t_QScrollViewParams* const record = SQ_FindScrollViewParams(param);
    return record && record->NoHeader;
}

// These are the indexes of the list box's eleven words. The last two repeat the column mode and
// row mode, and LoadListBox reads them without using them.
enum : int { lCount, lCurrent, lTop, lMode, lMulti, lRowMode, lColumnMode, lVarWidth, lVarHeight, lColumns, lRows };

// The top item is the one at the viewport's origin. An empty box, or a gap at that point, gives
// row 0.
int TopItem(const SQ_ListBox* box) {
    const QListWidgetItem* const top = box->itemAt(0, 0);
    return top ? box->row(top) : 0;
}

// After the eleven words, each item writes its text, a pixmap record and a selected word. Multi
// selection appears both as the mode word and as the separate flag.
long SaveListBox(SQ_ListBox* box, s_ObjectStream* stream) {
    const int rowMode = box->rowMode(), columnMode = box->columnMode();
    long bytes = SQ_Record::WriteInts(stream, {box->count(), box->currentRow(), TopItem(box), int(box->selectionMode()),
                                               box->selectionMode() == SQ_ListBox::Multi ? 1 : 0, rowMode, columnMode,
                                               box->variableWidth() ? 1 : 0, box->variableHeight() ? 1 : 0,
                                               columnMode, rowMode});
    for (int i = 0; i < box->count(); ++i) {
        bytes += SQ_Record::WriteText(stream, box->text(i));
        bytes += SQ_WritePixmap(stream, box->pixmap(i));
        bytes += SQ_Record::WriteInt(stream, box->isSelected(i) ? 1 : 0);
    }
    return bytes;
}

long LoadListBox(SQ_ListBox* box, s_ObjectStream* stream) {
    int w[11] = {};
    long bytes = SQ_Record::ReadInts(stream, w, 11);
    // The count is checked against the bytes left, on the assumption that each item takes at least
    // 8 bytes plus one record header, before any item is read.
    if (w[lCount] < 0 || w[lCount] > stream->Remaining() / (8 + Ondrel_StreamRecordHeader))
        SQ_Record::RefuseCount(stream, SMetaType_QListBox(), box);
    // Negative modes are clamped to 0 before they are applied.
    box->setColumnMode(std::max(w[lColumnMode], 0));
    box->setRowMode(std::max(w[lRowMode], 0));
    const int mode = w[lMode] >= 0 && w[lMode] <= 3 ? w[lMode] : 0;
    // The Multi flag overrides the mode word. A mode outside 0 to 3 falls back to 0.
    box->setSelectionMode(w[lMulti] ? SQ_ListBox::Multi : SQ_ListBox::SelectionMode(mode));
    box->setVariableHeight(w[lVarHeight] != 0);
    box->setVariableWidth(w[lVarWidth] != 0);
    for (int i = 0; i < w[lCount]; ++i) {
        QString text;
        bytes += SQ_Record::ReadText(stream, text);
        std::unique_ptr<QPixmap> pixmap;
        bytes += SQ_ReadPixmap(stream, pixmap);
        bool selected = false;
        bytes += SQ_Record::ReadBool(stream, selected);
        // A pixmap item is appended first. Its text then goes onto row i if that row exists, which
        // is typically the pixmap item just appended, so an item with both text and picture
        // becomes one entry. Otherwise the text is appended as an item of its own.
        if (pixmap) box->insertItem(*pixmap, -1);
        if (!text.isEmpty() && i < box->count())
            box->changeItem(text, i);
        else if (!text.isEmpty())
            box->insertItem(text, -1);
        box->setSelected(i, selected);
    }
    // The saved top row is scrolled to only when it names an existing item.
    if (w[lCount] > 0 && w[lTop] >= 0 && w[lTop] < box->count()) box->scrollToItem(box->item(w[lTop]));
    // A current row of -1 means none was saved, so the box's current row is left untouched.
    if (w[lCurrent] != -1) box->setCurrentRow(w[lCurrent]);
    return bytes;
}

// The write order is text, context, format word, the paper brush record, the colour-group flag,
// the link colour and the underline word.
long SaveTextView(SQ_TextView* view, s_ObjectStream* stream) {
    long bytes = SQ_Record::WriteText(stream, view->text());
    bytes += SQ_Record::WriteText(stream, view->context());
    bytes += SQ_Record::WriteInt(stream, int(view->textFormat()));
    QBrush paper = view->palette().brush(QPalette::Base);
    bytes += stream->WriteObject(SMetaType_QBrush(), &paper, nullptr);
    // The paper's colour group is the palette's active group itself.
    bytes += SQ_Record::WriteInt(stream, 0);
    bytes += SQ_Record::WriteColor(stream, view->linkColor());
    return bytes + SQ_Record::WriteInt(stream, view->linkUnderline() ? 1 : 0);
}

// Every field is read before any is applied, so the view changes only after the whole record has
// been consumed.
long LoadTextView(SQ_TextView* view, s_ObjectStream* stream) {
    QString text, context;
    long bytes = SQ_Record::ReadText(stream, text);
    bytes += SQ_Record::ReadText(stream, context);
    int format = 0;
    bytes += SQ_Record::ReadInt(stream, format);
    void* brush = nullptr;
    bytes += stream->ReadObject(SMetaType_QBrush(), &brush, nullptr);
    // The unique_ptr owns the brush that ReadObject allocated. A null record leaves it empty, and
    // the Base brush is then kept.
    const std::unique_ptr<QBrush> paper(static_cast<QBrush*>(brush));
    bool ownGroup = false;
    bytes += SQ_Record::ReadBool(stream, ownGroup);
    QColor group[t_WidgetLook::RoleCount];
    // A group follows only when the flag is set. SaveTextView always writes 0, so this path is
    // taken only for records that carry their own group.
    if (ownGroup) bytes += t_WidgetLook::ReadGroup(stream, group);
    QColor link;
    bytes += SQ_Record::ReadColor(stream, link);
    bool underline = true;
    bytes += SQ_Record::ReadBool(stream, underline);
    view->setText(text, context);
    // Formats 0 to 2 map directly. Any other value becomes AutoText.
    view->setTextFormat(format >= 0 && format <= 2 ? SQ_TextView::TextFormat(format) : SQ_TextView::AutoText);
    QPalette palette = view->palette();
    if (ownGroup) t_WidgetLook::SetGroup(palette, QPalette::Active, group);
    if (paper && palette.brush(QPalette::Base) != *paper) palette.setBrush(QPalette::Base, *paper);
    // setPalette is called only when the group or the brush actually changed the palette.
    if (palette != view->palette()) view->setPalette(palette);
    view->setLinkColor(link);
    view->setLinkUnderline(underline);
    return bytes;
}

} // namespace

long SQ_ScrollViewManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    // The header flag is read once from param and captured by both the save and the load lambdas.
    const bool noHeader = NoHeader(param);
    return SQ_DerivedRecordWith<QAbstractScrollArea>(
        SMetaType_QScrollView(), object, stream, operation, param, allReplaced,
        [noHeader](QAbstractScrollArea* a, s_ObjectStream* s) { return SaveScrollView(a, s, noHeader); },
        [noHeader](QAbstractScrollArea* a, s_ObjectStream* s) { return LoadScrollView(a, s, noHeader); });
}

// Both directions go through SQ_DerivedRecord with the list box save and load functions.
long SQ_ListBoxManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    return SQ_DerivedRecord<SQ_ListBox>(SMetaType_QListBox(), object, stream, operation, param, &SaveListBox,
                                        &LoadListBox);
}

// Both directions go through SQ_DerivedRecord with the text view save and load functions.
long SQ_TextViewManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    return SQ_DerivedRecord<SQ_TextView>(SMetaType_QTextView(), object, stream, operation, param, &SaveTextView,
                                         &LoadTextView);
}
