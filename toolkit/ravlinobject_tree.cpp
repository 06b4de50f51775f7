// Ownership tree and references between objects.
#include <Ravlin/ravlinobject.h>

#include "ravlinobject_p.h"

#include <algorithm>

// True when the object is this one or has it among its owners; a null argument gives false.
bool RavlinObject::IsAncestorOf(const RavlinObject* object) const {
    for (; object; object = object->i_owner)
        if (object == this)
            return true;
    return false;
}

RavlinObject* RavlinObject::Root() {
    RavlinObject* root = this;
    while (root->i_owner)
        root = root->i_owner;
    return root;
}

// Example: if B is owned by A, A->SetOwner(B) is refused because A is an ancestor of B. A null
// owner just detaches.
void RavlinObject::SetOwner(RavlinObject* owner) {
    if (owner == this || owner == i_owner)
        return;
    // No cycles, and an owner may refuse the object.
    if (owner && (IsAncestorOf(owner) || !owner->CanAdopt(this)))
        return;
    // Unlink tells the old owner before the links change; Append then puts the object last among
    // the new owner's children.
    Unlink();
    if (owner)
        owner->Append(this);
}

void RavlinObject::Unlink() {
    RavlinObject* owner = i_owner;
    if (!owner)
        return;
    // ChildRemoved runs while the object is still linked. In the splice that follows, a missing
    // neighbour means the object was at that end, so the owner's first or last child pointer takes
    // the other neighbour.
    owner->ChildRemoved(this);
    (i_prev ? i_prev->i_next : owner->i_firstChild) = i_next;
    (i_next ? i_next->i_prev : owner->i_lastChild) = i_prev;
    i_prev = i_next = nullptr;
    i_owner = nullptr;
}

// The child must already be unlinked; ChildAdded sees it fully linked as the last child.
void RavlinObject::Append(RavlinObject* child) {
    child->i_prev = i_lastChild;
    child->i_next = nullptr;
    (i_lastChild ? i_lastChild->i_next : i_firstChild) = child;
    i_lastChild = child;
    child->i_owner = this;
    ChildAdded(child);
}

void RavlinObject::FreeChildren() {
    // The list is taken off the object first, so a child's teardown that looks at its owner or its
    // siblings finds nothing half-unlinked.
    RavlinObject* child = i_firstChild;
    i_firstChild = i_lastChild = nullptr;
    while (child) {
        // The next sibling is saved before Free, after which the child is not used.
        RavlinObject* next = child->i_next;
        ChildRemoved(child);
        child->i_owner = child->i_prev = child->i_next = nullptr;
        child->Free();
        child = next;
    }
}

void RavlinObject::ReleaseReferrers() {
    // Each referrer is told once; the list is moved out first because a referrer may release
    // other references while it hears of this one.
    if (!i_rare)
        return;
    std::vector<t_Referrer> referrers;
    referrers.swap(i_rare->referrers);
    for (const t_Referrer& entry : referrers) {
        // Each referrer's whole count is taken off i_refCount; referrers no longer in the live
        // registry are skipped.
        i_refCount -= entry.count;
        if (RavlinObject* referrer = FromHandle(entry.referrer))
            referrer->ReferenceDestroyed(this);
    }
    // Watchers hold no count; they only hear of the destruction.
    std::vector<RavlinObject*> watchers;
    watchers.swap(i_rare->watchers);
    for (RavlinObject* entry : watchers)
        if (RavlinObject* watcher = FromHandle(entry))
            watcher->ReferenceDestroyed(this);
}

void RavlinObject::AddWatcher(RavlinObject* watcher) {
    // Nothing is added once destruction has begun, and a watcher already present is not added
    // twice.
    if (!watcher || Destroying())
        return;
    std::vector<RavlinObject*>& watchers = Rare().watchers;
    if (std::find(watchers.begin(), watchers.end(), watcher) == watchers.end())
        watchers.push_back(watcher);
}

void RavlinObject::RemoveWatcher(RavlinObject* watcher) {
    if (!i_rare)
        return;
    std::vector<RavlinObject*>& watchers = i_rare->watchers;
    watchers.erase(std::remove(watchers.begin(), watchers.end(), watcher), watchers.end());
}

// Every call raises i_refCount by one, and a null referrer counts without an entry. Example: B
// referencing twice leaves one entry for B with count 2; a new referrer goes to the front.
int RavlinObject::AddReference(RavlinObject* referrer) {
    ++i_refCount;
    if (!referrer)
        return i_refCount;
    std::vector<t_Referrer>& referrers = Rare().referrers;
    for (t_Referrer& entry : referrers)
        if (entry.referrer == referrer) {
            ++entry.count;
            return i_refCount;
        }
    referrers.insert(referrers.begin(), t_Referrer{referrer, 1});
    return i_refCount;
}

int RavlinObject::ReleaseReference(RavlinObject* referrer) {
    --i_refCount;
    if (referrer && i_rare)
        for (auto entry = i_rare->referrers.begin(); entry != i_rare->referrers.end(); ++entry)
            if (entry->referrer == referrer) {
                // The loop breaks right after the erase, so the invalidated iterator is never
                // used.
                if (--entry->count < 1)
                    i_rare->referrers.erase(entry);
                break;
            }
    // The count is read before Free, which may end the object. Only an unowned object frees
    // itself; an owned one waits for its owner's FreeChildren.
    const int count = i_refCount;
    if (count <= 0 && !i_owner && !Destroying())
        Free();
    return count;
}

// Returns false when the slot already holds the object. The new object is referenced before the
// old one is released, which may free it.
bool RavlinObject::ReplaceReference(RavlinObject*& slot, RavlinObject* object) {
    if (slot == object)
        return false;
    RavlinObject* old = slot;
    slot = object;
    if (object)
        object->AddReference(this);
    if (old)
        old->ReleaseReference(this);
    return true;
}

void RavlinObject::ReportChange(std::uint32_t bits) {
    if (!Alive())
        return;
    // Example: ReportChange(1) then ReportChange(4) inside a batch leave pending bits 5, sent as
    // one report.
    if (i_batchCount > 0) {
        i_pendingBits |= bits;
        i_pendingMark = true;
        return;
    }
    // A referrer may drop its reference while it hears of the change: walk a copy and skip the dead.
    const std::vector<t_Referrer> referrers = RareView().referrers;
    for (const t_Referrer& entry : referrers)
        if (RavlinObject* referrer = FromHandle(entry.referrer))
            referrer->ReferenceChanged(this, 1, std::intptr_t(bits));
}

void RavlinObject::EndChange() {
    // With no batch open this does nothing; only the call that brings the count to zero sends, and
    // only if something was reported meanwhile.
    if (i_batchCount == 0 || --i_batchCount != 0 || !i_pendingMark)
        return;
    const std::uint32_t bits = i_pendingBits;
    // Pending state is cleared first; the count is already zero, so ReportChange goes straight to
    // the referrers.
    i_pendingMark = false;
    i_pendingBits = 0;
    ReportChange(bits);
}

void RavlinObject::NotifyChildren(int code, std::intptr_t arg) {
    if (!Alive())
        return;
    for (RavlinObject* child = i_firstChild; child;) {
        // The next sibling is saved first because a notified child may unlink itself.
        RavlinObject* next = child->i_next;
        child->OwnerNotify(this, code, arg);
        child = next;
    }
}
