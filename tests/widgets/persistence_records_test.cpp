// The byte layout of the widget record, the layout kinds and the child list's selection rules.
#include "persistence_support.h"

#include <VornType/sq_access.h>
#include <VornType/sq_childslist.h>
#include <VornType/sq_gridlayout.h>
#include <VornType/sq_styles.h>
#include <VornType/sqtypes_widget.h>
#include <VornType/sqtypes_widgetbutton.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

std::int32_t WordAt(const t_Bytes& bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (int i = 3; i >= 0; --i)
        word = word << 8 | bytes[at + std::size_t(i)];
    return std::int32_t(word);
}

// The offset of the first byte after the length-prefixed string `text`.
std::size_t AfterString(const t_Bytes& bytes, const std::string& text) {
    const auto found = std::search(bytes.begin(), bytes.end(), text.begin(), text.end());
    EXPECT_NE(found, bytes.end()) << text;
    const std::size_t at = std::size_t(found - bytes.begin());
    EXPECT_EQ(WordAt(bytes, at - 4), std::int32_t(text.size())) << "length of " << text;
    return at + text.size();
}

TEST(WidgetRecord, APlainWidgetWritesNameWordsFlagStyleCaptionIconTextLayoutAndChildren) {
    QWidget widget;
    widget.setObjectName(QStringLiteral("plainwidget"));
    widget.setGeometry(11, 12, 130, 140);
    widget.setWindowTitle(QStringLiteral("caption"));
    widget.setWindowIconText(QStringLiteral("icontext"));
    const t_Bytes file = SaveForm(&widget, FormPath("plain"));
    const std::size_t words = AfterString(file, "plainwidget");
    EXPECT_EQ(WordAt(file, words + 0 * 4), 0) << "state: enabled, never shown, no tracking";
    EXPECT_EQ(WordAt(file, words + 7 * 4), 11) << "geometry x";
    EXPECT_EQ(WordAt(file, words + 10 * 4), 140) << "geometry height";
    const std::size_t flag = words + 33 * 4;
    EXPECT_EQ(WordAt(file, flag), 0) << "application palette and font";
    EXPECT_EQ(WordAt(file, flag + 4), 0) << "application style";
    const std::size_t tail = AfterString(file, "icontext");
    EXPECT_EQ(AfterString(file, "caption"), flag + 8 + 4 + 7);
    EXPECT_EQ(WordAt(file, tail), 0) << "no layout";
    EXPECT_EQ(WordAt(file, tail + 4), 0) << "no children";
}

TEST(WidgetRecord, AnOwnFontWithTheDefaultPaletteIsWrittenAndComesBack) {
    QWidget widget;
    QFont font = widget.font();
    font.setPointSize(23);
    font.setUnderline(true);
    widget.setFont(font);
    SaveForm(&widget, FormPath("font"));
    const t_Loaded loaded = LoadForm(FormPath("font"));
    ASSERT_EQ(loaded.code, 0);
    const t_Owned copy(loaded.object);
    auto* const loadedWidget = qobject_cast<QWidget*>(copy.get());
    ASSERT_NE(loadedWidget, nullptr);
    EXPECT_EQ(loadedWidget->font().pointSize(), 23);
    EXPECT_TRUE(loadedWidget->font().underline());
}

TEST(WidgetRecord, AGridOfThreeColumnsAndTwoRowsIsKindFourThreeTwoAndComesBackSo) {
    QWidget widget;
    widget.setWindowIconText(QStringLiteral("gridmark"));
    new SQ_GridLayout(&widget, 2, 3);
    const t_Bytes file = SaveForm(&widget, FormPath("grid"));
    const std::size_t kind = AfterString(file, "gridmark");
    EXPECT_EQ(WordAt(file, kind), 4);
    EXPECT_EQ(WordAt(file, kind + 4), 3) << "columns";
    EXPECT_EQ(WordAt(file, kind + 8), 2) << "rows";
    const t_Loaded loaded = LoadForm(FormPath("grid"));
    ASSERT_EQ(loaded.code, 0);
    const t_Owned copy(loaded.object);
    auto* const grid = qobject_cast<SQ_GridLayout*>(static_cast<QWidget*>(copy.get())->layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->numRows(), 2);
    EXPECT_EQ(grid->numCols(), 3);
}

TEST(WidgetRecord, AStyleOfItsOwnComesBackAsTheSameSharedStyle) {
    for (const int code : {2, 3, 4, 5}) {
        QWidget widget;
        widget.setStyle(SQ_SharedStyle(code));
        SaveForm(&widget, FormPath("style"));
        const t_Loaded loaded = LoadForm(FormPath("style"));
        ASSERT_EQ(loaded.code, 0);
        const t_Owned copy(loaded.object);
        auto* const loadedWidget = static_cast<QWidget*>(copy.get());
        EXPECT_EQ(SQ_StyleCode(loadedWidget), code);
        EXPECT_EQ(loadedWidget->style(), SQ_SharedStyle(code)) << "no style made per widget";
    }
}

// Three buttons, a label and a timer under one owner.
struct ChildsList : ::testing::Test {
    ChildsList() {
        for (const char* name : {"b0", "b1", "b2"})
            (new QPushButton(&owner))->setObjectName(QString::fromLatin1(name));
        (new QLabel(&owner))->setObjectName(QStringLiteral("label"));
        (new QTimer(&owner))->setObjectName(QStringLiteral("timer"));
    }
    QWidget owner;
};

TEST_F(ChildsList, SelectsByTypeNumberingTheMatchesInOrder) {
    t_QChildsList list(&owner, false);
    ASSERT_EQ(list.Count(), 5);
    list.SetSavedByType(SMetaType_QPushButton(), false, true, 1, 1);
    EXPECT_FALSE(list.Entry(0).save);
    EXPECT_TRUE(list.Entry(1).save);
    EXPECT_FALSE(list.Entry(2).save);
    list.SetSavedByType(SMetaType_QWidget(), true, true, 2, -1);
    EXPECT_TRUE(list.Entry(2).save) << "third widget";
    EXPECT_TRUE(list.Entry(3).save) << "the label, fourth widget";
    EXPECT_FALSE(list.Entry(4).save) << "the timer is no widget";
    EXPECT_EQ(list.ObjectByType(SMetaType_QWidget(), true, 3)->objectName(), QStringLiteral("label"));
    EXPECT_EQ(list.ObjectByType(SMetaType_QWidget(), false, 0), nullptr) << "no plain widget among them";
    EXPECT_EQ(list.FindObject(list.Entry(4).object), 4);
    EXPECT_EQ(list.FindObject(nullptr), -1);
}

TEST_F(ChildsList, LeavesOutTheChildrenQtMakesForItself) {
    auto* const helper = new QObject(&owner);
    helper->setProperty("sq_internal", true);
    (new QWidget(&owner))->setObjectName(QStringLiteral("qt_helper"));
    EXPECT_EQ(t_QChildsList(&owner, true).Count(), 5);
}

} // namespace
