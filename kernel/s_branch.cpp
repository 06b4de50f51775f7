/*
 * Holds the children in a heap array sized in steps by CapacityFor, so most count changes reuse
 * the same array. Shrinking frees the dropped children before the array is resized, and Destroy
 * empties a branch depth first.
 */
#include <Ondrel/s_branch.h>

#include <Ondrel/metatype_macros.h>

#include <algorithm>
#include <bit>
#include <utility>

ONDREL_DEFINE_METATYPE(Ondrel, s_Branch, s_Node)

s_Branch::~s_Branch() {
    delete[] i_childs;
}

// Resets the fields and discards any array left from before, so an object that is Created again
// starts empty.
void* s_Branch::Create(void* param) {
    i_parent = nullptr;
    i_count = 0;
    delete[] i_childs;
    i_childs = nullptr;
    return s_Node::Create(param);
}

void s_Branch::Destroy() {
    SetParent(nullptr);
    SetCount(0);
    s_Node::Destroy();
}

void s_Branch::Easy_SetParent(s_Node* parent) {
    i_parent = parent;
}

s_Node* s_Branch::Easy_SetChild(int index, s_Node* node) {
    return std::exchange(i_childs[index], node);
}

void s_Branch::ExChange(int a, int b) {
    if (a == b || a < 0 || b < 0 || a >= i_count || b >= i_count)
        return;
    std::swap(i_childs[a], i_childs[b]);
}

void s_Branch::Move(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= i_count || to >= i_count)
        return;
    if (from < to)
        std::rotate(i_childs + from, i_childs + from + 1, i_childs + to + 1);
    else
        std::rotate(i_childs + to, i_childs + from, i_childs + from + 1);
}

int s_Branch::FindChild(s_Node* node) {
    if (!node)
        return -1;
    s_Node** const end = i_childs + i_count;
    s_Node** const found = std::find(i_childs, end, node);
    return found == end ? -1 : int(found - i_childs);
}

s_Node* s_Branch::Parent() {
    return i_parent;
}

int s_Branch::Count() {
    return i_count;
}

s_Node* s_Branch::Child(int index) {
    return index >= 0 && index < i_count ? i_childs[index] : nullptr;
}

void s_Branch::SetCount(int count) {
    // A negative count acts as 0.
    count = std::max(count, 0);
    // Children that fall out are freed first, lowest slot first.
    for (int i = count; i < i_count; ++i)
        FreeChild(i);
    Resize(count);
}

int s_Branch::CapacityFor(int count) {
    // Examples: 3 gives 4, 9 gives 16, 16 stays 16, 17 gives 32; 0 and 1 map to themselves.
    if (count <= 1)
        return std::max(count, 0);
    if (count < 16)
        return int(std::bit_ceil(unsigned(count)));
    return (count + 15) / 16 * 16;
}

void s_Branch::Resize(int count) {
    // A child freed above may have changed the count through its own Destroy; work from now.
    const int current = std::min(i_count, count);
    const int capacity = CapacityFor(count);
    // Reallocates only when the count moves into another capacity class. Going from 4 to 5
    // children grows the array from 4 to 8 slots, but going from 5 to 8 keeps it.
    if (capacity != CapacityFor(i_count)) {
        s_Node** const childs = capacity ? new s_Node*[capacity]() : nullptr;
        std::copy_n(i_childs, current, childs);
        delete[] i_childs;
        i_childs = childs;
    }
    // New slots read as null even when the old array is kept, since stale pointers from earlier
    // children could still sit there.
    std::fill(i_childs + current, i_childs + count, nullptr);
    i_count = count;
}
