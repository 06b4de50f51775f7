// A multicast list of callbacks filtered by event ID.
#pragma once

#include <Ondrel/s_object.h>

#include <vector>

/// Plain callback: (receiver, sender, event ID, param).
using t_StaticEvent = void (*)(void* receiver, void* sender, int eventId, void* param);
/// Member callback, called on the receiver: (sender, event ID, param). Kept whole (two words here).
using t_ClassEvent = void (s_Object::*)(void* sender, int eventId, void* param);

/// Entries are called last added first. An entry listening to -1 hears every event, and activating
/// -1 calls every entry. While locked, activations are dropped.
///
/// Callbacks may change the list they are called from:
/// - an entry added during an activation is first called by the next activation;
/// - an entry removed (or cleared) during an activation is not called by it if not yet reached;
/// - a callback may Free the list; the activation then stops and touches the list no more.
class ONDREL_EXPORT s_EventList : public s_Object {
public:
    s_EventList();
    ~s_EventList() override;

    void* Create(void* param) override;
    void Destroy() override;
    t_SMetaType* SMetaType() override;

    /// False for a null callback or when the receiver already has this callback (any event ID).
    bool AddStaticEvent(void* receiver, t_StaticEvent callback, int eventId);
    /// False for a null callback or when the receiver already has this callback (any event ID).
    bool AddClassEvent(s_Object* receiver, t_ClassEvent callback, int eventId);
    /// Removes the first such entry; false when there is none.
    bool RemoveStaticEvent(void* receiver, t_StaticEvent callback);
    /// Removes the first such entry; false when there is none.
    bool RemoveClassEvent(s_Object* receiver, t_ClassEvent callback);

    /// Calls every entry whose event ID matches, last added first.
    void Activate(void* sender, int eventId, void* param);
    void Lock();
    /// Decrements the lock count when it is above 0.
    void UnLock();
    bool Locked() const { return i_lock > 0; }
    void Clear();
    int Count() const;

    static t_SMetaType* SMetaType_s_EventList();

private:
    struct t_Entry {
        void* receiver;
        t_StaticEvent staticCallback; // set for kind 0
        t_ClassEvent classCallback;   // set for kind 1
        int kind;
        int eventId;
        bool removed; // dropped during an activation; erased when the last activation ends
    };

    int Find(void* receiver, t_StaticEvent staticCallback, t_ClassEvent classCallback) const;
    bool Append(const t_Entry& entry);
    void Remove(int index);
    void Compact();
    static void Call(const t_Entry& entry, void* sender, int eventId, void* param);

    std::vector<t_Entry> i_entries;
    int i_lock = 0;
    int i_activations = 0;          // nesting depth of Activate on this list
    bool* i_freedDuringCall = nullptr; // the innermost activation's flag, set if the list dies under it
    bool i_pendingRemovals = false;
};
