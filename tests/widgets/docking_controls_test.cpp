// The parts of a shuttle window that callers replace or call directly: frame, client and title
// controls swapped on a live window, the docking entry points without a drag, the title's button list,
// and windows freed in the middle of a drag. Mouse input is real Qt input; the sanitizer build runs
// these paths to prove that nothing keeps a pointer to what was freed.
#include "docking_fixture.h"

#include <VornType/s_qtshuttlebutton.h>
#include <VornType/s_qtshuttleclient.h>

#include <QLabel>

#include <functional>

namespace {

template <class Control> Control* NewControl(t_SMetaType* type) {
    return static_cast<Control*>(type->New(nullptr));
}
s_QtShuttleFrame* NewFrame() {
    return NewControl<s_QtShuttleFrame>(s_QtShuttleFrame::SMetaType_s_QtShuttleFrame());
}
s_QtShuttleClient* NewClient() {
    return NewControl<s_QtShuttleClient>(s_QtShuttleClient::SMetaType_s_QtShuttleClient());
}
s_QtShuttleTitle* NewTitle() {
    return NewControl<s_QtShuttleTitle>(s_QtShuttleTitle::SMetaType_s_QtShuttleTitle());
}
s_QtShuttleButton* NewButton() {
    return NewControl<s_QtShuttleButton>(s_QtShuttleButton::SMetaType_s_QtShuttleButton());
}

QImage Picture(ShuttleWnd* w) {
    w->DrawWindow(true);
    return w->grab().toImage();
}

class ShuttleControls : public DockingTest {
protected:
    // Floating 150 x 100: frame 2 and a top title of 14 leave the client (2, 16) 146 x 82.
    const QRect floating = QRect(620, 420, 150, 100);

    /// Presses at the window point, moves by `delta` and releases there.
    void PressDragRelease(ShuttleWnd* w, const QPoint& point, const QPoint& delta) {
        const QPoint at = w->mapToGlobal(point);
        SendMouse(w, QEvent::MouseMove, at, Qt::NoButton);
        SendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
        SendMouse(w, QEvent::MouseMove, at + delta, Qt::NoButton);
        SendMouse(w, QEvent::MouseButtonRelease, at + delta, Qt::LeftButton);
    }
};

TEST_F(ShuttleControls, AWiderFrameLaysOutAndResizesUntilTheDefaultsComeBack) {
    t_ShuttlePtr w(MakeShuttle(floating));
    PressDragRelease(w.get(), QPoint(75, 50), QPoint(0, 0)); // a click in the client: the window is active
    const QImage before = Picture(w.get());
    s_QtShuttleFrame* const frame = NewFrame();
    frame->SetWidth(6);
    w->SetFrame(frame);
    ASSERT_EQ(w->Frame(), frame);
    EXPECT_EQ(frame->Window(), w.get());
    EXPECT_EQ(w->Title()->Rect(), QRect(6, 6, 138, 14));
    EXPECT_EQ(w->Client()->Rect(), QRect(6, 20, 138, 74));
    // The new frame hears the mouse: its right band (x 144-149) widens the window.
    EXPECT_EQ(frame->GetFrameElementByPoint(146, 50), 5);
    PressDragRelease(w.get(), QPoint(146, 50), QPoint(20, 0));
    EXPECT_EQ(w->Rect(), QRect(floating.topLeft(), QSize(170, 100)));
    // Null puts a new default in: with all three replaced, the window looks as it did when made,
    // background included.
    w->SetRect(floating);
    w->SetFrame(nullptr);
    EXPECT_EQ(w->Frame()->Width(), 2);
    EXPECT_EQ(w->Client()->Rect(), QRect(2, 16, 146, 82));
    w->SetClient(nullptr);
    w->SetTitle(nullptr);
    EXPECT_EQ(Picture(w.get()), before);
}

TEST_F(ShuttleControls, ANewClientPlacesTheHostedChild) {
    t_ShuttlePtr w(MakeShuttle(floating));
    auto* const label = new QLabel;
    w->SetChild(label);
    EXPECT_EQ(label->geometry(), QRect(3, 17, 144, 80)); // the default spacing of 1
    s_QtShuttleClient* const client = NewClient();
    client->SetSpacing(5);
    w->SetClient(client);
    ASSERT_EQ(w->Client(), client);
    EXPECT_EQ(client->Rect(), QRect(2, 16, 146, 82));
    EXPECT_EQ(label->geometry(), QRect(7, 21, 136, 72));
    // Null brings back a default client, with the default spacing.
    w->SetClient(nullptr);
    EXPECT_EQ(label->geometry(), QRect(3, 17, 144, 80));
}

TEST_F(ShuttleControls, ANewTitleTakesItsStripAndStartsTheDrag) {
    t_ShuttlePtr w(MakeShuttle(floating));
    s_QtShuttleTitle* const title = NewTitle();
    title->SetPosition(1);
    title->SetSize(20);
    w->SetTitle(title);
    ASSERT_EQ(w->Title(), title);
    EXPECT_EQ(title->Rect(), QRect(2, 2, 20, 96));
    EXPECT_EQ(w->Client()->Rect(), QRect(22, 2, 126, 96));
    EXPECT_EQ(w->MinWidth(), 24); // frame on both sides and the title across
    EXPECT_EQ(w->MinHeight(), 4);
    // Dragged by the new strip onto the site's left band, the window docks.
    ASSERT_TRUE(Drag(w.get(), At(10, 200)));
    ShuttleWnd* const docked = w.release(); // the site owns it now
    EXPECT_EQ(docked->DockSiteWindow(), site.get());
    EXPECT_EQ(docked->AttachType(), SAT_Left);
    // Docked, a title without a strip hands the whole leaf, less the frame, to the client.
    s_QtShuttleTitle* const none = NewTitle();
    none->SetPosition(0);
    const QRect leaf = docked->Rect();
    docked->SetTitle(none);
    EXPECT_EQ(docked->Rect(), leaf);
    EXPECT_EQ(docked->Client()->Rect(), QRect(2, 2, leaf.width() - 4, leaf.height() - 4));
}

TEST_F(ShuttleControls, AControlOfAnotherWindowOrTheSameOneChangesNothing) {
    t_ShuttlePtr w(MakeShuttle(floating));
    t_ShuttlePtr other(MakeShuttle(QRect(620, 40, 150, 100)));
    struct t_Case {
        const char* name;
        std::function<s_QtShuttleControl*(ShuttleWnd*)> get;
        std::function<void(ShuttleWnd*, ShuttleWnd*)> give; // gives the second window's control to the first
    };
    const t_Case cases[] = {
        {"frame", [](ShuttleWnd* x) { return x->Frame(); },
         [](ShuttleWnd* a, ShuttleWnd* b) { a->SetFrame(b->Frame()); }},
        {"client", [](ShuttleWnd* x) { return x->Client(); },
         [](ShuttleWnd* a, ShuttleWnd* b) { a->SetClient(b->Client()); }},
        {"title", [](ShuttleWnd* x) { return x->Title(); },
         [](ShuttleWnd* a, ShuttleWnd* b) { a->SetTitle(b->Title()); }},
    };
    for (const t_Case& c : cases) {
        s_QtShuttleControl* const mine = c.get(w.get());
        s_QtShuttleControl* const theirs = c.get(other.get());
        c.give(w.get(), other.get());
        EXPECT_EQ(c.get(w.get()), mine) << c.name;
        EXPECT_EQ(theirs->Window(), other.get()) << c.name;
        c.give(w.get(), w.get());
        EXPECT_EQ(c.get(w.get()), mine) << c.name;
        EXPECT_EQ(mine->Window(), w.get()) << c.name;
    }
    EXPECT_EQ(w->Client()->Rect(), QRect(2, 16, 146, 82));
}

TEST_F(ShuttleControls, TheControlUnderTheMouseIsReplacedWithoutLosingTheMouse) {
    t_ShuttlePtr w(MakeShuttle(floating));
    const QPoint onTitle = TitlePoint(w.get());
    SendMouse(w.get(), QEvent::MouseMove, onTitle, Qt::NoButton);
    ASSERT_TRUE(w->Title()->MFocus());
    w->SetTitle(nullptr);
    EXPECT_TRUE(w->Title()->MFocus());
    // The next moves and a press reach the new title, never the freed one.
    SendMouse(w.get(), QEvent::MouseMove, onTitle + QPoint(1, 0), Qt::NoButton);
    ASSERT_TRUE(Drag(w.get(), QPoint(700, 300)));
    EXPECT_EQ(w->DockSiteWindow(), nullptr);
    EXPECT_NE(w->Rect().topLeft(), floating.topLeft());
}

TEST_F(ShuttleControls, AttachRefusesWhatCannotDock) {
    t_ShuttlePtr w(MakeShuttle(floating));
    t_ShuttlePtr plain(MakeShuttle(QRect(620, 40, 150, 100))); // not a dock site
    const QPoint left = At(10, 200);
    struct t_Case {
        const char* name;
        ShuttleWnd* into;
        ShuttleWnd* shuttle;
        QPoint at;
    };
    const t_Case cases[] = {
        {"no window", site.get(), nullptr, left},
        {"itself", site.get(), site.get(), left},
        {"into a window that is no dock site", plain.get(), w.get(), plain->mapToGlobal(QPoint(10, 50))},
        {"off the site", site.get(), w.get(), QPoint(700, 550)},
        {"the centre of the empty leaf", site.get(), w.get(), At(300, 207)},
        {"between the bands", site.get(), w.get(), At(100, 200)},
    };
    for (const t_Case& c : cases) {
        EXPECT_EQ(c.into->Attach(c.shuttle, c.at.x(), c.at.y()), -1) << c.name;
        EXPECT_EQ(w->DockSiteWindow(), nullptr) << c.name;
        EXPECT_EQ(w->parentWidget(), nullptr) << c.name;
    }
    w->SetDockable(false);
    EXPECT_EQ(site->Attach(w.get(), left.x(), left.y()), -1);
    w->SetDockable(true);
    EXPECT_EQ(site->ShuttleCount(), 0);
    // A site never docks into a window docked in itself.
    ASSERT_EQ(site->Attach(w.get(), left.x(), left.y()), 0);
    ShuttleWnd* const docked = w.release();
    docked->SetDocksite(true);
    const QPoint inside = docked->mapToGlobal(QPoint(5, 50));
    EXPECT_EQ(docked->Attach(site.get(), inside.x(), inside.y()), -1);
    EXPECT_EQ(site->parentWidget(), nullptr);
}

TEST_F(ShuttleControls, TheDockZoneWidensTheBands) {
    t_ShuttlePtr w(MakeShuttle(floating));
    const QPoint at = At(32, 200); // 30 pixels into the inner rect
    struct t_Case {
        int zone;
        int type;
    };
    const t_Case cases[] = {{15, SAT_None}, {31, SAT_Left}, {-4, SAT_None}};
    for (const t_Case& c : cases) {
        site->SetDockZone(c.zone);
        QRect frame;
        EXPECT_EQ(site->GetAttachType(w.get(), at.x(), at.y(), frame), c.type) << c.zone;
        EXPECT_EQ(frame.isNull(), c.type == SAT_None) << c.zone;
    }
    EXPECT_EQ(site->DockZone(), 0);
}

TEST_F(ShuttleControls, WindowsAndSitesFoundByPoint) {
    ShuttleWnd* const a = MakeShuttle(floating);
    ASSERT_EQ(site->Attach(a, At(10, 200).x(), At(10, 200).y()), 0);
    t_ShuttlePtr loose(MakeShuttle(QRect(620, 40, 150, 100)));
    const QPoint inA = a->Rect().center();
    EXPECT_EQ(site->GetShuttleByPoint(inA.x(), inA.y()), a);
    EXPECT_EQ(site->GetShuttleByPoint(450, 200), nullptr); // the client area
    EXPECT_EQ(site->GetShuttleByPoint(-5, 200), nullptr);
    struct t_Case {
        const char* name;
        QPoint global;
        ShuttleWnd* expected;
    };
    const t_Case cases[] = {
        {"a docked window gives its site", At(inA.x(), inA.y()), site.get()},
        {"the site's client area", At(450, 200), site.get()},
        {"a floating window is its own", loose->mapToGlobal(QPoint(75, 50)), loose.get()},
        {"no window", QPoint(790, 590), nullptr},
    };
    for (const t_Case& c : cases)
        EXPECT_EQ(ShuttleWnd::GetDocksiteByPoint(c.global), c.expected) << c.name;
}

TEST_F(ShuttleControls, NormalPositionIsWhereARestoredWindowFloats) {
    ShuttleWnd* const a = MakeShuttle(floating);
    ASSERT_EQ(site->Attach(a, At(10, 200).x(), At(10, 200).y()), 0);
    const QRect leaf = a->Rect();
    const QRect later(500, 450, 120, 90);
    a->SetNormalPosition(later);
    EXPECT_EQ(a->Rect(), leaf); // docked: only the tree places it
    a->Restore();
    t_ShuttlePtr owned(a);
    EXPECT_EQ(a->DockSiteWindow(), nullptr);
    EXPECT_EQ(a->parentWidget(), nullptr);
    EXPECT_EQ(a->Rect(), later);
    EXPECT_EQ(site->ShuttleCount(), 0);
    EXPECT_EQ(site->Client()->Rect(), QRect(2, 16, 596, 382));
    // Floating, the normal position moves the window at once.
    a->SetNormalPosition(floating);
    EXPECT_EQ(a->Rect(), floating);
}

TEST_F(ShuttleControls, TitleButtonsAreReplacedRemovedAndTrimmed) {
    t_ShuttlePtr w(MakeShuttle(floating));
    s_QtShuttleTitle* const title = w->Title();
    s_QtShuttleButton* buttons[3];
    for (s_QtShuttleButton*& b : buttons) {
        b = NewButton();
        b->SetPosition(-1); // from the right end
        title->AddButton(b);
    }
    ASSERT_EQ(title->ButtonCount(), 3);
    QRect first, last;
    ASSERT_TRUE(title->CalculateButtonRect(0, first));
    ASSERT_TRUE(title->CalculateButtonRect(2, last));
    EXPECT_LT(last.right(), first.left()); // each further button sits left of the one before
    // A button of another title is refused; the caller still owns it.
    t_ShuttlePtr other(MakeShuttle(QRect(620, 40, 150, 100)));
    s_QtShuttleButton* const theirs = NewButton();
    other->Title()->AddButton(theirs);
    title->AddButton(theirs);
    title->SetButton(1, theirs);
    EXPECT_EQ(title->FindButton(theirs), -1);
    EXPECT_EQ(theirs->Window(), other.get());
    // Replaced in place: the new one takes the old one's slot and rectangle.
    s_QtShuttleButton* const replacement = NewButton();
    replacement->SetPosition(-1);
    title->SetButton(1, replacement);
    EXPECT_EQ(title->FindButton(replacement), 1);
    EXPECT_EQ(replacement->Window(), w.get());
    // The hovered button removed: the others move up, and the mouse finds them.
    QRect second;
    ASSERT_TRUE(title->CalculateButtonRect(1, second));
    SendMouse(w.get(), QEvent::MouseMove, w->mapToGlobal(first.center()), Qt::NoButton);
    title->RemoveButton(buttons[0]);
    ASSERT_EQ(title->ButtonCount(), 2);
    QRect moved;
    ASSERT_TRUE(title->CalculateButtonRect(0, moved));
    EXPECT_EQ(moved, first);
    SendMouse(w.get(), QEvent::MouseMove, w->mapToGlobal(first.center() + QPoint(0, 1)), Qt::NoButton);
    title->DeleteButton(7);   // out of range: nothing
    title->SetButtonCount(5); // never adds
    EXPECT_EQ(title->ButtonCount(), 2);
    title->SetButtonCount(1);
    EXPECT_EQ(title->Button(0), replacement);
    title->Clear();
    EXPECT_EQ(title->ButtonCount(), 0);
    QRect none;
    EXPECT_FALSE(title->CalculateButtonRect(0, none));
}

// Closing, undocking and docking again, then freeing in the middle of a drag: the paths where a stale
// pointer would show under the sanitizers.
TEST_F(ShuttleControls, FreedWhileDraggedEndsTheDragAndLeavesTheTreeWhole) {
    ShuttleWnd* const a = MakeShuttle(floating);
    ASSERT_TRUE(Drag(a, At(10, 200)));
    ShuttleWnd* const b = MakeShuttle(QRect(620, 40, 150, 100));
    ASSERT_TRUE(Drag(b, At(150, 390)));
    ASSERT_TRUE(Drag(b, QPoint(700, 300))); // undocked
    ASSERT_TRUE(Drag(b, At(590, 200)));     // docked again, at the right
    ASSERT_EQ(site->ShuttleCount(), 2);
    // b is freed while its docking drag runs: the outline goes and the next drag may start.
    const QPoint start = TitlePoint(b);
    SendMouse(b, QEvent::MouseButtonPress, start, Qt::LeftButton);
    SendMouse(b, QEvent::MouseMove, start + QPoint(3, 3), Qt::NoButton);
    ASSERT_TRUE(WaitFor([] { return ShiftFrame::GlobalRunning(); }));
    SendMouse(b, QEvent::MouseMove, At(10, 100), Qt::NoButton);
    b->Free();
    EXPECT_FALSE(ShiftFrame::GlobalRunning());
    EXPECT_EQ(site->ShuttleCount(), 1);
    EXPECT_EQ(site->Root()->FindWindow(b), nullptr);
    SendMouse(site.get(), QEvent::MouseMove, At(20, 100), Qt::NoButton);
    SendMouse(site.get(), QEvent::MouseButtonRelease, At(20, 100), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // a is closed by the site's Clear; the site then takes a new window as the first one.
    site->Clear();
    EXPECT_EQ(VornWindow::GlobalFind(a), -1);
    ShuttleWnd* const c = MakeShuttle(floating);
    ASSERT_TRUE(Drag(c, At(590, 200)));
    EXPECT_EQ(c->AttachType(), SAT_Right);
    EXPECT_EQ(site->Root()->FindWindow(c), c->RectNode());
}

} // namespace
