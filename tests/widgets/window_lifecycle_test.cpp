// Life cycle, the window tree and the process-wide list.
#include "recording_window.h"

#include <VornType/s_vwcontrol.h>
#include <VornType/s_winmessage.h>
#include <Ondrel/t_sobjectmetatype.h>
#include <Ondrel/s_eventlist.h>
#include <VornType/sq_access.h>
#include <VornType/vorntypes_debug.h>

#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Collects every debug line written while a DebugCapture is alive, so tests can compare the exact
// text.
std::string debugText;

void CaptureDebug(const char* text) {
    debugText += text;
}

// Installs CaptureDebug and clears the text on construction, and puts the previous handler back on
// destruction, so captured output is limited to one test.
class DebugCapture {
public:
    DebugCapture() : i_previous(VornTypes_SetDebugHandler(&CaptureDebug)) { debugText.clear(); }
    ~DebugCapture() { VornTypes_SetDebugHandler(i_previous); }

private:
    vplat::t_DebugHandler i_previous;
};

// The meta type sits under QWidget's meta type, the Qt meta object says VornWindow, but ClassName
// and GetTypeByQObject report the most derived type.
TEST(WindowLifeCycle, MetaTypeIdentityAndInheritance) {
    t_SMetaType* const type = VornWindow::SMetaType_VornWindow();
    EXPECT_STREQ(type->ID(), "VornTypes::VornWindow");
    EXPECT_STREQ(type->Name(), "VornWindow");
    EXPECT_STREQ(type->Parent()->ID(), "SQTypes::QWidget");
    t_WindowPtr window(RecordingWindow::Make());
    EXPECT_STREQ(window->metaObject()->className(), "VornWindow");
    EXPECT_STREQ(window->metaObject()->superClass()->className(), "QWidget");
    EXPECT_TRUE(window->inherits("VornWindow"));
    EXPECT_STREQ(window->ClassName(), "RecordingWindow");
    EXPECT_EQ(window->ClassParent(), type);
    EXPECT_TRUE(window->InheritsFrom(type));
    // Qt objects are mapped to their meta types; a window answers with its own.
    EXPECT_EQ(GetTypeByQObject(window.get()), RecordingWindow::SMetaType_RecordingWindow());
}

// Each of the four types carries type-branch metadata after registration.
TEST(WindowLifeCycle, TheWindowUnitRegistersItsTypes) {
    for (t_SMetaType* type : {VornWindow::SMetaType_VornWindow(), s_VWMessage::SMetaType_s_VWMessage(),
                               s_WinMessage::SMetaType_s_WinMessage(), s_VWControl::SMetaType_s_VWControl()})
        EXPECT_NE(type->GetMetaDataByType(Ondrel_mdTypeBranch), nullptr) << type->ID();
}

// With no data the window has no parent and stays hidden; with a window as data it becomes a
// visible 320x240 child, whose client rect is the same size here, and is found at index 0 only.
TEST(WindowLifeCycle, NullDataGivesHiddenTopLevelAndWindowDataAVisibleChild) {
    t_WindowPtr top(RecordingWindow::Make());
    EXPECT_EQ(top->Parent(), nullptr);
    EXPECT_FALSE(top->Visible());
    EXPECT_FALSE(top->isVisible());
    EXPECT_FALSE(top->Creating());

    RecordingWindow* const child = RecordingWindow::Make(top.get());
    EXPECT_EQ(child->Parent(), top.get());
    EXPECT_EQ(child->parentWidget(), top.get());
    EXPECT_TRUE(child->Visible());
    EXPECT_EQ(child->Rect(), QRect(0, 0, 320, 240));
    EXPECT_EQ(child->ClientRect(), QRect(0, 0, 320, 240));
    EXPECT_EQ(top->ChildCount(), 1);
    EXPECT_EQ(top->Child(0), child);
    EXPECT_EQ(top->Child(1), nullptr);
    EXPECT_EQ(top->Child(-1), nullptr);
    EXPECT_EQ(child->Color(), QColor(212, 208, 200));
    EXPECT_EQ(child->TextColor(), QColor(0, 0, 0));
    EXPECT_EQ(child->MouseDownPoint(), QPoint(-1, -1));
}

// A pointer that is no window is ignored, giving a hidden top-level window.
TEST(WindowLifeCycle, DataThatIsNoLiveWindowIsNeverTakenAsParent) {
    int notAWindow = 0;
    t_WindowPtr window(RecordingWindow::Make(&notAWindow));
    EXPECT_EQ(window->Parent(), nullptr);
    EXPECT_FALSE(window->Visible());
}

// A window is built as the Qt child of the window its data names; a hint left over from a
// construction that never came, naming a window freed since, must not become a Qt parent.
TEST(WindowLifeCycle, AHintedParentIsTakenOnlyWhileItLives) {
    t_WindowPtr top(RecordingWindow::Make());
    RecordingWindow* const child = RecordingWindow::Make(top.get());
    EXPECT_EQ(child->parentWidget(), top.get());
    EXPECT_TRUE(top->isAncestorOf(child));

    RecordingWindow* gone = RecordingWindow::Make();
    // Leaves a build hint naming gone, then frees gone before any window uses the hint; the next
    // bare VornWindow must come out with no Qt parent.
    VornWindow_BuildUnder(gone);
    gone->Free();
    std::unique_ptr<VornWindow, t_FreeWindow> later(new VornWindow);
    EXPECT_EQ(later->parentWidget(), nullptr);
    later->Create(nullptr);
    EXPECT_EQ(later->Parent(), nullptr);
}

TEST(WindowLifeCycle, CreationReportsTwoStateChangesAndListenersHearNothingOfCreation) {
    t_WindowPtr top(RecordingWindow::Make());
    RecordingWindow* const child = RecordingWindow::Make(top.get());
    ASSERT_EQ(child->stateBits.size(), 2u);
    EXPECT_EQ(child->stateBits[0], ~0x660);
    // The parent is hidden, so the child is enabled for real but not visible for real.
    EXPECT_EQ(child->stateBits[1], VWS_Visible | VWS_Enabled | VWS_ActualEnabled);

    // Once the parent is visible, a new child also reports VWS_ActualVisible in its second state
    // change.
    top->SetVisible(true);
    RecordingWindow* const shown = RecordingWindow::Make(top.get());
    ASSERT_EQ(shown->stateBits.size(), 2u);
    EXPECT_EQ(shown->stateBits[1], VWS_Visible | VWS_Enabled | VWS_ActualEnabled | VWS_ActualVisible);

    // A recorder attached after creation finds no events queued from the creation itself.
    EventRecorder recorder(shown);
    EXPECT_TRUE(recorder.events.empty());
}

// Freeing top also frees its child: the global count drops by 2, each window hears Destroy once,
// and QPointer shows the child's Qt object is gone.
TEST(WindowLifeCycle, FreeFiresDestroyOnceAndLeavesEveryList) {
    RecordingWindow* const top = RecordingWindow::Make();
    RecordingWindow* const child = RecordingWindow::Make(top);
    const int count = VornWindow::GlobalCount();
    EventRecorder topEvents(top);
    EventRecorder childEvents(child);
    QPointer<QWidget> childAlive(child);
    top->Free();
    EXPECT_EQ(VornWindow::GlobalCount(), count - 2);
    EXPECT_EQ(topEvents.Count(VWE_Destroy), 1);
    EXPECT_EQ(childEvents.Count(VWE_Destroy), 1);
    // A destroying parent tells nobody that its children leave.
    EXPECT_EQ(topEvents.Count(VWE_RemoveWindow), 0);
    EXPECT_TRUE(childAlive.isNull());
}

// Plain delete prints one error line per window but still detaches the child, so the parent
// reports one RemoveWindow, unlike Free. After both deletes the global count is back and no window
// is found at (1,1).
TEST(WindowLifeCycle, PlainDeletePrintsTheErrorLineAndCleansUpLikeFree) {
    DebugCapture capture;
    const int count = VornWindow::GlobalCount();
    RecordingWindow* const top = RecordingWindow::Make();
    top->SetVisible(true);
    RecordingWindow* const child = RecordingWindow::Make(top);
    EventRecorder topEvents(top);
    // Queues update messages for top so the test can show they do not outlive the deleted window.
    top->UpdateWindow();
    delete child;
    EXPECT_EQ(debugText, "Error: using delete for 'VornWindow'\n");
    EXPECT_EQ(top->ChildCount(), 0);
    EXPECT_EQ(topEvents.Count(VWE_RemoveWindow), 1);
    debugText.clear();
    delete top;
    EXPECT_EQ(debugText, "Error: using delete for 'VornWindow'\n");
    EXPECT_EQ(VornWindow::GlobalCount(), count);
    EXPECT_EQ(VornWindow::GetWindowByPoint(QPoint(1, 1)), nullptr);
    // The update messages queued for the deleted window are gone with it.
    QCoreApplication::processEvents();
}

// New windows are appended to the global list. GlobalPrev(nullptr) yields the last window,
// GlobalNext of the last yields null, and indexes outside the list give null.
TEST(WindowLifeCycle, GlobalListIsInCreationOrder) {
    const int before = VornWindow::GlobalCount();
    t_WindowPtr a(RecordingWindow::Make());
    t_WindowPtr b(RecordingWindow::Make());
    EXPECT_EQ(VornWindow::Global(before), a.get());
    EXPECT_EQ(VornWindow::Global(before + 1), b.get());
    EXPECT_EQ(VornWindow::Global(before + 2), nullptr);
    EXPECT_EQ(VornWindow::Global(-1), nullptr);
    EXPECT_EQ(VornWindow::GlobalFind(b.get()), before + 1);
    EXPECT_EQ(VornWindow::GlobalFind(nullptr), -1);
    EXPECT_EQ(VornWindow::GlobalNext(a.get()), b.get());
    EXPECT_EQ(VornWindow::GlobalPrev(b.get()), a.get());
    EXPECT_EQ(VornWindow::GlobalPrev(nullptr), b.get());
    EXPECT_EQ(VornWindow::GlobalNext(b.get()), nullptr);
}

// Null, the window itself and its ancestor top are refused with -1; the grandchild, already its
// child, is accepted at index 0.
TEST(WindowTree, AddChildRefusesNullSelfAndAncestors) {
    t_WindowPtr top(RecordingWindow::Make());
    RecordingWindow* const child = RecordingWindow::Make(top.get());
    RecordingWindow* const grandChild = RecordingWindow::Make(child);
    EXPECT_EQ(child->AddChild(nullptr), -1);
    EXPECT_EQ(child->AddChild(child), -1);
    EXPECT_EQ(child->AddChild(top.get()), -1);
    EXPECT_EQ(child->AddChild(grandChild), 0);
    EXPECT_TRUE(grandChild->IsParent(top.get()));
    EXPECT_TRUE(top->IsChild(grandChild));
    EXPECT_FALSE(grandChild->IsChild(top.get()));
    EXPECT_EQ(grandChild->TopWindow(), top.get());

    // A window never becomes a child of its own descendant.
    child->SetParent(grandChild);
    EXPECT_EQ(child->Parent(), top.get());
}

// Moving a child reports RemoveWindow to the old parent with the child as param, AddWindow to the
// new one and ParentChanged to the child.
TEST(WindowTree, MovingAChildReportsToBothParentsAndTheChild) {
    t_WindowPtr a(RecordingWindow::Make());
    t_WindowPtr b(RecordingWindow::Make());
    RecordingWindow* const child = RecordingWindow::Make(a.get());
    EventRecorder aEvents(a.get());
    EventRecorder bEvents(b.get());
    EventRecorder childEvents(child);
    EXPECT_EQ(b->AddChild(child), 0);
    EXPECT_EQ(child->Parent(), b.get());
    EXPECT_EQ(child->parentWidget(), b.get());
    EXPECT_EQ(a->ChildCount(), 0);
    ASSERT_EQ(aEvents.Count(VWE_RemoveWindow), 1);
    EXPECT_EQ(aEvents.events.back().param, child);
    EXPECT_EQ(bEvents.Count(VWE_AddWindow), 1);
    EXPECT_EQ(childEvents.Count(VWE_ParentChanged), 1);

    // RemoveChild detaches and returns the child; the now empty list returns null, and the
    // detached child has to be freed by hand.
    EXPECT_EQ(b->RemoveChild(0), child);
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_EQ(b->RemoveChild(0), nullptr);
    child->Free();
}

// A Qt reparent under another window is mirrored in Parent and the child list; under a plain
// QWidget Parent keeps b, and a null Qt parent clears it.
TEST(WindowTree, QtReparentingIsFollowedOnlyForWindows) {
    t_WindowPtr a(RecordingWindow::Make());
    t_WindowPtr b(RecordingWindow::Make());
    RecordingWindow* const child = RecordingWindow::Make(a.get());
    child->setParent(b.get());
    EXPECT_EQ(child->Parent(), b.get());
    EXPECT_EQ(b->FindWindow(child), 0);
    QWidget plain;
    child->setParent(&plain);
    EXPECT_EQ(child->Parent(), b.get());
    child->setParent(nullptr);
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_EQ(b->ChildCount(), 0);
    child->Free();
}

// A child whose destruction frees its next sibling: the sibling must be freed exactly once.
class SiblingKiller : public RecordingWindow {
public:
    // Freed by DoDestroy; it must be a later sibling for the test below.
    VornWindow* victim = nullptr;

protected:
    // The Destroying() check keeps a second pass through DoDestroy from freeing the victim again.
    void DoDestroy() override {
        if (!Destroying() && victim) victim->Free();
        RecordingWindow::DoDestroy();
    }
};

// While FreeChilds is working through the list, the first child frees the second; still exactly
// three windows are freed, the list ends empty and the last child is gone.
TEST(WindowTree, FreeChildsSurvivesAChildThatFreesItsSibling) {
    t_WindowPtr top(RecordingWindow::Make());
    auto* const killer = new SiblingKiller;
    killer->Create(top.get());
    RecordingWindow* const victim = RecordingWindow::Make(top.get());
    RecordingWindow* const last = RecordingWindow::Make(top.get());
    killer->victim = victim;
    QPointer<QWidget> lastAlive(last);
    const int count = VornWindow::GlobalCount();
    top->FreeChilds();
    EXPECT_EQ(top->ChildCount(), 0);
    EXPECT_EQ(VornWindow::GlobalCount(), count - 3);
    EXPECT_TRUE(lastAlive.isNull());
}

// Hiding top reports Visible and ActualVisible for top and only ActualVisible for the shown child;
// the child hidden by its own flag hears nothing. The shown child keeps its Visible flag while
// IsVisible turns false.
TEST(WindowTree, HidingAParentReportsActualVisibilityToVisibleChildrenOnly) {
    t_WindowPtr top(RecordingWindow::Make());
    top->SetVisible(true);
    RecordingWindow* const shown = RecordingWindow::Make(top.get());
    RecordingWindow* const hidden = RecordingWindow::Make(top.get());
    hidden->SetVisible(false);
    top->Clear();
    shown->Clear();
    hidden->Clear();
    top->SetVisible(false);
    EXPECT_EQ(top->stateBits, std::vector<int>{VWS_Visible | VWS_ActualVisible});
    EXPECT_EQ(shown->stateBits, std::vector<int>{VWS_ActualVisible});
    EXPECT_TRUE(hidden->stateBits.empty());
    EXPECT_TRUE(shown->Visible());
    EXPECT_FALSE(shown->IsVisible());
}

// A Qt hide of top clears top's Visible but not the child's flag, so after show the child is
// visible again.
TEST(WindowTree, QtHidingAParentLeavesTheChildFlagsSet) {
    t_WindowPtr top(RecordingWindow::Make());
    top->SetVisible(true);
    RecordingWindow* const child = RecordingWindow::Make(top.get());
    top->hide();
    EXPECT_FALSE(top->Visible());
    EXPECT_TRUE(child->Visible());
    top->show();
    EXPECT_TRUE(top->Visible());
    EXPECT_TRUE(child->IsVisible());
}

// Moving between two visible parents keeps the child visible, and none of its recorded state
// changes touch VWS_Visible.
TEST(WindowTree, ReparentingAVisibleWindowKeepsItVisible) {
    t_WindowPtr a(RecordingWindow::Make());
    t_WindowPtr b(RecordingWindow::Make());
    a->SetVisible(true);
    b->SetVisible(true);
    RecordingWindow* const child = RecordingWindow::Make(a.get());
    child->Clear();
    child->SetParent(b.get());
    EXPECT_TRUE(child->Visible());
    EXPECT_TRUE(child->isVisible());
    for (int bits : child->stateBits)
        EXPECT_EQ(bits & VWS_Visible, 0);
}

} // namespace
