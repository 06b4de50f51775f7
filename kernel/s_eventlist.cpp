/*
 * Keeps callbacks in a vector of entries. Each entry holds a receiver with either a plain function
 * (kind 0) or an s_Object member function (kind 1), plus an event id where -1 means any. Activate
 * calls the matching entries from newest to oldest. While any activation runs, removals and Clear
 * only mark entries, and the outermost activation to finish erases them. A callback that frees the
 * list is caught through a flag that the destructor sets, so the loop stops without touching freed
 * memory.
 */
#include <Ondrel/s_eventlist.h>

#include <Ondrel/metatype_macros.h>

#include <algorithm>

ONDREL_DEFINE_METATYPE(Ondrel, s_EventList, s_Object)

s_EventList::s_EventList() = default;

s_EventList::~s_EventList() {
    // Freed by one of its own callbacks: tell the running activation to stop touching the list.
    if (i_freedDuringCall)
        *i_freedDuringCall = true;
}

void* s_EventList::Create(void* param) {
    i_entries.clear();
    i_lock = 0;
    return s_Object::Create(param);
}

void s_EventList::Destroy() {
    Clear();
    s_Object::Destroy();
}

bool s_EventList::AddStaticEvent(void* receiver, t_StaticEvent callback, int eventId) {
    // A receiver and callback pair is stored once, whatever event id is given, so a second add of
    // the same pair returns false.
    if (!callback || Find(receiver, callback, nullptr) >= 0)
        return false;
    return Append({receiver, callback, nullptr, 0, eventId, false});
}

bool s_EventList::AddClassEvent(s_Object* receiver, t_ClassEvent callback, int eventId) {
    if (!callback || Find(receiver, nullptr, callback) >= 0)
        return false;
    return Append({receiver, nullptr, callback, 1, eventId, false});
}

bool s_EventList::RemoveStaticEvent(void* receiver, t_StaticEvent callback) {
    const int index = callback ? Find(receiver, callback, nullptr) : -1;
    if (index < 0)
        return false;
    Remove(index);
    return true;
}

bool s_EventList::RemoveClassEvent(s_Object* receiver, t_ClassEvent callback) {
    const int index = callback ? Find(receiver, nullptr, callback) : -1;
    if (index < 0)
        return false;
    Remove(index);
    return true;
}

void s_EventList::Activate(void* sender, int eventId, void* param) {
    if (Locked())
        return;
    // Entries appended by a callback lie beyond the snapshot and wait for the next activation.
    const int last = int(i_entries.size()) - 1;
    bool freed = false;
    // Nested activations chain their flags, so an inner one that sees the list freed sets the
    // outer flag too and every level stops.
    bool* const outerFlag = i_freedDuringCall;
    i_freedDuringCall = &freed;
    ++i_activations;
    // Walking from the end calls the newest entry first.
    for (int i = last; i >= 0; --i) {
        const t_Entry entry = i_entries[i]; // copied: a callback may grow and move the storage
        // An id of -1 on either the call or the entry matches anything; otherwise the two ids must
        // be equal.
        if (entry.removed || (eventId != -1 && entry.eventId != -1 && entry.eventId != eventId))
            continue;
        Call(entry, sender, eventId, param);
        if (freed)
            break;
    }
    if (freed) {
        if (outerFlag)
            *outerFlag = true;
        // Returns without restoring the fields or the counter, because the object no longer
        // exists.
        return;
    }
    i_freedDuringCall = outerFlag;
    // Only the outermost activation compacts, so no running loop sees the indexes shift.
    if (--i_activations == 0 && i_pendingRemovals)
        Compact();
}

void s_EventList::Lock() {
    ++i_lock;
}

void s_EventList::UnLock() {
    // Extra UnLock calls are ignored, so the lock count never drops below zero.
    if (i_lock > 0)
        --i_lock;
}

void s_EventList::Clear() {
    if (i_activations > 0) {
        for (t_Entry& entry : i_entries)
            entry.removed = true;
        i_pendingRemovals = true;
        return;
    }
    std::vector<t_Entry>().swap(i_entries);
}

int s_EventList::Count() const {
    return int(std::count_if(i_entries.begin(), i_entries.end(), [](const t_Entry& e) { return !e.removed; }));
}

int s_EventList::Find(void* receiver, t_StaticEvent staticCallback, t_ClassEvent classCallback) const {
    for (int i = 0; i < int(i_entries.size()); ++i) {
        const t_Entry& e = i_entries[i];
        // Marked entries are skipped, so a pair removed during an activation can be added again as
        // a new entry.
        if (!e.removed && e.receiver == receiver && e.staticCallback == staticCallback &&
            e.classCallback == classCallback)
            return i;
    }
    return -1;
}

bool s_EventList::Append(const t_Entry& entry) {
    i_entries.push_back(entry);
    return true;
}

void s_EventList::Remove(int index) {
    if (i_activations > 0) {
        // Erasing now would shift the entries a running activation is about to call.
        i_entries[index].removed = true;
        i_pendingRemovals = true;
        return;
    }
    i_entries.erase(i_entries.begin() + index);
    if (i_entries.size() <= 1)
        i_entries.shrink_to_fit();
}

void s_EventList::Compact() {
    std::erase_if(i_entries, [](const t_Entry& e) { return e.removed; });
    if (i_entries.size() <= 1)
        i_entries.shrink_to_fit();
    i_pendingRemovals = false;
}

void s_EventList::Call(const t_Entry& entry, void* sender, int eventId, void* param) {
    if (entry.kind == 0)
        entry.staticCallback(entry.receiver, sender, eventId, param);
    else
        (static_cast<s_Object*>(entry.receiver)->*entry.classCallback)(sender, eventId, param);
}
