/*
 * Implements the tree operations of s_Node on top of the virtual primitives Parent, Count,
 * SetCount, Child, Easy_SetParent and Easy_SetChild, which in this class hold nothing, so a
 * derived class that stores slots and a parent inherits everything else. Structural changes funnel
 * through SetParent, Move and the slot primitives: a node leaves its old parent by being moved to
 * the last slot, cut off, then dropped by a shrink, and joins a new one by growing the count
 * first. The subtree walks (GlobalCount, GlobalChild, GlobalIndex) count every slot in pre-order,
 * empty ones included.
 */
#include <Ondrel/s_node.h>

#include <Ondrel/metatype_macros.h>

#include <utility>
#include <vector>

ONDREL_DEFINE_ABSTRACT_METATYPE(Ondrel, s_Node, s_Object)

void s_Node::Easy_SetParent(s_Node*) {}
// Storage primitives of the abstract base: without overrides a node has no parent and no slots, so
// every operation below sees an empty tree.
s_Node* s_Node::Easy_SetChild(int, s_Node*) { return nullptr; }
bool s_Node::CanBeChild(s_Node*) { return true; }
s_Node* s_Node::Parent() { return nullptr; }
int s_Node::Count() { return 0; }
void s_Node::SetCount(int) {}
s_Node* s_Node::Child(int) { return nullptr; }

void s_Node::Assign(s_Object* source) {
    // Null, this node itself, or a source of a non-node class copies nothing.
    if (source && source != this && source->InheritsFrom(SMetaType_s_Node()))
        AssignChilds(static_cast<s_Node*>(source));
}

void s_Node::SetParent(s_Node* parent) {
    s_Node* const old = Parent();
    if (parent == old || parent == this)
        return;
    // IsChild(parent) refuses a parent from this node's own subtree, which would close a cycle.
    if (parent && (!parent->CanBeChild(this) || IsChild(parent)))
        return;
    // Leaving happens in this order: move to the last slot, clear that slot, then shrink; clearing
    // before the shrink keeps the shrink, which frees children falling out, from freeing this
    // node. SetIndex still finds the old parent because Easy_SetParent runs last.
    if (old) {
        const int last = old->Count() - 1;
        SetIndex(last);
        old->Easy_SetChild(last, nullptr);
        old->SetCount(last);
    }
    // The count grows first so that the slot exists when Easy_SetChild stores into it.
    if (parent) {
        const int slot = parent->Count();
        parent->SetCount(slot + 1);
        parent->Easy_SetChild(slot, this);
    }
    Easy_SetParent(parent);
}

void s_Node::Add(s_Node* node) {
    if (node)
        node->SetParent(this);
    else
        SetCount(Count() + 1);
}

void s_Node::Insert(int index, s_Node* node) {
    if (!node) {
        // An empty slot is appended and then moved; Move ignores an index outside the slots, which
        // leaves the empty slot at the end.
        SetCount(Count() + 1);
        Move(Count() - 1, index);
        return;
    }
    node->SetParent(this);
    // A refused SetParent must not turn into a move inside the node's old parent.
    if (node->Parent() == this)
        node->SetIndex(index);
}

void s_Node::Delete(int index) {
    if (index < 0 || index >= Count())
        return;
    // Example: with 4 slots, Delete(1) moves slot 1 to slot 3 (slots 2 and 3 shift down to 1 and
    // 2), and the shrink to 3 frees it.
    Move(index, Count() - 1);
    SetCount(Count() - 1);
}

void s_Node::SetChild(int index, s_Node* node) {
    const int count = Count();
    if (index < 0 || index > count || !CanBeChild(node))
        return;
    // index == count appends through SetParent, which may still refuse the node.
    if (index == count) {
        if (node)
            node->SetParent(this);
        return;
    }
    if (!node) {
        // The count is kept: the slot stays, empty.
        FreeChild(index);
        return;
    }
    // Refuse a node that would become its own ancestor.
    if (node == this || IsParent(node))
        return;
    // Already a child here: it is moved to `index`, so the node in that slot shifts rather than
    // being freed.
    if (node->Parent() == this) {
        node->SetIndex(index);
        return;
    }
    ReplaceSlot(index, node);
}

void s_Node::ReplaceSlot(int index, s_Node* node) {
    // The node leaves its old parent (shrinking that parent) before taking the slot; the child it
    // displaces is detached and freed.
    node->SetParent(nullptr);
    if (s_Node* old = Easy_SetChild(index, node)) {
        old->Easy_SetParent(nullptr);
        old->Free();
    }
    node->Easy_SetParent(this);
}

void s_Node::Move(int from, int to) {
    const int count = Count();
    if (from == to || from < 0 || to < 0 || from >= count || to >= count)
        return;
    s_Node* const moving = Easy_SetChild(from, nullptr);
    const int step = from < to ? 1 : -1;
    // Each step pulls the neighbour toward `from`: with from 1 and to 3, slot 1 takes slot 2, slot
    // 2 takes slot 3, and the saved node lands in slot 3.
    for (int i = from; i != to; i += step)
        Easy_SetChild(i, Easy_SetChild(i + step, nullptr));
    Easy_SetChild(to, moving);
}

void s_Node::ExChange(int a, int b) {
    const int count = Count();
    if (a == b || a < 0 || b < 0 || a >= count || b >= count)
        return;
    s_Node* const first = Easy_SetChild(a, nullptr);
    // Storing `first` in b returns b's old node, which then goes into a.
    Easy_SetChild(a, Easy_SetChild(b, first));
}

int s_Node::FindChild(s_Node* node) {
    if (!node)
        return -1;
    const int count = Count();
    for (int i = 0; i < count; ++i)
        if (Child(i) == node)
            return i;
    return -1;
}

int s_Node::Index() {
    s_Node* const parent = Parent();
    return parent ? parent->FindChild(this) : -1;
}

void s_Node::SetIndex(int index) {
    if (s_Node* parent = Parent())
        parent->Move(Index(), index);
}

s_Node* s_Node::Root() {
    s_Node* node = this;
    while (s_Node* parent = node->Parent())
        node = parent;
    return node;
}

bool s_Node::IsParent(s_Node* node) {
    if (!node)
        return false;
    for (s_Node* up = Parent(); up; up = up->Parent())
        if (up == node)
            return true;
    return false;
}

bool s_Node::IsChild(s_Node* node) {
    return node && node->IsParent(this);
}

int s_Node::GlobalCount() {
    int total = 0;
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        ++total;
        if (s_Node* child = Child(i))
            total += child->GlobalCount();
    }
    return total;
}

s_Node* s_Node::GlobalChild(int index) {
    if (index < 0)
        return nullptr;
    // An explicit stack of (node, next slot), so a deep tree cannot exhaust the call stack.
    std::vector<std::pair<s_Node*, int>> stack{{this, 0}};
    int position = 0;
    while (!stack.empty()) {
        // node and slot refer into the top entry, so slot++ advances it; they are used before
        // emplace_back, which may reallocate the vector.
        auto& [node, slot] = stack.back();
        if (slot >= node->Count()) {
            stack.pop_back();
            continue;
        }
        s_Node* const child = node->Child(slot++);
        // Every slot takes a position, an empty one too, but only non-null children are descended:
        // for children A (with two children) and an empty slot, position 0 is A, 1 and 2 its
        // children, and 3 returns null.
        if (position++ == index)
            return child;
        if (child)
            stack.emplace_back(child, 0);
    }
    return nullptr;
}

int s_Node::GlobalIndex(s_Node* ancestor) {
    if (ancestor == this)
        return -1;
    if (ancestor && !IsParent(ancestor))
        return -1;
    // Walk up: each step adds the slots before this branch in the parent, with their subtrees.
    int position = ancestor ? -1 : 0;
    for (s_Node* node = this; node != ancestor;) {
        s_Node* const parent = node->Parent();
        // Reached only with a null ancestor, once the root has been passed.
        if (!parent)
            break;
        const int slot = parent->FindChild(node);
        for (int i = 0; i < slot; ++i) {
            ++position;
            if (s_Node* sibling = parent->Child(i))
                position += sibling->GlobalCount();
        }
        ++position;
        node = parent;
    }
    return position;
}

int s_Node::TypeCount(t_SMetaType* type) {
    // Only node types can match, so any other type returns 0 without a scan.
    if (!type || !type->InheritsFrom(SMetaType_s_Node()))
        return 0;
    int matches = 0;
    const int count = Count();
    for (int i = 0; i < count; ++i)
        if (s_Node* child = Child(i); child && child->InheritsFrom(type))
            ++matches;
    return matches;
}

s_Node* s_Node::TypeChild(t_SMetaType* type, int index) {
    const int count = Count();
    // At most Count children can match, so a larger index is refused at once.
    if (!type || index < 0 || index >= count || !type->InheritsFrom(SMetaType_s_Node()))
        return nullptr;
    for (int i = 0; i < count; ++i)
        if (s_Node* child = Child(i); child && child->InheritsFrom(type) && index-- == 0)
            return child;
    return nullptr;
}

void s_Node::SortNodes(t_NodeCompare compare, bool recursive) {
    if (!compare)
        return;
    if (recursive)
        for (int i = Count() - 1; i >= 0; --i)
            if (s_Node* child = Child(i))
                child->SortNodes(compare, true);
    if (Count() >= 2)
        QuickSort(0, Count() - 1, compare);
}

void s_Node::QuickSort(int low, int high, t_NodeCompare compare) {
    if (low >= high)
        return;
    // The pivot is held as a pointer, so swaps that move its slot leave the compared value
    // unchanged.
    s_Node* const pivot = Child((low + high) / 2);
    // Three-way partition: slots low..i-1 compare below the pivot, i..j-1 equal it, h+1..high lie
    // above, and j..h are unread; only the outer ranges recurse, so runs of equal nodes end the
    // recursion.
    int i = low, j = low, h = high;
    while (j <= h) {
        const int r = compare(Child(j), pivot);
        if (r < 0) {
            if (j > i)
                ExChange(i, j);
            ++i;
        } else if (r > 0) {
            // Skips top-end nodes already above the pivot; when h reaches j, the current node is
            // the last unread one and joins the upper range.
            while (h > j && compare(Child(h), pivot) > 0)
                --h;
            if (h == j) {
                --h;
            } else {
                // The node brought down from h is not above the pivot; it is reclassified as
                // below, or left in the equal range.
                ExChange(j, h);
                --h;
                if (compare(Child(j), pivot) < 0) {
                    if (j > i)
                        ExChange(i, j);
                    ++i;
                }
            }
        }
        ++j;
    }
    if (i - 1 > low)
        QuickSort(low, i - 1, compare);
    if (high > h + 1)
        QuickSort(h + 1, high, compare);
}

void s_Node::AssignChilds(s_Node* source) {
    if (!source || source == this)
        return;
    s_Node* oldParent = nullptr;
    int oldIndex = -1;
    bool freeSource = false;
    if (IsParent(source)) {
        // Copying an ancestor's children would copy this node into itself: step out first.
        oldParent = Parent();
        oldIndex = Index();
        SetParent(nullptr);
    } else if (IsChild(source)) {
        // The source would be freed with the old children; keep it until the copy is made.
        source->SetParent(nullptr);
        freeSource = true;
    }
    FreeAllChilds();
    const int count = source->Count();
    // All slots exist before filling, so empty source slots stay empty and clones are stored
    // directly, without SetParent's checks.
    SetCount(count);
    for (int i = 0; i < count; ++i) {
        s_Node* const original = source->Child(i);
        if (!original)
            continue;
        // A null Clone leaves the slot empty.
        auto* copy = static_cast<s_Node*>(original->Clone(nullptr));
        Easy_SetChild(i, copy);
        if (copy)
            copy->Easy_SetParent(this);
    }
    // A node that stepped out returns to its old index in its old parent.
    if (freeSource)
        source->Free();
    else if (oldParent)
        oldParent->Insert(oldIndex, this);
}

void s_Node::FreeAllChilds() {
    // Empties and frees every slot but keeps the count; AssignChilds sets the count right after.
    for (int i = Count() - 1; i >= 0; --i)
        FreeChild(i);
}

void s_Node::FreeChild(int index) {
    // The slot is emptied and the parent link cleared before Free, so no link between the two
    // remains while the child is freed.
    if (s_Node* child = Easy_SetChild(index, nullptr)) {
        child->Easy_SetParent(nullptr);
        child->Free();
    }
}
