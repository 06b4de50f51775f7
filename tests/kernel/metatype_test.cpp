/*
 * Tests meta types: the kernel classes' ids, names and parents, inheritance checks, types built
 * from a null or a test-made info record, per-type meta data, falling back to an ancestor's
 * delete, the shared type table, and the start-and-stop rules of the type unit. Types the tests
 * make are owned by t_TypePtr and returned with FreeSelf. The last test finalises the whole unit
 * and must leave it initialised again for the environment.
 */
#include <Ondrel/t_sobjectmetatype.h>

#include "counted_branch.h"
#include <Ondrel/ondrel_type.h>
#include <Ondrel/s_branch.h>
#include <Ondrel/s_eventlist.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A meta type owned by the test, handed back to the table's bookkeeping with FreeSelf.
struct t_FreeType {
    // FreeSelf rather than delete, so the type also leaves the shared table, as
    // Ondrel_MetaTypeCount shows in the table test.
    void operator()(t_SMetaType* type) const { type->FreeSelf(); }
};
using t_TypePtr = std::unique_ptr<t_SObjectMetaType, t_FreeType>;

t_TypePtr MakeType(const t_Ondrel_omt_Info* info = nullptr) {
    return t_TypePtr(new t_SObjectMetaType(info));
}

int deleted = 0;
void CountingDelete(void*) { ++deleted; }
// Read through RootType, the parent function in the child's info record; set only while the delete
// fallback test runs.
t_SMetaType* rootType = nullptr;
t_SMetaType* RootType() { return rootType; }

TEST(MetaType, KernelClassesHaveTheirIdsNamesAndParents) {
    struct Case {
        t_SMetaType* type;
        const char* id;
        const char* name;
        t_SMetaType* parent;
    };
    const Case cases[] = {
        {s_Object::SMetaType_s_Object(), "Ondrel::s_Object", "s_Object", nullptr},
        {s_EventList::SMetaType_s_EventList(), "Ondrel::s_EventList", "s_EventList", s_Object::SMetaType_s_Object()},
        {s_Node::SMetaType_s_Node(), "Ondrel::s_Node", "s_Node", s_Object::SMetaType_s_Object()},
        {s_Branch::SMetaType_s_Branch(), "Ondrel::s_Branch", "s_Branch", s_Node::SMetaType_s_Node()},
        {s_DataBranch::SMetaType_s_DataBranch(), "Ondrel::s_DataBranch", "s_DataBranch",
         s_Branch::SMetaType_s_Branch()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_STREQ(c.type->ID(), c.id);
        EXPECT_STREQ(c.type->Name(), c.name);
        EXPECT_EQ(c.type->Parent(), c.parent);
    }
    EXPECT_EQ(s_Node::SMetaType_s_Node()->New(nullptr), nullptr) << "an abstract node is not created by type";
}

TEST(MetaType, InheritsFromFollowsTheParentChain) {
    t_SMetaType* data = s_DataBranch::SMetaType_s_DataBranch();
    // A null parent counts as inherited by every type, and a type inherits from itself.
    EXPECT_TRUE(data->InheritsFrom(nullptr));
    EXPECT_TRUE(data->InheritsFrom(data));
    EXPECT_TRUE(data->InheritsFrom(s_Object::SMetaType_s_Object()));
    EXPECT_FALSE(data->InheritsFrom(s_EventList::SMetaType_s_EventList()));
    // Inheritance runs only upward: a parent does not inherit from its child.
    EXPECT_FALSE(s_Branch::SMetaType_s_Branch()->InheritsFrom(data));
}

TEST(MetaType, NullRecordGivesEmptyNamesAndNoObjects) {
    t_TypePtr type = MakeType();
    EXPECT_STREQ(type->ID(), "");
    EXPECT_STREQ(type->Name(), "");
    EXPECT_EQ(type->Parent(), nullptr);
    EXPECT_EQ(type->New(nullptr), nullptr);
    type->Delete(nullptr); // nothing to do, nothing to crash
}

TEST(MetaType, MetaDataKeepsTheFirstValueAndChecksThePointerOnDelete) {
    t_TypePtr type = MakeType();
    int a = 0, b = 0;
    EXPECT_TRUE(type->AddMetaData(7, &a));
    // A second value for key 7 is refused and the first is kept.
    EXPECT_FALSE(type->AddMetaData(7, &b));
    EXPECT_EQ(type->GetMetaDataByType(7), &a);
    // Deleting needs both the key and the pointer to match; a wrong pointer leaves the entry in
    // place.
    EXPECT_FALSE(type->DeleteMetaData(7, &b));
    EXPECT_EQ(type->GetMetaDataByType(7), &a);
    EXPECT_FALSE(type->DeleteMetaData(8, &a));
    EXPECT_TRUE(type->DeleteMetaData(7, &a));
    EXPECT_EQ(type->GetMetaDataByType(7), nullptr);
}

TEST(MetaType, MetaDataCapacityGrowsAndShrinksInBlocksOf32) {
    struct Case {
        const char* name;
        int entries;
        int removeKey;
        int capacityBefore;
        int capacityAfter;
    };
    // Capacity is the entry count rounded up to a multiple of 32. So 33 entries need 64, and 32
    // left after a removal fit 32. With 31 entries the 30 left still use 32, and removing the only
    // entry drops capacity to 0.
    const Case cases[] = {
        {"removing the 33rd of 33 shrinks", 33, 32, 64, 32},
        {"removing one of 31 keeps 32", 31, 0, 32, 32},
        {"removing the only entry releases", 1, 0, 32, 0},
    };
    // Enough slots for the 33 keys of the largest case.
    int data[40];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t_TypePtr type = MakeType();
        for (int key = 0; key < c.entries; ++key)
            ASSERT_TRUE(type->AddMetaData(key, &data[key]));
        EXPECT_EQ(type->MetaDataCapacity(), c.capacityBefore);
        EXPECT_TRUE(type->DeleteMetaData(c.removeKey, &data[c.removeKey]));
        EXPECT_EQ(type->MetaDataCapacity(), c.capacityAfter);
        EXPECT_EQ(type->MetaDataCount(), c.entries - 1);
        for (int key = 0; key < c.entries; ++key) {
            if (key != c.removeKey) {
                EXPECT_EQ(type->GetMetaDataByType(key), &data[key]) << "entries after the removed one move down";
            }
        }
    }
}

TEST(MetaType, DeleteFallsBackToTheNearestAncestor) {
    deleted = 0;
    // Only the root record has a delete function; the child names RootType as its parent function
    // and has none of its own.
    const t_Ondrel_omt_Info rootInfo = {"Test::Root", "Root", nullptr, nullptr, &CountingDelete};
    const t_Ondrel_omt_Info childInfo = {"Test::Child", "Child", &RootType, nullptr, nullptr};
    const t_Ondrel_omt_Info bareInfo = {"Test::Bare", "Bare", nullptr, nullptr, nullptr};
    t_TypePtr root = MakeType(&rootInfo);
    rootType = root.get();
    t_TypePtr child = MakeType(&childInfo);
    t_TypePtr bare = MakeType(&bareInfo);
    // The child has no delete, so the root's CountingDelete runs, once.
    child->Delete(&deleted);
    EXPECT_EQ(deleted, 1);
    bare->Delete(&deleted);
    EXPECT_EQ(deleted, 1) << "a root without Delete does nothing";
    // Cleared so that RootType hands out nothing once t_TypePtr frees the root at the end of the
    // test.
    rootType = nullptr;
}

TEST(MetaType, TableUsesBlocksOf256AndReusesFreedSlots) {
    const int before = Ondrel_MetaTypeCount();
    std::vector<t_TypePtr> types;
    // 257 new types cannot all fit in one block of 256.
    for (int i = 0; i < 257; ++i)
        types.push_back(MakeType());
    EXPECT_EQ(Ondrel_MetaTypeCount(), before + 257);
    EXPECT_GE(types.back()->TableIndex(), 256) << "the 257th new type needs a second block";
    const int freedSlot = types.front()->TableIndex();
    // Freeing the first type frees its slot, and the next new type takes that slot instead of a
    // fresh one.
    types.front().reset();
    EXPECT_EQ(Ondrel_MetaTypeCount(), before + 256);
    types.push_back(MakeType());
    EXPECT_EQ(types.back()->TableIndex(), freedSlot);
    // Clearing frees every test type, bringing the count back to where it started.
    types.clear();
    EXPECT_EQ(Ondrel_MetaTypeCount(), before);
}

// Tries to start the unit again from inside the last finalisation.
class t_ReenteringType : public t_SMetaType {
public:
    // Runs during the last finalisation while the unit is busy, so this initialisation returns at
    // once and leaves the nesting count at 0.
    ~t_ReenteringType() override { Ondrel_type::i_Initialization(); }
};

TEST(MetaTypeUnit, NestingBusyFlagAndAccessAfterTheLastFinalisation) {
    // The test environment holds one initialisation; a nested pair does no work.
    t_SMetaType* const before = s_Object::SMetaType_s_Object();
    // The environment already holds one initialisation, so this pair only moves the nesting count
    // from 1 to 2 and back.
    Ondrel_type::i_Initialization();
    Ondrel_type::i_Finalization();
    EXPECT_EQ(s_Object::SMetaType_s_Object(), before);
    EXPECT_GT(Ondrel_MetaTypeCount(), 0);

    // The last finalisation deletes every type; a type that re-enters the unit meanwhile is ignored.
    new t_ReenteringType;
    // Makes sure the counted type exists before the finalisation, so the call after it has to
    // build the type again.
    t_CountedBranch::SMetaType_t_CountedBranch();
    // This is the last finalisation, taking the count from 1 to 0, so it deletes every type,
    // including the re-entering one and the counted type.
    Ondrel_type::i_Finalization();
    EXPECT_EQ(Ondrel_MetaTypeCount(), 0);

    // Access functions build fresh meta types rather than hand out freed ones.
    t_SMetaType* const fresh = t_CountedBranch::SMetaType_t_CountedBranch();
    // The rebuilt type has the same id and parent, and new objects made through it report it as
    // their type.
    EXPECT_STREQ(fresh->ID(), "Test::t_CountedBranch");
    EXPECT_EQ(fresh->Parent(), s_DataBranch::SMetaType_s_DataBranch());
    auto* branch = NewCounted("after");
    EXPECT_EQ(branch->SMetaType(), fresh);
    // Freed here, since no tree owns it.
    branch->Free();

    // A finalisation without a matching initialisation changes nothing.
    const int alive = Ondrel_MetaTypeCount();
    // The count is already 0, so this call does no work.
    Ondrel_type::i_Finalization();
    EXPECT_EQ(Ondrel_MetaTypeCount(), alive);
    Ondrel_type::i_Initialization(); // give the environment back its initialisation
}

} // namespace
