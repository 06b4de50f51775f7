/*
 * Tests s_DataBranch on trees made by its meta type and freed by t_FreeObject: finding and
 * creating by path, full names, child and subtree searches, sorting, expansion and cloning.
 * NewTree names a fresh root. Names joins a branch's direct child names with commas, which is how
 * the sort cases state the order they expect.
 */
#include <Ondrel/s_databranch.h>

#include "counted_branch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using t_Tree = std::unique_ptr<s_DataBranch, t_FreeObject>;

// Wrapped at once, so each test frees its tree even when an assertion returns early.
t_Tree NewTree(const char* name = "root") {
    t_Tree tree(static_cast<s_DataBranch*>(s_DataBranch::SMetaType_s_DataBranch()->New(nullptr)));
    tree->SetName(name);
    return tree;
}

std::string Names(s_DataBranch* branch) {
    std::string names;
    for (int i = 0; i < branch->Count(); ++i)
        names += (i ? "," : "") + Ondrel_AsDataBranch(branch->Child(i))->Name();
    return names;
}

TEST(DataBranch, CreateStartsEmpty) {
    t_Tree tree = NewTree();
    tree->SetName("x");
    tree->SetValue(3);
    tree->SetExpanded(true);
    // Create is called on a branch already in use to show that it resets name, value, expansion
    // and data, not only the fields of a new object.
    tree->Create(nullptr);
    EXPECT_EQ(tree->Name(), "");
    EXPECT_EQ(tree->Value(), 0);
    EXPECT_FALSE(tree->Expanded());
    EXPECT_EQ(tree->Data(), nullptr);
}

TEST(DataBranch, PathsAreFoundAndCreatedOnce) {
    t_Tree root = NewTree();
    s_DataBranch* c = root->CreateBranchByFullName("a/b/c", true, '/', nullptr);
    ASSERT_NE(c, nullptr);
    // Creating a/b/c makes three branches below the root, one per name; the second call finds them
    // and adds none.
    EXPECT_EQ(root->GlobalCount(), 3);
    EXPECT_EQ(root->CreateBranchByFullName("a/b/c", true, '/', nullptr), c);
    EXPECT_EQ(root->GlobalCount(), 3);
    // An empty path creates nothing and gives null, whereas finding by an empty path gives the
    // root itself.
    EXPECT_EQ(root->CreateBranchByFullName("", true, '/', nullptr), nullptr);

    struct Case {
        const char* path;
        s_DataBranch* expected;
    };
    // A trailing separator is ignored, a different case misses while case sensitivity is on, and
    // an empty name between two separators matches no branch.
    const Case cases[] = {{"a/b/c", c}, {"a/x/c", nullptr}, {"", root.get()}, {"a/b/c/", c}, {"A/B/C", nullptr},
                          {"a//b", nullptr}};
    for (const Case& row : cases)
        EXPECT_EQ(root->FindBranchByFullName(row.path, true, '/'), row.expected) << row.path;
    EXPECT_EQ(root->FindBranchByFullName("A/B/C", false, '/'), c);
}

TEST(DataBranch, FullNamesStopBelowTheStopNode) {
    t_Tree root = NewTree();
    s_DataBranch* c = root->CreateBranchByFullName("a/b/c", true, '/', nullptr);
    EXPECT_EQ(c->GetSelfFullName(root.get(), '/'), "a/b/c");
    // With no stop node the full name starts with the root's own name; with the branch itself as
    // the stop node it is empty.
    EXPECT_EQ(c->GetSelfFullName(nullptr, '/'), "root/a/b/c");
    EXPECT_EQ(c->GetSelfFullName(c, '/'), "");
    // A name built with '.' is found again with the same separator, so building and finding agree
    // on any separator.
    EXPECT_EQ(root->FindBranchByFullName(c->GetSelfFullName(root.get(), '.'), true, '.'), c);
}

TEST(DataBranch, CreatedBranchesTakeTheirTypeOnlyAtTheLastName) {
    t_CountedBranch::Reset();
    t_Tree root = NewTree();
    t_SMetaType* counted = t_CountedBranch::SMetaType_t_CountedBranch();
    // Only the last name gets the counted type; a, made on the way, is a plain data branch.
    s_DataBranch* leaf = root->CreateBranchByFullName("a/b", true, '/', counted);
    EXPECT_EQ(leaf->SMetaType(), counted);
    EXPECT_EQ(root->FindBranchByFullName("a", true, '/')->SMetaType(), s_DataBranch::SMetaType_s_DataBranch());
    s_DataBranch* trailing = root->CreateBranchByFullName("x/y/", true, '/', counted);
    EXPECT_EQ(trailing->SMetaType(), s_DataBranch::SMetaType_s_DataBranch()) << "a trailing separator: plain";
    // A type that is not a data branch type is replaced by the plain data branch type.
    s_DataBranch* wrongType = root->CreateChildBranchByName("z", true, s_Branch::SMetaType_s_Branch());
    EXPECT_EQ(wrongType->SMetaType(), s_DataBranch::SMetaType_s_DataBranch());
    // Exactly one counted branch is alive, b; the trailing-separator branch and the wrong-type
    // branch did not use the counted type.
    EXPECT_EQ(t_CountedBranch::Alive(), 1);
}

TEST(DataBranch, ChildLookupsByNameDataAndValue) {
    t_Tree root = NewTree();
    int data = 0;
    s_DataBranch* abc = root->CreateChildBranchByName("abc", true, nullptr);
    s_DataBranch* zero = root->CreateChildBranchByName("zero", true, nullptr);
    abc->SetValue(7);
    abc->SetData(&data);
    EXPECT_EQ(root->FindChildBranchByName("ABC", false), abc);
    EXPECT_EQ(root->FindChildBranchByName("ABC", true), nullptr);
    EXPECT_EQ(root->FindChildBranchByData(&data), abc);
    EXPECT_EQ(root->FindChildBranchByData(nullptr), nullptr);
    EXPECT_EQ(root->FindChildBranchByValue(7), abc);
    EXPECT_EQ(root->FindChildBranchByValue(0), nullptr) << "0 never matches among children";
    root->SetValue(1);
    // The root is given 1 first, so that zero, still at 0, is the only branch in the subtree whose
    // value is 0 (abc holds 7).
    EXPECT_EQ(root->FindBranchByValue(0), zero) << "but does in the subtree search";
    s_DataBranch* deep = abc->CreateChildBranchByName("deep", true, nullptr);
    deep->SetValue(9);
    int other = 0;
    deep->SetData(&other);
    EXPECT_EQ(root->FindBranchByValue(9), deep);
    EXPECT_EQ(root->FindBranchByData(&other), deep);
    EXPECT_EQ(root->FindBranchByData(nullptr), nullptr);
}

TEST(DataBranch, SortByNameHonoursDirectionAndCase) {
    struct Case {
        const char* name;
        bool ascending, caseSensitive;
        std::string expected;
    };
    // The children are added as B, then a. Ignoring case, a sorts before B; in case-sensitive byte
    // order 'B' comes before 'a'. Descending reverses both.
    const Case cases[] = {{"ascending, any case", true, false, "a,B"},
                          {"ascending, case-sensitive", true, true, "B,a"},
                          {"descending, any case", false, false, "B,a"},
                          {"descending, case-sensitive", false, true, "a,B"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t_Tree root = NewTree();
        root->CreateChildBranchByName("B", true, nullptr);
        root->CreateChildBranchByName("a", true, nullptr);
        // The second argument is false, so only the root's direct children are sorted; the next
        // test passes true to reach grandchildren.
        root->SortChildsByName(c.ascending, false, c.caseSensitive);
        EXPECT_EQ(Names(root.get()), c.expected);
    }
}

TEST(DataBranch, RecursiveSortReachesGrandchildren) {
    t_Tree root = NewTree();
    s_DataBranch* b = root->CreateChildBranchByName("b", true, nullptr);
    b->CreateChildBranchByName("z", true, nullptr);
    b->CreateChildBranchByName("y", true, nullptr);
    root->CreateChildBranchByName("a", true, nullptr);
    root->SortChildsByName(true, true, true);
    EXPECT_EQ(Names(root.get()), "a,b");
    EXPECT_EQ(Names(b), "y,z");
}

TEST(DataBranch, ExpandUpAndDown) {
    t_Tree root = NewTree();
    s_DataBranch* c = root->CreateBranchByFullName("a/b/c", true, '/', nullptr);
    // Expanding up from c reaches every ancestor up to the root.
    c->ExpandAllUpBranches(true);
    EXPECT_TRUE(root->Expanded());
    EXPECT_TRUE(root->FindBranchByFullName("a/b", true, '/')->Expanded());
    // Collapsing downward from the root also collapses the root itself, not only its descendants.
    root->ExpandAllChildBranches(false);
    EXPECT_FALSE(c->Expanded());
    EXPECT_FALSE(root->Expanded());
}

TEST(DataBranch, CloneCopiesFieldsAndSubtree) {
    t_Tree root = NewTree();
    root->SetValue(5);
    root->CreateBranchByFullName("a/b", true, '/', nullptr)->SetValue(2);
    // Clone hands back an s_Object owned by the caller, freed by t_FreeObject like the tree.
    std::unique_ptr<s_Object, t_FreeObject> copy(root->Clone(nullptr));
    auto* tree = static_cast<s_DataBranch*>(copy.get());
    EXPECT_EQ(tree->Name(), "root");
    EXPECT_EQ(tree->Value(), 5);
    s_DataBranch* b = tree->FindBranchByFullName("a/b", true, '/');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Value(), 2);
    // A different pointer proves the subtree was copied, not shared.
    EXPECT_NE(b, root->FindBranchByFullName("a/b", true, '/'));
}

} // namespace
