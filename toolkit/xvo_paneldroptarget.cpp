/*
 * Builds the drop target's window and ties it to a DND object and a default site object, both held
 * by reference. CreateWidget creates the window through the VornWindow meta type, gives the target
 * a 16 x 12 rectangle and attaches a new DND object, which AttachDnd links to the window and to
 * this item; DestroyWidget undoes this before the base teardown. ReferenceDestroyed clears
 * whichever pointer names an object that is ending. Attributes store the notify procedure, flag,
 * sizes and glyph and replace the DND and default site objects.
 */
#include <Ravlin/xvo_paneldroptarget.h>

#include "ravlin_diag_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/xvo_dnd.h>
#include <VornType/vornwindow.h>

#include <algorithm>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_PanelDropTarget, xvo_Visual)

namespace {

constexpr int initialWidth = 16;
constexpr int initialHeight = 12;

std::intptr_t Word(const void* pointer) {
    return reinterpret_cast<std::intptr_t>(pointer);
}

} // namespace

xvo_PanelDropTarget::xvo_PanelDropTarget() = default;

xvo_PanelDropTarget::~xvo_PanelDropTarget() = default;

void xvo_PanelDropTarget::CreateWidget(RavlinObject* owner) {
    xvo_Visual::CreateWidget(owner);
    // New may return null; then no widget is attached, but the rectangle and the DND object are
    // still set up.
    auto* window = static_cast<VornWindow*>(VornWindow::SMetaType_VornWindow()->New(owner ? owner->Window() : nullptr));
    i_window = window;
    if (window) {
        // A window made with no parent window gets no border.
        if (!owner || !owner->Window())
            window->SetBorderStyle(0);
        AttachWidget(window, window->SMetaType(), PANEL_DROP_TARGET);
    }
    SetRect(0, 0, initialWidth, initialHeight);
    // The target cannot own its DND object: it lives by the target's reference.
    AttachDnd(static_cast<xvo_DND*>(FromHandle(xvo_DND::SMetaType_xvo_DND()->New(this))));
    SetBackgroundIndex(0);
}

void xvo_PanelDropTarget::DestroyWidget() {
    // The DND object and the default site are let go before the window, so the DND object no
    // longer holds the window when it is freed.
    DetachDnd();
    SetOther(nullptr);
    VornWindow* window = i_window;
    // i_window is cleared before Free so nothing reaches the window through it; a window already
    // being destroyed is not freed again.
    i_window = nullptr;
    AttachWidget(nullptr, nullptr, 0);
    if (window && !window->Destroying())
        window->Free();
    xvo_Visual::DestroyWidget();
}

void xvo_PanelDropTarget::ReferenceDestroyed(RavlinObject* source) {
    xvo_Visual::ReferenceDestroyed(source);
    if (source == i_dnd)
        i_dnd = nullptr;
    if (source == i_other)
        i_other = nullptr;
}

bool xvo_PanelDropTarget::CanAdopt(RavlinObject*) {
    return false;
}

void xvo_PanelDropTarget::DetachDnd() {
    // i_dnd is cleared before the release, so a ReferenceDestroyed caused by that release finds
    // nothing left to clear.
    xvo_DND* old = i_dnd;
    i_dnd = nullptr;
    if (!old)
        return;
    old->SetWindow(nullptr);
    old->SetItem(nullptr);
    old->ReleaseReference(this);
}

void xvo_PanelDropTarget::AttachDnd(xvo_DND* dnd) {
    // Attaching the current object again does nothing; any other call first detaches the old one,
    // and null only detaches.
    if (dnd == i_dnd)
        return;
    DetachDnd();
    i_dnd = dnd;
    if (!dnd)
        return;
    dnd->SetWindow(i_window);
    dnd->SetItem(this);
    dnd->AddReference(this);
}

void xvo_PanelDropTarget::SetOther(RavlinObject* other) {
    if (other == i_other)
        return;
    RavlinObject* old = i_other;
    i_other = other;
    // The pointer is switched and the new reference taken before the old one is released.
    if (other)
        other->AddReference(this);
    if (old)
        old->ReleaseReference(this);
}

bool xvo_PanelDropTarget::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_Visual::SetAttr(attribute, cursor))
        return true;
    switch (attribute) {
    case PANEL_NOTIFY_PROC: i_notify = cursor.NextPointer(); return true;
    case PANEL_DROP_FLAG: i_flag = cursor.NextBool(); return true;
    case PANEL_DROP_DND: {
        void* handle = cursor.NextHandle();
        // Anything but a DND object (or null) is not attached.
        auto* dnd = dynamic_cast<xvo_DND*>(FromHandle(handle));
        // A handle that is not a DND object is still consumed and reported as handled.
        if (dnd || !handle)
            AttachDnd(dnd);
        return true;
    }
    case PANEL_DROP_GLYPH: SetImage(cursor.NextHandle()); return true;
    case PANEL_DROP_SITE_DEFAULT: SetOther(FromHandle(cursor.NextHandle())); return true;
    // Negative sizes are clamped to 0.
    case PANEL_DROP_WIDTH: i_width = std::max(cursor.NextInt(), 0); return true;
    case PANEL_DROP_HEIGHT: i_height = std::max(cursor.NextInt(), 0); return true;
    case PANEL_DROP_DEFAULT:
        // The value is read so the cursor stays in step with the attribute list, then dropped.
        cursor.NextWord();
        RavlinInfo("PanelDropItem property : 'PANEL_DROP_DEFAULT' ignored.\n");
        return true;
    default: return false;
    }
}

bool xvo_PanelDropTarget::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_Visual::GetAttr(value, attribute, cursor))
        return true;
    switch (attribute) {
    case PANEL_NOTIFY_PROC: value = Word(i_notify); return true;
    case PANEL_DROP_FLAG: value = i_flag; return true;
    case PANEL_DROP_DND: value = Word(i_dnd); return true;
    case PANEL_DROP_GLYPH: value = Word(Image()); return true;
    case PANEL_DROP_SITE_DEFAULT: value = Word(i_other); return true;
    case PANEL_DROP_WIDTH: value = i_width; return true;
    case PANEL_DROP_HEIGHT: value = i_height; return true;
    case PANEL_DROP_ATTR_830710CE:
    // Both attributes always read as 0.
    case PANEL_DROP_DEFAULT: value = 0; return true;
    default: return false;
    }
}
