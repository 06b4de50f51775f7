/*
 * Checks the library's service helpers: conversion between QString and std::string, which stops at
 * the first NUL; debug text routed through a replaceable handler; a fixed system-colour table that
 * can be changed and reset; and screen and window-geometry helpers, which also accept a null
 * widget.
 */
#include <VornType/vorntypes_debug.h>
#include <VornType/vorntypes_string.h>
#include <VornType/vorntypes_syscolor.h>
#include <VornType/vplat_screen.h>
#include <VornType/vplat_syscolor.h>

#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

// ---- strings ----

TEST(Strings, StopAtTheFirstNul) {
    // Null and empty QStrings both give an empty std::string. The 5-byte string keeps its embedded
    // NUL, so the conversion must stop there.
    EXPECT_EQ(QStringToString(QString()), "");
    EXPECT_EQ(QStringToString(QStringLiteral("")), "");
    EXPECT_EQ(StringToQString(std::string("ab\0cd", 5)), QStringLiteral("ab"));
    EXPECT_EQ(QStringToString(QString(QStringLiteral("ab")) + QChar(0) + QStringLiteral("cd")), "ab");
    // The literal is split so the following e is not read as part of the preceding hex escape.
    const QString text = QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                                           "e");
    EXPECT_EQ(StringToQString(QStringToString(text)), text) << "round trip through the local encoding";
}

// ---- debug output ----

std::string captured;
// Appends instead of replacing, so a test sees everything written since SetUp cleared the text.
void Capture(const char* text) {
    captured += text;
}

class Debug : public ::testing::Test {
protected:
    void SetUp() override {
        captured.clear();
        // Keeps the handler it replaced so TearDown can put it back for later tests.
        i_previous = VornTypes_SetDebugHandler(&Capture);
    }
    void TearDown() override { VornTypes_SetDebugHandler(i_previous); }

private:
    vplat::t_DebugHandler i_previous = nullptr;
};

TEST_F(Debug, FormatsWithoutAddingANewline) {
    VornTypes_Debug("Info: %s=%d", "width", 42);
    EXPECT_EQ(captured, "Info: width=42");
}

TEST_F(Debug, LongTextIsCutAt511Characters) {
    const std::string longText(2000, 'x');
    VornTypes_Debug("%s", longText.c_str());
    // 2000 characters in, 511 out: longer output is cut.
    EXPECT_EQ(captured, std::string(511, 'x'));
}

TEST_F(Debug, HandlerCanBeReplacedAndRestored) {
    // Null resets to the default handler, so installing Capture again returns that default, which
    // is not Capture.
    EXPECT_EQ(VornTypes_SetDebugHandler(nullptr), &Capture) << "the previous handler is returned";
    EXPECT_NE(VornTypes_SetDebugHandler(&Capture), &Capture) << "null restored the default";
    // A null format writes nothing at all.
    VornTypes_Debug(nullptr);
    EXPECT_EQ(captured, "");
}

// ---- system colours ----

struct t_SysColorCase {
    int index;
    QColor color;
};

// Index -1 is outside the table and reads as black.
const t_SysColorCase sysColorCases[] = {
    {0, QColor(212, 208, 200)},  {1, QColor(58, 110, 165)},   {5, QColor(255, 255, 255)},
    {6, QColor(0, 0, 0)},        {13, QColor(10, 36, 106)},   {15, QColor(212, 208, 200)},
    {16, QColor(128, 128, 128)}, {17, QColor(128, 128, 128)}, {20, QColor(255, 255, 255)},
    {21, QColor(64, 64, 64)},    {24, QColor(255, 255, 225)}, {26, QColor(0, 0, 128)},
    {30, QColor(212, 208, 200)}, {31, QColor(0, 0, 0)},       {-1, QColor(0, 0, 0)},
};

TEST(SysColor, FixedTable) {
    for (const t_SysColorCase& c : sysColorCases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(VornTypes_GetSysColor(c.index), c.color);
    }
}

TEST(SysColor, EntriesCanBeChangedAndReset) {
    vplat::SetSysColor(15, QColor(1, 2, 3));
    // Index 99 is ignored, so reading it still gives black.
    vplat::SetSysColor(99, QColor(1, 2, 3));
    EXPECT_EQ(VornTypes_GetSysColor(15), QColor(1, 2, 3));
    EXPECT_EQ(VornTypes_GetSysColor(99), QColor(Qt::black));
    // Restores the table so later tests see the fixed colours again.
    vplat::ResetSysColors();
    EXPECT_EQ(VornTypes_GetSysColor(15), QColor(212, 208, 200));
}

// ---- screen ----

TEST(Screen, ReadsThePrimaryScreen) {
    EXPECT_GT(vplat::ScreenSize().width(), 0);
    EXPECT_GT(vplat::ScreenDepth(), 0);
    // A null widget gives an empty rectangle, and moving or resizing it must simply return.
    EXPECT_EQ(vplat::WindowRect(nullptr), QRect());
    vplat::MoveWindow(nullptr, QPoint(1, 1));
    vplat::ResizeWindowOuter(nullptr, QSize(1, 1));
}

TEST(Screen, ChildRectanglesAreInScreenCoordinates) {
    QWidget window;
    window.setGeometry(100, 80, 300, 200);
    QWidget child(&window);
    vplat::MoveWindow(&child, QPoint(10, 20));
    vplat::ResizeWindowOuter(&child, QSize(30, 40));
    // The child's own geometry is relative to its parent, while WindowRect reports the same box in
    // screen coordinates.
    EXPECT_EQ(child.geometry(), QRect(10, 20, 30, 40));
    EXPECT_EQ(vplat::WindowRect(&child), QRect(window.mapToGlobal(QPoint(10, 20)), QSize(30, 40)));
}

} // namespace
