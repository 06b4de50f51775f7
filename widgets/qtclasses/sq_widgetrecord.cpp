// The QWidget record: name, the 33 words, palette, font and style, caption, icon text, layout and
// children; loading places the widget in the widget of the enclosing record.
#include "sq_records_p.h"

#include "sq_recordio_p.h"
#include "sq_widgetfields_p.h"
#include "sq_widgetlook_p.h"

#include <Ondrel/s_objectstream.h>
#include <Ondrel/t_smetatype.h>
#include <VornType/sq_access.h>
#include <VornType/sq_childslist.h>
#include <VornType/sq_gridlayout.h>
#include <VornType/sq_metatype.h>
#include <VornType/sq_params.h>
#include <VornType/sq_reparent.h>
#include <VornType/sqtypes_layout.h>
#include <VornType/sqtypes_widget.h>

#include <QBoxLayout>
#include <QStackedLayout>
#include <QWidget>

namespace {

enum : int { layoutNone, layoutBox, layoutHBox, layoutVBox, layoutGrid };

// Without a record: layout and child widgets are written and replaced, other children are not.
t_QWidgetParams Effective(void* param) {
    const t_QWidgetParams* const record = SQ_FindWidgetParams(param);
    return record ? *record : SQ_WidgetParams(nullptr, false, false, true, true);
}

// The layout the record can describe: the widget's own, unless Qt manages it.
QLayout* SavedLayout(QWidget* widget, bool noLayout) {
    QLayout* const layout = widget->layout();
    if (noLayout || !layout || SQ_IsInternalChild(layout)) return nullptr;
    return layout;
}

int LayoutKind(QLayout* layout) {
    t_SMetaType* const type = GetTypeByQObject(layout);
    if (type == SMetaType_QBoxLayout()) return layoutBox;
    if (type == SMetaType_QHBoxLayout()) return layoutHBox;
    if (type == SMetaType_QVBoxLayout()) return layoutVBox;
    if (type == SMetaType_QGridLayout()) return layoutGrid;
    // Layouts of other classes have no kind a reader knows: written as none, the record stays readable.
    return layoutNone;
}

long WriteLayout(s_ObjectStream* stream, QLayout* layout) {
    const int kind = layout ? LayoutKind(layout) : layoutNone;
    long bytes = SQ_Record::WriteInt(stream, kind);
    if (kind == layoutBox) bytes += SQ_Record::WriteInt(stream, int(static_cast<QBoxLayout*>(layout)->direction()));
    if (kind == layoutGrid) {
        auto* const grid = static_cast<QGridLayout*>(layout);
        auto* const declared = qobject_cast<SQ_GridLayout*>(grid);
        bytes += SQ_Record::WriteInts(stream, {declared ? declared->numCols() : grid->columnCount(),
                                               declared ? declared->numRows() : grid->rowCount()});
    }
    if (kind != layoutNone) bytes += stream->WriteObject(GetTypeByQObject(layout), layout, nullptr);
    return bytes;
}

// The pages of a stack, in its order.
std::vector<QObject*> PageOrder(const QWidget* widget) {
    std::vector<QObject*> order;
    auto* const pages = qobject_cast<const QStackedLayout*>(widget->layout());
    for (int i = 0; pages && i < pages->count(); ++i)
        if (QWidget* const page = pages->widget(i)) order.push_back(page);
    return order;
}

// A stack's pages are written in page order, which Qt's child order does not follow (a stack raises
// its current page); a reader makes them pages again in that order.
long WriteChildren(s_ObjectStream* stream, QWidget* widget, const t_QWidgetParams& params) {
    t_QChildsList children(widget, !params.NoOtherChildren);
    children.Reorder(PageOrder(widget));
    children.SetSavedByObject(widget->layout(), false);
    children.SetSavedByType(SMetaType_QWidget(), true, !params.NoChildWidgets, 0, -1);
    return children.WriteChilds(stream, nullptr);
}

long Save(QWidget* widget, s_ObjectStream* stream, void* param) {
    const t_QWidgetParams params = Effective(param);
    long bytes = SQ_Record::WriteLatin1(stream, widget->objectName());
    bytes += t_WidgetFields::Capture(widget).Write(stream);
    bytes += t_WidgetLook::Capture(widget).Write(stream);
    bytes += SQ_Record::WriteText(stream, widget->windowTitle());
    bytes += SQ_Record::WriteText(stream, widget->windowIconText());
    bytes += WriteLayout(stream, SavedLayout(widget, params.NoLayout));
    return bytes + WriteChildren(stream, widget, params);
}

// Step 1: what the record is about to bring back goes first. Internal children always stay.
void DeleteReplaced(QWidget* widget, void* param) {
    const t_QWidgetParams* const record = SQ_FindWidgetParams(param);
    const bool widgets = !record || !record->NoChildWidgets;
    const bool layouts = !record || !record->NoLayout;
    const bool others = record && !record->NoOtherChildren;
    if (!widgets && !layouts && !others) return;
    t_QChildsList children(widget, others);
    children.SetSavedByType(SMetaType_QLayout(), true, layouts, 0, -1);
    children.SetSavedByType(SMetaType_QWidget(), true, widgets, 0, -1);
    children.DeleteSaved();
}

QLayout* MakeLayout(QWidget* widget, int kind, int extra[2]) {
    switch (kind) {
    case layoutBox: {
        const int direction = extra[0];
        if (direction < 0 || direction > int(QBoxLayout::BottomToTop)) return nullptr;
        auto* const box = new QBoxLayout(QBoxLayout::Direction(direction), widget);
        box->setContentsMargins(0, 0, 0, 0);
        return box;
    }
    case layoutHBox:
    case layoutVBox: {
        QBoxLayout* const box = kind == layoutHBox ? static_cast<QBoxLayout*>(new QHBoxLayout(widget))
                                                   : static_cast<QBoxLayout*>(new QVBoxLayout(widget));
        box->setContentsMargins(0, 0, 0, 0);
        return box;
    }
    case layoutGrid: return new SQ_GridLayout(widget, extra[1], extra[0], 0, -1);
    default: return nullptr;
    }
}

// Step 6. A widget that keeps a layout (its own or one Qt manages) gets no second one: the record of
// the saved layout is skipped.
long ReadLayout(s_ObjectStream* stream, QWidget* widget, bool noLayout) {
    int kind = 0;
    long bytes = SQ_Record::ReadInt(stream, kind);
    int extra[2] = {0, 0};
    if (kind == layoutBox) bytes += SQ_Record::ReadInt(stream, extra[0]);
    if (kind == layoutGrid) {
        bytes += SQ_Record::ReadInts(stream, extra, 2);
        // Rows and columns are declared sizes only; a negative one is damage.
        if (extra[0] < 0 || extra[1] < 0) SQ_Record::RefuseCount(stream, GetTypeByQObject(widget), widget);
    }
    if (kind < layoutBox || kind > layoutGrid) return bytes;
    QLayout* const layout = noLayout || widget->layout() ? nullptr : MakeLayout(widget, kind, extra);
    if (!layout) return bytes + stream->IgnoreObject();
    void* object = static_cast<QObject*>(layout);
    return bytes + stream->ReadObject(GetTypeByQObject(layout), &object, nullptr);
}

// Plain child widgets made in place already close the child list in file order: then nothing moves.
bool PlacedInFileOrder(const QWidget* widget, const t_QChildsList& children) {
    const QObjectList& list = widget->children();
    qsizetype at = list.size() - children.Count();
    if (at < 0) return false;
    for (int i = 0; i < children.Count(); ++i, ++at) {
        QObject* const child = children.Entry(i).object;
        if (!child || list[at] != child || !child->isWidgetType() || static_cast<QWidget*>(child)->isWindow())
            return false;
    }
    return true;
}

// Step 7: objects that are not widgets join the widget here; widgets have placed themselves. Each
// child read then moves to the end of the child list in file order, so the children keep their order.
long ReadChildren(s_ObjectStream* stream, QWidget* widget) {
    t_QChildsList children(widget, false);
    const long bytes = children.ReadChilds(stream, nullptr);
    if (PlacedInFileOrder(widget, children)) return bytes;
    for (int i = 0; i < children.Count(); ++i) {
        QObject* const child = children.Entry(i).object;
        if (!child) continue;
        if (!child->isWidgetType()) {
            child->setParent(nullptr);
            child->setParent(widget);
            continue;
        }
        auto* const childWidget = static_cast<QWidget*>(child);
        // A widget that did not place itself would belong to nobody.
        if (!childWidget->parent()) SQ_Reparent(childWidget, widget, 0, childWidget->pos(), false);
        if (childWidget->parentWidget() != widget) continue;
        if (!childWidget->isWindow()) {
            childWidget->raise();
            continue;
        }
        // Raising a window does not move it among the children; leaving and joining the parent does.
        const bool shown = !childWidget->isHidden();
        const Qt::WindowFlags flags = childWidget->windowFlags();
        childWidget->setParent(nullptr, flags);
        childWidget->setParent(widget, flags);
        if (shown) childWidget->show();
    }
    return bytes;
}

// The widget of the record that encloses the record at `depth`; `enclosed` tells whether there is such
// a record.
QWidget* EnclosingWidget(s_ObjectStream* stream, int depth, bool& enclosed) {
    depth = stream->FindStackObjectParent(depth);
    enclosed = depth >= 0;
    if (!enclosed) return nullptr;
    const s_ObjectStream::t_ObjectStackItem item = stream->StackItem(depth);
    if (!item.object || !item.type || !item.type->InheritsFrom(SMetaType_QWidget())) return nullptr;
    return static_cast<QWidget*>(static_cast<QObject*>(item.object));
}

void PlaceWindow(QWidget* widget, const t_WidgetFields& fields) {
    const int state = fields.WindowState();
    if (state & t_WidgetFields::WindowMaximized) {
        widget->setGeometry(fields.NormalGeometry());
        widget->showMaximized();
    } else if (fields.Visible()) {
        widget->show();
    } else if (!(state & t_WidgetFields::WindowMinimized)) {
        widget->hide();
    }
    if (state & t_WidgetFields::WindowMinimized) {
        widget->setGeometry(fields.NormalGeometry());
        widget->showMinimized();
    }
}

// Step 8.
void Place(s_ObjectStream* stream, QWidget* widget, t_WidgetFields& fields, void* param) {
    t_QWidgetParams* const record = SQ_FindWidgetParams(param);
    if (record) record->Visible = fields.Visible();
    bool enclosed = false;
    QWidget* const parent = EnclosingWidget(stream, stream->FindStackObject(widget), enclosed);
    if (!enclosed) return PlaceWindow(widget, fields);
    // Inside a record of an object that is not a widget, the widget stays where it is.
    if (!parent || (record && !record->Reparent)) return;
    SQ_Reparent(widget, parent, fields.Flags(), fields.Position(), fields.Visible());
}

// A widget of a class that can be made inside its parent is made in the widget of the enclosing
// record, as code makes it. Made without a parent, it would be a window first, and moving it into the
// parent would cost Qt a second round of window, palette, font and event work.
QWidget* Create(t_SMetaType* type, s_ObjectStream* stream, void* param) {
    QWidget* const parent = SQ_CreationParent(stream, param);
    return parent ? SQ_NewInParent(type, parent) : nullptr;
}

// Moves past `bytes` bytes when the file holds them.
bool SkipBytes(s_ObjectStream* stream, long bytes) {
    if (bytes < 0 || stream->Remaining() < bytes) return false;
    stream->SetPosition(stream->Position() + bytes);
    return true;
}

// Reads a word only when the file holds it, so that nothing is reported.
bool PeekInt(s_ObjectStream* stream, int& value) {
    if (stream->Remaining() < 4) return false;
    SQ_Record::ReadInt(stream, value);
    return true;
}

bool SkipText(s_ObjectStream* stream) {
    int length = 0;
    return PeekInt(stream, length) && SkipBytes(stream, length);
}

long Load(QWidget* widget, s_ObjectStream* stream, void* param) {
    DeleteReplaced(widget, param);
    QString name, caption, iconText;
    long bytes = SQ_Record::ReadLatin1(stream, name);
    t_WidgetFields fields;
    bytes += fields.Read(stream);
    t_WidgetLook look;
    bytes += look.Read(stream);
    bytes += SQ_Record::ReadText(stream, caption);
    bytes += SQ_Record::ReadText(stream, iconText);
    widget->setObjectName(name);
    look.ApplyStyle(widget);
    if (widget->windowTitle() != caption) widget->setWindowTitle(caption);
    if (widget->windowIconText() != iconText) widget->setWindowIconText(iconText);
    fields.ApplyGeometry(widget);
    look.ApplyPaletteAndFont(widget);
    fields.ApplyBehaviour(widget);
    const t_QWidgetParams* const record = SQ_FindWidgetParams(param);
    bytes += ReadLayout(stream, widget, record && record->NoLayout);
    bytes += ReadChildren(stream, widget);
    Place(stream, widget, fields, param);
    fields.ApplyFlags(widget);
    return bytes;
}

long Link(QWidget* widget, s_ObjectStream* stream, void* param) {
    const t_QWidgetParams params = Effective(param);
    if (params.NoChildWidgets && params.NoOtherChildren) return 0;
    long result = 0;
    for (QObject* const child : widget->children()) {
        if (SQ_IsInternalChild(child)) continue;
        if (child->isWidgetType() ? params.NoChildWidgets : params.NoOtherChildren && !child->inherits("QLayout"))
            continue;
        result += stream->LinkObject(GetTypeByQObject(child), child, nullptr);
    }
    return result;
}

} // namespace

QWidget* SQ_CreationParent(s_ObjectStream* stream, void* param) {
    const t_QWidgetParams* const record = SQ_FindWidgetParams(param);
    if (record && !record->Reparent) return nullptr;
    bool enclosed = false;
    return EnclosingWidget(stream, 0, enclosed);
}

// Follows Save field by field: name, the words, the look, caption, icon text, layout kind, child count.
bool SQ_SkipPlainWidgetPart(s_ObjectStream* stream) {
    constexpr long lookBytes =
        4L * (t_WidgetLook::GroupCount * t_WidgetLook::RoleCount + t_WidgetLook::FontWordCount);
    int own = 0;
    if (!SkipText(stream) || !SkipBytes(stream, 4L * t_WidgetFields::WordCount) || !PeekInt(stream, own))
        return false;
    if (own && (!SkipBytes(stream, lookBytes) || !SkipText(stream))) return false;
    int layout = 0, children = 0;
    return SkipBytes(stream, 4) && SkipText(stream) && SkipText(stream) && PeekInt(stream, layout) &&
           layout == layoutNone && PeekInt(stream, children) && children == 0;
}

long SQ_QWidgetManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    if (!object) return 0;
    if (operation == Ondrel_smCreate)
        return reinterpret_cast<long>(Create(static_cast<t_SMetaType*>(object), stream, param));
    if (operation != Ondrel_smSave && operation != Ondrel_smLoad && operation != Ondrel_smLink)
        return s_ObjectStream::CallInheritedManager(SMetaType_QWidget(), object, stream, operation, param);
    QObject* const target = static_cast<QObject*>(object);
    if (!target->isWidgetType()) return 0;
    auto* const widget = static_cast<QWidget*>(target);
    switch (operation) {
    case Ondrel_smSave: return Save(widget, stream, param);
    case Ondrel_smLoad: return Load(widget, stream, param);
    default: return Link(widget, stream, param);
    }
}
