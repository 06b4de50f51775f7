/*
 * Keeps windowless controls in a tree of doubly linked siblings, with each parent holding first
 * and last child pointers. Points and rectangles are mapped between a control, its parent and the
 * top level by summing left-top corners up the chain. Create builds the event list and runs
 * DoCreation while events are locked. Destroy runs DoDestroy, leaves the parent, frees the
 * children and then the event list. Setters call their Do handler only on an actual change.
 */
#include <VornType/s_vwcontrol.h>

#include <Ondrel/metatype_macros.h>
#include <Ondrel/s_eventlist.h>

ONDREL_DEFINE_METATYPE(VornTypes, s_VWControl, s_Qt)

void* s_VWControl::Create(void* data) {
    s_Qt::Create(data);
    i_events = new s_EventList;
    i_events->Create(nullptr);
    // Whatever DoCreation fires is dropped: nobody can be listening yet.
    i_events->Lock();
    DoCreation(data);
    i_events->UnLock();
    // Cleared only after DoCreation, so Creating() is true throughout it.
    i_lifeFlags &= ~LifeCreating;
    return this;
}

void s_VWControl::Destroy() {
    // DoDestroy comes first, so handlers of event 2 still see the parent and children in place.
    DoDestroy();
    SetParent(nullptr);
    // Children are freed only after this control has left its parent.
    FreeChilds();
    if (i_events) i_events->Free();
    i_events = nullptr;
    s_Qt::Destroy();
}

void s_VWControl::DoDestroy() {
    if (Destroying()) return;
    i_lifeFlags |= LifeDestroying;
    if (!i_events) return;
    // Event 2 is the destroy notice. Locking afterwards drops anything fired later during
    // teardown, and a second call returns early on the destroying flag.
    i_events->Activate(this, 2, nullptr);
    i_events->Lock();
}

void s_VWControl::FreeChilds() {
    s_VWControl* next = nullptr;
    for (s_VWControl* child = i_firstChild; child; child = next) {
        // Read before Free, which destroys the child along with its links.
        next = child->i_next;
        // Unlinked first, so the child's own SetParent(null) finds nothing to do.
        child->i_parent = child->i_prev = child->i_next = nullptr;
        child->Free();
    }
    i_firstChild = i_lastChild = nullptr;
}

bool s_VWControl::CanBeChild(s_VWControl*) {
    return true;
}

void s_VWControl::DoCreation(void*) {}
void s_VWControl::DoColorChanged() {}
void s_VWControl::DoVisibleChanged() {}
void s_VWControl::DoEnabledChanged() {}
void s_VWControl::DoFocusedChanged() {}
void s_VWControl::DoRectChanged(const t_Rect&) {}
void s_VWControl::KeyDown(t_KeyMsg&) {}
void s_VWControl::KeyUp(t_KeyMsg&) {}
void s_VWControl::MouseMove(t_MouseMsg&) {}
void s_VWControl::MouseButtonDown(t_MouseMsg&) {}
void s_VWControl::MouseButtonUp(t_MouseMsg&) {}
void s_VWControl::MouseClick(t_MouseMsg&) {}
void s_VWControl::MouseDblClick(t_MouseMsg&) {}

void s_VWControl::Unlink() {
    if (!i_parent) return;
    (i_prev ? i_prev->i_next : i_parent->i_firstChild) = i_next;
    (i_next ? i_next->i_prev : i_parent->i_lastChild) = i_prev;
    i_prev = i_next = i_parent = nullptr;
}

void s_VWControl::SetParent(s_VWControl* parent) {
    if (parent == this || parent == i_parent) return;
    // A descendant is refused because it would make the tree a cycle.
    if (parent && (IsChild(parent) || !parent->CanBeChild(this))) return;
    Unlink();
    if (!parent) return;
    // Appends as last child: the old last child becomes the previous sibling. With no children,
    // this control is also the first child.
    i_prev = parent->i_lastChild;
    (i_prev ? i_prev->i_next : parent->i_firstChild) = this;
    parent->i_lastChild = this;
    i_parent = parent;
}

void s_VWControl::SetRect(const t_Rect& rect) {
    // A zero-width rectangle passes, since Right equal to Left is not inverted.
    if (rect == i_rect || rect.Right() < rect.Left() || rect.Bottom() < rect.Top()) return;
    const t_Rect old = i_rect;
    i_rect = rect;
    DoRectChanged(old);
}

void s_VWControl::SetColor(const t_Color& color) {
    if (color == i_color) return;
    i_color = color;
    DoColorChanged();
}

void s_VWControl::SetStateBit(unsigned bit, bool on, void (s_VWControl::*handler)()) {
    // The bit already has this value, so no handler runs.
    if (bool(i_state & bit) == on) return;
    i_state = on ? i_state | bit : i_state & ~bit;
    (this->*handler)();
}

void s_VWControl::SetVisible(bool visible) {
    SetStateBit(StateVisible, visible, &s_VWControl::DoVisibleChanged);
}

void s_VWControl::SetEnabled(bool enabled) {
    SetStateBit(StateEnabled, enabled, &s_VWControl::DoEnabledChanged);
}

void s_VWControl::SetFocused(bool focused) {
    SetStateBit(StateFocused, focused, &s_VWControl::DoFocusedChanged);
}

bool s_VWControl::IsVisible() const {
    // Walks up the parents, so any hidden ancestor hides every descendant.
    for (const s_VWControl* c = this; c; c = c->i_parent)
        if (!c->Visible()) return false;
    return true;
}

bool s_VWControl::IsEnabled() const {
    for (const s_VWControl* c = this; c; c = c->i_parent)
        if (!c->Enabled()) return false;
    return true;
}

bool s_VWControl::IsParent(const s_VWControl* control) const {
    // Null counts as the ancestor of every control.
    if (!control) return true;
    for (const s_VWControl* c = i_parent; c; c = c->i_parent)
        if (c == control) return true;
    return false;
}

bool s_VWControl::IsChild(const s_VWControl* control) const {
    // The descendant test is the ancestor test seen from the other control.
    return control && control->IsParent(this);
}

int s_VWControl::Index() const {
    if (!i_parent) return -1;
    int index = 0;
    // Counts preceding siblings, so the cost grows with the position.
    for (const s_VWControl* c = i_prev; c; c = c->i_prev)
        ++index;
    return index;
}

int s_VWControl::ChildCount() const {
    int count = 0;
    for (const s_VWControl* c = i_firstChild; c; c = c->i_next)
        ++count;
    return count;
}

s_VWControl* s_VWControl::Child(int index) const {
    if (index < 0) return nullptr;
    s_VWControl* c = i_firstChild;
    for (; c && index > 0; --index)
        c = c->i_next;
    return c;
}

t_Point s_VWControl::ScreenOffset() const {
    t_Point offset(0, 0);
    for (const s_VWControl* c = this; c; c = c->i_parent)
        offset += c->i_rect.LeftTop();
    return offset;
}

t_Point s_VWControl::PointToParent(const t_Point& p) const {
    return t_Point(p.x() + i_rect.Left(), p.y() + i_rect.Top());
}

t_Point s_VWControl::PointFromParent(const t_Point& p) const {
    return t_Point(p.x() - i_rect.Left(), p.y() - i_rect.Top());
}

t_Point s_VWControl::PointToScreen(const t_Point& p) const {
    const t_Point offset = ScreenOffset();
    return t_Point(p.x() + offset.x(), p.y() + offset.y());
}

t_Point s_VWControl::PointFromScreen(const t_Point& p) const {
    const t_Point offset = ScreenOffset();
    return t_Point(p.x() - offset.x(), p.y() - offset.y());
}

namespace {

// Takes a copy, so the caller's rectangle is unchanged.
t_Rect Moved(t_Rect r, int dx, int dy) {
    r.MoveBy(dx, dy);
    return r;
}

} // namespace

t_Rect s_VWControl::RectToParent(const t_Rect& r) const {
    return Moved(r, i_rect.Left(), i_rect.Top());
}

t_Rect s_VWControl::RectFromParent(const t_Rect& r) const {
    return Moved(r, -i_rect.Left(), -i_rect.Top());
}

t_Rect s_VWControl::RectToScreen(const t_Rect& r) const {
    const t_Point offset = ScreenOffset();
    return Moved(r, offset.x(), offset.y());
}

t_Rect s_VWControl::RectFromScreen(const t_Rect& r) const {
    const t_Point offset = ScreenOffset();
    // Subtracts the same summed offset that RectToScreen adds, so the two undo each other.
    return Moved(r, -offset.x(), -offset.y());
}
