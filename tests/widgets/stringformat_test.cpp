// The template language of formatted input and the date-time format built on it.
#include <VornType/stringformatdatetime.h>

#include <QDate>
#include <QTime>

#include <gtest/gtest.h>

#include <string>

namespace {

// "Month _______Day __Year ____Hour __Minute __Second __" with values rendered into the slots.
std::string Rendered(StringFormatDateTime& format, QDate date, QTime time) {
    // The pair holds pointers to the caller's date and time, which SetString reads during the call
    // while both are still in scope.
    t_DateTimePair data{&date, &time};
    format.SetString(&data);
    return format.GetString(nullptr);
}

class DateTimeFormat : public testing::Test {
protected:
    // Each test starts from a freshly created date-time format.
    void SetUp() override { format.Create(); }

    // The date-time text with the given slot contents, each padded to its slot.
    static std::string Text(const char* month, const char* day, const char* year, const char* hour,
                            const char* minute, const char* second) {
        // The slot helper pads with spaces up to the slot length, and resize would also cut a
        // longer value; for example, ("5", 2) gives "5 ".
        const auto slot = [](std::string value, std::size_t length) {
            value.resize(length, ' ');
            return value;
        };
        // No separator comes between a slot and the next label, for example "Year 2001Hour ".
        return "Month " + slot(month, 7) + "Day " + slot(day, 2) + "Year " + slot(year, 4) + "Hour " +
               slot(hour, 2) + "Minute " + slot(minute, 2) + "Second " + slot(second, 2);
    }

    StringFormatDateTime format;
};

TEST_F(DateTimeFormat, ItemsTakeTheirPlacesFromTheMask) {
    struct t_Case {
        const char* name;
        int pos;
        int length;
    };
    // Positions follow from the mask: "Month " is 6 characters, so the month slot starts at 6;
    // 6+7+4 for "Day " gives 17, 17+2+5 gives 24, 24+4+5 gives 33, 33+2+7 gives 42 and 42+2+7
    // gives 51.
    const t_Case cases[] = {{"Month", 6, 7}, {"Day", 17, 2},    {"Year", 24, 4},
                            {"Hour", 33, 2}, {"Minute", 42, 2}, {"Second", 51, 2}};
    ASSERT_EQ(format.Count(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(format.ItemName(i), cases[i].name);
        EXPECT_EQ(format.ItemIndex(cases[i].name), i);
        EXPECT_EQ(format.ItemPos(i), cases[i].pos);
        EXPECT_EQ(format.ItemLength(i), cases[i].length);
    }
}

TEST_F(DateTimeFormat, UnknownNamesAndIndexesAnswerEmpty) {
    // Names match case-sensitively, so "month" is not found, and neither is the empty name.
    EXPECT_EQ(format.ItemIndex("month"), -1);
    EXPECT_EQ(format.ItemIndex(""), -1);
    // Indexes below 0, at 6 (one past the last) and far beyond all answer -1 and an empty name.
    for (int i : {-1, 6, 1000}) {
        EXPECT_EQ(format.ItemPos(i), -1);
        EXPECT_EQ(format.ItemLength(i), -1);
        EXPECT_EQ(format.ItemName(i), "");
    }
}

TEST_F(DateTimeFormat, SetStringFillsEverySlotToItsLength) {
    // Numbers are written without leading zeros and then padded, so minute 7 renders as "7 "; the
    // total is 51 + 2 = 53 characters.
    const std::string text = Rendered(format, QDate(2001, 3, 5), QTime(12, 7, 9));
    EXPECT_EQ(text, "Month Marth  Day 5 Year 2001Hour 12Minute 7 Second 9 ");
    EXPECT_EQ(text.size(), 53u);
}

TEST_F(DateTimeFormat, MonthNamesAreCutToTheirSlot) {
    struct t_Case {
        int month;
        const char* shown;
    };
    const t_Case cases[] = {{1, "January"}, {2, "Februar"},  {3, "Marth  "}, {8, "Augest "},
                            {9, "Septemb"}, {11, "Novembe"}, {12, "Decembe"}};
    for (const t_Case& c : cases) {
        SCOPED_TRACE(c.month);
        // substr(6, 7) is the month slot; longer names are cut to seven characters and shorter
        // ones padded with spaces.
        EXPECT_EQ(Rendered(format, QDate(2001, c.month, 1), QTime(0, 0)).substr(6, 7), c.shown);
    }
}

TEST_F(DateTimeFormat, MissingDateOrTimeLeavesItsSlotsBlank) {
    QTime time(1, 2, 3);
    t_DateTimePair timeOnly{nullptr, &time};
    // A null date pointer blanks the three date slots while the time still fills its own, and a
    // null pair blanks all six.
    format.SetString(&timeOnly);
    EXPECT_EQ(format.GetString(nullptr), Text("", "", "", "1", "2", "3"));
    format.SetString(nullptr);
    EXPECT_EQ(format.GetString(nullptr), Text("", "", "", "", "", ""));
}

TEST_F(DateTimeFormat, CheckStringAcceptsOnlyRealDatesAndTimes) {
    struct t_Case {
        const char* name;
        std::string text;
        bool valid;
    };
    // Day numbers are checked against the month and leap years, and hours must be under 24 and
    // minutes under 60; a slot holding a shown month name passes even with a space and more text
    // after it, but two names run together fail, and text that stops before the year slot fails.
    const t_Case cases[] = {
        {"30 April", Text("April", "30", "2001", "12", "7", "9"), true},
        {"31 April", Text("April", "31", "2001", "12", "7", "9"), false},
        {"29 February of a leap year", Text("Februar", "29", "2004", "0", "0", "0"), true},
        {"29 February otherwise", Text("Februar", "29", "2001", "0", "0", "0"), false},
        {"hour 24", Text("May", "1", "2001", "24", "0", "0"), false},
        {"minute 60", Text("May", "1", "2001", "1", "60", "0"), false},
        {"unknown month", Text("Mai", "1", "2001", "1", "1", "1"), false},
        {"month named by its shown part", Text("Septemb", "1", "2001", "1", "1", "1"), true},
        {"month with text after it", Text("June x", "1", "2001", "1", "1", "1"), true},
        {"two months in the slot", Text("MayJune", "1", "2001", "1", "1", "1"), false},
        {"empty text", std::string(), false},
        {"text cut in the year", Text("May", "1", "2001", "1", "1", "1").substr(0, 20), false},
    };
    for (const t_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null layout means the format's own slot positions are used.
        EXPECT_EQ(format.CheckString(c.text, nullptr), c.valid);
    }
}

TEST_F(DateTimeFormat, SuccessfulCheckStoresTheDateAndTimeAndAFailureKeepsThem) {
    // Before any successful check, GetString with a pair leaves both pointers null.
    t_DateTimePair stored{};
    format.GetString(&stored);
    EXPECT_EQ(stored.first, nullptr);
    EXPECT_EQ(stored.second, nullptr);

    ASSERT_TRUE(format.CheckString(Text("April", "30", "2001", "12", "7", "9"), nullptr));
    ASSERT_TRUE(format.CheckString(Text("May", "2", "2003", "23", "59", "58"), nullptr));
    // The failing check comes after two successes, and the later reads show the second success's
    // values survive it.
    EXPECT_FALSE(format.CheckString(Text("April", "31", "2001", "12", "7", "9"), nullptr));
    format.GetString(&stored);
    ASSERT_NE(stored.first, nullptr);
    ASSERT_NE(stored.second, nullptr);
    EXPECT_EQ(*stored.first, QDate(2003, 5, 2));
    EXPECT_EQ(*stored.second, QTime(23, 59, 58));
}

TEST_F(DateTimeFormat, CheckStringCutsTheSlotsWhereTheLayoutSays) {
    // The day slot grew by one character, so everything after it moved right by one.
    const std::string text = "Month May    Day 12 Year 2001Hour 1 Minute 2 Second 3 ";
    // WithSlots builds a layout from (position, length) pairs: the day slot is 3 long at 17, and
    // every later slot sits one position past the mask's, at 25, 34, 43 and 52.
    const StringFormat layout = format.WithSlots({{6, 7}, {17, 3}, {25, 4}, {34, 2}, {43, 2}, {52, 2}});
    // With this layout the day is read as "12 " from 17 to 19, and the year from 25.
    EXPECT_TRUE(format.CheckString(text, &layout));
    t_DateTimePair stored{};
    format.GetString(&stored);
    ASSERT_NE(stored.first, nullptr);
    EXPECT_EQ(*stored.first, QDate(2001, 5, 12));
}

TEST(StringFormatBase, DoesNothingOfItsOwn) {
    StringFormat format;
    format.Create();
    // Even with an empty definition, the bare StringFormat has one nameless item; it accepts no
    // text and renders an empty string.
    EXPECT_EQ(format.Count(), 1); // one item, nameless, in an empty definition
    EXPECT_FALSE(format.CheckString("anything", nullptr));
    format.SetString(nullptr);
    EXPECT_EQ(format.GetString(nullptr), "");
}

} // namespace
