// Shuttle windows docked, moved between sites and undocked by real title drags, resized by their
// frames, and closed; checked by the layout's geometry numbers and by a picture of a site.
#include "docking_fixture.h"
#include "outline_support.h"

#include <VornType/s_qtshuttlebutton.h>
#include <VornType/s_qtshuttleclient.h>
#include <VornType/s_vwmessage.h>

#include <Ondrel/t_sobjectmetatype.h>
#include <VornType/sqtypes_widget.h>

#include <QDir>
#include <QLabel>

namespace {

class Docking : public DockingTest {
protected:
    // Site 600 x 400 at the origin: frame 2 and title 14 leave the inner rect (2, 16) 596 x 382.
    const QRect inner = QRect(2, 16, 596, 382);

    ShuttleWnd* DockLeft(const QRect& floating = QRect(650, 40, 150, 100)) {
        ShuttleWnd* const w = MakeShuttle(floating);
        EXPECT_TRUE(Drag(w, At(10, 200)));
        return w;
    }
};

TEST_F(Docking, AttachTypeOfAPointInALeaf) {
    struct t_Case {
        const char* name;
        QPoint point;
        int type;
    };
    const QRect leaf(0, 0, 200, 100);
    const t_Case cases[] = {
        {"just below the top edge", {100, 10}, SAT_Top},
        {"near the right edge", {195, 50}, SAT_Right},
        {"near the bottom edge", {100, 95}, SAT_Bottom},
        {"near the left edge", {5, 50}, SAT_Left},
        {"the centre", {105, 45}, SAT_Center},
        {"off centre by 16", {116, 50}, SAT_None},
        {"outside", {200, 50}, SAT_None},
    };
    for (const t_Case& c : cases)
        EXPECT_EQ(ShuttleWnd::AdjustAttachType(leaf, c.point.x(), c.point.y(), 15), c.type) << c.name;
    EXPECT_EQ(ShuttleWnd::AdjustAttachFrame(leaf, SAT_Right), QRect(100, 0, 100, 100));
    EXPECT_EQ(ShuttleWnd::AdjustAttachFrame(leaf, SAT_Bottom), QRect(0, 50, 200, 50));
    EXPECT_EQ(ShuttleWnd::AdjustAttachFrame(leaf, 9), QRect(0, 0, 0, 0));
}

TEST_F(Docking, DraggingTheTitleToALeftEdgeDocks) {
    site->Update();
    EXPECT_EQ(site->Client()->Rect(), inner);
    ShuttleWnd* const w = DockLeft();
    ASSERT_EQ(w->DockSiteWindow(), site.get());
    EXPECT_EQ(w->AttachType(), SAT_Left);
    EXPECT_EQ(site->FindShuttle(w), 0);
    s_ShuttleRect* const root = site->Root();
    ASSERT_EQ(root->Count(), 2);
    EXPECT_FALSE(root->Vertical());
    EXPECT_EQ(root->Child(0)->Window(), w);
    EXPECT_EQ(root->Child(1), root->FindEmptyRect());
    // Both leaves weigh the same: half of the 592 pixels above the window's minimum of 4 each.
    EXPECT_EQ(w->Rect(), QRect(2, 16, 300, 382));
    EXPECT_EQ(w->parentWidget(), site.get());
    EXPECT_EQ(site->Client()->Rect(), QRect(302, 16, 296, 382));
    EXPECT_EQ(w->NormalPosition(), QRect(650, 40, 150, 100));
}

TEST_F(Docking, OutlineFollowsTheMouseAndPreviewsTheSide) {
    ShuttleWnd* const w = MakeShuttle(QRect(650, 40, 150, 100));
    t_ShuttlePtr owned(w);
    const QPoint start = TitlePoint(w);
    SendMouse(w, QEvent::MouseButtonPress, start, Qt::LeftButton);
    SendMouse(w, QEvent::MouseMove, start + QPoint(1, 0), Qt::NoButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ShiftFrame::GlobalRunning()); // one pixel starts nothing
    SendMouse(w, QEvent::MouseMove, start + QPoint(0, 2), Qt::NoButton);
    ASSERT_TRUE(WaitFor([] { return ShiftFrame::GlobalRunning(); }));
    QWindow* const top = OutlineBorder("Top");
    ASSERT_NE(top, nullptr);
    // Off every site: the outline keeps the window's size and follows the cursor.
    SendMouse(w, QEvent::MouseMove, start + QPoint(-20, 30), Qt::NoButton);
    EXPECT_EQ(top->geometry().topLeft(),
              QPoint(630, 68)); // moved from where the drag began, 2 below the press
    // Over the site's left band: the strip the window would take.
    SendMouse(w, QEvent::MouseMove, At(10, 200), Qt::NoButton);
    EXPECT_EQ(top->geometry(), QRect(2, 16, 148, 2));
    // Escape back off the site and release: the window floats at the outline.
    SendMouse(w, QEvent::MouseMove, start + QPoint(10, 100), Qt::NoButton);
    SendMouse(w, QEvent::MouseButtonRelease, start + QPoint(10, 100), Qt::LeftButton);
    EXPECT_FALSE(ShiftFrame::GlobalRunning());
    EXPECT_EQ(w->DockSiteWindow(), nullptr);
    EXPECT_EQ(w->Rect(), QRect(660, 138, 150, 100));
}

TEST_F(Docking, ThreeWindowsTileTheSiteAndPaint) {
    ShuttleWnd* const a = DockLeft();
    ShuttleWnd* const b = MakeShuttle(QRect(650, 200, 150, 100));
    ASSERT_TRUE(Drag(b, At(450, 20))); // the top band of the empty leaf
    ShuttleWnd* const c = MakeShuttle(QRect(650, 300, 150, 100));
    ASSERT_TRUE(Drag(c, At(150, 390))); // the bottom band of a's leaf
    ASSERT_EQ(site->ShuttleCount(), 3);
    EXPECT_EQ(b->AttachType(), SAT_Top);
    EXPECT_EQ(c->AttachType(), SAT_Bottom);
    // a over c on the left, b over the client area on the right; nothing overlaps, all is covered.
    EXPECT_EQ(a->Rect().left(), 2);
    EXPECT_EQ(c->Rect().left(), 2);
    EXPECT_EQ(a->Rect().bottom() + 1, c->Rect().top());
    EXPECT_EQ(a->Rect().height() + c->Rect().height(), 382);
    EXPECT_EQ(b->Rect().left(), a->Rect().right() + 1);
    EXPECT_EQ(b->Rect().bottom() + 1, site->Client()->Rect().top());
    EXPECT_EQ(b->Rect().height() + site->Client()->Rect().height(), 382);
    EXPECT_EQ(b->Rect().right(), 597);

    const Qt::GlobalColor colours[] = {Qt::red, Qt::green, Qt::blue};
    ShuttleWnd* const windows[] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        auto* const label = new QLabel;
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, colours[i]);
        label->setPalette(palette);
        windows[i]->SetChild(label);
        windows[i]->Title()->AddButton(
            static_cast<s_QtShuttleButton*>(s_QtShuttleButton::SMetaType_s_QtShuttleButton()->New(nullptr)));
        windows[i]->Title()->Button(0)->SetPosition(-1);
        windows[i]->Title()->Button(0)->SetType(SBT_Close);
    }
    site->DrawWindow(true);
    for (ShuttleWnd* w : windows)
        w->DrawWindow(true);
    const QImage picture = site->grab().toImage();
    ASSERT_TRUE(picture.save(QDir::current().filePath(QStringLiteral("docking_site.png"))));
    const QPoint inside = a->Rect().center();
    EXPECT_EQ(picture.pixelColor(inside), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(b->Rect().center()), QColor(Qt::green));
    EXPECT_EQ(picture.pixelColor(c->Rect().center()), QColor(Qt::blue));
}

TEST_F(Docking, UndockingCollapsesTheTree) {
    ShuttleWnd* const a = DockLeft();
    ShuttleWnd* const b = MakeShuttle(QRect(650, 200, 150, 100));
    ASSERT_TRUE(Drag(b, At(150, 390)));
    ASSERT_EQ(site->ShuttleCount(), 2);
    s_ShuttleRect* const split = a->RectNode()->Parent();
    ASSERT_NE(split, site->Root());
    // Dragging b off the site: it floats at its floating size; a takes the split's place.
    ASSERT_TRUE(Drag(b, QPoint(700, 500)));
    t_ShuttlePtr floating(b);
    EXPECT_EQ(b->DockSiteWindow(), nullptr);
    EXPECT_EQ(b->RectNode(), nullptr);
    EXPECT_EQ(b->parentWidget(), nullptr);
    EXPECT_EQ(b->Rect().size(), QSize(150, 100));
    EXPECT_EQ(a->RectNode()->Parent(), site->Root());
    EXPECT_EQ(site->Root()->Count(), 2);
    EXPECT_EQ(a->Rect().height(), 382);
    // Detaching the last window leaves the root as the empty leaf, the client covering the inner rect.
    site->Detach(a);
    t_ShuttlePtr alsoFloating(a);
    EXPECT_EQ(site->Root()->Count(), 0);
    EXPECT_EQ(site->Root()->Window(), nullptr);
    EXPECT_EQ(site->Client()->Rect(), inner);
    EXPECT_EQ(site->ShuttleCount(), 0);
}

TEST_F(Docking, MovingBetweenSitesAndFreeingLeaveNoStaleLinks) {
    t_ShuttlePtr other(MakeShuttle(QRect(0, 420, 400, 170)));
    other->SetDocksite(true);
    ShuttleWnd* const a = DockLeft();
    ShuttleWnd* const b = MakeShuttle(QRect(650, 200, 150, 100));
    ASSERT_TRUE(Drag(b, At(150, 390)));
    ASSERT_TRUE(Drag(a, other->mapToGlobal(QPoint(395, 80))));
    EXPECT_EQ(a->DockSiteWindow(), other.get());
    EXPECT_EQ(a->AttachType(), SAT_Right);
    EXPECT_EQ(site->FindShuttle(a), -1);
    EXPECT_EQ(site->Root()->FindWindow(a), nullptr);
    EXPECT_EQ(b->RectNode()->Parent(), site->Root());
    // Freeing a docked window takes it out of its site's list and tree.
    b->Free();
    EXPECT_EQ(site->ShuttleCount(), 0);
    EXPECT_EQ(site->Root()->Count(), 0);
    // Freeing a site frees what is docked in it.
    other.reset();
    EXPECT_EQ(VornWindow::GlobalFind(a), -1);
}

TEST_F(Docking, ADockedEdgeMovesTheSplitAndCornersDoNothing) {
    ShuttleWnd* const a = DockLeft();
    ASSERT_EQ(a->Rect().width(), 300);
    // The right band of a's frame, halfway down: element 5.
    const QPoint edge = a->mapToGlobal(QPoint(299, 190));
    EXPECT_EQ(a->Frame()->GetFrameElementByPoint(299, 190), 5);
    SendMouse(a, QEvent::MouseMove, edge, Qt::NoButton);
    SendMouse(a, QEvent::MouseButtonPress, edge, Qt::LeftButton);
    SendMouse(a, QEvent::MouseMove, edge + QPoint(-100, 0), Qt::NoButton);
    SendMouse(a, QEvent::MouseButtonRelease, edge + QPoint(-100, 0), Qt::LeftButton);
    // The cursor held a's last column (x 301 on the site); the split follows it to x 201.
    EXPECT_EQ(a->Rect().width(), 199);
    EXPECT_EQ(site->Client()->Rect(), QRect(201, 16, 397, 382));
    // The top-right corner zone: element 3 moves nothing while docked.
    const QPoint corner = a->mapToGlobal(QPoint(194, 0));
    EXPECT_EQ(a->Frame()->GetFrameElementByPoint(194, 0), 3);
    SendMouse(a, QEvent::MouseMove, corner, Qt::NoButton);
    SendMouse(a, QEvent::MouseButtonPress, corner, Qt::LeftButton);
    SendMouse(a, QEvent::MouseMove, corner + QPoint(50, 50), Qt::NoButton);
    SendMouse(a, QEvent::MouseButtonRelease, corner + QPoint(50, 50), Qt::LeftButton);
    EXPECT_EQ(a->Rect().width(), 199);
}

TEST_F(Docking, FloatingFrameResizesWithinLimits) {
    t_ShuttlePtr w(MakeShuttle(QRect(300, 300, 150, 100)));
    const QPoint corner = w->mapToGlobal(QPoint(149, 99)); // bottom-right: element 7
    EXPECT_EQ(w->Frame()->GetFrameElementByPoint(149, 99), 7);
    SendMouse(w.get(), QEvent::MouseMove, corner, Qt::NoButton);
    SendMouse(w.get(), QEvent::MouseButtonPress, corner, Qt::LeftButton);
    SendMouse(w.get(), QEvent::MouseMove, corner + QPoint(30, 20), Qt::NoButton);
    EXPECT_EQ(w->Rect(), QRect(300, 300, 180, 120));
    // Far past the left: the width stops at the minimum, 2 x frame width.
    SendMouse(w.get(), QEvent::MouseMove, corner + QPoint(-400, 0), Qt::NoButton);
    EXPECT_EQ(w->Rect().width(), 4);
    SendMouse(w.get(), QEvent::MouseButtonRelease, corner, Qt::LeftButton);
    EXPECT_EQ(w->Frame()->TrackedElement(), -1);
}

TEST_F(Docking, NonDockableTitleMovesAndSnapsToTheEdge) {
    struct t_Case {
        const char* name;
        int dx;
        int expectedX;
    };
    const t_Case cases[] = {{"4 pixels off snaps", -96, 0}, {"5 pixels off stays", -95, 5}};
    for (const t_Case& c : cases) {
        t_ShuttlePtr w(MakeShuttle(QRect(100, 300, 150, 100)));
        w->SetDockable(false);
        const QPoint start = TitlePoint(w.get());
        SendMouse(w.get(), QEvent::MouseButtonPress, start, Qt::LeftButton);
        SendMouse(w.get(), QEvent::MouseMove, start + QPoint(c.dx, 7), Qt::NoButton);
        SendMouse(w.get(), QEvent::MouseButtonRelease, start + QPoint(c.dx, 7), Qt::LeftButton);
        EXPECT_FALSE(ShiftFrame::GlobalRunning()) << c.name;
        EXPECT_EQ(w->Rect(), QRect(c.expectedX, 307, 150, 100)) << c.name;
    }
}

TEST_F(Docking, TitleButtonsCloseThroughTheQueueOrHide) {
    struct t_Case {
        const char* name;
        int type;
        int closes; // close requests heard: only the close button asks through the window's close handling
        bool hidden;
    };
    const t_Case cases[] = {
        {"hide hides at once", SBT_Hide, 0, true},
        {"close asks through the queue", SBT_Close, 1, true},
        {"type 0 does nothing", SBT_None, 0, false},
    };
    for (const t_Case& c : cases) {
        ShuttleWnd* const a = DockLeft();
        auto* const button =
            static_cast<s_QtShuttleButton*>(s_QtShuttleButton::SMetaType_s_QtShuttleButton()->New(nullptr));
        button->SetType(c.type);
        button->SetPosition(-1);
        a->Title()->AddButton(button);
        EXPECT_EQ(button->Window(), a) << c.name;
        QRect r;
        ASSERT_TRUE(a->Title()->CalculateButtonRect(0, r)) << c.name;
        EXPECT_EQ(r, QRect(283, 3, 12, 12)) << c.name; // x2 (297) - width - spacing; centred across the title
        const QPoint on = a->mapToGlobal(r.center());
        auto heard = std::make_unique<EventRecorder>(a);
        SendMouse(a, QEvent::MouseMove, on, Qt::NoButton);
        SendMouse(a, QEvent::MouseButtonPress, on, Qt::LeftButton);
        SendMouse(a, QEvent::MouseButtonRelease, on, Qt::LeftButton);
        WaitFor([&] { return s_VWMessage::Count() == 0; });
        EXPECT_EQ(heard->Count(VWE_Close), c.closes) << c.name;
        EXPECT_EQ(!a->Visible(), c.hidden) << c.name;
        EXPECT_EQ(!a->RectNode()->Visible(), c.hidden) << c.name;
        // A hidden window's space goes to the client area.
        EXPECT_EQ(site->Client()->Rect() == inner, c.hidden) << c.name;
        heard.reset(); // it leaves the window's event list before the window goes
        a->Free();
    }
}

TEST_F(Docking, TitlePositionPlacesTheStripOrRemovesIt) {
    struct t_Case {
        const char* name;
        int position;
        QRect title;
        QRect client;
    };
    const t_Case cases[] = {
        {"none", 0, QRect(2, 2, 0, 0), QRect(2, 2, 596, 396)},
        {"left", 1, QRect(2, 2, 14, 396), QRect(16, 2, 582, 396)},
        {"right", 2, QRect(584, 2, 14, 396), QRect(2, 2, 582, 396)},
        {"bottom", 4, QRect(2, 384, 596, 14), QRect(2, 2, 596, 382)},
        {"top", 3, QRect(2, 2, 596, 14), QRect(2, 16, 596, 382)},
    };
    for (const t_Case& c : cases) {
        site->Title()->SetPosition(c.position);
        EXPECT_EQ(site->Title()->Rect(), c.title) << c.name;
        EXPECT_EQ(site->Client()->Rect(), c.client) << c.name;
    }
    site->Title()->SetPosition(7);
    EXPECT_EQ(site->Title()->Position(), 3);
}

} // namespace

namespace {

TEST(DockingTypes, IdsNamesAndParents) {
    struct t_Case {
        t_SMetaType* type;
        const char* id;
        const char* name;
        t_SMetaType* parent;
    };
    const t_Case cases[] = {
        {ShiftFrame::SMetaType_ShiftFrame(), "VornTypes::ShiftFrame", "ShiftFrame", SMetaType_QWidget()},
        {ShuttleWnd::SMetaType_ShuttleWnd(), "VornTypes::ShuttleWnd", "ShuttleWnd",
         VornWindow::SMetaType_VornWindow()},
        {s_ShuttleRect::SMetaType_s_ShuttleRect(), "VornTypes::s_ShuttleRect", "s_ShuttleRect",
         s_Qt::SMetaType_s_Qt()},
    };
    for (const t_Case& c : cases) {
        EXPECT_STREQ(c.type->ID(), c.id);
        EXPECT_STREQ(c.type->Name(), c.name) << c.id;
        EXPECT_EQ(c.type->Parent(), c.parent) << c.id;
        EXPECT_NE(c.type->GetMetaDataByType(Ondrel_mdTypeBranch), nullptr) << c.id << " is registered";
    }
    // Controls are made on first use and never registered.
    EXPECT_STREQ(s_QtShuttleTitle::SMetaType_s_QtShuttleTitle()->ID(), "VornTypes::s_QtShuttleTitle");
    EXPECT_EQ(s_QtShuttleTitle::SMetaType_s_QtShuttleTitle()->Parent(),
              s_QtShuttleControl::SMetaType_s_QtShuttleControl());
    EXPECT_EQ(s_QtShuttleTitle::SMetaType_s_QtShuttleTitle()->GetMetaDataByType(Ondrel_mdTypeBranch),
              nullptr);
}

} // namespace
