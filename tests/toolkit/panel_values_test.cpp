// Legacy-style programs with the value items: numeric fields, sliders, gauges, multi-line fields and
// lists, driven with real input and read back through xv_get and their notify procedures.
#include "controls_fixture.h"
#include "toolkit_support.h"

#include <Ravlin/xvo_gauge.h>
#include <Ravlin/xvo_list.h>
#include <Ravlin/xvo_slider.h>
#include <Ravlin/xvo_textmultiline.h>
#include <Ravlin/xvo_textnumeric.h>

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Casts the pointer-sized result of xv_get to an integer for numeric attributes.
std::intptr_t Get(void* object, unsigned int attribute) {
    return reinterpret_cast<std::intptr_t>(xv_get(object, attribute));
}

// One list notification. text becomes "?" when the procedure got a null string; data is the row's
// client data.
struct t_Report {
    std::string text;
    std::intptr_t data;
    int op;
    int row;
};
std::vector<t_Report> reports;
std::vector<int> values;
int plainCalls = 0;

// op and row are taken as the list hands them over; the test below shows op 0 for a deselect and 1
// for a select.
void ListNotify(void*, const char* text, void* data, int op, void*, int row) {
    reports.push_back({text ? text : "?", reinterpret_cast<std::intptr_t>(data), op, row});
}

void SliderNotify(void*, int value, void*) {
    values.push_back(value);
}

// Counts only calls with a null event, which is how these items report changes.
void PlainNotify(void*, void* event) {
    if (!event)
        ++plainCalls;
}

// Each test gets its own shown frame and full-size panel; the result logs are cleared first.
class PanelValues : public testing::Test {
protected:
    void* frame = nullptr;
    void* panel = nullptr;
    void SetUp() override {
        reports.clear();
        values.clear();
        plainCalls = 0;
        frame = xv_create(nullptr, FRAME, XV_WIDTH, 500, XV_HEIGHT, 400, 0);
        panel = xv_create(frame, PANEL, XV_X, 0, XV_Y, 0, XV_WIDTH, 500, XV_HEIGHT, 400, 0);
        xv_set(frame, XV_SHOW, 1, 0);
    }
    void TearDown() override { xv_destroy(frame); }
};

// Client data 11 is attached to row 1. Selecting row 1 from the program gives one report, which is
// cleared so that only the click's reports are counted.
TEST_F(PanelValues, ASingleSelectionListReportsTheOldRowBeforeTheNewOne) {
    void* list = xv_create(panel, PANEL_LIST, PANEL_LIST_STRINGS, "zero", "one", "two", "three", nullptr,
                           PANEL_LIST_CLIENT_DATA, 1, 11, PANEL_NOTIFY_PROC, &ListNotify, 0);
    EXPECT_EQ(Get(list, PANEL_LIST_NROWS), 4);
    xv_set(list, PANEL_LIST_SELECT, 1, 1, 0);
    ASSERT_EQ(reports.size(), 1u);
    reports.clear();
    QListWidget* box = static_cast<xvo_List*>(list)->ListBox();
    // visualItemRect is in viewport coordinates, which is why the click goes to the viewport and
    // not to the list widget itself.
    const QRect row3 = box->visualItemRect(box->item(3));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, row3.center());
    // One click gives two reports: the deselect of row 1 (op 0, still carrying "one" and 11) comes
    // before the select of row 3.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].op, 0);
    EXPECT_EQ(reports[0].row, 1);
    EXPECT_EQ(reports[0].text, "one");
    EXPECT_EQ(reports[0].data, 11);
    EXPECT_EQ(reports[1].op, 1);
    EXPECT_EQ(reports[1].row, 3);
    EXPECT_EQ(reports[1].text, "three");
    EXPECT_EQ(Get(list, PANEL_LIST_FIRST_SELECTED), 3);
    // -1 means there is no further selected row after row 3.
    EXPECT_EQ(Get(list, PANEL_LIST_NEXT_SELECTED), -1);
}

TEST_F(PanelValues, ListRowsGrowOnWriteAndGoOnDelete) {
    void* list = xv_create(panel, PANEL_LIST, 0);
    // Writing row 2 of an empty list grows it to 3 rows; rows 0 and 1 are filled with empty
    // strings.
    xv_set(list, PANEL_LIST_STRING, 2, "third", 0);
    EXPECT_EQ(Get(list, PANEL_LIST_NROWS), 3);
    EXPECT_STREQ(static_cast<const char*>(xv_get(list, PANEL_LIST_STRING, 0)), "");
    // Row -1 appends, so "fourth" lands in row 3.
    xv_set(list, PANEL_LIST_STRING, -1, "fourth", 0);
    EXPECT_STREQ(static_cast<const char*>(xv_get(list, PANEL_LIST_STRING, 3)), "fourth");
    // The arguments are a start row and a count: deleting rows 0 and 1 of "", "", "third",
    // "fourth" leaves "third" and "fourth".
    xv_set(list, PANEL_LIST_DELETE_ROWS, 0, 2, 0);
    EXPECT_EQ(Get(list, PANEL_LIST_NROWS), 2);
    EXPECT_STREQ(static_cast<const char*>(xv_get(list, PANEL_LIST_STRING, 0)), "third");
    // Row 7 and row 0x7FFFFFF0 are both outside the 2 rows, so neither the delete nor the write is
    // applied.
    xv_set(list, PANEL_LIST_DELETE, 7, PANEL_LIST_STRING, 0x7FFFFFF0, "far", 0);
    EXPECT_EQ(Get(list, PANEL_LIST_NROWS), 2) << "a wild row number is refused";
    EXPECT_EQ(static_cast<xvo_List*>(list)->ListBox()->count(), 2);
}

// Between 10 and 50, typing 99 into the field is clamped to 50, and the notify procedure reports
// 50.
TEST_F(PanelValues, ASliderFieldAboveTheMaximumBecomesTheMaximum) {
    void* slider = xv_create(panel, PANEL_SLIDER, XV_LABEL, "Level", PANEL_MIN_VALUE, 10, PANEL_MAX_VALUE, 50,
                             PANEL_VALUE, 20, PANEL_NOTIFY_PROC, &SliderNotify, 0);
    auto* item = static_cast<xvo_Slider*>(slider);
    EXPECT_EQ(item->ValueField()->text(), QStringLiteral("20"));
    // Selecting all first lets the typed text replace "20" instead of being added to it.
    item->ValueField()->selectAll();
    QTest::keyClicks(item->ValueField(), "99");
    QTest::keyClick(item->ValueField(), Qt::Key_Return);
    EXPECT_EQ(item->ValueField()->text(), QStringLiteral("50"));
    EXPECT_EQ(Get(slider, PANEL_VALUE), 50);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), 50);
    item->Slider()->setFocus();
    // One Left key step moves the slider down by one to 49, and the text field follows the slider.
    QTest::keyClick(item->Slider(), Qt::Key_Left);
    EXPECT_EQ(values.back(), 49);
    EXPECT_EQ(item->ValueField()->text(), QStringLiteral("49"));
}

TEST_F(PanelValues, NumericAndMultiLineFieldsStoreAndReportEachChange) {
    void* number = xv_create(panel, PANEL_NUMERIC_TEXT, XV_LABEL, "Count", PANEL_MIN_VALUE, 0, PANEL_MAX_VALUE, 9,
                             PANEL_NOTIFY_PROC, &PlainNotify, 0);
    auto* spin = static_cast<xvo_TextNumeric*>(number)->SpinBox();
    spin->setFocus();
    // Up from the minimum 0 gives 1 and one null-event notification.
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(Get(number, PANEL_VALUE), 1);
    EXPECT_EQ(plainCalls, 1);
    xv_set(number, PANEL_VALUE, 42, 0);
    // A value above the maximum set from the program is clamped in the same way as typed input.
    EXPECT_EQ(Get(number, PANEL_VALUE), 9) << "clamped to the maximum";

    void* notes = xv_create(panel, PANEL_MULTILINE_TEXT, PANEL_NOTIFY_PROC, &PlainNotify, 0);
    auto* edit = static_cast<xvo_TextMultiLine*>(notes)->Edit();
    edit->setFocus();
    QTest::keyClicks(edit, "ab");
    EXPECT_STREQ(static_cast<const char*>(xv_get(notes, PANEL_VALUE)), "ab");
    // 4 after the earlier 1 means three more null-event calls came from the steps since then.
    EXPECT_EQ(plainCalls, 4);
}

// Value, maximum and bar width are passed straight through to the Qt progress bar.
TEST_F(PanelValues, AGaugeShowsItsValueWithinItsRange) {
    void* gauge = xv_create(panel, PANEL_GAUGE, XV_LABEL, "Done", PANEL_MIN_VALUE, 0, PANEL_MAX_VALUE, 200,
                            PANEL_VALUE, 150, PANEL_GAUGE_WIDTH, 120, 0);
    auto* bar = static_cast<xvo_Gauge*>(gauge)->Bar();
    EXPECT_EQ(bar->value(), 150);
    EXPECT_EQ(bar->maximum(), 200);
    EXPECT_EQ(bar->width(), 120);
    EXPECT_EQ(Get(gauge, PANEL_VALUE), 150);
}

} // namespace
