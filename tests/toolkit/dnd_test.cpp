// Legacy-style programs with drop targets: records dragged between objects of one process and dropped
// through real Qt drag events.
#include "toolkit_support.h"

#include <Ravlin/xvo_dnd.h>
#include <Ravlin/xvo_paneldroptarget.h>
#include <VornType/vornwindow.h>

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

struct t_Received {
    void* item = nullptr;
    // Starts at a non-null marker, so that reading nullptr later shows a procedure stored it.
    inputevent* event = reinterpret_cast<inputevent*>(1);
    GDD_DROP_INFO info{};
    int drops = 0;
    // Phases the drag procedure saw, in order.
    std::vector<int> phases;
};
t_Received received;
// Runs in the drag procedure's last phase, while the finished drag still exists.
std::function<void()> afterDrag;

// Drop procedure: keeps the item, the event and a copy of the info, and counts calls.
void Dropped(void* item, inputevent* event, GDD_DROP_INFO* info) {
    received.item = item;
    received.event = event;
    received.info = *info;
    ++received.drops;
}

// Logs each phase; in the fill phase it writes 0x01020304 times 1 to 6 into the words, so word 2
// gets 0x0306090C.
void Dragged(void* item, inputevent* event, GDD_DROP_INFO* info, int phase) {
    received.item = item;
    received.event = event;
    received.phases.push_back(phase);
    if (phase == int(DND_PHASE_DONE) && afterDrag)
        afterDrag();
    if (phase == int(DND_PHASE_FILL))
        for (std::uint32_t word = 0; word < 6; ++word)
            info->words[word] = 0x01020304u * (word + 1);
}

std::intptr_t Get(void* object, unsigned int attribute) {
    return reinterpret_cast<std::intptr_t>(xv_get(object, attribute));
}

// Six words give 24 bytes; 0x80000000 is laid out as 00 00 00 80.
QByteArray Record(const std::uint32_t (&words)[6]) {
    // Memory order of the 64-bit Linux machines the record travels between: little-endian.
    QByteArray bytes;
    for (std::uint32_t word : words)
        for (int byte = 0; byte < 4; ++byte)
            bytes.append(char(word >> (8 * byte)));
    return bytes;
}

// One real Qt drag sequence over the window: enter, move and drop with the offered data. Answers
// whether the enter was accepted.
bool DragOnto(QWidget* window, QMimeData* data) {
    const QPoint at(4, 4);
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    // Only the enter's acceptance is answered; move and drop are sent either way.
    return enter.isAccepted();
}

class DragAndDrop : public testing::Test {
protected:
    // Created when the fixture is constructed, before SetUp; the target is a child of frame, so
    // destroying frame in TearDown frees it too.
    void* frame = xv_create(nullptr, TEST_VISUAL, XV_WIDTH, 300, XV_HEIGHT, 200, 0);
    xvo_PanelDropTarget* target = static_cast<xvo_PanelDropTarget*>(xv_create(frame, PANEL_DROP_TARGET, 0));
    void SetUp() override {
        // Resets the shared record so nothing carries over between tests.
        received = t_Received{};
        ASSERT_NE(target, nullptr);
        ASSERT_NE(target->Dnd(), nullptr);
    }
    void TearDown() override { xv_destroy(frame); }
    VornWindow* Window() { return target->Window(); }
};

TEST_F(DragAndDrop, ANewTargetIsADragSourceButNoDropSite) {
    EXPECT_TRUE(Window()->CanDrag());
    EXPECT_FALSE(Window()->DropSite());
    // A new target is 16 wide, whether read through XV_WIDTH or PANEL_DROP_WIDTH.
    EXPECT_EQ(Get(target, XV_WIDTH), 16);
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(xv_get(target, PANEL_DROP_WIDTH)), 16);
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(gdd_DropDataType), Record({1, 2, 3, 4, 5, 6}));
    // Not being a drop site, the window refuses the enter and no drop procedure runs.
    EXPECT_FALSE(DragOnto(Window(), data));
    EXPECT_EQ(received.drops, 0);
    // Without a drag procedure a drag from it starts nothing.
    EXPECT_EQ(target->Dnd()->BeginDrag(0, 0), 0);
    delete data;
}

TEST_F(DragAndDrop, ARegisteredDropProcedureReceivesTheSixWords) {
    gdd_register_drop_target(target, &Dropped, nullptr);
    EXPECT_TRUE(Window()->DropSite());
    // Only gdd_DropDataType is accepted; exactly 24 bytes make a drop, while 23 or 25 bytes pass
    // the enter but call no procedure.
    const struct {
        const char* type;
        QByteArray bytes;
        bool accepted;
        int drops;
    } cases[] = {
        {gdd_DropDataType, Record({1, 2, 3, 0xFFFFFFFFu, 0x80000000u, 6}), true, 1},
        {gdd_DropDataType, Record({1, 2, 3, 4, 5, 6}).left(23), true, 0},
        {gdd_DropDataType, Record({1, 2, 3, 4, 5, 6}) + "x", true, 0},
        {"text/plain", Record({1, 2, 3, 4, 5, 6}), false, 0},
        {"ravlin::dragdropobject", Record({1, 2, 3, 4, 5, 6}), false, 0},
    };
    for (const auto& row : cases) {
        received = t_Received{};
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(row.type), row.bytes);
        EXPECT_EQ(DragOnto(Window(), data), row.accepted) << row.type << " " << row.bytes.size();
        EXPECT_EQ(received.drops, row.drops) << row.type << " " << row.bytes.size();
        delete data;
    }
    // The first case again, looking at what arrived.
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(gdd_DropDataType), Record({1, 2, 3, 0xFFFFFFFFu, 0x80000000u, 6}));
    DragOnto(Window(), data);
    delete data;
    EXPECT_EQ(received.item, target);
    // A drop that comes through Qt reaches the procedure with a null event.
    EXPECT_EQ(received.event, nullptr);
    const std::uint32_t expected[6] = {1, 2, 3, 0xFFFFFFFFu, 0x80000000u, 6};
    // All six words arrive unchanged, including those with the high bit set.
    EXPECT_EQ(std::memcmp(received.info.words, expected, sizeof expected), 0);
}

TEST_F(DragAndDrop, ADragRunsTheDragProcedureBeforeAndAfterAndDropsOnAnotherTarget) {
    auto* other = static_cast<xvo_PanelDropTarget*>(xv_create(frame, PANEL_DROP_TARGET, XV_X, 100, 0));
    // The target only drags and the other one only receives drops.
    gdd_register_drop_target(target, nullptr, &Dragged);
    gdd_register_drop_target(other, &Dropped, nullptr);
    static_cast<RavlinObject*>(frame)->QtWidget()->show();
    // The record the drag carried is dropped on the other target through Qt's drag events.
    afterDrag = [&] {
        auto* drag = Window()->findChild<QDrag*>();
        ASSERT_NE(drag, nullptr);
        auto* data = new QMimeData;
        const QString type = QString::fromLatin1(gdd_DropDataType);
        data->setData(type, drag->mimeData()->data(type));
        DragOnto(other->Window(), data);
        delete data;
    };
    // A press followed by a move starts the drag from the target.
    QTest::mousePress(Window(), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(Window(), QPoint(10, 8));
    afterDrag = nullptr;
    // Fill runs before the drag and done after it, and no other phase is seen.
    EXPECT_EQ(received.phases, (std::vector<int>{int(DND_PHASE_FILL), int(DND_PHASE_DONE)}));
    ASSERT_EQ(received.drops, 1);
    for (std::uint32_t word = 0; word < 6; ++word)
        EXPECT_EQ(received.info.words[word], 0x01020304u * (word + 1));
    // Dragged stores the target before it calls afterDrag, and Dropped then overwrites it with
    // other.
    EXPECT_EQ(received.item, other);
}

TEST_F(DragAndDrop, RegisteringOnAnObjectWithoutDndWarnsAndChangesNothing) {
    t_DebugCapture debug;
    void* plain = xv_create(nullptr, TEST_COUNTED, 0);
    gdd_register_drop_target(plain, &Dropped, nullptr);
    gdd_register_drop_target(nullptr, &Dropped, nullptr);
    // Only the counted object causes the warning; the null object adds none.
    EXPECT_EQ(debug.Count("Warning: Can't get property: 830710c9; from: 't_CountedObject'\n"), 1);
    xv_destroy(plain);
}

TEST_F(DragAndDrop, DetachingTheOwnDndObjectFreesItAndStopsDragAndDrop) {
    gdd_register_drop_target(target, &Dropped, nullptr);
    xvo_DND* dnd = target->Dnd();
    // Clearing PANEL_DROP_DND frees the target's own DND object.
    xv_set(target, PANEL_DROP_DND, nullptr, 0);
    EXPECT_EQ(RavlinObject::FromHandle(dnd), nullptr);
    EXPECT_FALSE(Window()->CanDrag());
    EXPECT_FALSE(Window()->DropSite());
    // An application's own DND object can be given instead; the target holds it.
    void* own = xv_create(nullptr, DRAGDROP, DND_NUMBER, 5, 0);
    xv_set(target, PANEL_DROP_DND, own, 0);
    EXPECT_EQ(xv_get(target, PANEL_DROP_DND), own);
    EXPECT_TRUE(Window()->CanDrag());
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(xv_get(own, DND_NUMBER)), 5);
}

TEST_F(DragAndDrop, TheTargetIsDrawnAsACrossedBox) {
    static_cast<RavlinObject*>(frame)->QtWidget()->show();
    Window()->resize(16, 12);
    const QImage picture = Window()->grab().toImage();
    // Saves the picture in the working directory so it can be looked at.
    picture.save(QStringLiteral("drop_target.png"));
    const QRgb black = qRgb(0, 0, 0);
    // Three corners are black and a point near the top middle is not, which fits a box with
    // diagonals crossing at its centre.
    EXPECT_EQ(picture.pixel(0, 0), black);
    EXPECT_EQ(picture.pixel(15, 11), black);
    EXPECT_EQ(picture.pixel(15, 0), black);
    EXPECT_NE(picture.pixel(8, 2), black);
}

TEST_F(DragAndDrop, DropSitesHoldTheirValues) {
    void* site = xv_create(nullptr, DROP_SITE_ITEM, DROP_SITE_NUMBER, 12, DROP_SITE_FLAG, 1, 0);
    ASSERT_NE(site, nullptr);
    // The item keeps number 12 and flag 1 as they were given.
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(xv_get(site, DROP_SITE_NUMBER)), 12);
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(xv_get(site, DROP_SITE_FLAG)), 1);
    xv_destroy(site);
}

} // namespace
