// A whole legacy program: xv_init makes the application, objects are created and driven, xv_main_loop
// runs until the frame is destroyed, and the application is gone afterwards. A process of its own,
// since the program makes the one QApplication.
#include "toolkit_support.h"

#include <Ravlin/ravlin_core.h>
#include <Ravlin/xv_typeregistry.h>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

extern "C" unsigned int legacy_c_describe(const inputevent* event);
extern "C" unsigned int legacy_c_show_attribute(void);
extern "C" unsigned int legacy_c_record_size(void);

namespace {

void* frame = nullptr;
void* button = nullptr;
int clicks = 0;
int ticks = 0;

void ButtonEvent(void*, inputevent* event) {
    if (event_is_down(event)) ++clicks;
}

// The program's timer: first clicks the button like a user, then closes the frame.
Notify_value Tick(void*, int, itimerval* value, void*) {
    ++ticks;
    if (ticks == 2) {
        QTest::mouseClick(static_cast<RavlinObject*>(button)->QtWidget(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(3, 3));
    } else if (ticks >= 3 && clicks > 0) {
        value->it_interval.tv_usec = 0;
        notify_set_itimer_func(nullptr, &Tick, 0, value, nullptr);
        xv_destroy(frame);
    }
    return NOTIFY_DONE;
}

TEST(LegacyProgram, RunsUntilItsFrameIsDestroyed) {
    xv_main_loop(nullptr); // without xv_init: returns at once
    int argc = 1;
    char name[] = "legacy";
    char* argv[] = {name, nullptr};
    xv_init(XV_INIT_ARGC_PTR_ARGV, &argc, argv, 0);
    ASSERT_NE(RavlinCore::Application(), nullptr);
    ravlin::ravlin_Initialization();
    RegisterTestTypes();

    frame = xv_create(nullptr, TEST_VISUAL, XV_WIDTH, 200, XV_HEIGHT, 100, XV_LABEL, "Legacy", 0);
    button = xv_create(frame, TEST_VISUAL, XV_X, 10, XV_Y, 10, XV_WIDTH, 60, XV_HEIGHT, 20, WIN_EVENT_PROC,
                       &ButtonEvent, WIN_CONSUME_EVENTS, MS_LEFT, 0, 0);
    ASSERT_NE(button, nullptr);
    itimerval period{};
    period.it_interval.tv_usec = 20000;
    notify_set_itimer_func(nullptr, &Tick, 0, &period, nullptr);
    t_DebugCapture debug;
    xv_main_loop(button); // shows the frame: the topmost owner of the button

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(RavlinObject::FromHandle(frame), nullptr);
    EXPECT_EQ(RavlinObject::FromHandle(button), nullptr);
    EXPECT_FALSE(RavlinCore::MainLoopRunning());
    EXPECT_EQ(RavlinCore::Application(), nullptr);
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
    for (const std::string& line : debug.Lines())
        EXPECT_EQ(line.find("before application run"), std::string::npos) << line;
    ravlin::ravlin_Finalization();
    EXPECT_EQ(FindXvType(FONT), nullptr); // the last stop frees the registry
}

TEST(LegacyProgram, ConstantsHeaderCompilesAsC) {
    inputevent event{};
    event.id = MS_LEFT;
    event.flags = EVENT_FLAG_DOWN;
    EXPECT_EQ(legacy_c_describe(&event), 1u);
    event.id = WIN_REPAINT;
    EXPECT_EQ(legacy_c_describe(&event), 4u);
    EXPECT_EQ(legacy_c_show_attribute(), XV_SHOW);
    EXPECT_EQ(legacy_c_record_size(), sizeof(inputevent));
    EXPECT_EQ(sizeof(event.window), sizeof(void*));
}

} // namespace
