/*
 * Tests s_EventList: which entries an activation calls and in what order, refusing duplicate
 * entries, member callbacks, lock nesting, and callbacks that change or free the list during an
 * activation. Static callbacks use a receiver string as a tag and append "tag:event" to the shared
 * calls vector, which the fixture clears before each test, so each expectation is a call log.
 * Lists are freed through t_FreeObject unless a test releases one for a callback to free.
 */
#include <Ondrel/s_eventlist.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using t_ListPtr = std::unique_ptr<s_EventList, t_FreeObject>;

t_ListPtr NewList() {
    return t_ListPtr(static_cast<s_EventList*>(s_EventList::SMetaType_s_EventList()->New(nullptr)));
}

// Records every call as "<receiver tag>:<event>".
std::vector<std::string> calls;

void Record(void* receiver, void*, int eventId, void*) {
    calls.push_back(std::string(static_cast<const char*>(receiver)) + ":" + std::to_string(eventId));
}
// Does nothing; used only as a second callback, to show that the same receiver may be added again
// with another function.
void Other(void*, void*, int, void*) {}

class t_Listener : public s_Object {
public:
    void OnEvent(void* sender, int eventId, void* param) {
        senders.push_back(sender);
        ids.push_back(eventId);
        params.push_back(param);
    }
    std::vector<void*> senders, params;
    std::vector<int> ids;
};

// Casts the listener's member pointer to t_ClassEvent so that AddClassEvent and RemoveClassEvent
// can take it.
t_ClassEvent AsClassEvent(void (t_Listener::*member)(void*, int, void*)) {
    return static_cast<t_ClassEvent>(member);
}

class EventList : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    t_ListPtr list = NewList();
    // The addresses of these arrays are the receivers, so each tag is a distinct receiver as well
    // as a printable name.
    char a[2] = "a", b[2] = "b", c[2] = "c";
};

TEST_F(EventList, ActivationFiltersByIdAndCallsLastAddedFirst) {
    ASSERT_TRUE(list->AddStaticEvent(a, Record, 5));
    ASSERT_TRUE(list->AddStaticEvent(b, Record, -1));
    ASSERT_TRUE(list->AddStaticEvent(c, Record, 6));
    struct Case {
        int event;
        std::vector<std::string> expected;
    };
    // The entries are a for 5, b for -1 and c for 6. An entry id of -1 matches every event, and
    // event -1 calls every entry. So event 5 reaches b and a, and event 7 reaches only b, always
    // newest first.
    const Case cases[] = {
        {-1, {"c:-1", "b:-1", "a:-1"}},
        {5, {"b:5", "a:5"}},
        {7, {"b:7"}},
    };
    for (const Case& row : cases) {
        calls.clear();
        list->Activate(nullptr, row.event, nullptr);
        EXPECT_EQ(calls, row.expected) << "event " << row.event;
    }
}

TEST_F(EventList, SameReceiverAndCallbackIsAddedOnce) {
    EXPECT_TRUE(list->AddStaticEvent(a, Record, 1));
    // A repeated receiver and callback pair is refused whatever its id, and a null callback is
    // refused too.
    EXPECT_FALSE(list->AddStaticEvent(a, Record, 2));
    EXPECT_FALSE(list->AddStaticEvent(a, nullptr, 2));
    EXPECT_TRUE(list->AddStaticEvent(b, Record, 1));
    // A different callback for the same receiver counts as a new entry.
    EXPECT_TRUE(list->AddStaticEvent(a, Other, 1));
    EXPECT_EQ(list->Count(), 3);
    EXPECT_TRUE(list->RemoveStaticEvent(a, Record));
    EXPECT_FALSE(list->RemoveStaticEvent(a, Record));
    EXPECT_EQ(list->Count(), 2);
}

TEST_F(EventList, MemberCallbacksReachTheirReceiver) {
    t_Listener listener;
    int sender = 0, param = 0;
    ASSERT_TRUE(list->AddClassEvent(&listener, AsClassEvent(&t_Listener::OnEvent), 3));
    // Member callbacks are checked for duplicates too, so id 4 is never registered and the event 4
    // activation reaches nothing.
    EXPECT_FALSE(list->AddClassEvent(&listener, AsClassEvent(&t_Listener::OnEvent), 4));
    list->Activate(&sender, 3, &param);
    list->Activate(&sender, 4, &param);
    ASSERT_EQ(listener.ids, std::vector<int>{3});
    EXPECT_EQ(listener.senders[0], &sender);
    EXPECT_EQ(listener.params[0], &param);
    EXPECT_TRUE(list->RemoveClassEvent(&listener, AsClassEvent(&t_Listener::OnEvent)));
    EXPECT_EQ(list->Count(), 0);
}

TEST_F(EventList, LockDropsActivationsUntilFullyUnlocked) {
    list->AddStaticEvent(a, Record, -1);
    // Two locks need two unlocks. The activation made after one unlock is dropped, not queued:
    // only the later activation's single call shows up.
    list->Lock();
    list->Lock();
    list->UnLock();
    list->Activate(nullptr, 1, nullptr);
    EXPECT_TRUE(calls.empty());
    list->UnLock();
    // An unlock beyond the last lock leaves the list unlocked.
    list->UnLock();
    EXPECT_FALSE(list->Locked());
    list->Activate(nullptr, 1, nullptr);
    EXPECT_EQ(calls.size(), 1u);
}

// Callbacks that change the list they are called from.
struct t_Mutation {
    s_EventList* list;
    char* tag;
    // What Mutate does to list when it is called; tag is the receiver it adds or removes.
    enum { AddEntry, RemoveNext, ClearList, FreeList } what;
};

void Mutate(void* receiver, void*, int eventId, void*) {
    auto* m = static_cast<t_Mutation*>(receiver);
    calls.push_back("m:" + std::to_string(eventId));
    switch (m->what) {
    case t_Mutation::AddEntry: m->list->AddStaticEvent(m->tag, Record, -1); break;
    case t_Mutation::RemoveNext: m->list->RemoveStaticEvent(m->tag, Record); break;
    case t_Mutation::ClearList: m->list->Clear(); break;
    case t_Mutation::FreeList: m->list->Free(); break;
    }
}

TEST_F(EventList, CallbacksMayChangeTheirOwnList) {
    // With AddEntry, b is added during event 1 but called only from event 2, newest first. With
    // RemoveNext, a is removed before it is reached, leaving one entry. With ClearList, event 2
    // finds no entries.
    struct Case {
        const char* name;
        decltype(t_Mutation::what) what;
        std::vector<std::string> first, second;
        int countAfter;
    };
    // Entries: a (first added, called last), then the mutating entry.
    const Case cases[] = {
        {"an added entry waits for the next activation", t_Mutation::AddEntry, {"m:1", "a:1"},
         {"b:2", "m:2", "a:2"}, 3},
        {"a removed entry not yet reached is skipped", t_Mutation::RemoveNext, {"m:1"}, {"m:2"}, 1},
        {"a cleared list calls nothing more", t_Mutation::ClearList, {"m:1"}, {}, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        t_ListPtr own = NewList();
        // AddEntry adds b as a new entry; the other mutations act on a, which was added first and
        // so is called after Mutate.
        t_Mutation m{own.get(), row.what == t_Mutation::AddEntry ? b : a, row.what};
        own->AddStaticEvent(a, Record, -1);
        own->AddStaticEvent(&m, Mutate, -1);
        calls.clear();
        own->Activate(nullptr, 1, nullptr);
        EXPECT_EQ(calls, row.first);
        if (row.what == t_Mutation::AddEntry)
            m.what = t_Mutation::RemoveNext, m.tag = c; // nothing further to change
        calls.clear();
        own->Activate(nullptr, 2, nullptr);
        EXPECT_EQ(calls, row.second);
        EXPECT_EQ(own->Count(), row.countAfter);
    }
}

TEST_F(EventList, ACallbackMayFreeTheList) {
    // Released from the unique pointer because the callback frees the list, and the test must not
    // free it again.
    s_EventList* own = NewList().release();
    t_Mutation m{own, a, t_Mutation::FreeList};
    own->AddStaticEvent(a, Record, -1);
    own->AddStaticEvent(&m, Mutate, -1);
    own->Activate(nullptr, 1, nullptr); // frees `own`; the rest of the walk must not touch it
    EXPECT_EQ(calls, std::vector<std::string>{"m:1"});
}

// An outer activation must also stop when an inner, nested one frees the list.
void ActivateAgain(void* receiver, void*, int eventId, void*) {
    calls.push_back("outer:" + std::to_string(eventId));
    if (eventId == 1)
        static_cast<s_EventList*>(receiver)->Activate(nullptr, 2, nullptr);
}

TEST_F(EventList, FreeingInsideANestedActivationStopsEveryLevel) {
    s_EventList* own = NewList().release();
    t_Mutation m{own, a, t_Mutation::FreeList};
    own->AddStaticEvent(a, Record, -1);
    own->AddStaticEvent(&m, Mutate, 2);
    // The list is its own receiver, so ActivateAgain activates it with event 2 from inside event
    // 1.
    own->AddStaticEvent(own, ActivateAgain, -1);
    own->Activate(nullptr, 1, nullptr);
    // Event 1 calls ActivateAgain, which activates event 2. There ActivateAgain logs outer:2
    // without nesting further, and Mutate logs m:2 and frees the list. Neither level then reaches
    // a.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer:1", "outer:2", "m:2"}));
}

} // namespace
