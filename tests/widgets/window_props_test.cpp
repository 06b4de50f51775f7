// Properties, geometry, fonts, window flags and the size questions.
#include "recording_window.h"

#include <Ondrel/s_eventlist.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

#include <gtest/gtest.h>

namespace {

class WindowProps : public testing::Test {
protected:
    t_WindowPtr top{RecordingWindow::Make()};
    // Created under top with a raw pointer. SetUp clears both records, so effects of construction
    // and showing are not counted.
    RecordingWindow* child = RecordingWindow::Make(top.get());

    void SetUp() override {
        top->SetVisible(true);
        top->Clear();
        child->Clear();
    }
};

// Each setter is applied twice. The state bits must be reported exactly once, since repeating an
// unchanged value reports nothing. No setter may hide the window, neither for the library nor for
// Qt.
TEST_F(WindowProps, SettersReportTheirBitsOnceAndNothingWhenUnchanged) {
    struct t_Case {
        const char* name;
        void (*set)(VornWindow*);
        int bits;
    };
    const t_Case cases[] = {
        {"border style", [](VornWindow* w) { w->SetBorderStyle(2); }, VWS_BorderStyle},
        {"border items", [](VornWindow* w) { w->SetBorderItems(1); }, VWS_BorderItems},
        {"stay on top", [](VornWindow* w) { w->SetStayOnTop(true); }, VWS_StayOnTop},
        {"app window", [](VornWindow* w) { w->SetAppWindow(true); }, VWS_AppWindow},
        {"enabled", [](VornWindow* w) { w->SetEnabled(false); }, VWS_Enabled | VWS_ActualEnabled},
        {"window state", [](VornWindow* w) { w->SetWindowState(2); }, VWS_WindowState},
        {"move", [](VornWindow* w) { w->SetRect(QRect(4, 0, 320, 240)); }, VWS_Position},
        {"size", [](VornWindow* w) { w->SetWidth(10); }, VWS_Size},
    };
    for (const t_Case& c : cases) {
        t_WindowPtr window(RecordingWindow::Make(top.get()));
        EventRecorder recorder(window.get());
        c.set(window.get());
        c.set(window.get());
        EXPECT_EQ(recorder.StateBits(), std::vector<int>{c.bits}) << c.name;
        EXPECT_TRUE(window->Visible()) << c.name;
        EXPECT_TRUE(window->isVisible()) << c.name;
    }
}

// Only VWS_ActualEnabled reaches the child: its own Enabled stays true while IsEnabled, which
// takes the parent into account, turns false.
TEST_F(WindowProps, DisablingAParentReportsActualEnabledToTheChildren) {
    top->SetEnabled(false);
    EXPECT_EQ(child->stateBits, std::vector<int>{VWS_ActualEnabled});
    EXPECT_TRUE(child->Enabled());
    EXPECT_FALSE(child->IsEnabled());
    // Enabledness is the library's own: Qt keeps delivering input.
    EXPECT_TRUE(child->isEnabled());
}

// Both 3 and -1 are rejected: the state stays 0 and no bits are reported.
TEST_F(WindowProps, WindowStateOutsideTheRangeIsIgnored) {
    top->SetWindowState(3);
    top->SetWindowState(-1);
    EXPECT_EQ(top->WindowState(), 0);
    EXPECT_TRUE(top->stateBits.empty());
}

// SetWidth(-5) clamps to 0. A QRect of width 0 has right() equal to left() - 1. SetClientSize(30,
// -2) gives height 0, and the top-left corner stays at (7, 8) throughout.
TEST_F(WindowProps, NegativeSizesBecomeZeroAndKeepTheCorner) {
    child->SetRect(QRect(7, 8, 50, 60));
    child->SetWidth(-5);
    EXPECT_EQ(child->Width(), 0);
    EXPECT_EQ(child->Rect().right(), child->Rect().left() - 1);
    EXPECT_EQ(child->Rect().topLeft(), QPoint(7, 8));
    child->SetClientSize(30, -2);
    EXPECT_EQ(child->ClientRect(), QRect(7, 8, 30, 0));
}

// A Qt setGeometry on a hidden child is reflected at once and reported as one combined position
// and size change. Qt's move is seen the same way.
TEST_F(WindowProps, GeometrySetThroughQtIsSeenAtOnceAlsoWhenHidden) {
    child->SetVisible(false);
    child->Clear();
    static_cast<QWidget*>(child)->setGeometry(3, 4, 50, 60);
    EXPECT_EQ(child->ClientRect(), QRect(3, 4, 50, 60));
    EXPECT_EQ(child->stateBits, std::vector<int>{VWS_Position | VWS_Size});
    child->move(10, 4);
    EXPECT_EQ(child->Rect().topLeft(), QPoint(10, 4));
}

TEST_F(WindowProps, FrameWidthIsNeverNegative) {
    child->SetFrameWidth(-3);
    EXPECT_EQ(child->FrameWidth(), 0);
}

// Setting the parent's font copies it exactly to the child, keeps the flag on and fires one
// VWE_FontChanged. A child font of its own clears the flag and survives later parent changes.
// Turning the flag back on takes the parent's current font.
TEST_F(WindowProps, FontEqualToTheParentsTurnsUseParentFontOnAndChildrenFollowExactly) {
    EXPECT_TRUE(child->UseParentFont());
    QFont big = top->font();
    big.setPointSize(big.pointSize() + 7);
    big.setItalic(true);
    EventRecorder recorder(child);
    top->SetFont(big);
    EXPECT_EQ(child->font(), big);
    EXPECT_TRUE(child->UseParentFont());
    EXPECT_EQ(recorder.Count(VWE_FontChanged), 1);

    QFont own = big;
    own.setBold(true);
    child->SetFont(own);
    EXPECT_FALSE(child->UseParentFont());
    // The parent changes again; the child keeps its own font and flag.
    QFont other = big;
    other.setPointSize(big.pointSize() + 3);
    top->SetFont(other);
    EXPECT_FALSE(child->UseParentFont());
    EXPECT_TRUE(child->font().bold());
    child->SetUseParentFont(true);
    EXPECT_TRUE(child->UseParentFont());
    EXPECT_EQ(child->font(), other);
}

// Caption maps to windowTitle and Name to objectName in both directions. Setting the caption fires
// VWE_CaptionChanged once.
TEST_F(WindowProps, NameAndCaptionFollowQtBothWays) {
    EventRecorder recorder(top.get());
    top->SetCaption("Fenêtre");
    EXPECT_EQ(top->windowTitle(), QStringLiteral("Fenêtre"));
    EXPECT_EQ(recorder.Count(VWE_CaptionChanged), 1);
    top->setWindowTitle(QStringLiteral("outside"));
    EXPECT_EQ(top->Caption(), "outside");
    top->SetName("main");
    EXPECT_EQ(top->objectName(), QStringLiteral("main"));
    top->setObjectName(QStringLiteral("renamed"));
    EXPECT_EQ(top->Name(), "renamed");
}

// sq2_wflags must read differently for border styles 0 and 2 and must not appear among the dynamic
// properties.
TEST_F(WindowProps, TheFlagsPropertyFollowsTheBorderWithoutADynamicProperty) {
    top->SetBorderStyle(0);
    const int frameless = top->property("sq2_wflags").toInt();
    top->SetBorderStyle(2);
    EXPECT_NE(top->property("sq2_wflags").toInt(), frameless);
    EXPECT_FALSE(top->dynamicPropertyNames().contains("sq2_wflags"));
}

// plain is a bare VornWindow built through its meta type with top as parent. Both it and the child
// must give a QAccessibleWidget interface for themselves with role Client.
TEST_F(WindowProps, AWindowIsAccessibleAsAPlainWidget) {
    std::unique_ptr<VornWindow, t_FreeWindow> plain(
        static_cast<VornWindow*>(VornWindow::SMetaType_VornWindow()->New(top.get())));
    for (VornWindow* window : {plain.get(), static_cast<VornWindow*>(child)}) {
        QAccessibleInterface* const face = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(face, nullptr) << window->metaObject()->className();
        EXPECT_NE(dynamic_cast<QAccessibleWidget*>(face), nullptr);
        EXPECT_EQ(face->object(), window);
        EXPECT_EQ(face->role(), QAccessible::Client);
    }
}

// Without an answer, GetOptimalSize gives -1 for both sides and SetOptimalSize keeps the rect.
// With width 90 and height -7, the width becomes 90 and the height stays the current one.
TEST_F(WindowProps, OptimalSizeWithoutAnswerKeepsTheSize) {
    int w = 0;
    int h = 0;
    child->GetOptimalSize(w, h);
    EXPECT_EQ(w, -1);
    EXPECT_EQ(h, -1);
    const QRect before = child->Rect();
    child->SetOptimalSize();
    EXPECT_EQ(child->Rect(), before);

    child->optimalWidth = 90;
    child->optimalHeight = -7; // below -1: the current height is answered
    w = h = 0;
    child->GetOptimalSize(w, h);
    EXPECT_EQ(w, 90);
    EXPECT_EQ(h, child->Height());
    child->SetOptimalSize();
    EXPECT_EQ(child->Rect().size(), QSize(90, before.height()));
}

// With no listener, GetOptimalRect returns the source rect unchanged.
TEST_F(WindowProps, OptimalRectAnswersTheSourceUnlessAListenerChangesIt) {
    QRect result;
    child->GetOptimalRect(QRect(1, 2, 3, 4), result);
    EXPECT_EQ(result, QRect(1, 2, 3, 4));
}

// The child's position is centred in the parent's size: x = (200 - 50) / 2 = 75 and y = (100 - 20)
// / 2 = 40.
TEST_F(WindowProps, SetToCenterUsesTheParentsOuterSize) {
    top->SetRect(QRect(0, 0, 200, 100));
    child->SetRect(QRect(0, 0, 50, 20));
    child->SetToCenter();
    EXPECT_EQ(child->Rect(), QRect(75, 40, 50, 20));
}

// Style 0 is frameless without a system menu, style 1 with items 1 has a title but no minimize
// button, and style 3 becomes a Tool that is not frameless. A child window never becomes a
// top-level window, whatever its style.
TEST_F(WindowProps, WindowFlagsFollowBorderStyleAndItems) {
    struct t_Case {
        int style;
        int items;
        Qt::WindowFlags want;
        Qt::WindowFlags unwanted;
    };
    const t_Case cases[] = {
        {0, 14, Qt::FramelessWindowHint, Qt::WindowSystemMenuHint},
        {1, 1, Qt::WindowTitleHint, Qt::WindowMinimizeButtonHint},
        {3, 0, Qt::Tool, Qt::FramelessWindowHint},
    };
    for (const t_Case& c : cases) {
        t_WindowPtr window(RecordingWindow::Make());
        window->SetBorderStyle(c.style);
        window->SetBorderItems(c.items);
        EXPECT_EQ(window->windowFlags() & c.want, c.want) << c.style;
        EXPECT_FALSE(window->windowFlags() & c.unwanted) << c.style;
    }
    // A child widget stays a plain widget whatever its border style.
    child->SetBorderStyle(3);
    EXPECT_FALSE(child->isWindow());
}

// Setting the same colour twice paints once, and the text colour paints once more, for +2 in all.
// A palette changed through Qt is seen by Color().
TEST_F(WindowProps, ColourSettersRepaintAndCompareByValue) {
    const int paints = child->paints;
    child->SetColor(QColor(1, 2, 3));
    child->SetColor(QColor(1, 2, 3));
    child->SetTextColor(QColor(4, 5, 6));
    EXPECT_EQ(child->paints, paints + 2);
    QPalette palette = child->palette();
    palette.setColor(QPalette::Window, QColor(9, 9, 9));
    child->setPalette(palette);
    EXPECT_EQ(child->Color(), QColor(9, 9, 9));
}

// Assign copies caption, border style, tag, rect and colour. It does not copy visibility or the
// parent.
TEST_F(WindowProps, AssignCopiesPropertiesButNotTheTree) {
    t_WindowPtr source(RecordingWindow::Make());
    source->SetCaption("copied");
    source->SetBorderStyle(2);
    source->SetTag(42);
    source->SetRect(QRect(5, 6, 70, 80));
    source->SetColor(QColor(10, 20, 30));
    child->Assign(source.get());
    EXPECT_EQ(child->Caption(), "copied");
    EXPECT_EQ(child->BorderStyle(), 2);
    EXPECT_EQ(child->Tag(), 42);
    EXPECT_EQ(child->Rect(), QRect(5, 6, 70, 80));
    EXPECT_EQ(child->Color(), QColor(10, 20, 30));
    EXPECT_FALSE(child->Visible());
    EXPECT_EQ(child->Parent(), top.get());
}

} // namespace

namespace {

// A framed top-level window's Rect holds its client rect, which equals Qt's geometry. With border
// style 0, Rect and client rect coincide at the requested geometry.
TEST(WindowFrame, ATopLevelWindowsRectIncludesItsFrameAndBorderStyleZeroHasNone) {
    t_WindowPtr framed(RecordingWindow::Make());
    framed->SetRect(QRect(100, 100, 320, 240));
    framed->SetVisible(true);
    ASSERT_TRUE(WaitFor([&] { return framed->isVisible(); }));
    const QRect outer = framed->Rect();
    const QRect client = framed->ClientRect();
    EXPECT_TRUE(outer.contains(client));
    EXPECT_EQ(client, framed->geometry());

    t_WindowPtr bare(RecordingWindow::Make());
    bare->SetBorderStyle(0);
    bare->SetRect(QRect(100, 100, 320, 240));
    bare->SetVisible(true);
    EXPECT_EQ(bare->Rect(), bare->ClientRect());
    EXPECT_EQ(bare->geometry(), QRect(100, 100, 320, 240));
}

// The state is set to 2 first. Minimizing through Qt reads back as 1, and showNormal afterwards
// reads back as 0.
TEST(WindowFrame, MinimizingThroughQtIsSeenAndShowingRestoresTheSavedState) {
    t_WindowPtr window(RecordingWindow::Make());
    window->SetVisible(true);
    window->SetWindowState(2);
    window->showMinimized();
    EXPECT_EQ(window->WindowState(), 1);
    window->showNormal();
    EXPECT_EQ(window->WindowState(), 0);
}

} // namespace

namespace {

// Listeners answer through the records the window passes with its event codes.
void Answer(void*, void*, int id, void* param) {
    // The event id picks which record type param holds. Writing 0 into the int for VWE_Close is
    // what keeps Close(false) from hiding the window below.
    switch (id) {
    case VWE_GetOptimalSize:
        static_cast<t_GetOptimalSizeMsg*>(param)->OptimalWidth = 33;
        break;
    case VWE_GetOptimalRect:
        static_cast<t_GetOptimalRectMsg*>(param)->Result.setWidth(7);
        break;
    case VWE_Close:
        *static_cast<int*>(param) = 0;
        break;
    default:
        break;
    }
}

// Registered with id -1, the listener answers all three questions. It sets only the optimal width,
// so the height stays -1, and it sets width 7 over the source rect (1, 2, 3, 4).
TEST(WindowListeners, AnswerSizeRectAndCloseQuestionsThroughTheirRecords) {
    t_WindowPtr window(RecordingWindow::Make());
    window->SetVisible(true);
    window->Events()->AddStaticEvent(nullptr, &Answer, -1);
    int w = 0;
    int h = 0;
    window->GetOptimalSize(w, h);
    EXPECT_EQ(w, 33);
    EXPECT_EQ(h, -1);
    QRect result;
    window->GetOptimalRect(QRect(1, 2, 3, 4), result);
    EXPECT_EQ(result, QRect(1, 2, 7, 4));
    window->Close(false);
    EXPECT_TRUE(window->Visible());
}

} // namespace
