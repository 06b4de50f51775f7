/*
 * Keeps items in intrusive doubly linked sibling lists with parent, first- and last-child links,
 * and walks subtrees iteratively through NextInSubtree. Structural edits share one path: Place
 * checks the move, Unlink tells the owner and cuts the item out, LinkChild splices it in and Adopt
 * hands the subtree its new owner. Removed items are freed by FreeChain once detached, and each
 * change ends with a full Update.
 */
#include <VornType/s_treeviewitem.h>

#include <Ondrel/metatype_macros.h>
#include <VornType/treeview.h>

#include <utility>
#include <vector>

ONDREL_DEFINE_METATYPE(VornTypes, s_TreeViewItem, s_Object)

s_TreeViewItem::s_TreeViewItem() = default;

s_TreeViewItem::~s_TreeViewItem() = default;

// After the base Create an item is editable and has an empty rectangle (width and height -1).
void* s_TreeViewItem::Create(void* param) {
    void* const result = s_Object::Create(param);
    i_flags = TVI_Editable;
    i_imageIndex = -1;
    i_textColor = QColor();
    i_backColor = QColor();
    i_rect = QRect(0, 0, -1, -1);
    return result;
}

// SetParent(nullptr) detaches an item with a parent and clears its subtree's owner; a parentless
// item still has its owner here, so ForgetInOwner reaches it. Children are unhooked before
// FreeChain so this item points at nothing freed.
void s_TreeViewItem::Destroy() {
    SetParent(nullptr);
    ForgetInOwner();
    s_TreeViewItem* const first = i_firstChild;
    i_firstChild = i_lastChild = nullptr;
    FreeChain(first);
    s_Object::Destroy();
}

// Links.

int s_TreeViewItem::Count() const {
    int count = 0;
    for (const s_TreeViewItem* child = i_firstChild; child; child = child->i_next) ++count;
    return count;
}

s_TreeViewItem* s_TreeViewItem::Child(int index) const {
    if (index < 0) return nullptr;
    s_TreeViewItem* child = i_firstChild;
    while (child && index-- > 0) child = child->i_next;
    return child;
}

int s_TreeViewItem::Find(const s_TreeViewItem* child) const {
    // The parent check guarantees the walk meets `child` before the list ends.
    if (!child || child->i_parent != this) return -1;
    int index = 0;
    for (const s_TreeViewItem* c = i_firstChild; c != child; c = c->i_next) ++index;
    return index;
}

int s_TreeViewItem::FindRecursive(const s_TreeViewItem* item) const {
    // IsChild guarantees the pre-order walk reaches `item`; the first child has index 0.
    if (!IsChild(item)) return -1;
    int index = 0;
    for (const s_TreeViewItem* c = i_firstChild; c != item; c = c->NextInSubtree(this)) ++index;
    return index;
}

bool s_TreeViewItem::IsParent(const s_TreeViewItem* item) const {
    return item && item != this && item->ChildOrThis(this);
}

bool s_TreeViewItem::IsChild(const s_TreeViewItem* item) const {
    return item && item != this && ChildOrThis(item);
}

bool s_TreeViewItem::ChildOrThis(const s_TreeViewItem* item) const {
    // A leaf answers at once, so that growing a deep chain at its end does not walk it each time.
    if (!i_firstChild) return item == this;
    for (const s_TreeViewItem* p = item; p; p = p->i_parent)
        if (p == this) return true;
    return false;
}

s_TreeViewItem* s_TreeViewItem::NextInSubtree(const s_TreeViewItem* subtreeRoot) const {
    if (i_firstChild) return i_firstChild;
    const s_TreeViewItem* item = this;
    while (item != subtreeRoot && !item->i_next) item = item->i_parent;
    return item == subtreeRoot || !item ? nullptr : item->i_next;
}

// Structure.

void s_TreeViewItem::LinkChild(s_TreeViewItem* item, s_TreeViewItem* before) {
    item->i_parent = this;
    item->i_next = before;
    item->i_prev = before ? before->i_prev : i_lastChild;
    (item->i_prev ? item->i_prev->i_next : i_firstChild) = item;
    (before ? before->i_prev : i_lastChild) = item;
}

void s_TreeViewItem::Unlink() {
    if (!i_parent) return;
    // The owner is told while the subtree is still linked; i_owner itself stays until Adopt.
    ForgetInOwner();
    i_parent->CutChild(this);
    i_parent = nullptr;
}

void s_TreeViewItem::CutChild(s_TreeViewItem* item) {
    (item->i_prev ? item->i_prev->i_next : i_firstChild) = item->i_next;
    (item->i_next ? item->i_next->i_prev : i_lastChild) = item->i_prev;
    item->i_prev = item->i_next = nullptr;
}

void s_TreeViewItem::ForgetInOwner() {
    if (i_owner) i_owner->ForgetSubtree(this);
}

void s_TreeViewItem::Adopt(TreeView* owner) {
    const bool deselect = owner && !owner->MultiSelection();
    for (s_TreeViewItem* item = this; item; item = item->NextInSubtree(this)) {
        item->i_owner = owner;
        if (deselect) item->i_flags &= ~TVI_Selected;
    }
}

void s_TreeViewItem::FreeChain(s_TreeViewItem* first) {
    // Each item is cut from every link before it is freed, so its Destroy has nothing left to walk.
    std::vector<s_TreeViewItem*> pending;
    // Siblings are collected along i_next, so an item cut out by Unlink is freed alone with its
    // subtree.
    for (s_TreeViewItem* item = first; item; item = item->i_next) pending.push_back(item);
    while (!pending.empty()) {
        s_TreeViewItem* const item = pending.back();
        pending.pop_back();
        for (s_TreeViewItem* child = item->i_firstChild; child; child = child->i_next) pending.push_back(child);
        item->i_firstChild = item->i_lastChild = nullptr;
        item->i_parent = item->i_prev = item->i_next = nullptr;
        item->i_owner = nullptr;
        item->Free();
    }
}

bool s_TreeViewItem::Place(s_TreeViewItem* item, s_TreeViewItem* before) {
    // Refused: nothing, this item or one of its ancestors, or the invisible root of a tree.
    if (!item || item->ChildOrThis(this)) return false;
    if (item->i_owner && item->i_owner->Root() == item) return false;
    // The item is unlinked first, so placing it before itself means before its next sibling.
    if (before == item) before = item->i_next;
    s_TreeViewItem* const oldParent = item->i_parent;
    item->Unlink();
    LinkChild(item, before);
    item->Adopt(i_owner);
    // A full Update re-lays this item's tree, so the old parent needs its own only when it belongs
    // to another tree.
    if (oldParent && oldParent->i_owner != i_owner) oldParent->Update(true);
    Update(true);
    return true;
}

void s_TreeViewItem::Add(s_TreeViewItem* item, int where) {
    switch (where) {
    case 0: Place(item, nullptr); break;
    case 1: Place(item, i_firstChild); break;
    case 2:
        if (i_parent && item != this) i_parent->Place(item, this);
        break;
    case 3:
        if (i_parent && item != this) i_parent->Place(item, i_next);
        break;
    default: break;
    }
}

void s_TreeViewItem::Insert(int index, s_TreeViewItem* item) {
    Place(item, index <= 0 ? i_firstChild : Child(index));
}

void s_TreeViewItem::Delete(int index) {
    s_TreeViewItem* const child = Child(index);
    if (!child) return;
    child->Unlink();
    FreeChain(child);
    Update(true);
}

void s_TreeViewItem::Clear() {
    if (!i_firstChild) return;
    // The chain is freed without Unlink, so each child tells the owner first.
    for (s_TreeViewItem* child = i_firstChild; child; child = child->i_next) child->ForgetInOwner();
    s_TreeViewItem* const first = i_firstChild;
    i_firstChild = i_lastChild = nullptr;
    FreeChain(first);
    Update(true);
}

void s_TreeViewItem::SetCount(int count) {
    int surplus = Count() - (count < 0 ? 0 : count);
    if (surplus <= 0) return;
    while (surplus-- > 0) {
        s_TreeViewItem* const last = i_lastChild;
        last->Unlink();
        FreeChain(last);
    }
    Update(true);
}

void s_TreeViewItem::Move(int from, int to) {
    s_TreeViewItem* const item = Child(from);
    if (from == to || !item || !Child(to)) return;
    // Cut from the siblings only: the item stays in this tree, nothing is forgotten.
    CutChild(item);
    // Child(to) is looked up in the shortened list, so the item ends at index to: A B C D with
    // Move(0, 2) gives B C A D; Move(0, 3) finds no child and appends.
    LinkChild(item, Child(to));
    Update(true);
}

void s_TreeViewItem::Exchange(int a, int b) {
    if (a > b) std::swap(a, b);
    s_TreeViewItem* const first = Child(a);
    s_TreeViewItem* const second = Child(b);
    if (a == b || !first || !second) return;
    // second goes before first, then first where second was: A B C D with Exchange(0, 2) gives C A
    // B D, then C B A D.
    s_TreeViewItem* const afterSecond = second->i_next;
    CutChild(second);
    LinkChild(second, first);
    CutChild(first);
    LinkChild(first, afterSecond);
    Update(true);
}

void s_TreeViewItem::SetParent(s_TreeViewItem* item) {
    if (item == i_parent || ChildOrThis(item)) return;
    if (item) {
        item->Place(this, nullptr);
        return;
    }
    s_TreeViewItem* const oldParent = i_parent;
    Unlink();
    // A detached item loses its owner in the whole subtree.
    Adopt(nullptr);
    if (oldParent) oldParent->Update(true);
}

void s_TreeViewItem::SetChild(int index, s_TreeViewItem* item) {
    s_TreeViewItem* const old = Child(index);
    if (!item || !old || old == item || item->ChildOrThis(this)) return;
    // An existing child is only moved to index; the old child stays.
    if (item->i_parent == this) {
        Move(Find(item), index);
        return;
    }
    // The old child is freed only after Place has accepted item.
    if (!Place(item, old)) return;
    old->Unlink();
    FreeChain(old);
    Update(true);
}

// Display order.

bool s_TreeViewItem::IsVisible() const {
    for (const s_TreeViewItem* p = i_parent; p; p = p->i_parent)
        if (!p->Expanded()) return false;
    return true;
}

namespace {

// The nearest ancestor-or-self that is shown: above the topmost collapsed ancestor nothing is hidden.
const s_TreeViewItem* ShownSelfOrAncestor(const s_TreeViewItem* item) {
    const s_TreeViewItem* shown = item;
    for (const s_TreeViewItem* p = item->Parent(); p; p = p->Parent())
        if (!p->Expanded()) shown = p;
    return shown;
}

} // namespace

s_TreeViewItem* s_TreeViewItem::GetNextVisible() const {
    // Starting from the topmost collapsed ancestor, an item inside a collapsed branch steps past
    // that branch; the parentless root yields null.
    const s_TreeViewItem* item = ShownSelfOrAncestor(this);
    if (!item->i_parent) return nullptr;
    if (item->Expanded() && item->i_firstChild) return item->i_firstChild;
    while (item && !item->i_next) item = item->i_parent;
    return item ? item->i_next : nullptr;
}

s_TreeViewItem* s_TreeViewItem::GetPrevVisible() const {
    const s_TreeViewItem* item = ShownSelfOrAncestor(this);
    if (!item->i_parent) return nullptr;
    // A first child steps back to its parent, otherwise to the previous sibling's last shown
    // descendant.
    if (!item->i_prev) return item->i_parent;
    s_TreeViewItem* deepest = item->i_prev;
    while (deepest->Expanded() && deepest->i_lastChild) deepest = deepest->i_lastChild;
    return deepest;
}

void s_TreeViewItem::ExpandRecursive(bool expanded) {
    // Covers this item and every descendant, then re-lays once.
    for (s_TreeViewItem* item = this; item; item = item->NextInSubtree(this))
        item->i_flags = expanded ? item->i_flags | TVI_Expanded : item->i_flags & ~TVI_Expanded;
    Update(true);
}
