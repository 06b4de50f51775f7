/*
 * Exercises the child list of s_Node and s_Branch on t_CountedBranch nodes, which count how many
 * are alive, built and destroyed. The fixture builds a root R with children A, B and C, and Names
 * renders any node's slots as a string of one-letter names so that each result compares as text.
 * TearDown frees the root and checks that every counted branch was destroyed exactly once, so each
 * test also proves that the operation neither leaks nor frees a node twice. Table-driven tests
 * call SetUp again for each case to start from a fresh R(A, B, C).
 */
#include <Ondrel/s_branch.h>

#include "counted_branch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using t_Tree = std::unique_ptr<t_CountedBranch, t_FreeObject>;

// The children's names in slot order, "-" for an empty slot.
std::string Names(s_Node* node) {
    std::string names;
    for (int i = 0; i < node->Count(); ++i) {
        auto* child = Ondrel_AsDataBranch(node->Child(i));
        names += child ? child->Name() : "-";
    }
    return names;
}

class Tree : public ::testing::Test {
public:
    void SetUp() override {
        // The old tree is freed before the counters are zeroed; in the other order its
        // destructions would count against the new tree and break the check in TearDown.
        root.reset();
        t_CountedBranch::Reset();
        root.reset(NewCounted("R"));
        for (const char* name : {"A", "B", "C"})
            root->Add(NewCounted(name));
    }
    void TearDown() override {
        root.reset();
        EXPECT_EQ(t_CountedBranch::Alive(), 0) << "every branch is freed exactly once";
        // Besides nothing being alive, the number of destructions must equal the number of
        // constructions, which catches a node freed twice.
        EXPECT_EQ(t_CountedBranch::destroys, t_CountedBranch::constructed);
    }
    s_Node* At(int i) { return root->Child(i); }

    t_Tree root;
};

TEST_F(Tree, InsertPlacesOrAppends) {
    struct Case {
        const char* name;
        int index;
        std::string expected;
    };
    // An index past the end, or a negative one, appends rather than failing.
    const Case cases[] = {{"first", 0, "NABC"}, {"middle", 2, "ABNC"}, {"past the end", 7, "ABCN"},
                          {"negative", -1, "ABCN"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        root->Insert(c.index, NewCounted("N"));
        EXPECT_EQ(Names(root.get()), c.expected);
    }
}

TEST_F(Tree, InsertOfANullNodeAddsAnEmptySlot) {
    // A null node still takes a slot, so the count grows by one and Names shows "-".
    root->Insert(1, nullptr);
    EXPECT_EQ(Names(root.get()), "A-BC");
}

TEST_F(Tree, SetParentMovesBetweenParentsAndKeepsOrder) {
    s_Node* a = At(0);
    s_Node* b = At(1);
    // SetParent takes B out of R and appends it to A.
    b->SetParent(a);
    EXPECT_EQ(Names(root.get()), "AC");
    EXPECT_EQ(Names(a), "B");
    EXPECT_EQ(b->Parent(), a);
    // Moving B back appends it after C rather than returning it to its old slot, giving "ACB".
    b->SetParent(root.get());
    EXPECT_EQ(Names(root.get()), "ACB");
}

TEST_F(Tree, ChangesThatWouldMakeANodeItsOwnAncestorAreRefused) {
    s_Node* a = At(0);
    s_Node* b = At(1);
    b->SetParent(a); // R: A(B), C
    struct Case {
        const char* name;
        void (*change)(s_Node* root, s_Node* a, s_Node* b);
    };
    // The cases run one after another on the same tree, so a change that was not refused would
    // also break the checks of the cases after it.
    const Case cases[] = {
        {"parent into its child", [](s_Node*, s_Node* a, s_Node* b) { a->SetParent(b); }},
        {"root under a grandchild", [](s_Node* r, s_Node*, s_Node* b) { r->SetParent(b); }},
        {"node as its own parent", [](s_Node*, s_Node* a, s_Node*) { a->SetParent(a); }},
        {"insert an ancestor", [](s_Node* r, s_Node*, s_Node* b) { b->Insert(0, r); }},
        {"set child to itself", [](s_Node*, s_Node* a, s_Node*) { a->SetChild(0, a); }},
        {"set child to an ancestor", [](s_Node* r, s_Node*, s_Node* b) { b->SetChild(0, r); }},
        {"append itself", [](s_Node*, s_Node* a, s_Node*) { a->SetChild(a->Count(), a); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(root.get(), a, b);
        EXPECT_EQ(Names(root.get()), "AC");
        EXPECT_EQ(Names(a), "B");
        EXPECT_EQ(root->Parent(), nullptr);
        EXPECT_EQ(a->Parent(), root.get());
    }
}

TEST_F(Tree, ARefusedInsertLeavesTheNodeWhereItWas) {
    s_Node* a = At(0);
    s_Node* c = At(2);
    c->SetParent(a); // R: A(C), B
    root->Add(NewCounted("D"));
    a->Add(NewCounted("E")); // R: A(C, E), B, D
    s_Node* e = a->Child(1);
    // Inserting the root under its grandchild E is refused: E stays in A and R stays without a
    // parent.
    e->Insert(0, root.get());
    EXPECT_EQ(Names(a), "CE");
    EXPECT_EQ(Names(root.get()), "ABD");
}

TEST_F(Tree, SetChildReplacesFreesOrMoves) {
    struct Case {
        const char* name;
        void (*change)(Tree&);
        std::string expected;
        int alive;
    };
    // Alive counts start at 4 for R, A, B and C. Freeing B gives 3; replacing B with N keeps 4;
    // moving C to slot 0 inserts it without freeing A, giving "CAB"; appending N gives 5.
    const Case cases[] = {
        {"null frees the child and leaves the slot empty", [](Tree& t) { t.root->SetChild(1, nullptr); }, "A-C", 3},
        {"a new node replaces and frees the old child", [](Tree& t) { t.root->SetChild(1, NewCounted("N")); }, "ANC",
         4},
        {"an own child moves to the slot", [](Tree& t) { t.root->SetChild(0, t.At(2)); }, "CAB", 4},
        {"index equal to the count appends", [](Tree& t) { t.root->SetChild(3, NewCounted("N")); }, "ABCN", 5},
        {"index past the count does nothing", [](Tree& t) { t.root->SetChild(4, nullptr); }, "ABC", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.change(*this);
        EXPECT_EQ(Names(root.get()), c.expected);
        EXPECT_EQ(t_CountedBranch::Alive(), c.alive);
    }
}

TEST_F(Tree, DeleteFreesTheChild) {
    // The removed child is freed, leaving R, B and C alive.
    root->Delete(0);
    EXPECT_EQ(Names(root.get()), "BC");
    EXPECT_EQ(t_CountedBranch::Alive(), 3);
    // An index out of range changes nothing.
    root->Delete(5);
    EXPECT_EQ(Names(root.get()), "BC");
}

TEST_F(Tree, MoveAndExChange) {
    root->Add(NewCounted("D"));
    // Move takes the child out of its slot and reinserts it at the target: A from 0 to 2 turns
    // ABCD into BCAD, and D from 3 to 0 gives DBCA.
    root->Move(0, 2);
    EXPECT_EQ(Names(root.get()), "BCAD");
    root->Move(3, 0);
    EXPECT_EQ(Names(root.get()), "DBCA");
    root->ExChange(0, 3);
    EXPECT_EQ(Names(root.get()), "ABCD");
    // ExChange with index 4 of 4 children and Move from -1 are both ignored.
    root->ExChange(0, 4);
    root->Move(-1, 2);
    EXPECT_EQ(Names(root.get()), "ABCD");
}

TEST_F(Tree, GenericPrimitivesMatchTheBranchOnes) {
    // s_Node's own Move and ExChange, reached through the base class, agree with s_Branch's.
    root->Add(NewCounted("D"));
    root->s_Node::Move(0, 2);
    EXPECT_EQ(Names(root.get()), "BCAD");
    root->s_Node::Move(3, 0);
    EXPECT_EQ(Names(root.get()), "DBCA");
    // Swapping slots 1 and 3 of DBCA gives DACB, and FindChild then finds B at 3.
    root->s_Node::ExChange(1, 3);
    EXPECT_EQ(Names(root.get()), "DACB");
    EXPECT_EQ(root->s_Node::FindChild(At(3)), 3);
}

TEST_F(Tree, CapacityFollowsTheGrowthRule) {
    struct Case {
        int count, capacity;
    };
    // In these pairs, counts up to 16 round up to a power of two, and counts above 16 round up to
    // a multiple of 16, so 17 gives 32 and 33 gives 48.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {5, 8}, {15, 16}, {16, 16}, {17, 32}, {33, 48}};
    for (const Case& c : cases)
        EXPECT_EQ(s_Branch::CapacityFor(c.count), c.capacity) << c.count;
    // Adds 14 children for 17 in all, which needs capacity 32.
    for (int i = 3; i < 17; ++i)
        root->Add(NewCounted("x"));
    EXPECT_EQ(root->Capacity(), 32);
    // Cutting the count to 16 frees the seventeenth child and shrinks the capacity back to 16; R
    // and 16 children leave 17 alive.
    root->SetCount(16);
    EXPECT_EQ(root->Capacity(), 16);
    EXPECT_EQ(t_CountedBranch::Alive(), 17);
}

TEST_F(Tree, GlobalListingIsPreOrder) {
    s_Node* a = At(0);
    a->Add(NewCounted("A1"));
    root->Delete(2); // R: A(A1), B
    s_Node* b = At(1);
    // Pre-order over R: A(A1), B lists A, A1, B, with R itself excluded.
    EXPECT_EQ(root->GlobalCount(), 3);
    EXPECT_EQ(root->GlobalChild(0), a);
    EXPECT_EQ(root->GlobalChild(1), a->Child(0));
    EXPECT_EQ(root->GlobalChild(2), b);
    EXPECT_EQ(root->GlobalChild(3), nullptr);
    EXPECT_EQ(root->GlobalChild(-1), nullptr);
    EXPECT_EQ(b->GlobalIndex(root.get()), 2);
    // With a null base the index counts the top node as 0, so B, which is 2 below R, becomes 3.
    EXPECT_EQ(b->GlobalIndex(nullptr), 3);
    EXPECT_EQ(a->Child(0)->GlobalIndex(root.get()), 1);
    // B is not below A, so it has no index relative to A.
    EXPECT_EQ(b->GlobalIndex(a), -1);
    EXPECT_EQ(root->GlobalIndex(nullptr), 0);
}

TEST_F(Tree, TypeLookupSkipsOtherClasses) {
    auto* plain = static_cast<s_Branch*>(s_Branch::SMetaType_s_Branch()->New(nullptr));
    // A plain s_Branch in slot 0 pushes the counted children to slots 1 to 3.
    root->Insert(0, plain);
    t_SMetaType* counted = t_CountedBranch::SMetaType_t_CountedBranch();
    EXPECT_EQ(root->TypeCount(counted), 3);
    // TypeChild's index counts only matching children, so match 0 is slot 1.
    EXPECT_EQ(root->TypeChild(counted, 0), At(1)) << "the first match need not be in slot 0";
    EXPECT_EQ(root->TypeCount(nullptr), 0);
    EXPECT_EQ(root->TypeCount(s_Object::SMetaType_s_Object()), 0) << "only node types count";
    EXPECT_EQ(root->TypeChild(counted, 3), nullptr);
}

int CompareNumerically(s_Node* a, s_Node* b) {
    // Names are parsed as integers and their difference is returned, so a negative result orders a
    // first; names that are not numbers would make stoi throw.
    return std::stoi(Ondrel_AsDataBranch(a)->Name()) - std::stoi(Ondrel_AsDataBranch(b)->Name());
}

TEST_F(Tree, SortNodesOrdersTheSlots) {
    struct Case {
        std::vector<const char*> names;
        std::string expected;
    };
    // The cases cover duplicates, a reversed list, a single child and no children.
    const Case cases[] = {{{"1", "2", "5", "3"}, "1235"},
                          {{"9", "8", "7", "6", "5", "4", "3", "2", "1"}, "123456789"},
                          {{"3", "1", "3", "2", "1", "3"}, "112333"},
                          {{"4"}, "4"},
                          {{}, ""}};
    for (const Case& c : cases) {
        t_Tree node(NewCounted("n"));
        for (const char* name : c.names)
            node->Add(NewCounted(name));
        node->SortNodes(CompareNumerically, false);
        EXPECT_EQ(Names(node.get()), c.expected);
    }
}

TEST_F(Tree, AssignChildsFromAnOwnChildReplacesTheChildren) {
    s_Node* b = At(1);
    b->Add(NewCounted("X"));
    b->Add(NewCounted("Y"));
    // B is R's own child: R's old children A, B and C are all freed, B's children X and Y move to
    // R, and R, X and Y stay alive.
    root->AssignChilds(b);
    EXPECT_EQ(Names(root.get()), "XY");
    EXPECT_EQ(root->Child(0)->Parent(), root.get());
    EXPECT_EQ(t_CountedBranch::Alive(), 3) << "the old children and the source are freed";
}

TEST_F(Tree, AssignChildsFromAnAncestorCopiesIntoPlace) {
    s_Node* a = At(0);
    // A leaves R before B and C are copied into it, then returns to slot 0; R, A, B, C and the
    // copies of B and C make 6 alive.
    a->AssignChilds(root.get());
    EXPECT_EQ(Names(root.get()), "ABC") << "the node returns to its old place";
    EXPECT_EQ(Names(a), "BC") << "the node itself steps out before the copy";
    EXPECT_EQ(root->Child(0), a);
    EXPECT_EQ(t_CountedBranch::Alive(), 6);
}

TEST_F(Tree, DestroyFreesTheWholeSubtreeAndLeavesTheParent) {
    s_Node* a = At(0);
    a->Add(NewCounted("A1"));
    a->Child(0)->Add(NewCounted("A11"));
    // Freeing A frees A, A1 and A11 and takes A out of R's slots, leaving R, B and C.
    a->Free();
    EXPECT_EQ(Names(root.get()), "BC");
    EXPECT_EQ(t_CountedBranch::Alive(), 3);
}

} // namespace
