// The window's own parent/child tree and the process-wide list of windows.
#include <VornType/vornwindow.h>

#include "vornwindow_p.h"

#include <algorithm>

// Any index outside 0 to ChildCount() - 1, negative included, gives null.
VornWindow* VornWindow::Child(int index) const {
    return index >= 0 && index < ChildCount() ? i_children[index] : nullptr;
}

// Indexes follow the order children were added, not z-order; -1 for null or a window that is not a
// child.
int VornWindow::FindWindow(VornWindow* window) const {
    if (!window) return -1;
    const auto found = std::find(i_children.begin(), i_children.end(), window);
    return found == i_children.end() ? -1 : int(found - i_children.begin());
}

// Follows library parents, not Qt's widget parents.
VornWindow* VornWindow::TopWindow() {
    VornWindow* top = this;
    while (top->i_parent)
        top = top->i_parent;
    return top;
}

// Strict ancestors only: a window is not its own parent.
bool VornWindow::IsParent(const VornWindow* window) const {
    for (const VornWindow* w = i_parent; w; w = w->i_parent)
        if (w == window) return true;
    return false;
}

bool VornWindow::IsChild(const VornWindow* window) const {
    return window && window->IsParent(this);
}

// An existing child returns its index unchanged and an ancestor is refused with -1, as that would
// close a cycle; SetParent may still refuse, and FindWindow then gives -1.
int VornWindow::AddChild(VornWindow* window) {
    if (!window || window == this) return -1;
    if (const int index = FindWindow(window); index >= 0) return index;
    if (IsParent(window)) return -1;
    window->SetParent(this);
    return FindWindow(window);
}

// The child becomes top-level; it is not freed.
VornWindow* VornWindow::RemoveChild(int index) {
    VornWindow* const child = Child(index);
    if (child) child->SetParent(nullptr);
    return child;
}

void VornWindow::FreeChilds() {
    // Children leave the list one by one, so a child whose destruction frees a sibling (which then
    // unlinks itself) never leaves a stale entry behind.
    while (!i_children.empty()) {
        VornWindow* const child = i_children.front();
        i_children.erase(i_children.begin());
        child->ZUnlink();
        child->i_parent = nullptr;
        // Listeners are not told while this window is being destroyed.
        if (!i_destroying) DoRemoveWindow(child);
        child->Free();
    }
    i_zFirst = i_zLast = nullptr;
}

// True when the mouse window is this window or a descendant; the global is cleared and its flag
// dropped so the caller can recompute it after the move.
bool VornWindow::MouseWindowInside() const {
    VornWindow* const mouse = vornWindowGlobals.mouseWindow;
    if (!mouse || (mouse != this && !IsChild(mouse))) return false;
    vornWindowGlobals.mouseWindow = nullptr;
    // The old mouse window must not keep its flag while nobody is the mouse window.
    mouse->SetMouseIn(false);
    return true;
}

// Focus is dropped before detaching and restored after attaching, so both parent chains see the
// change; a window being destroyed can only be detached and stops there. Actual visibility and
// enabling are compared across the move.
void VornWindow::SetParent(VornWindow* parent) {
    if (parent == i_parent || parent == this) return;
    if (parent && (i_destroying || IsChild(parent))) return;
    const bool recomputeMouse = MouseWindowInside();
    const bool wasFocused = i_focused;
    SetFocused(false);
    DetachFromParent();
    if (i_destroying) return;
    const bool wasVisible = IsVisible();
    const bool wasEnabled = IsEnabled();
    AttachToParent(parent);
    DoParentChanged();
    if (IsVisible() != wasVisible) SendActualVisible(true);
    if (IsEnabled() != wasEnabled) SendActualEnabled(true);
    if (i_useParentFont) SetFont(ParentFont());
    SetFocused(wasFocused);
    if (recomputeMouse) i_UpdateGlobalMouseWindow();
}

void VornWindow::DetachFromParent() {
    // Must come before i_parent is cleared: ZHead and ZTail use the parent to find the list.
    RemoveSelfFromZBuffer();
    VornWindow* const old = i_parent;
    if (!old) return;
    i_parent = nullptr;
    old->i_children.erase(std::find(old->i_children.begin(), old->i_children.end(), this));
    if (!old->i_destroying) old->DoRemoveWindow(this);
}

void VornWindow::AttachToParent(VornWindow* parent) {
    // Set before ApplyWindowFlags, whose flags and Qt parent depend on it; the z link then goes to
    // the new parent's list.
    i_parent = parent;
    ApplyWindowFlags(i_visible);
    if (parent) {
        parent->i_children.push_back(this);
        parent->DoAddWindow(this);
    }
    if (i_visible) MoveSelfToZBufferBegin(false);
}

int VornWindow::GlobalCount() {
    return vornWindowGlobals.count;
}

// Walks the list, so cost grows with the index; past the end gives null.
VornWindow* VornWindow::Global(int index) {
    if (index < 0) return nullptr;
    VornWindow* w = vornWindowGlobals.first;
    for (; w && index > 0; --index)
        w = w->i_next;
    return w;
}

int VornWindow::GlobalFind(const VornWindow* window) {
    // The liveness check guarantees the walk reaches the window rather than running off the list.
    if (!VornWindow_IsLive(window)) return -1;
    int index = 0;
    for (const VornWindow* w = vornWindowGlobals.first; w != window; w = w->i_next)
        ++index;
    return index;
}

VornWindow* VornWindow::GlobalNext(const VornWindow* window) {
    // A null window starts the walk at the first; a pointer that is not live gives null.
    if (!window) return vornWindowGlobals.first;
    return VornWindow_IsLive(window) ? window->i_next : nullptr;
}

VornWindow* VornWindow::GlobalPrev(const VornWindow* window) {
    if (!window) return vornWindowGlobals.last;
    return VornWindow_IsLive(window) ? window->i_prev : nullptr;
}

VornWindow* VornWindow::MouseWindow() {
    return vornWindowGlobals.mouseWindow;
}
