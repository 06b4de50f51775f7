// The tree view: structure, layout and scroll bars, keys, the mouse, selection and drag starts.
#include "treeview_fixture.h"

#include <Ondrel/s_eventlist.h>

#include <VornType/vorntypes_string.h>

#include <QScrollBar>

namespace {

// Collects the labels of the direct children by walking the sibling links from the first child, so
// a test can compare a whole order in one check.
std::vector<std::string> Texts(const s_TreeViewItem* parent) {
    std::vector<std::string> texts;
    for (s_TreeViewItem* c = parent->GetFirstChild(); c; c = c->GetNextSibling()) texts.push_back(c->Text());
    return texts;
}

using t_Texts = std::vector<std::string>;

TEST(TreeItems, MoveAndExchangeReorderChildren) {
    struct t_Case {
        const char* name;
        bool exchange;
        int a;
        int b;
        t_Texts expected;
    };
    // Move(a, b) takes the child at a to index b, and Exchange swaps a and b. Example: Move(3, 1)
    // on A B C D lifts D and puts it at index 1, giving A D B C. An index past the end leaves the
    // list unchanged.
    const t_Case cases[] = {
        {"move last to second", false, 3, 1, {"A", "D", "B", "C"}},
        {"move first to third", false, 0, 2, {"B", "C", "A", "D"}},
        {"move to a missing index", false, 0, 9, {"A", "B", "C", "D"}},
        {"exchange neighbours", true, 1, 2, {"A", "C", "B", "D"}},
        {"exchange the ends", true, 3, 0, {"D", "B", "C", "A"}},
        {"exchange with itself", true, 2, 2, {"A", "B", "C", "D"}},
    };
    for (const t_Case& c : cases) {
        SCOPED_TRACE(c.name);
        t_ItemPtr parent(NewItem("p"));
        for (const char* text : {"A", "B", "C", "D"}) parent->Add(NewItem(text), 0);
        if (c.exchange)
            parent->Exchange(c.a, c.b);
        else
            parent->Move(c.a, c.b);
        EXPECT_EQ(Texts(parent.get()), c.expected);
        // The last-child pointer and the links between the last two children must agree with the
        // forward walk after the change.
        EXPECT_EQ(parent->GetLastChild()->Text(), c.expected.back());
        EXPECT_EQ(parent->GetLastChild()->GetPrevSibling()->GetNextSibling(), parent->GetLastChild());
    }
}

TEST(TreeItems, AddPlacesInsertsAndRefusesCycles) {
    t_ItemPtr root(NewItem("root"));
    s_TreeViewItem* b = NewItem("B");
    // The Add mode decides the place, as the expected order shows: 0 appends as the last child, 1
    // puts the item first, 2 puts it before the given item and 3 after it. Here A goes before B, C
    // after B and first to the front of root, then Insert(2) puts mid at index 2.
    root->Add(b, 0);
    b->Add(NewItem("A"), 2);
    b->Add(NewItem("C"), 3);
    root->Add(NewItem("first"), 1);
    root->Insert(2, NewItem("mid"));
    EXPECT_EQ(Texts(root.get()), (t_Texts{"first", "A", "mid", "B", "C"}));
    // Before or after a parentless item, or an ancestor under its descendant: refused.
    s_TreeViewItem* loose = NewItem("loose");
    // root has no parent, so placing an item beside it is refused and loose stays detached.
    root->Add(loose, 2);
    EXPECT_EQ(loose->Parent(), nullptr);
    // root is an ancestor of b, so making it b's child would form a cycle and is refused.
    b->Add(root.get(), 0);
    EXPECT_EQ(root->Parent(), nullptr);
    b->Add(loose, 0);
    loose->SetParent(b); // already there
    // loose is now under b, a descendant of root, so root may not move under it.
    root->SetParent(loose);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_TRUE(root->IsChild(loose));
    EXPECT_TRUE(loose->IsParent(root.get()));
    // FindRecursive counts descendants in depth-first order from 0: first 0, A 1, mid 2, B 3,
    // loose 4.
    EXPECT_EQ(root->FindRecursive(loose), 4);
    root->SetChild(0, loose); // a grandchild takes the first place; the item there is freed
    EXPECT_EQ(Texts(root.get()), (t_Texts{"loose", "A", "mid", "B", "C"}));
    // Shrinking drops children from the end.
    root->SetCount(2);
    EXPECT_EQ(Texts(root.get()), (t_Texts{"loose", "A"}));
    root->Delete(0);
    EXPECT_EQ(Texts(root.get()), (t_Texts{"A"}));
}

TEST(TreeItems, AChainOfAHundredThousandLevelsIsBuiltWalkedAndFreedWithoutRecursion) {
    constexpr int depth = 100000;
    t_ItemPtr top(NewItem("top"));
    s_TreeViewItem* leaf = top.get();
    for (int i = 0; i < depth; ++i) {
        s_TreeViewItem* child = NewItem("");
        // Each new item becomes the only child of the previous one, so leaf ends 100000 levels
        // below top.
        leaf->Add(child, 0);
        leaf = child;
    }
    top->ExpandRecursive(true);
    EXPECT_TRUE(leaf->IsVisible());
    // The leaf is the last of depth descendants in depth-first order, so its index is depth - 1,
    // which is 99999.
    EXPECT_EQ(top->FindRecursive(leaf), depth - 1);
    EXPECT_TRUE(top->IsChild(leaf));
    top.reset(); // frees every level
}

// Counts live items, so that a test can see every item freed exactly once.
class CountingItem : public s_TreeViewItem {
public:
    // Shared by every CountingItem, so each test that uses it must leave it at 0.
    static inline int alive = 0;
    CountingItem() { ++alive; }
    ~CountingItem() override { --alive; }

    // Builds with new so the counting constructor and destructor run, then calls Create with no
    // owner before the item is used.
    static CountingItem* Make() {
        auto* item = new CountingItem;
        item->Create(nullptr);
        return item;
    }
};

TEST(TreeLife, FreeAndAPlainDeleteBothFreeEveryItemOnce) {
    for (bool plainDelete : {false, true}) {
        SCOPED_TRACE(plainDelete ? "plain delete" : "Free");
        auto* tree = static_cast<TreeView*>(TreeView::SMetaType_TreeView()->New(nullptr));
        for (int i = 0; i < 3; ++i) {
            CountingItem* item = CountingItem::Make();
            tree->Root()->Add(item, 0);
            item->Add(CountingItem::Make(), 0);
        }
        // Each of the 3 top items has one child, 6 items in all; deleting the first top item frees
        // it and its child, which leaves 4.
        tree->Root()->Delete(0);
        EXPECT_EQ(CountingItem::alive, 4);
        // Both ways of destroying the tree must free the 4 items that are left.
        if (plainDelete)
            delete tree;
        else
            tree->Free();
        EXPECT_EQ(CountingItem::alive, 0);
    }
}

// Trees shown in a window.

class Tree : public TreeFixture {};

TEST_F(Tree, ANewTreeShowsNothingAndHasNoScrollBars) {
    EXPECT_EQ(tree->Root()->Count(), 0);
    EXPECT_EQ(tree->TreeHeight(), 0);
    EXPECT_EQ(tree->HorizontalScrollBar(), nullptr);
    EXPECT_EQ(tree->VerticalScrollBar(), nullptr);
    // With no rows, the painted picture shows only the background colour.
    EXPECT_EQ(tree->Picture().pixelColor(100, 100), tree->Color());
    int part = -1;
    // A point with no row reports no item and TVH_Indent as its part.
    EXPECT_EQ(tree->HitTest(10, 10, &part), nullptr);
    EXPECT_EQ(part, TVH_Indent);
}

TEST_F(Tree, ScrollBarsAppearWhenTheRowsDoNotFit) {
    struct t_Case {
        const char* name;
        int items;
        std::string widest;
        bool horizontal;
        bool vertical;
    };
    // Rows are 18 pixels high here, so 20 rows need 360 pixels and overflow the 200-pixel view. A
    // horizontal bar takes 16 pixels off the height and the vertical bar takes 16 off the width,
    // which is what makes the third case need both bars.
    const t_Case cases[] = {
        {"all fit", 5, "short", false, false},
        {"too many rows", 20, "short", false, true},
        {"too many rows and the bar narrows the view below the widest", 20, std::string(27, 'W'), true, true},
        {"one wide row", 1, std::string(60, 'W'), true, false},
    };
    for (const t_Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree->Root()->Clear();
        tree->BeginUpdate();
        // Adds items - 1 rows and then the widest label, so each case has exactly c.items rows.
        AddChildren(tree->Root(), c.items - 1, "item");
        tree->Root()->Add(NewItem(c.widest), 0);
        // The layout for the whole batch happens here, once.
        tree->EndUpdate();
        EXPECT_EQ(tree->HorizontalScrollBar() != nullptr, c.horizontal);
        EXPECT_EQ(tree->VerticalScrollBar() != nullptr, c.vertical);
        EXPECT_EQ(tree->ViewHeight(), 200 - (c.horizontal ? 16 : 0));
        if (QScrollBar* bar = tree->VerticalScrollBar()) {
            EXPECT_EQ(bar->objectName(), QStringLiteral("VScroll"));
            // The bar's range ends where the last row reaches the bottom of the view.
            EXPECT_EQ(bar->maximum(), tree->TreeHeight() - tree->ViewHeight());
            EXPECT_EQ(bar->geometry(), QRect(tree->ViewWidth(), 0, 16, tree->ViewHeight()));
        }
    }
}

TEST_F(Tree, TheScrollBarMovesTheViewAndTheViewMovesTheBar) {
    // 40 rows of 18 pixels make 720 against a 200-pixel view, so a vertical bar exists.
    AddChildren(tree->Root(), 40, "item");
    QScrollBar* bar = tree->VerticalScrollBar();
    ASSERT_NE(bar, nullptr);
    bar->setValue(90);
    EXPECT_EQ(tree->ViewY(), 90);
    // An offset past the end is clamped to TreeHeight - ViewHeight, and the bar follows it.
    tree->SetViewY(1000000);
    EXPECT_EQ(tree->ViewY(), tree->TreeHeight() - tree->ViewHeight());
    EXPECT_EQ(bar->value(), tree->ViewY());
    int part = 0;
    // y 0 is the top of the view, so the row hit is the one at index ViewY / 18.
    EXPECT_EQ(tree->HitTest(30, 0, &part), tree->Rows()[std::size_t((tree->ViewY()) / 18)]);
}

TEST_F(Tree, ArrowsHomeEndAndPagesMoveTheCurrentItem) {
    std::vector<s_TreeViewItem*> top = AddChildren(tree->Root(), 30, "item");
    AddChildren(top[0], 2, "child");
    // With no current item, Up picks the last visible row; the children of top[0] are collapsed,
    // so that row is item29.
    Key(Qt::Key_Up);
    EXPECT_EQ(tree->CurrentItem(), top.back());
    EXPECT_TRUE(top.back()->Selected());
    tree->SetCurrentItem(nullptr);
    // Down with no current item picks the first row.
    Key(Qt::Key_Down);
    EXPECT_EQ(tree->CurrentItem(), top[0]);
    Key(Qt::Key_Right); // expands
    EXPECT_TRUE(top[0]->Expanded());
    Key(Qt::Key_Right); // moves down into the children
    EXPECT_EQ(tree->CurrentItem(), top[0]->GetFirstChild());
    Key(Qt::Key_Left); // a leaf: moves up
    EXPECT_EQ(tree->CurrentItem(), top[0]);
    Key(Qt::Key_Left); // collapses
    EXPECT_FALSE(top[0]->Expanded());
    Key(Qt::Key_Up); // never to the root
    EXPECT_EQ(tree->CurrentItem(), top[0]);
    Key(Qt::Key_End);
    EXPECT_EQ(tree->CurrentItem(), top.back());
    EXPECT_EQ(tree->ViewY(), tree->TreeHeight() - tree->ViewHeight());
    Key(Qt::Key_Home);
    EXPECT_EQ(tree->CurrentItem(), top[0]);
    EXPECT_EQ(tree->ViewY(), 0);
    Key(Qt::Key_PageDown);
    // 200 / 18 gives 11 whole rows, rows 0 to 10, so PageDown from row 0 lands on top[10], the
    // last row shown in full.
    EXPECT_EQ(tree->CurrentItem(), top[std::size_t(200 / 18 - 1)]);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(tree->CurrentItem(), top[0]);
    // Moving by keys without a modifier keeps a single selection, so rows passed on the way are
    // not left selected.
    EXPECT_FALSE(top[1]->Selected());
}

TEST_F(Tree, ClicksSelectAndTheButtonTogglesExpansion) {
    std::vector<s_TreeViewItem*> top = AddChildren(tree->Root(), 3, "item");
    AddChildren(top[1], 2, "child");
    Click(top[2]);
    EXPECT_EQ(tree->CurrentItem(), top[2]);
    EXPECT_TRUE(top[2]->Selected());
    // The expand button sits in the cell left of the label: its middle is half a ButtonWidth left
    // of the item's rect, on the label's row.
    const QPoint button(top[1]->Rect().x() - tree->ButtonWidth() / 2, LabelOf(top[1]).y());
    int part = 0;
    EXPECT_EQ(tree->HitTest(button.x(), button.y(), &part), top[1]);
    EXPECT_EQ(part, TVH_Button);
    QTest::mouseClick(tree.get(), Qt::LeftButton, Qt::NoModifier, button);
    EXPECT_TRUE(top[1]->Expanded());
    // Three top rows plus the two children of top[1].
    EXPECT_EQ(tree->Rows().size(), 5u);
    // Toggling expansion through the button leaves the current item alone.
    EXPECT_EQ(tree->CurrentItem(), top[2]);
}

TEST_F(Tree, ShiftClickSelectsARangeAndControlClickToggles) {
    tree->SetMultiSelection(true);
    std::vector<s_TreeViewItem*> top = AddChildren(tree->Root(), 6, "item");
    Click(top[1]);
    EXPECT_EQ(tree->CurrentItem(), top[1]);
    // Shift extends from the anchor top[1] to top[4], both ends included, and keeps the anchor as
    // the current item.
    Click(top[4], Qt::ShiftModifier);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(top[std::size_t(i)]->Selected(), i >= 1 && i <= 4) << i;
    EXPECT_EQ(tree->CurrentItem(), top[1]);
    // Control adds one item to the selection and makes it current.
    Click(top[5], Qt::ControlModifier);
    EXPECT_TRUE(top[5]->Selected());
    EXPECT_EQ(tree->CurrentItem(), top[5]);
    Click(top[5], Qt::ControlModifier); // selected: applied on release
    EXPECT_FALSE(top[5]->Selected());
    // A plain click selects only top[0] and clears the rest.
    Click(top[0]);
    for (int i = 1; i < 6; ++i) EXPECT_FALSE(top[std::size_t(i)]->Selected()) << i;
}

TEST_F(Tree, APressAndATwoPixelMoveStartADragAndKeepTheSelection) {
    tree->SetMultiSelection(true);
    std::vector<s_TreeViewItem*> top = AddChildren(tree->Root(), 4, "item");
    // Before the press, top[1] and top[2] are selected and top[1] is current.
    tree->SelectItem(top[1], TVS_MakeCurrent);
    tree->SelectItem(top[2], 0);
    // The message lives only while it is fired: copied by a listener.
    struct t_Seen {
        int count = 0;
        TreeView::t_DragItemMsg msg;
    } seen;
    // receiver is the pointer given to AddStaticEvent, and param points to the message.
    auto listen = [](void* receiver, void*, int, void* param) {
        auto* s = static_cast<t_Seen*>(receiver);
        ++s->count;
        s->msg = *static_cast<TreeView::t_DragItemMsg*>(param);
    };
    tree->Events()->AddStaticEvent(&seen, listen, TVE_StartDrag);
    const QPoint at = LabelOf(top[2]);
    QTest::mousePress(tree.get(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(tree.get(), at + QPoint(2, 0));
    // Removed at once, so the tree keeps no pointer to the local seen after this test body ends.
    tree->Events()->RemoveStaticEvent(&seen, listen);
    ASSERT_EQ(seen.count, 1);
    EXPECT_EQ(seen.msg.item, top[2]);
    // The start-drag message arrives with accept set to 1.
    EXPECT_EQ(seen.msg.accept, 1);
    // Releasing after a drag start must not shrink the selection to the pressed item, and it ends
    // the press.
    QTest::mouseRelease(tree.get(), Qt::LeftButton, Qt::NoModifier, at + QPoint(2, 0));
    EXPECT_TRUE(top[1]->Selected());
    EXPECT_TRUE(top[2]->Selected());
    EXPECT_EQ(tree->PressedItem(), nullptr);
}

TEST_F(Tree, EndUpdateWithoutBeginResetsTheLockAndLaysOut) {
    // While updating, added items are not laid out into rows.
    tree->BeginUpdate();
    AddChildren(tree->Root(), 3, "item");
    EXPECT_TRUE(tree->Rows().empty());
    tree->EndUpdate();
    // A second EndUpdate with no matching BeginUpdate must leave the tree not updating and laid
    // out.
    tree->EndUpdate();
    EXPECT_FALSE(tree->Updating());
    EXPECT_EQ(tree->Rows().size(), 3u);
}

TEST_F(Tree, CollapsingAnAncestorMovesTheCurrentItemUp) {
    std::vector<s_TreeViewItem*> top = AddChildren(tree->Root(), 2, "item");
    std::vector<s_TreeViewItem*> children = AddChildren(top[0], 2, "child");
    top[0]->SetExpanded(true);
    tree->SetCurrentItem(children[1]);
    // Collapsing hides the current item, so it moves to the nearest visible ancestor and the
    // hidden item loses its selection.
    top[0]->SetExpanded(false);
    EXPECT_EQ(tree->CurrentItem(), top[0]);
    EXPECT_FALSE(children[1]->Selected());
}

TEST_F(Tree, LabelsAreAsWideAsQtMeasuresThem) {
    struct t_Case {
        const char* name;
        std::string text;
        bool bold;
    };
    const t_Case cases[] = {
        {"plain", "item 12345", false},
        {"capitals and punctuation", "Wide WAVE, (x); [y]!", false},
        {"leading and trailing spaces", "  spaced  ", false},
        {"bold", "Bold Label", true},
        {"beyond ASCII", "gr\xc3\xbc\xc3\x9f" "e", false},
        {"empty", "", false},
    };
    for (const t_Case& c : cases) {
        SCOPED_TRACE(c.name);
        s_TreeViewItem* item = NewItem(c.text);
        item->SetBold(c.bold);
        tree->Root()->Add(item, 0);
        // Kerning is off and the weight matches the item's boldness, the measure the tree's width
        // is compared with.
        QFont font = tree->font();
        font.setKerning(false);
        font.setWeight(c.bold ? QFont::Bold : QFont::Normal);
        const int qt = QFontMetrics(font).boundingRect(StringToQString(c.text)).width();
        // The item's rect is expected to be the text width plus 2, allowing one pixel either way.
        EXPECT_NEAR(item->Rect().width() - 2, qt, 1);
    }
}

// Removing items that the tree points at.

TEST_F(Tree, RemovingTheCurrentMouseAndPressedItemsForgetsThem) {
    struct t_Case {
        const char* name;
        void (*remove)(TreeView* tree, s_TreeViewItem* parent);
    };
    // Each way removes parent, and with it child, which is at that moment both the current and the
    // pressed item.
    const t_Case cases[] = {
        {"delete", [](TreeView*, s_TreeViewItem* parent) { parent->Delete(0); }},
        {"clear", [](TreeView* t, s_TreeViewItem*) { t->Root()->Clear(); }},
        {"shrink", [](TreeView* t, s_TreeViewItem*) { t->Root()->SetCount(0); }},
        {"replace", [](TreeView* t, s_TreeViewItem*) { t->Root()->SetChild(0, NewItem("new")); }},
        {"reparent", [](TreeView*, s_TreeViewItem* parent) { parent->SetParent(nullptr), parent->Free(); }},
    };
    for (const t_Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree->Root()->Clear();
        s_TreeViewItem* parent = NewItem("parent");
        tree->Root()->Add(parent, 0);
        s_TreeViewItem* child = AddChildren(parent, 1, "child")[0];
        parent->SetExpanded(true);
        tree->SetCurrentItem(child);
        // A press on child makes it the pressed item, which a drag start would use.
        QTest::mousePress(tree.get(), Qt::LeftButton, Qt::NoModifier, LabelOf(child));
        ASSERT_EQ(tree->PressedItem(), child);
        c.remove(tree.get(), parent);
        EXPECT_EQ(tree->CurrentItem(), nullptr);
        EXPECT_EQ(tree->PressedItem(), nullptr);
        // The move and release after the removal must not start a drag from the forgotten item.
        EventRecorder recorder(tree.get());
        QTest::mouseMove(tree.get(), QPoint(150, 150));
        QTest::mouseRelease(tree.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
        EXPECT_EQ(recorder.Count(TVE_StartDrag), 0);
    }
}

TEST_F(Tree, AWideTreeLaysOutAndHitsRowsByPosition) {
    tree->BeginUpdate();
    AddChildren(tree->Root(), 100000, "item");
    tree->EndUpdate();
    EXPECT_EQ(tree->Rows().size(), 100000u);
    // 18 × 50000 = 900000 puts row 50000 at the top of the view, so y 1 hits item50000 and x 30
    // hits its label.
    tree->SetViewY(18 * 50000);
    int part = 0;
    EXPECT_EQ(tree->HitTest(30, 1, &part)->Text(), "item50000");
    EXPECT_EQ(part, TVH_Label);
    // Clearing the root frees all rows, and the tree height drops to 0.
    tree->Root()->Clear();
    EXPECT_EQ(tree->TreeHeight(), 0);
}

TEST_F(Tree, AHundredThousandLevelsLayOutPaintScrollAndFree) {
    constexpr int depth = 100000;
    s_TreeViewItem* top = NewItem("top");
    s_TreeViewItem* leaf = top;
    for (int i = 0; i < depth; ++i) {
        s_TreeViewItem* child = NewItem("level");
        leaf->Add(child, 0);
        leaf = child;
    }
    top->ExpandRecursive(true);
    // The chain is expanded before it joins the tree, so adding it lays out all depth + 1 rows at
    // once.
    tree->Root()->Add(top, 0);
    EXPECT_EQ(tree->Rows().size(), std::size_t(depth) + 1);
    tree->SetCurrentItem(leaf);
    // Making the deepest row current scrolls the view to the bottom.
    EXPECT_EQ(tree->ViewY(), tree->TreeHeight() - tree->ViewHeight());
    Key(Qt::Key_Up);
    EXPECT_EQ(tree->CurrentItem(), leaf->Parent());
    tree->DrawWindow(false);
    top->SetExpanded(false); // the current item moves up to the top in one walk
    EXPECT_EQ(tree->CurrentItem(), top);
    // Deleting top frees all 100001 items.
    tree->Root()->Delete(0);
    EXPECT_EQ(tree->Rows().size(), 0u);
}

} // namespace
