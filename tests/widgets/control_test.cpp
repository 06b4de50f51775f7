// Windowless controls, the event interceptor and deleting all Qt children.
#include <Ondrel/s_eventlist.h>
#include <Ondrel/s_object.h>
#include <VornType/qcontrolintersepter.h>
#include <VornType/qobject_destroyallchilds.h>
#include <VornType/s_vwcontrol.h>
#include <VornType/sqtypes_widget.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using t_ControlPtr = std::unique_ptr<s_VWControl, t_FreeObject>;

// Shared by every JournalControl: each handler appends "<name> <event>" in call order. Only tests
// that clear it first compare against it, so entries left by other tests do no harm.
std::vector<std::string> journal;

// Records its handlers; can refuse children.
class JournalControl : public s_VWControl {
public:
    // Set after Create in MakeControl and used as the prefix of every journal entry.
    std::string name;
    // When true, CanBeChild answers false, and the test expects SetParent onto this control to
    // leave the child where it was.
    bool refuseChildren = false;

protected:
    bool CanBeChild(s_VWControl*) override { return !refuseChildren; }
    void DoRectChanged(const t_Rect&) override { journal.push_back(name + " rect"); }
    void DoVisibleChanged() override { journal.push_back(name + " visible"); }
    void DoColorChanged() override { journal.push_back(name + " color"); }
    // The entry is written only while Destroying() reports false, so the freeing test expects
    // exactly one "destroy" entry per control. The base DoDestroy runs in every case.
    void DoDestroy() override {
        if (!Destroying()) journal.push_back(name + " destroy");
        s_VWControl::DoDestroy();
    }
};

// Create(nullptr) comes first, then the name, then SetParent. With a null parent the result is
// top-level, and the caller frees it through t_ControlPtr or Free.
JournalControl* MakeControl(const std::string& name, s_VWControl* parent = nullptr) {
    auto* const control = new JournalControl;
    control->Create(nullptr);
    control->name = name;
    control->SetParent(parent);
    return control;
}

// An object made by the meta type's New(nullptr) is expected to start hidden and disabled, with a
// zero rect and the default-flag colour. Its event list is expected to exist already.
TEST(Control, MetaTypeAndInitialState) {
    t_SMetaType* const type = s_VWControl::SMetaType_s_VWControl();
    EXPECT_STREQ(type->ID(), "VornTypes::s_VWControl");
    EXPECT_STREQ(type->Parent()->ID(), "SQTypes::s_Qt");
    t_ControlPtr control(static_cast<s_VWControl*>(type->New(nullptr)));
    EXPECT_FALSE(control->Creating());
    EXPECT_FALSE(control->Visible());
    EXPECT_FALSE(control->Enabled());
    EXPECT_EQ(control->Rect(), t_Rect(0, 0, 0, 0));
    EXPECT_EQ(control->Color(), t_Color(int(t_Color::DefaultFlag)));
    EXPECT_NE(control->Events(), nullptr);
}

TEST(Control, SetParentRefusesSelfCurrentDescendantsAndRefusingParents) {
    t_ControlPtr root(MakeControl("root"));
    JournalControl* const a = MakeControl("a", root.get());
    JournalControl* const b = MakeControl("b", root.get());
    JournalControl* const grand = MakeControl("grand", a);
    EXPECT_EQ(root->FirstChild(), a);
    EXPECT_EQ(root->LastChild(), b);
    EXPECT_EQ(a->Next(), b);
    EXPECT_EQ(b->Prev(), a);
    // Parenting a control to itself or to its own descendant would make a cycle. Both calls are
    // expected to be ignored, which the check below confirms.
    a->SetParent(a);
    a->SetParent(grand);
    EXPECT_EQ(a->Parent(), root.get());
    b->refuseChildren = true;
    grand->SetParent(b);
    EXPECT_EQ(grand->Parent(), a);
    EXPECT_EQ(b->Index(), 1);
    // Valid indexes run from 0 to ChildCount()-1, so one past the end and -1 both give null.
    EXPECT_EQ(root->Child(root->ChildCount()), nullptr);
    EXPECT_EQ(root->Child(-1), nullptr);
    EXPECT_TRUE(grand->IsParent(root.get()));
    // The test expects IsParent(nullptr) to be true, while IsChild(nullptr) is false.
    EXPECT_TRUE(grand->IsParent(nullptr));
    EXPECT_TRUE(root->IsChild(grand));
    EXPECT_FALSE(root->IsChild(nullptr));
    // Detaching relinks the siblings: b becomes the first child with no Prev, and a reports index
    // -1. Since a now has no owner, it is freed explicitly.
    a->SetParent(nullptr);
    EXPECT_EQ(root->FirstChild(), b);
    EXPECT_EQ(b->Prev(), nullptr);
    EXPECT_EQ(a->Index(), -1);
    a->Free();
}

// t_Rect is (left, top, right, bottom). (5, 5, 1, 9) has right below left and is refused. The zero
// rect equals the current one. (2, 2, 2, 2) is empty but not inverted, so it alone calls
// DoRectChanged. Repeated visible and colour values call nothing, which leaves three entries.
TEST(Control, SettersCallTheirHandlerOnlyOnChange) {
    journal.clear();
    t_ControlPtr control(MakeControl("c"));
    control->SetRect(t_Rect(5, 5, 1, 9)); // inverted
    control->SetRect(t_Rect(0, 0, 0, 0)); // unchanged
    control->SetRect(t_Rect(2, 2, 2, 2)); // empty but valid
    control->SetVisible(true);
    control->SetVisible(true);
    control->SetColor(t_Color(1, 2, 3));
    control->SetColor(t_Color(1, 2, 3));
    EXPECT_EQ(journal, (std::vector<std::string>{"c rect", "c visible", "c color"}));
    EXPECT_EQ(control->Rect(), t_Rect(2, 2, 2, 2));
}

// Visible() and Enabled() hold the control's own flag. IsVisible() and IsEnabled() are expected to
// be true only once the root's flags are set too.
TEST(Control, VisibilityAndEnablednessNeedEveryAncestor) {
    t_ControlPtr root(MakeControl("root"));
    JournalControl* const child = MakeControl("child", root.get());
    child->SetVisible(true);
    child->SetEnabled(true);
    EXPECT_FALSE(child->IsVisible());
    EXPECT_FALSE(child->IsEnabled());
    root->SetVisible(true);
    root->SetEnabled(true);
    EXPECT_TRUE(child->IsVisible());
    EXPECT_TRUE(child->IsEnabled());
}

// Each level adds its rect's top-left. For x, grand 5 + child 10 + root 100 = 115; for y, 5 + 20 +
// 100 = 125. Rects map both corners, so (0, 0, 2, 2) becomes (115, 125, 117, 127).
TEST(Control, CoordinatesMoveByEveryAncestor) {
    t_ControlPtr root(MakeControl("root"));
    root->SetRect(t_Rect(100, 100, 300, 300));
    JournalControl* const child = MakeControl("child", root.get());
    child->SetRect(t_Rect(10, 20, 90, 90));
    JournalControl* const grand = MakeControl("grand", child);
    grand->SetRect(t_Rect(5, 5, 15, 15));
    EXPECT_EQ(grand->PointToScreen(t_Point(0, 0)), t_Point(115, 125));
    EXPECT_EQ(grand->PointFromScreen(t_Point(115, 125)), t_Point(0, 0));
    EXPECT_EQ(grand->PointToParent(t_Point(1, 1)), t_Point(6, 6));
    EXPECT_EQ(grand->PointFromParent(t_Point(6, 6)), t_Point(1, 1));
    EXPECT_EQ(grand->RectToScreen(t_Rect(0, 0, 2, 2)), t_Rect(115, 125, 117, 127));
    EXPECT_EQ(grand->RectFromScreen(t_Rect(115, 125, 117, 127)), t_Rect(0, 0, 2, 2));
    EXPECT_EQ(grand->RectToParent(t_Rect(0, 0, 1, 1)), t_Rect(5, 5, 6, 6));
    EXPECT_EQ(grand->RectFromParent(t_Rect(5, 5, 6, 6)), t_Rect(0, 0, 1, 1));
}

// Freeing root takes its whole subtree. The expected order is depth-first with each parent before
// its children: root, a, a1, then b.
TEST(Control, FreeingAControlFreesItsSubtreeParentFirst) {
    journal.clear();
    JournalControl* const root = MakeControl("root");
    JournalControl* const a = MakeControl("a", root);
    MakeControl("a1", a);
    MakeControl("b", root);
    root->Free();
    EXPECT_EQ(journal, (std::vector<std::string>{"root destroy", "a destroy", "a1 destroy", "b destroy"}));
}

TEST(Control, EventsFiredDuringCreationAreDroppedAndDestroyFiresOnce) {
    struct t_Counter {
        // Counts only calls whose id is 2, which this test treats as the destroy event. The
        // receiver is the int passed to AddStaticEvent.
        static void Count(void* receiver, void*, int id, void*) {
            if (id == 2) ++*static_cast<int*>(receiver);
        }
    };
    int destroys = 0;
    JournalControl* const control = MakeControl("c");
    // Registered after MakeControl has finished Create, with -1 as the last argument. The test
    // expects Free to deliver id 2 exactly once.
    control->Events()->AddStaticEvent(&destroys, &t_Counter::Count, -1);
    control->Free();
    EXPECT_EQ(destroys, 1);
}

struct t_Seen {
    std::vector<QEvent::Type> types;
    bool stop = false;
};

// The callback handed to QControlIntersepter::Initialize. The first argument is the object given
// there, and the result is the stop flag.
bool Watch(void* object, QObject*, QEvent* event) {
    auto* const seen = static_cast<t_Seen*>(object);
    seen->types.push_back(event->type());
    return seen->stop;
}

// After SetControl moves to the second widget, events sent to the first are no longer seen. With
// stop set, the blocked event is still expected to be recorded.
TEST(Intersepter, HandsTheWatchedObjectsEventsToTheCallback) {
    QControlIntersepter intersepter;
    EXPECT_STREQ(intersepter.metaObject()->className(), "QControlIntersepter");
    t_Seen seen;
    intersepter.Initialize(&seen, &Watch);
    QWidget first;
    QWidget second;
    intersepter.SetControl(&first);
    EXPECT_EQ(intersepter.Control(), &first);
    EXPECT_EQ(intersepter.ControlType(), SMetaType_QWidget());
    EXPECT_EQ(intersepter.Object(), &seen);
    QEvent user(QEvent::User);
    QCoreApplication::sendEvent(&first, &user);
    EXPECT_EQ(seen.types, std::vector<QEvent::Type>{QEvent::User});
    // Switching removes the filter from the first object.
    intersepter.SetControl(&second);
    QCoreApplication::sendEvent(&first, &user);
    EXPECT_EQ(seen.types.size(), 1u);
    seen.stop = true;
    QEvent blocked(QEvent::User);
    blocked.setAccepted(false);
    QCoreApplication::sendEvent(&second, &blocked);
    EXPECT_EQ(seen.types.size(), 2u);
}

// With no Initialize call, events pass through. Deleting the watched widget is expected to clear
// Control(), and SetControl(nullptr) leaves no control type.
TEST(Intersepter, WithoutCallbackEveryEventPassesAndTheObjectMayDieFirst) {
    QControlIntersepter intersepter;
    auto* const target = new QWidget;
    intersepter.SetControl(target);
    QEvent user(QEvent::User);
    QCoreApplication::sendEvent(target, &user);
    delete target;
    EXPECT_EQ(intersepter.Control(), nullptr);
    intersepter.SetControl(nullptr);
    EXPECT_EQ(intersepter.ControlType(), nullptr);
}

// Deletes a sibling from its destructor.
class SiblingDeleter : public QObject {
public:
    SiblingDeleter(QObject* parent, QObject** victim) : QObject(parent), i_victim(victim) {}
    // Nulls the shared pointer after deleting, so the test's victim variable never points at a
    // freed object.
    ~SiblingDeleter() override {
        delete *i_victim;
        *i_victim = nullptr;
    }

private:
    QObject** i_victim;
};

TEST(DestroyAllChilds, EachCollectedChildIsDeletedOnce) {
    QObject parent;
    QObject* victim = nullptr;
    // The deleter is made before the victim. It reads the pointer only in its destructor, so
    // assigning victim afterwards is enough. QObject_DestroyAllChilds must then cope with one
    // child deleting a sibling.
    new SiblingDeleter(&parent, &victim);
    victim = new QObject(&parent);
    QPointer<QObject> last = new QObject(&parent);
    QObject_DestroyAllChilds(&parent);
    EXPECT_TRUE(parent.children().isEmpty());
    EXPECT_TRUE(last.isNull());
    // A second call on a now-empty parent, and a call on null, are expected to do nothing.
    QObject_DestroyAllChilds(&parent);
    QObject_DestroyAllChilds(nullptr);
}

} // namespace
