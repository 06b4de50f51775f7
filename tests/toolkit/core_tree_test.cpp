// The ownership tree, destruction of subtrees, references between objects and change batches.
#include "toolkit_support.h"

#include <gtest/gtest.h>

namespace {

// Creates a counted test object, under an owner when one is given.
t_CountedObject* Make(void* owner = nullptr) {
    return static_cast<t_CountedObject*>(xv_create(owner, TEST_COUNTED, 0));
}

class CoreTree : public testing::Test {
protected:
    // Resets the class-wide counters so each test counts only its own objects.
    void SetUp() override { t_CountedObject::creates = t_CountedObject::destroys = 0; }
};

TEST_F(CoreTree, ChildrenKeepAttachmentOrderAndLinks) {
    t_CountedObject* owner = Make();
    t_CountedObject* a = Make(owner);
    t_CountedObject* b = Make(owner);
    t_CountedObject* c = Make(owner);
    EXPECT_EQ(owner->FirstChild(), a);
    EXPECT_EQ(owner->LastChild(), c);
    EXPECT_EQ(a->NextSibling(), b);
    EXPECT_EQ(c->PrevSibling(), b);
    // Detaching the middle child relinks its neighbours.
    xv_set(b, XV_OWNER, nullptr, 0);
    EXPECT_EQ(a->NextSibling(), c);
    EXPECT_EQ(c->PrevSibling(), a);
    EXPECT_EQ(b->Owner(), nullptr);
    // The owner heard three attachments and one removal.
    EXPECT_EQ(owner->CallCount("ChildAdded"), 3);
    EXPECT_EQ(owner->CallCount("ChildRemoved"), 1);
    xv_destroy(owner);
    xv_destroy(b);
    // The owner and its two remaining children, then b: four destroys.
    EXPECT_EQ(t_CountedObject::destroys, 4);
}

TEST_F(CoreTree, DestroyingTheRootFreesEachDescendantOnce) {
    t_CountedObject* root = Make();
    t_CountedObject* child = Make(root);
    Make(child);
    Make(child);
    Make(root);
    // Kept only to check afterwards that the handle no longer resolves.
    void* grandchild = child->FirstChild();
    xv_destroy(root);
    // Five created and five destroyed: each descendant is freed exactly once.
    EXPECT_EQ(t_CountedObject::creates, 5);
    EXPECT_EQ(t_CountedObject::destroys, 5);
    EXPECT_EQ(RavlinObject::FromHandle(grandchild), nullptr);
}

TEST_F(CoreTree, OwnersRefuseCyclesAndUnwillingAdopters) {
    t_CountedObject* root = Make();
    t_CountedObject* child = Make(root);
    t_CountedObject* other = Make();
    xv_set(root, XV_OWNER, child, 0); // a descendant cannot own its ancestor
    EXPECT_EQ(root->Owner(), nullptr);
    // An object cannot own itself either.
    xv_set(root, XV_OWNER, root, 0);
    EXPECT_EQ(root->Owner(), nullptr);
    // With adopt false, other refuses the child, which stays under root.
    other->adopt = false;
    xv_set(child, XV_OWNER, other, 0);
    EXPECT_EQ(child->Owner(), root);
    other->adopt = true;
    xv_set(child, XV_OWNER, other, 0);
    EXPECT_EQ(child->Owner(), other);
    EXPECT_EQ(root->FirstChild(), nullptr);
    xv_destroy(root);
    xv_destroy(other);
    // Root, other and the child now under other make three.
    EXPECT_EQ(t_CountedObject::destroys, 3);
}

TEST_F(CoreTree, UnownedObjectIsFreedByItsLastRelease) {
    t_CountedObject* shared = Make();
    t_CountedObject* first = Make();
    t_CountedObject* second = Make();
    shared->AddReference(first);
    shared->AddReference(second);
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(xv_get(shared, XV_REF_COUNT)), 2);
    // One reference remains, so the object stays alive.
    shared->ReleaseReference(first);
    EXPECT_EQ(RavlinObject::FromHandle(shared), shared);
    shared->ReleaseReference(second);
    EXPECT_EQ(RavlinObject::FromHandle(shared), nullptr);
    xv_destroy(first);
    xv_destroy(second);
    EXPECT_EQ(t_CountedObject::destroys, 3);
}

TEST_F(CoreTree, OwnedObjectIsNeverFreedByReleases) {
    t_CountedObject* owner = Make();
    t_CountedObject* owned = Make(owner);
    // With an owner, releases do not free the object, even more releases than references; only the
    // owner's destruction does.
    owned->AddReference(nullptr);
    owned->ReleaseReference(nullptr);
    owned->ReleaseReference(nullptr);
    EXPECT_EQ(RavlinObject::FromHandle(owned), owned);
    xv_destroy(owner);
}

TEST_F(CoreTree, ReferrersHearOfChangesOncePerListAndOfDestruction) {
    t_CountedObject* source = Make();
    t_CountedObject* referrer = Make();
    source->AddReference(referrer);
    // Outside a batch, every ReportChange reaches the referrer at once.
    source->ReportChange(4);
    EXPECT_EQ(referrer->changes, 1);
    // Inside a batch the bits are collected and reported once at its end.
    source->BeginChange();
    // Batches nest: only the outermost EndChange reports, once, with bits 1 and 2 combined into 3.
    source->BeginChange();
    source->ReportChange(1);
    source->ReportChange(2);
    source->EndChange();
    EXPECT_EQ(referrer->changes, 1);
    source->EndChange();
    EXPECT_EQ(referrer->changes, 2);
    EXPECT_EQ(referrer->changeBits, 3);
    source->EndChange(); // an unmatched end does nothing
    EXPECT_EQ(referrer->changes, 2);
    xv_destroy(source);
    // Destroying the source tells its referrer exactly once.
    EXPECT_EQ(referrer->CallCount("ReferenceDestroyed"), 1);
    xv_destroy(referrer);
}

TEST_F(CoreTree, ChildrenHearTheirOwnerWhileItLives) {
    t_CountedObject* owner = Make();
    t_CountedObject* a = Make(owner);
    t_CountedObject* b = Make(owner);
    // Each direct child hears the code once.
    owner->NotifyChildren(1001, 0);
    EXPECT_EQ(a->CallCount("OwnerNotify 1001"), 1);
    EXPECT_EQ(b->CallCount("OwnerNotify 1001"), 1);
    xv_destroy(owner);
}

TEST_F(CoreTree, FitSkipsObjectsWithoutWidget) {
    t_CountedObject* owner = Make();
    t_DebugCapture debug;
    // The owner has no widget, so the fit calls do nothing and print no debug line.
    window_fit(owner);
    window_fit_width(owner);
    window_fit_height(owner);
    EXPECT_TRUE(debug.Lines().empty());
    xv_destroy(owner);
}

} // namespace
