// The records of the frame family: the frame part (also written for classes that Qt 6 no longer
// derives from its frame, so every record keeps its layout), labels, progress bars, spin boxes,
// splitters, widget stacks, boxes, group boxes and button groups.
#include "sq_records_p.h"

#include "sq_recordio_p.h"

#include <Ondrel/t_streamobjectlinks.h>
#include <VornType/sq_buttongroup.h>
#include <VornType/sq_childslist.h>
#include <VornType/sq_classtest.h>
#include <VornType/sq_params.h>
#include <VornType/sq_qt2.h>
#include <VornType/sqtypes_classesex.h>
#include <VornType/sqtypes_widget.h>
#include <VornType/sqtypes_widgetbutton.h>
#include <VornType/sqtypes_widgetframe.h>
#include <VornType/sqtypes_widgetframegroup.h>

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace {

// Shapes after StyledPanel exist only in the older toolkit: kept as a property, shown styled.
constexpr int lastQt6Shape = QFrame::StyledPanel;

// A kept sq2_frameStyle property wins, as it may hold an older-only shape. Otherwise the QFrame's
// own style is used, and widgets that are not frames give 0.
int FrameStyle(const QWidget* widget) {
    const QVariant kept = SQ_Record::Dynamic(widget, "sq2_frameStyle");
    if (kept.isValid()) return kept.toInt();
    auto* const frame = qobject_cast<const QFrame*>(widget);
    return frame ? frame->frameStyle() : 0;
}

QRect FrameRect(const QWidget* widget) {
    // Exact popup menus write the fixed rectangle (0, 0, -1, -1), and other non-frames write their
    // whole rectangle.
    if (SQ_IsExactly(widget, SMetaType_QPopupMenu())) return QRect(0, 0, -1, -1);
    auto* const frame = qobject_cast<const QFrame*>(widget);
    return frame ? frame->frameRect() : widget->rect();
}

// Eight words: style, the frame rectangle's x, y, width and height, line width, the sq2_margin
// property and mid-line width. Non-frames write 0 for both widths.
long SaveFrame(QWidget* widget, s_ObjectStream* stream) {
    auto* const frame = qobject_cast<QFrame*>(widget);
    const QRect rect = FrameRect(widget);
    return SQ_Record::WriteInts(stream, {FrameStyle(widget), rect.x(), rect.y(), rect.width(), rect.height(),
                                         frame ? frame->lineWidth() : 0, SQ_Record::Dynamic(widget, "sq2_margin").toInt(),
                                         frame ? frame->midLineWidth() : 0});
}

// Example: an older-only shape with the sunken shadow is shown as StyledPanel | Sunken, while the
// property keeps the original. A known style also updates an existing property, so a stale
// older-only shape cannot come back on save.
void ApplyFrameStyle(QWidget* widget, QFrame* frame, int style) {
    const bool known = (style & QFrame::Shape_Mask) <= lastQt6Shape;
    if (!known || SQ_Record::Dynamic(widget, "sq2_frameStyle").isValid()) widget->setProperty("sq2_frameStyle", style);
    const int wanted = known ? style : (QFrame::StyledPanel | (style & QFrame::Shadow_Mask));
    // Setting a style recomputes the frame's margins and repaints it, even an unchanged one.
    if (frame && frame->frameStyle() != wanted) frame->setFrameStyle(wanted);
}

// Style and margin apply to any widget; the rectangle and line widths apply only to QFrames.
// Negative widths become 0.
long LoadFrame(QWidget* widget, s_ObjectStream* stream) {
    int w[8] = {};
    const long bytes = SQ_Record::ReadInts(stream, w, 8);
    auto* const frame = qobject_cast<QFrame*>(widget);
    ApplyFrameStyle(widget, frame, w[0]);
    SQ_Record::StoreProperty(widget, "sq2_margin", w[6]);
    if (!frame) return bytes;
    // The default rectangle is the whole widget; only another one is set, as Qt turns it into margins.
    const QRect rect = SQ_Record::LoadedRect(w[1], w[2], w[3], w[4]);
    // Popup menus never take the saved rectangle, which matches the fixed one SaveFrame writes for
    // them.
    if (!SQ_IsExactly(widget, SMetaType_QPopupMenu()) && rect != frame->frameRect()) frame->setFrameRect(rect);
    frame->setLineWidth(std::max(w[5], 0));
    frame->setMidLineWidth(std::max(w[7], 0));
    return bytes;
}

long SaveLabel(QLabel* label, s_ObjectStream* stream) {
    // The word-break bit travels inside the alignment word, so SaveLabel needs no extra word for
    // wrapping.
    const int alignment = SQ_AlignmentToQt2(label->alignment()) | (label->wordWrap() ? SQ_Qt2WordBreak : 0);
    long bytes = SQ_Record::WriteInts(stream, {alignment, label->indent(), SQ_Record::Dynamic(label, "sq2_autoResize").toInt(),
                                               int(label->textFormat())});
    bytes += SQ_Record::WriteText(stream, label->text());
    // The fields go in this order: the four words, the text, the pixmap, an empty movie record and
    // the buddy's identity. LoadLabel reads the same order.
    bytes += SQ_WritePixmap(stream, label->pixmap());
    // Movies carry no data: the record is always the empty one.
    bytes += stream->WriteObject(SMetaType_QMovie(), nullptr, nullptr);
    // The buddy goes as the stream's identity of the widget, and LinkLabel resolves it again once
    // all objects are read.
    return bytes + SQ_Record::WriteInt(stream, int(stream->Identity(label->buddy())));
}

// The buddy may not be loaded yet. Its identity is therefore kept in a one-entry link table handed
// to the stream, and LinkLabel sets it during the link operation.
long LoadLabel(QLabel* label, s_ObjectStream* stream) {
    int w[4] = {};
    long bytes = SQ_Record::ReadInts(stream, w, 4);
    QString text;
    bytes += SQ_Record::ReadText(stream, text);
    std::unique_ptr<QPixmap> pixmap;
    bytes += SQ_ReadPixmap(stream, pixmap);
    void* movie = nullptr;
    bytes += stream->ReadObject(SMetaType_QMovie(), &movie, nullptr);
    // A movie object, if the stream created one, is deleted, because labels here take none.
    delete static_cast<QObject*>(movie);
    int buddy = 0;
    bytes += SQ_Record::ReadInt(stream, buddy);
    auto* const links = new t_StreamObjectLinks(label, 1);
    links->Link(0) = s_ObjectStream::IdentityAddress(std::uint32_t(buddy));
    stream->AddObjectLinks(SMetaType_QLabel(), links);
    label->setAlignment(SQ_AlignmentFromQt2(w[0]));
    // Word wrap and indent lay the label out again even when unchanged.
    const bool wordWrap = w[0] & SQ_Qt2WordBreak;
    if (label->wordWrap() != wordWrap) label->setWordWrap(wordWrap);
    if (label->indent() != w[1]) label->setIndent(w[1]);
    SQ_Record::StoreProperty(label, "sq2_autoResize", w[2] != 0 ? 1 : 0);
    // Formats outside PlainText..MarkdownText load as AutoText; for example, 9 gives AutoText.
    label->setTextFormat(w[3] >= Qt::PlainText && w[3] <= Qt::MarkdownText ? Qt::TextFormat(w[3]) : Qt::AutoText);
    label->setText(text);
    // QLabel's setPixmap clears its text, so a saved pixmap replaces the text set just before.
    if (pixmap) label->setPixmap(*pixmap);
    return bytes;
}

// Returns 1 when the buddy was set. Returns 0 when there is no link, a zero link, or a target that
// is not a widget.
long LinkLabel(QLabel* label, s_ObjectStream* stream) {
    t_StreamObjectLinks* const links = stream->GetObjectLinks(SMetaType_QLabel(), label);
    if (!links || links->Count() < 1 || !links->Link(0)) return 0;
    auto* const buddy = static_cast<QObject*>(stream->LinkData(SMetaType_QWidget(), links->Link(0), true));
    if (!buddy || !buddy->isWidgetType()) return 0;
    label->setBuddy(static_cast<QWidget*>(buddy));
    return 1;
}

long SaveProgressBar(QProgressBar* bar, s_ObjectStream* stream) {
    // Only the maximum is saved, since the minimum is taken as 0 on load. Of the alignment, only
    // whether the bar is horizontally centred is kept.
    return SQ_Record::WriteInts(stream, {bar->maximum(), bar->value(), bar->alignment() & Qt::AlignHCenter ? 1 : 0,
                                         SQ_Record::Dynamic(bar, "sq2_indicatorFollowsStyle").toInt()});
}

long LoadProgressBar(QProgressBar* bar, s_ObjectStream* stream) {
    int w[4] = {};
    const long bytes = SQ_Record::ReadInts(stream, w, 4);
    // The range is set first so that the value is clamped into the new range; a negative maximum
    // becomes 0.
    bar->setRange(0, std::max(w[0], 0));
    bar->setValue(w[1]);
    // Any nonzero centring word gives AlignHCenter; otherwise the bar is left-aligned.
    bar->setAlignment(w[2] ? Qt::AlignHCenter : Qt::AlignLeft);
    SQ_Record::StoreProperty(bar, "sq2_indicatorFollowsStyle", w[3] != 0 ? 1 : 0);
    return bytes;
}

// The page step the file stores when a spin box has no sq2_pageStep property. As StoreProperty's
// fallback, it keeps a box whose step is 10 free of the property.
constexpr int defaultPageStep = 10;

// Five words (value, minimum, maximum, single step and page step), then three Latin-1 texts and
// the wrapping flag.
long SaveSpinBox(QSpinBox* box, s_ObjectStream* stream) {
    long bytes = SQ_Record::WriteInts(stream, {box->value(), box->minimum(), box->maximum(), box->singleStep(),
                                               SQ_Record::Dynamic(box, "sq2_pageStep").isValid()
                                                   ? SQ_Record::Dynamic(box, "sq2_pageStep").toInt()
                                                   : defaultPageStep});
    bytes += SQ_Record::WriteLatin1(stream, box->prefix());
    bytes += SQ_Record::WriteLatin1(stream, box->suffix());
    bytes += SQ_Record::WriteLatin1(stream, box->specialValueText());
    return bytes + SQ_Record::WriteInt(stream, box->wrapping() ? 1 : 0);
}

// The range goes first: a value set before it would be clamped into the old range.
long LoadSpinBox(QSpinBox* box, s_ObjectStream* stream) {
    int w[5] = {};
    long bytes = SQ_Record::ReadInts(stream, w, 5);
    QString prefix, suffix, special;
    bytes += SQ_Record::ReadLatin1(stream, prefix);
    bytes += SQ_Record::ReadLatin1(stream, suffix);
    bytes += SQ_Record::ReadLatin1(stream, special);
    bool wrapping = false;
    bytes += SQ_Record::ReadBool(stream, wrapping);
    box->setRange(w[1], w[2]);
    box->setValue(w[0]);
    box->setSingleStep(w[3]);
    SQ_Record::StoreProperty(box, "sq2_pageStep", w[4], defaultPageStep);
    box->setPrefix(prefix);
    box->setSuffix(suffix);
    box->setSpecialValueText(special);
    box->setWrapping(wrapping);
    return bytes;
}

// The splitter keeps only its orientation; its child widgets, read as plain children at their saved
// places, become its sections in the order of those places.
long LoadSplitterChildren(QSplitter* splitter) {
    std::vector<QWidget*> sections;
    for (QObject* child : splitter->children())
        if (child->isWidgetType() && !SQ_IsInternalChild(child)) sections.push_back(static_cast<QWidget*>(child));
    const bool vertical = splitter->orientation() == Qt::Vertical;
    // stable_sort keeps the children's own order among equal positions. For example, x positions
    // 200, 0 and 100 give sections in the order 0, 100, 200.
    std::stable_sort(sections.begin(), sections.end(), [vertical](const QWidget* a, const QWidget* b) {
        return vertical ? a->y() < b->y() : a->x() < b->x();
    });
    for (std::size_t i = 0; i < sections.size(); ++i)
        splitter->insertWidget(int(i), sections[i]);
    // Adds no bytes, since nothing is read from the stream.
    return 0;
}

long SaveSplitter(QSplitter* splitter, s_ObjectStream* stream) {
    return SQ_Record::WriteInts(stream,
                                {SQ_OrientationToQt2(splitter->orientation()), splitter->opaqueResize() ? 1 : 0});
}

long LoadSplitter(QSplitter* splitter, s_ObjectStream* stream) {
    int w[2] = {};
    const long bytes = SQ_Record::ReadInts(stream, w, 2);
    // Orientation is set before the children are sorted, as the sort compares y for vertical
    // splitters and x for horizontal ones.
    splitter->setOrientation(SQ_OrientationFromQt2(w[0]));
    splitter->setOpaqueResize(w[1] != 0);
    return bytes + LoadSplitterChildren(splitter);
}

// The stack has no data of its own; its child widgets, read as plain children, become its pages in
// their order, and the one that was shown stays current.
long LoadWidgetStack(QStackedWidget* stack, s_ObjectStream*) {
    QWidget* shown = nullptr;
    const QObjectList children = stack->children(); // a copy: adding a page may reorder the children
    for (QObject* child : children) {
        if (!child->isWidgetType() || SQ_IsInternalChild(child)) continue;
        auto* const page = static_cast<QWidget*>(child);
        // Widgets that are already pages are skipped, so a second pass adds none of them twice.
        if (stack->indexOf(page) >= 0) continue;
        // The first visible child becomes current. With none visible, the stack's own current page
        // is kept.
        if (!shown && !page->isHidden()) shown = page;
        stack->addWidget(page);
    }
    if (shown) stack->setCurrentWidget(shown);
    return 0;
}

long SaveGroupBox(QGroupBox* box, s_ObjectStream* stream) {
    // Title first, then the alignment as an older word.
    const long bytes = SQ_Record::WriteText(stream, box->title());
    return bytes + SQ_Record::WriteInt(stream, SQ_AlignmentToQt2(box->alignment()));
}

long LoadGroupBox(QGroupBox* box, s_ObjectStream* stream) {
    QString title;
    long bytes = SQ_Record::ReadText(stream, title);
    int alignment = 0;
    bytes += SQ_Record::ReadInt(stream, alignment);
    box->setTitle(title);
    // Only the horizontal part is kept: an older word of right and top (0x2 | 0x8) gives
    // AlignRight.
    box->setAlignment(SQ_AlignmentFromQt2(alignment) & Qt::AlignHorizontal_Mask);
    return bytes;
}

// Three words (exclusive, radio-exclusive and count), then one stream identity per button in the
// group's order.
long SaveButtonGroup(SQ_ButtonGroup* group, s_ObjectStream* stream) {
    const int count = group->count();
    long bytes = SQ_Record::WriteInts(stream, {group->isExclusive() ? 1 : 0, group->isRadioButtonExclusive() ? 1 : 0, count});
    for (int i = 0; i < count; ++i)
        bytes += SQ_Record::WriteInt(stream, int(stream->Identity(group->buttonAt(i))));
    return bytes;
}

long LoadButtonGroup(SQ_ButtonGroup* group, s_ObjectStream* stream) {
    int flags[2] = {};
    long bytes = SQ_Record::ReadInts(stream, flags, 2);
    int count = 0;
    // A bad count is reported and read as 0, which gives an empty link table and no identity
    // reads.
    bytes += SQ_Record::ReadCount(stream, count, 4, SMetaType_QButtonGroup(), group);
    // The identities are kept in a link table handed to the stream. LinkButtonGroup resolves them
    // to buttons once all objects are read.
    auto* const links = new t_StreamObjectLinks(group, count);
    stream->AddObjectLinks(SMetaType_QButtonGroup(), links);
    for (int i = 0; i < count; ++i) {
        int identity = 0;
        bytes += SQ_Record::ReadInt(stream, identity);
        links->Link(i) = s_ObjectStream::IdentityAddress(std::uint32_t(identity));
    }
    // Only the exclusivity flags are applied here; the buttons themselves join in the link
    // operation.
    group->setExclusive(flags[0] != 0);
    group->setRadioButtonExclusive(flags[1] != 0);
    return bytes;
}

// Each link that resolves to a QAbstractButton is inserted with id -1, and other links are
// skipped. Returns the number inserted.
long LinkButtonGroup(SQ_ButtonGroup* group, s_ObjectStream* stream) {
    t_StreamObjectLinks* const links = stream->GetObjectLinks(SMetaType_QButtonGroup(), group);
    if (!links) return 0;
    long inserted = 0;
    for (int i = 0; i < links->Count(); ++i) {
        auto* const found = static_cast<QObject*>(stream->LinkData(SMetaType_QButton(), links->Link(i), true));
        auto* const button = qobject_cast<QAbstractButton*>(found);
        if (!button) continue;
        group->insert(button, -1);
        ++inserted;
    }
    return inserted;
}

// Link adds the class's own references to the inherited result.
template <class T, class LinkPart>
long WithLink(long result, void* object, s_ObjectStream* stream, int operation, LinkPart link) {
    // Only the link operation with an object adds anything, and only when qobject_cast finds a T.
    // Otherwise the inherited result passes through.
    if (operation != Ondrel_smLink || !object) return result;
    T* const target = qobject_cast<T*>(static_cast<QObject*>(object));
    return target ? result + link(target, stream) : result;
}

} // namespace

long SQ_InheritedWithWidgetParams(t_SMetaType* type, void* object, s_ObjectStream* stream, int operation, void* param,
                                  bool noLayout, bool noChildWidgets, bool noOtherChildren, bool reparent) {
    // Builds the record's own params from the caller's with the given four flags, then runs the
    // inherited manager with them.
    t_QWidgetParams own = SQ_WidgetParams(param, noLayout, noChildWidgets, noOtherChildren, reparent);
    const long result = s_ObjectStream::CallInheritedManager(type, object, stream, operation, &own);
    // The loader's report of the saved visibility reaches a record further down the chain too.
    if (t_QWidgetParams* const outer = SQ_FindWidgetParams(param)) outer->Visible = own.Visible;
    return result;
}

long SQ_FrameManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    // Typed as QWidget so that the frame part is also written for classes that are not QFrames.
    return SQ_DerivedRecord<QWidget>(SMetaType_QFrame(), object, stream, operation, param, &SaveFrame, &LoadFrame);
}

long SQ_LabelManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    const long result = SQ_DerivedRecord<QLabel>(SMetaType_QLabel(), object, stream, operation, param, &SaveLabel,
                                                 &LoadLabel);
    // The link part runs after the derived record and adds the buddy result to it.
    return WithLink<QLabel>(result, object, stream, operation, &LinkLabel);
}

long SQ_ProgressBarManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    return SQ_DerivedRecord<QProgressBar>(SMetaType_QProgressBar(), object, stream, operation, param,
                                          &SaveProgressBar, &LoadProgressBar);
}

long SQ_SpinBoxManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    return SQ_DerivedRecord<QSpinBox>(SMetaType_QSpinBox(), object, stream, operation, param, &SaveSpinBox,
                                      &LoadSpinBox);
}

long SQ_SplitterManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    return SQ_DerivedRecord<QSplitter>(SMetaType_QSplitter(), object, stream, operation, param, &SaveSplitter,
                                       &LoadSplitter);
}

long SQ_WidgetStackManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    // Saving writes nothing; loading only turns children into pages.
    return SQ_DerivedRecord<QStackedWidget>(SMetaType_QWidgetStack(), object, stream, operation, param,
                                            [](QStackedWidget*, s_ObjectStream*) { return 0L; }, &LoadWidgetStack);
}

// Boxes and group boxes keep the layout Qt made for them; their child widgets are written and replaced.
long SQ_HBoxManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    // noLayout, noOtherChildren and reparent are true, while noChildWidgets is false, so child
    // widgets are written.
    return SQ_InheritedWithWidgetParams(SMetaType_QHBox(), object, stream, operation, param, true, false, true, true);
}

long SQ_GroupBoxManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    // Uses the same flags as the boxes. The visibility the load reports is copied back to the
    // caller's params.
    t_QWidgetParams own = SQ_WidgetParams(param, true, false, true, true);
    const long result = SQ_DerivedRecord<QGroupBox>(SMetaType_QGroupBox(), object, stream, operation, &own,
                                                    &SaveGroupBox, &LoadGroupBox);
    if (t_QWidgetParams* const outer = SQ_FindWidgetParams(param)) outer->Visible = own.Visible;
    return result;
}

long SQ_ButtonGroupManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    const long result = SQ_DerivedRecord<SQ_ButtonGroup>(SMetaType_QButtonGroup(), object, stream, operation, param,
                                                         &SaveButtonGroup, &LoadButtonGroup);
    // Adds the number of buttons inserted during the link operation.
    return WithLink<SQ_ButtonGroup>(result, object, stream, operation, &LinkButtonGroup);
}
