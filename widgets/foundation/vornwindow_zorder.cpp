// Z-order: each parent keeps its shown children in a list, topmost first; top-level windows share one.
#include <VornType/vornwindow.h>

#include "vornwindow_p.h"

#include <vector>

VornWindow*& VornWindow::ZHead() const {
    return i_parent ? i_parent->i_zFirst : vornWindowGlobals.zFirst;
}

VornWindow*& VornWindow::ZTail() const {
    return i_parent ? i_parent->i_zLast : vornWindowGlobals.zLast;
}

void VornWindow::ZUnlink() {
    if (!i_inZList) return;
    (i_zPrev ? i_zPrev->i_zNext : ZHead()) = i_zNext;
    (i_zNext ? i_zNext->i_zPrev : ZTail()) = i_zPrev;
    i_zPrev = i_zNext = nullptr;
    i_inZList = false;
}

void VornWindow::ZLink(bool atHead) {
    VornWindow*& head = ZHead();
    VornWindow*& tail = ZTail();
    if (atHead) {
        i_zPrev = nullptr;
        i_zNext = head;
        (head ? head->i_zPrev : tail) = this;
        head = this;
    } else {
        i_zNext = nullptr;
        i_zPrev = tail;
        (tail ? tail->i_zNext : head) = this;
        tail = this;
    }
    i_inZList = true;
}

void VornWindow::MoveSelfToZBufferBegin(bool withParents) {
    // Ancestors come first even when this window already leads its siblings.
    if (withParents && i_parent && i_parent->i_inZList) i_parent->MoveSelfToZBufferBegin(true);
    if (i_inZList && ZHead() == this) return;
    ZUnlink();
    ZLink(true);
}

void VornWindow::MoveSelfToZBufferEnd() {
    if (i_inZList && ZTail() == this) return;
    ZUnlink();
    ZLink(false);
}

void VornWindow::RemoveSelfFromZBuffer() {
    ZUnlink();
}

int VornWindow::ZOrder() const {
    if (!i_inZList) return -1;
    int order = 0;
    for (const VornWindow* w = i_zPrev; w; w = w->i_zPrev)
        ++order;
    return order;
}

VornWindow* VornWindow::GetChildByPoint(VornWindow* parent, const QPoint& global) {
    const QPoint point = parent ? parent->mapFromGlobal(global) : global;
    for (VornWindow* w = parent ? parent->i_zFirst : vornWindowGlobals.zFirst; w; w = w->i_zNext)
        if (w->Rect().contains(point)) return w;
    return nullptr;
}

VornWindow* VornWindow::GetWindowByPoint(const QPoint& global) {
    VornWindow* found = nullptr;
    while (VornWindow* child = GetChildByPoint(found, global))
        found = child;
    return found;
}

namespace {

std::vector<const VornWindow*> Chain(const VornWindow* window) {
    std::vector<const VornWindow*> chain;
    for (; window; window = window->Parent())
        chain.insert(chain.begin(), window);
    return chain;
}

// Siblings: 1 when a is above b; a listed window counts as above an unlisted one.
int CompareSiblings(const VornWindow* a, const VornWindow* b) {
    const int za = a->ZOrder();
    const int zb = b->ZOrder();
    if (za < 0 || zb < 0) return za == zb ? 0 : (za < 0 ? -1 : 1);
    return za < zb ? 1 : -1;
}

} // namespace

int VornWindow::WindowsZCompare(const VornWindow* a, const VornWindow* b) {
    if (a == b) return 0;
    if (!a) return -1;
    if (!b) return 1;
    // Compare the two ancestors (or the windows themselves) that share a parent.
    const std::vector<const VornWindow*> chainA = Chain(a);
    const std::vector<const VornWindow*> chainB = Chain(b);
    size_t depth = 0;
    while (depth < chainA.size() && depth < chainB.size() && chainA[depth] == chainB[depth])
        ++depth;
    if (depth == chainA.size() || depth == chainB.size()) return 0; // one contains the other: not comparable
    return CompareSiblings(chainA[depth], chainB[depth]);
}
