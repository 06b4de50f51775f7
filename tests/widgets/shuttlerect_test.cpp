// The dock layout tree: sharing a node's size by limits and weights, growing and collapsing as windows
// come and go, and moving splits nearest-first or in proportion.
#include "docking_fixture.h"

namespace {

// Lets unique_ptr release a node through Free.
struct t_FreeNode {
    void operator()(s_ShuttleRect* node) const {
        if (node) node->Free();
    }
};

class ShuttleTree : public DockingTest {
protected:
    void SetUp() override {
        DockingTest::SetUp();
        // The root is made through the meta type with no parent, and the fixture owns it through
        // t_FreeNode.
        root.reset(static_cast<s_ShuttleRect*>(s_ShuttleRect::SMetaType_s_ShuttleRect()->New(nullptr)));
    }
    void TearDown() override {
        // The tree goes first, then the windows, then the base fixture's teardown.
        root.reset();
        windows.clear();
        DockingTest::TearDown();
    }

    /// A horizontal root `width` wide holding `count` windows (the copied empty leaf hidden), each
    /// limited to `min`..`max` along the row.
    void Row(int width, int count, int min, int max) {
        // The root spans width x 100 at the origin.
        root->UpdateSize(0, 0, width, 100);
        for (int i = 0; i < count; ++i) {
            windows.emplace_back(MakeShuttle(QRect(700, 10, 100, 100)));
            // Index -1 appends each window as a new child of the root.
            root->InsertWindow(-1, windows.back().get());
        }
        root->Child(0)->SetVisible(false);
        // Children 1..count hold the windows. Their min and max along the row are the first and
        // third arguments.
        for (int i = 1; i <= count; ++i)
            root->Child(i)->SetMinMax(min, 0, max, 0x10000);
    }
    /// Sets the weights of the windows' leaves at once: layout rewrites weights into pixel shares, so
    /// the root is hidden meanwhile.
    void Weights(std::initializer_list<float> weights) {
        root->SetVisible(false);
        int i = 1;
        for (float weight : weights)
            root->Child(i++)->SetFactor(weight);
        root->SetVisible(true);
    }
    // A window's width is read from the leaf that holds it.
    int WidthOf(int window) const { return windows[window]->RectNode()->Width(); }

    std::unique_ptr<s_ShuttleRect, t_FreeNode> root;
    std::vector<t_ShuttlePtr> windows;
};

TEST_F(ShuttleTree, SharesTheRowByLimitsAndWeights) {
    struct t_Case {
        const char* name;
        int width;
        float first, second;
        int expectFirst, expectSecond;
    };
    // 1:3 of 300 would be 75 and 225; the second is capped at 200 and the first takes the other
    // 100. At 60 both are below their minimum 50 and split the row evenly. At 500 both stop at
    // 200, leaving 100 unused.
    const t_Case cases[] = {
        {"equal weights", 300, 1.0f, 1.0f, 150, 150},
        {"one to three, shares capped", 300, 1.0f, 3.0f, 100, 200},
        {"narrower than the minimums", 60, 1.0f, 1.0f, 30, 30},
        {"wider than the maximums", 500, 1.0f, 1.0f, 200, 200},
    };
    for (const t_Case& c : cases) {
        Row(c.width, 2, 50, 200);
        Weights({c.first, c.second});
        EXPECT_EQ(WidthOf(0), c.expectFirst) << c.name;
        EXPECT_EQ(WidthOf(1), c.expectSecond) << c.name;
        // The second leaf starts where the first ends.
        EXPECT_EQ(windows[1]->RectNode()->X(), c.expectFirst) << c.name;
        // Cleared per case so the next Row starts from an empty root.
        root->Clear();
        windows.clear();
    }
}

TEST_F(ShuttleTree, StatesKeepMinimumOrMaximum) {
    Row(400, 3, 50, 200);
    Weights({1.0f, 1.0f, 1.0f});
    // Child 1 is pinned at its minimum 50 and child 3 at its maximum 200, so the middle one takes
    // the remaining 150 of 400.
    root->Child(1)->SetState(s_ShuttleRect::StateMin);
    root->Child(3)->SetState(s_ShuttleRect::StateMax);
    EXPECT_EQ(WidthOf(0), 50);
    EXPECT_EQ(WidthOf(2), 200);
    EXPECT_EQ(WidthOf(1), 150);
}

TEST_F(ShuttleTree, InsertingIntoALeafAndRemovingCollapsesBack) {
    root->UpdateSize(0, 0, 300, 200);
    windows.emplace_back(MakeShuttle(QRect(700, 10, 100, 100)));
    windows.emplace_back(MakeShuttle(QRect(700, 10, 100, 100)));
    root->InsertWindow(-1, windows[0].get());
    s_ShuttleRect* const leaf = windows[0]->RectNode();
    ASSERT_EQ(leaf->Parent(), root.get());
    // Inserting into a leaf that holds a window turns it into a vertical node, whose two leaves
    // share its 200 height.
    leaf->InsertWindow(-1, windows[1].get());
    EXPECT_EQ(leaf->Count(), 2);
    EXPECT_EQ(leaf->Window(), nullptr);
    EXPECT_TRUE(leaf->Vertical());
    EXPECT_EQ(leaf->Child(0)->Window(), windows[0].get());
    EXPECT_EQ(leaf->Child(1)->Window(), windows[1].get());
    EXPECT_EQ(windows[0]->RectNode()->Height() + windows[1]->RectNode()->Height(), 200);

    // Removing one of the two collapses the node back into a leaf holding the other window, still
    // a child of the root beside the empty leaf.
    root->RemoveWindow(windows[1].get());
    EXPECT_EQ(windows[1]->RectNode(), nullptr);
    s_ShuttleRect* const back = windows[0]->RectNode();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Count(), 0);
    EXPECT_EQ(back->Parent(), root.get());
    EXPECT_TRUE(back->Vertical());
    EXPECT_EQ(root->Count(), 2);

    // With the last window gone, the root is empty and is itself the empty rect to fill.
    root->RemoveWindow(windows[0].get());
    EXPECT_EQ(root->Count(), 0);
    EXPECT_EQ(root->Window(), nullptr);
    EXPECT_EQ(root->FindEmptyRect(), root.get());
}

TEST_F(ShuttleTree, FindsLeavesByPointAndWindow) {
    Row(300, 2, 50, 200);
    ShuttleWnd* found = nullptr;
    EXPECT_EQ(root->GetRectByPoint(10, 10, &found), windows[0]->RectNode());
    EXPECT_EQ(found, windows[0].get());
    // 299,99 is the last pixel of the second leaf; x 300 is outside the 300-wide row.
    EXPECT_EQ(root->GetRectByPoint(299, 99, &found), windows[1]->RectNode());
    EXPECT_EQ(root->GetRectByPoint(300, 10, &found), nullptr);
    EXPECT_EQ(root->FindWindow(nullptr), nullptr);
    s_ShuttleRect* parent = nullptr;
    // Gives 2 for the second window's leaf, which sits at child index 2 behind the hidden empty
    // leaf and the first window's leaf.
    EXPECT_EQ(root->FindRecursive(windows[1]->RectNode(), &parent), 2);
    EXPECT_EQ(parent, root.get());
}

TEST_F(ShuttleTree, MovingASplitNearestFirstOrInProportion) {
    struct t_Case {
        const char* name;
        int window;
        int type;
        int pos;
        bool proportional;
        int w0, w1, w2;
    };
    // Three windows of 100 in a 300 row, limits 20..200.
    const t_Case cases[] = {
        {"right edge of the first", 0, 3, 150, false, 150, 50, 100},
        {"left edge of the last", 2, 2, 250, false, 100, 150, 50},
        {"proportional spreads behind the edge", 0, 3, 160, true, 160, 70, 70},
        {"clamped at the neighbours' minimums", 0, 3, 290, false, 200, 20, 80},
        {"the row's outer edge does nothing", 0, 2, 40, false, 100, 100, 100},
        {"a corner type does nothing", 0, 7, 150, false, 100, 100, 100},
    };
    for (const t_Case& c : cases) {
        root->SetOwner(site.get());
        Row(300, 3, 20, 200);
        Weights({1.0f, 1.0f, 1.0f});
        root->MoveEdgePos(0, 3, false); // the root has no parent: nothing
        // Following the case names, type 3 moves a leaf's right edge and type 2 its left edge.
        // Moving to 150 grows the first leaf by 50, taken from its nearest neighbour. Proportional
        // 160 takes 60 evenly from both leaves behind it, 70 each. 290 stops at the first leaf's
        // maximum 200, with the second at its minimum 20.
        windows[c.window]->RectNode()->MoveEdgePos(c.pos, c.type, c.proportional);
        EXPECT_EQ(WidthOf(0), c.w0) << c.name;
        EXPECT_EQ(WidthOf(1), c.w1) << c.name;
        EXPECT_EQ(WidthOf(2), c.w2) << c.name;
        root->Clear();
        windows.clear();
    }
}

TEST_F(ShuttleTree, HidingALeafGivesItsSpaceToTheOthers) {
    Row(300, 3, 20, 300);
    Weights({1.0f, 1.0f, 1.0f});
    // The hidden leaf's 100 goes to the visible ones, which still fill 300.
    windows[1]->RectNode()->SetVisible(false);
    EXPECT_EQ(WidthOf(0) + WidthOf(2), 300);
    windows[1]->RectNode()->SetVisible(true);
    EXPECT_EQ(WidthOf(0) + WidthOf(1) + WidthOf(2), 300);
    // Shown again, the leaf gets back a share above its minimum of 20.
    EXPECT_GT(WidthOf(1), 20);
}

} // namespace
