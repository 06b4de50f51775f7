/*
 * Checks the kernel object basics through a counting branch class: creating and deleting through a
 * meta type, cloning with the source's state, ancestry checks, and freeing null. Tests that count
 * call t_CountedBranch::Reset first so the counters start at zero. Objects made by NewCounted sit
 * in a unique_ptr with t_FreeObject, so they are freed when the test ends.
 */
#include <Ondrel/s_object.h>

#include "counted_branch.h"
#include <Ondrel/metatype_macros.h>
#include <Ondrel/s_eventlist.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Object, NewCreatesThroughTheMetaTypeAndDeleteFrees) {
    t_CountedBranch::Reset();
    t_SMetaType* type = t_CountedBranch::SMetaType_t_CountedBranch();
    void* object = type->New(nullptr);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(t_CountedBranch::creates, 1);
    // ClassName and ClassParent are answered by the object itself, so they must give the subclass
    // and its direct parent, s_DataBranch, and not s_Object.
    EXPECT_STREQ(static_cast<s_Object*>(object)->ClassName(), "t_CountedBranch");
    EXPECT_EQ(static_cast<s_Object*>(object)->ClassParent(), s_DataBranch::SMetaType_s_DataBranch());
    type->Delete(object);
    EXPECT_EQ(t_CountedBranch::destroys, 1);
}

TEST(Object, CloneMakesOneObjectOfTheSameClassWithTheSourceState) {
    t_CountedBranch::Reset();
    std::unique_ptr<t_CountedBranch, t_FreeObject> source(NewCounted("source"));
    source->SetValue(42);
    int data = 0;
    source->SetData(&data);
    std::unique_ptr<s_Object, t_FreeObject> copy(source->Clone(nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->SMetaType(), t_CountedBranch::SMetaType_t_CountedBranch());
    auto* branch = static_cast<t_CountedBranch*>(copy.get());
    EXPECT_EQ(branch->Name(), "source");
    EXPECT_EQ(branch->Value(), 42);
    EXPECT_EQ(branch->Data(), &data);
    EXPECT_EQ(t_CountedBranch::Alive(), 2) << "Clone makes exactly one object (Create runs twice on it)";
    // Three creates in all: one for the source and two on the copy, so a copy made through a third
    // Create call would show up here as 4.
    EXPECT_EQ(t_CountedBranch::creates, 3);
}

TEST(Object, InheritsFromAnswersForEveryAncestorAndNull) {
    std::unique_ptr<t_CountedBranch, t_FreeObject> branch(NewCounted("b"));
    // A null type counts as an ancestor of every object.
    EXPECT_TRUE(branch->InheritsFrom(nullptr));
    EXPECT_TRUE(branch->InheritsFrom(s_Node::SMetaType_s_Node()));
    EXPECT_FALSE(branch->InheritsFrom(s_EventList::SMetaType_s_EventList()));
}

TEST(Object, FreeObjectIgnoresNull) {
    Ondrel_FreeObject(nullptr);
}

} // namespace
