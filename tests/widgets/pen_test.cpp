/*
 * Checks a pen's change notifications through two test doubles that share one t_Log: t_CountingPen
 * counts each SetIndirect call before passing it on to t_Pen, and t_Callback records every code it
 * gets and counts its own deletion. The expected codes behave as bits (colour 1, width 2, mask 4),
 * so one assignment that changes colour and mask reports 5 in a single call. The tests also expect
 * the pen to own its callback: replacing it deletes the old one, and destroying the pen reports
 * code 0 and deletes the one it holds.
 */
#include <VornType/t_pen.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts what the pen does: every SetIndirect and every notification code, callback deletion too.
struct t_Log {
    int indirect = 0;
    // Codes in the order the callback received them, so tests compare whole sequences.
    std::vector<int> codes;
    int callbacksDeleted = 0;
};

class t_CountingPen : public t_Pen {
public:
    explicit t_CountingPen(t_Log& log) : i_log(log) {}
    using t_Pen::operator=;
    // Counts and then forwards, so the pen's state still changes; the using-declaration above
    // keeps t_Pen's assignment operator visible, which this class's own implicit one would
    // otherwise hide.
    void SetIndirect(const t_Color& color, int width, int mask) override {
        ++i_log.indirect;
        t_Pen::SetIndirect(color, width, mask);
    }

private:
    t_Log& i_log;
};

class t_Callback : public t_Proc1<int> {
public:
    explicit t_Callback(t_Log& log) : i_log(log) {}
    // Counting here lets OwnsItsCallback see exactly when the pen deletes a callback.
    ~t_Callback() override { ++i_log.callbacksDeleted; }
    void Call(int code) override { i_log.codes.push_back(code); }

private:
    t_Log& i_log;
};

TEST(Pen, SettersNotifyOnlyRealChanges) {
    t_Log log;
    t_CountingPen pen(log);
    pen.SetNotifyEvent(new t_Callback(log));
    // Width 0, mask -1 and a default colour are the values a new pen is expected to start with, so
    // these three calls must leave both counters untouched.
    pen.SetWidth(0);
    pen.SetMask(-1);
    pen.SetColor(t_Color());
    EXPECT_EQ(log.indirect, 0) << "equal values change nothing";
    EXPECT_TRUE(log.codes.empty());
    pen.SetWidth(3);
    pen.SetColor(t_Color(1, 2, 3));
    pen.SetMask(7);
    EXPECT_EQ(log.indirect, 3);
    // One code per setter, in call order: width 2, colour 1, mask 4.
    EXPECT_EQ(log.codes, (std::vector<int>{2, 1, 4}));
    EXPECT_EQ(pen.Width(), 3);
    EXPECT_EQ(pen.Mask(), 7);
}

TEST(Pen, AssignmentNotifiesOnceWithEveryChange) {
    t_Log log;
    t_CountingPen pen(log);
    pen.SetNotifyEvent(new t_Callback(log));
    // Width was already 0, so only colour and mask differ, and the single expected code is 1 | 4 =
    // 5.
    pen = t_Pen(t_Color(9, 9, 9), 0, 5);
    EXPECT_EQ(log.codes, (std::vector<int>{5})) << "colour and mask changed";
    pen = t_Pen(t_Color(9, 9, 9), 0, 5);
    EXPECT_EQ(log.codes.size(), 1u) << "no change, no notification";
    // The copy is expected to take the mask but not the callback.
    const t_Pen copy(pen);
    EXPECT_EQ(copy.NotifyEvent(), nullptr) << "a copy does not take the callback";
    EXPECT_EQ(copy.Mask(), 5);
}

TEST(Pen, OwnsItsCallback) {
    t_Log log;
    {
        t_Pen pen;
        pen.SetNotifyEvent(new t_Callback(log));
        // Handing back the callback already held must not delete it, or the pen would keep a
        // pointer to a deleted object.
        pen.SetNotifyEvent(pen.NotifyEvent());
        EXPECT_EQ(log.callbacksDeleted, 0) << "setting the same callback keeps it";
        pen.SetNotifyEvent(new t_Callback(log));
        EXPECT_EQ(log.callbacksDeleted, 1) << "a replaced callback is deleted";
    }
    EXPECT_EQ(log.codes, (std::vector<int>{0})) << "destruction is announced with code 0";
    // Two deletions: the replaced callback and the one the pen still held when it was destroyed.
    EXPECT_EQ(log.callbacksDeleted, 2);
}

TEST(Pen, FunctionCallbacks) {
    int last = -1;
    t_Pen pen;
    // The lambda captures last by reference; last is declared before pen, so it still exists when
    // the destruction code 0 reaches the lambda.
    pen.SetNotifyEvent(new t_Proc1<int>([&](int code) { last = code; }));
    pen.SetWidth(2);
    EXPECT_EQ(last, 2);
    EXPECT_EQ(pen.Handle(), nullptr);
}

} // namespace
