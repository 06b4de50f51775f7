/*
 * Connects one VornWindow to drag and drop through a single record format. The object hooks the
 * window's event list: a start-drag event makes BeginDrag ask the drag procedure to fill a
 * GDD_DROP_INFO, encode it under gdd_DropDataType and run a QDrag. Drag-over events accept only
 * data in that format, a drop decodes the record and hands it to the drop procedure, and paint
 * events draw the target box. SetWindow moves the event hook and the drag and drop-site flags
 * together, so windows are changed only through it.
 */
#include <Ravlin/xvo_dnd.h>

#include "ravlin_diag_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ondrel/s_eventlist.h>
#include <Ravlin/xv_api.h>
#include <VornType/vornwindow.h>
#include <VornType/vornwindow_msg.h>

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_DND, RavlinObject)

namespace {

// Kind values of t_DragMsg that this code tells apart; any other kind only updates Accepted.
constexpr int dragLeave = 2;
constexpr int dragDrop = 3;

std::intptr_t Word(const void* pointer) {
    return reinterpret_cast<std::intptr_t>(pointer);
}

QString DropDataType() {
    return QString::fromLatin1(gdd_DropDataType);
}

} // namespace

xvo_DND::xvo_DND() = default;

xvo_DND::~xvo_DND() = default;

void xvo_DND::CreateWidget(RavlinObject* owner) {
    RavlinObject::CreateWidget(owner);
    AttachWidget(nullptr, nullptr, DRAGDROP);
}

// Clears both procedures, unhooks the window and drops the two cursor references; i_item is only
// cleared, since it was never referenced.
void xvo_DND::DestroyWidget() {
    i_drag = nullptr;
    i_drop = nullptr;
    SetWindow(nullptr);
    SetReference(i_dragCursor, nullptr);
    SetReference(i_acceptCursor, nullptr);
    i_item = nullptr;
    AttachWidget(nullptr, nullptr, 0);
    RavlinObject::DestroyWidget();
}

// Clearing the matching cursor slot keeps GetAttr from handing out a handle to an object that has
// died.
void xvo_DND::ReferenceDestroyed(RavlinObject* source) {
    RavlinObject::ReferenceDestroyed(source);
    for (RavlinObject** slot : {&i_dragCursor, &i_acceptCursor})
        if (*slot == source)
            *slot = nullptr;
}

bool xvo_DND::CanAdopt(RavlinObject*) {
    return false;
}

void xvo_DND::SetReference(RavlinObject*& slot, RavlinObject* object) {
    ReplaceReference(slot, object);
}

VornWindow* xvo_DND::ServedWindow() const {
    return i_window;
}

void xvo_DND::SetItem(RavlinObject* item) {
    i_item = item;
}

RavlinObject* xvo_DND::Item() const {
    return FromHandle(i_item);
}

// Whether the window is a drop site follows whether a drop procedure is set, so setting null turns
// drops off on the window.
void xvo_DND::SetDropProc(gdd_drop_proc procedure) {
    i_drop = procedure;
    if (i_window)
        i_window->SetDropSite(procedure != nullptr);
}

void xvo_DND::SetWindow(VornWindow* window) {
    // Returning on the same window also keeps the event hook from being added twice.
    if (window == i_window)
        return;
    // The old window loses the hook and its drag and drop-site flags before the new one is taken.
    if (VornWindow* old = i_window) {
        if (old->Events())
            old->Events()->RemoveClassEvent(this, static_cast<t_ClassEvent>(&xvo_DND::OnWindowEvent));
        if (i_canDrag)
            old->SetCanDrag(false);
        old->SetDropSite(false);
    }
    i_window = window;
    if (!window)
        return;
    if (window->Events())
        window->Events()->AddClassEvent(this, static_cast<t_ClassEvent>(&xvo_DND::OnWindowEvent), -1);
    window->SetCanDrag(i_canDrag);
    window->SetDropSite(i_drop != nullptr);
}

void xvo_DND::OnWindowEvent(void* sender, int code, void* data) {
    // Events without a sender or data are dropped, since every case below dereferences data.
    if (!sender || !data)
        return;
    switch (code) {
    case VWE_Paint: DrawTarget(static_cast<QPainter*>(data)); break;
    case VWE_StartDrag: {
        const auto* message = static_cast<t_MouseMsg*>(data);
        BeginDrag(message->X, message->Y);
        break;
    }
    case VWE_DragOver: DragOver(static_cast<t_DragMsg*>(data)); break;
    default: break;
    }
}

void xvo_DND::DragOver(t_DragMsg* message) {
    // A leave, or a message without its Qt event, needs no answer.
    if (!message->Event || message->Kind == dragLeave)
        return;
    const QMimeData* offered = message->Event->mimeData();
    // Accepted answers drag-over as well as drop: only data carrying the record format is
    // accepted, so other drags are refused.
    message->Accepted = offered && offered->hasFormat(DropDataType());
    // Only an accepted drop goes on to decode the record.
    if (message->Kind != dragDrop || !message->Accepted)
        return;
    const QByteArray bytes = offered->data(DropDataType());
    GDD_DROP_INFO info{};
    // Anything but a whole record is not ours to read.
    if (gdd_DecodeDropRecord(bytes.constData(), std::size_t(bytes.size()), info))
        DeliverDrop(&info);
}

// The position is not used. The drag procedure is called with DND_PHASE_FILL, the filled record is
// encoded into gdd_DropRecordSize bytes, exec runs the drag until it ends, and the same record is
// then passed back with DND_PHASE_DONE. Returns 1 once a drag has run, whether or not the done
// phase could be called.
int xvo_DND::BeginDrag(int, int) {
    if (!i_drag || !i_window)
        return 0;
    GDD_DROP_INFO info{};
    i_drag(Item(), nullptr, &info, int(DND_PHASE_FILL));
    // The procedure may have taken the window away.
    if (!i_window)
        return 0;
    // The record is copied into the QByteArray, so the mime data does not depend on this stack
    // buffer.
    unsigned char bytes[gdd_DropRecordSize];
    gdd_EncodeDropRecord(info, bytes);
    auto* data = new QMimeData;
    data->setData(DropDataType(), QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(sizeof bytes)));
    // The drag is parented to the window, which the check after the fill phase ensures is still
    // there.
    auto* drag = new QDrag(i_window.data());
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
    // Qt may still refer to the drag while it unwinds; each drag is deleted once that is over.
    drag->deleteLater();
    // A drop procedure run during the drag may have freed this object.
    if (FromHandle(this) != this)
        return 1;
    // The drag procedure is read again, since it may have been replaced or cleared while the drag
    // ran.
    if (i_drag)
        i_drag(Item(), nullptr, &info, int(DND_PHASE_DONE));
    return 1;
}

void xvo_DND::DeliverDrop(GDD_DROP_INFO* info) {
    if (i_drop)
        i_drop(Item(), nullptr, info);
}

// Example: a 100 by 50 client area gives right 99 and bottom 49; the closed polyline outlines the
// area and the two lines cross it corner to corner. save and restore keep the black pen out of
// later painting.
void xvo_DND::DrawTarget(QPainter* painter) {
    if (!i_window)
        return;
    const int right = i_window->ClientWidth() - 1;
    const int bottom = i_window->ClientHeight() - 1;
    painter->save();
    painter->setPen(Qt::black);
    const QPoint corners[] = {{0, 0}, {right, 0}, {right, bottom}, {0, bottom}, {0, 0}};
    painter->drawPolyline(corners, 5);
    painter->drawLine(0, 0, right, bottom);
    painter->drawLine(0, bottom, right, 0);
    painter->restore();
}

bool xvo_DND::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    if (RavlinObject::SetAttr(attribute, cursor))
        return true;
    switch (attribute) {
    // The handle goes through FromHandle before being referenced; the previous reference in the
    // slot is replaced.
    case DND_ACCEPT_CURSOR: SetReference(i_acceptCursor, FromHandle(cursor.NextHandle())); return true;
    case DND_CURSOR: SetReference(i_dragCursor, FromHandle(cursor.NextHandle())); return true;
    case DND_ACCEPT_X_CURSOR:
    case DND_X_CURSOR:
        // The value is consumed to keep the list aligned.
        cursor.NextWord();
        RavlinInfo("DND property : 'DND_ACCEPT_X_CURSOR' ignored.\n");
        return true;
    case DND_PAIR: {
        // The value points at two ints that are copied, so the caller's array need not stay alive;
        // a null pointer leaves the pair unchanged.
        const auto* pair = static_cast<const int*>(cursor.NextPointer());
        if (pair) {
            i_pair[0] = pair[0];
            i_pair[1] = pair[1];
        }
        return true;
    }
    case DND_NUMBER: i_number = cursor.NextInt(); return true;
    default: return false;
    }
}

bool xvo_DND::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (RavlinObject::GetAttr(value, attribute, cursor))
        return true;
    switch (attribute) {
    case DND_ACCEPT_CURSOR: value = Word(i_acceptCursor); return true;
    case DND_CURSOR: value = Word(i_dragCursor); return true;
    case DND_ACCEPT_X_CURSOR:
    case DND_X_CURSOR: value = 0; return true;
    // Hands out the address of the internal pair, valid while this object lives.
    case DND_PAIR: value = Word(i_pair); return true;
    case DND_NUMBER: value = i_number; return true;
    case PANEL_ATTR_83071068: value = Word(NextSibling()); return true;
    default: return false;
    }
}

// Nothing happens when the item is null or its PANEL_DROP_DND value does not resolve to an
// xvo_DND.
void gdd_register_drop_target(void* item, gdd_drop_proc drop, gdd_drag_proc drag) {
    if (!item)
        return;
    auto* dnd = dynamic_cast<xvo_DND*>(RavlinObject::FromHandle(ravlin::xv_get(item, PANEL_DROP_DND)));
    if (!dnd)
        return;
    dnd->SetItem(RavlinObject::FromHandle(item));
    dnd->SetDropProc(drop);
    dnd->SetDragProc(drag);
}

// These entry points accept their arguments and do nothing; the int and pointer ones report 0 and
// null.
void dnd_done(void*) {}

int dnd_send_drop(void*) {
    return 0;
}

void* dnd_decode_drop(void*, inputevent*) {
    return nullptr;
}

void gdd_drop_target_notify_proc(void*, inputevent*) {}
