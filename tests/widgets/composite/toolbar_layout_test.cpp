// Where a toolbar places its items: along the bar by its justify, across it by each item's.
#include "toolbar_fixture.h"

#include <VornType/vornseparator.h>
#include <VornType/vorntoolbar.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// name labels the instantiated test, justify is the value passed to setJustify, and x holds the
// expected left edges of the three buttons.
struct JustifyCase {
    const char* name;
    int justify;
    int x[3];
};

class ToolBarJustify : public testing::TestWithParam<JustifyCase> {};

TEST_P(ToolBarJustify, FixedButtonsInARow) {
    const JustifyCase& row = GetParam();
    VornToolBar bar;
    // 200 wide with fixed widths 20, 30 and 40 leaves 110 pixels free. Spread splits them into two
    // gaps of 55, giving x 0, 75 and 160. Packed at the end starts at 110, giving 110, 130 and
    // 160.
    bar.resize(200, 30);
    const int widths[3] = {20, 30, 40};
    for (const int width : widths)
        bar.addWidget(FixedButton("b", width));
    // setJustify is called last, with no resize or setGeometryWidgets afterwards, so setting it
    // must lay the row out again.
    bar.setJustify(row.justify);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bar.widgetByIndex(i)->x(), row.x[i]) << "item " << i;
        // Fixed-size buttons keep their widths under every justify.
        EXPECT_EQ(bar.widgetByIndex(i)->width(), widths[i]);
    }
}

const JustifyCase justifyCases[] = {{"spread", 3, {0, 75, 160}},
                                    {"packed_at_the_end", 2, {110, 130, 160}},
                                    {"packed_at_the_start", 1, {0, 20, 50}},
                                    {"other_values_pack_at_the_start", 7, {0, 20, 50}}};
INSTANTIATE_TEST_SUITE_P(Rows, ToolBarJustify, testing::ValuesIn(justifyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ToolBarLayout, HeightsAcrossARowFollowTheLimits) {
    VornToolBar bar;
    bar.resize(300, 30);
    auto* stretchy = new QWidget;
    stretchy->setMinimumSize(10, 10);
    stretchy->setMaximumSize(10, 100);
    bar.addWidget(stretchy);
    bar.addWidget(nullptr, 1);
    // setGeometryWidgets runs the layout directly, without a resize.
    bar.setGeometryWidgets();
    // The stretchy widget may be 10 to 100 tall, and it gets the bar's 30.
    EXPECT_EQ(stretchy->height(), 30);
    QWidget* separator = bar.findChild<VornSeparator*>();
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->height(), 100);
    // The separator is expected to be 100 tall and centred across the bar: (30 - 100) / 2 = -35.
    EXPECT_EQ(separator->y(), -35);
}

TEST(ToolBarLayout, ItemJustifyPlacesAcrossTheBar) {
    VornToolBar bar;
    bar.resize(200, 40);
    for (const char* name : {"far", "near", "centre"})
        bar.addWidget(FixedButton(name, 20, 10));
    // Each button is 10 tall in a 40-tall bar. Item justify 1 puts it at 40 - 10 = 30, item
    // justify 2 at 0, and the untouched third is centred at (40 - 10) / 2 = 15.
    bar.setJustifyByIndex(0, 1);
    bar.setJustifyByIndex(1, 2);
    bar.setGeometryWidgets();
    EXPECT_EQ(bar.widgetByIndex(0)->y(), 30);
    EXPECT_EQ(bar.widgetByIndex(1)->y(), 0);
    EXPECT_EQ(bar.widgetByIndex(2)->y(), 15);
}

TEST(ToolBarLayout, StretchShareWhenTheRowIsShort) {
    VornToolBar bar;
    bar.resize(100, 30);
    auto* a = new QWidget;
    a->setMinimumSize(20, 30);
    a->setMaximumSize(120, 30);
    auto* b = new QWidget;
    b->setMinimumSize(40, 30);
    b->setMaximumSize(140, 30);
    bar.addWidget(a);
    bar.addWidget(b);
    bar.setGeometryWidgets();
    // k = (100 - 60) / (260 - 60) = 0.2: each item gets a fifth of its stretch room, no gaps.
    EXPECT_EQ(a->geometry(), QRect(0, 0, 40, 30));
    // a gets 20 + 0.2 * 100 = 40 and b gets 40 + 0.2 * 100 = 60, starting where a ends at 40, so
    // the row fills all 100.
    EXPECT_EQ(b->geometry(), QRect(40, 0, 60, 30));
}

TEST(ToolBarLayout, ColumnsExchangeTheAxes) {
    VornToolBar bar;
    // setOrientation(true) makes a column, so justify works on y. The numbers repeat the spread
    // row: 200 - 90 = 110 free, giving gaps of 55.
    bar.setOrientation(true);
    bar.resize(30, 200);
    for (const int height : {20, 30, 40}) {
        auto* button = FixedButton("b", 30);
        button->setFixedSize(30, height);
        bar.addWidget(button);
    }
    bar.setJustify(3);
    EXPECT_EQ(bar.widgetByIndex(0)->y(), 0);
    EXPECT_EQ(bar.widgetByIndex(1)->y(), 75);
    EXPECT_EQ(bar.widgetByIndex(2)->y(), 160);
}

TEST(ToolBarLayout, OutOfRangeIndexesAnswerNothing) {
    VornToolBar bar;
    bar.addWidget(FixedButton("b", 20));
    // Indexes past either end give an empty rect, a null widget and a justify of 0.
    // setJustifyByIndex with a bad index is expected to do nothing, and a null widget has index
    // -1.
    EXPECT_EQ(bar.rectByIndex(1), QRect(0, 0, 0, 0));
    EXPECT_EQ(bar.rectByIndex(-1), QRect(0, 0, 0, 0));
    EXPECT_EQ(bar.widgetByIndex(1), nullptr);
    EXPECT_EQ(bar.getJustifyByIndex(5), 0);
    bar.setJustifyByIndex(5, 1);
    EXPECT_EQ(bar.indexByWidget(nullptr), -1);
}

} // namespace
