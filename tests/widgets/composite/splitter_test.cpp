// The splitter: limits from its partners, real mouse drags, partners that die, cursors and following.
#include <VornType/vornsplitter.h>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A horizontal bar at y 100 (3 thick) between a widget above (resized) and one below (resized).
class SplitterPair : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<QWidget>();
        form->resize(200, 303);
        above = new QWidget(form.get());
        above->setGeometry(0, 0, 200, 100);
        above->setMinimumHeight(20);
        below = new QWidget(form.get());
        below->setGeometry(0, 103, 200, 200);
        below->setMinimumHeight(10);
        splitter = new VornSplitter(form.get());
        splitter->QWidget::setGeometry(0, 100, 200, 3);
        splitter->Add(above, 3);
        splitter->Add(below, 1);
        // Shown, so that moves and resizes of the partners reach the bar at once.
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    static std::pair<int, int> Span(const QWidget* widget) {
        return {widget->y(), widget->y() + widget->height()};
    }

    std::unique_ptr<QWidget> form;
    QWidget* above = nullptr;
    QWidget* below = nullptr;
    VornSplitter* splitter = nullptr;
};

TEST_F(SplitterPair, PositionStaysWithinThePartnersLimits) {
    QSignalSpy changes(splitter, &VornSplitter::OnPositionChanged);
    splitter->SetPosition(5);
    EXPECT_EQ(splitter->Position(), 20);
    EXPECT_EQ(Span(above), std::make_pair(0, 20));
    EXPECT_EQ(Span(below), std::make_pair(23, 303));
    EXPECT_EQ(splitter->y(), 20);
    splitter->SetPosition(400);
    EXPECT_EQ(splitter->Position(), 289);
    EXPECT_EQ(Span(above), std::make_pair(0, 289));
    EXPECT_EQ(Span(below), std::make_pair(292, 303));
    EXPECT_EQ(changes.count(), 2);
    splitter->SetPosition(289);
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(SplitterPair, DraggedByTheMouseWithinLimits) {
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(50, 1));
    QTest::mouseMove(splitter, QPoint(50, 41));
    EXPECT_EQ(splitter->Position(), 140);
    EXPECT_EQ(Span(above), std::make_pair(0, 140));
    EXPECT_EQ(Span(below), std::make_pair(143, 303));
    // Far below the limit: the bar stops where the lower widget keeps its minimum.
    QTest::mouseMove(splitter, splitter->mapFromGlobal(form->mapToGlobal(QPoint(50, 900))));
    EXPECT_EQ(splitter->Position(), 289);
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(50, 1));
    QTest::mouseMove(splitter, QPoint(50, -50));
    EXPECT_EQ(splitter->Position(), 289);
}

TEST_F(SplitterPair, AnInactiveBarMovesAloneAndWithoutLimits) {
    splitter->SetActive(false);
    EXPECT_EQ(splitter->cursor().shape(), Qt::ArrowCursor);
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(50, 1));
    QTest::mouseMove(splitter, QPoint(50, -99));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(50, -99));
    EXPECT_EQ(splitter->Position(), 0);
    EXPECT_EQ(Span(above), std::make_pair(0, 100));
    EXPECT_EQ(Span(below), std::make_pair(103, 303));
}

TEST_F(SplitterPair, ADeletedPartnerLeavesTheList) {
    delete above;
    ASSERT_EQ(splitter->Count(), 1);
    EXPECT_EQ(splitter->Widget(0), below);
    // Limits and moves now touch only the live partner.
    splitter->SetPosition(50);
    EXPECT_EQ(splitter->Position(), 50);
    EXPECT_EQ(Span(below), std::make_pair(53, 303));
}

TEST_F(SplitterPair, APartnerThatLeadsMovesTheBar) {
    splitter->Add(above, 7);
    // UpdateWidget leaves the updating flag as it was, so the later move is still acted on.
    splitter->UpdateWidget(above);
    above->resize(200, 60);
    EXPECT_EQ(splitter->Position(), 60);
    EXPECT_EQ(Span(below), std::make_pair(63, 303));
}

TEST_F(SplitterPair, AFollowingPartnerIsPutBack) {
    // Resized, not moved: its edge goes back to the bar and its far edge stays.
    below->move(0, 150);
    EXPECT_EQ(Span(below), std::make_pair(103, 350));
}

TEST(Splitter, WithoutPartnersThePositionIsFree) {
    VornSplitter splitter;
    splitter.SetPosition(5000);
    EXPECT_EQ(splitter.Position(), 5000);
    EXPECT_EQ(splitter.Find(nullptr), -1);
    EXPECT_EQ(splitter.Widget(3), nullptr);
    EXPECT_EQ(splitter.WidgetKind(-1), 0);
    splitter.Add(nullptr, 1);
    EXPECT_EQ(splitter.Count(), 0);
    splitter.SetSize(-4);
    EXPECT_EQ(splitter.Size(), 0);
}

TEST(Splitter, CursorsFollowOrientationAndActivity) {
    VornSplitter splitter;
    EXPECT_EQ(splitter.cursor().shape(), Qt::SplitVCursor);
    splitter.SetVertical(true);
    EXPECT_EQ(splitter.cursor().shape(), Qt::SplitHCursor);
    splitter.SetActive(false);
    splitter.SetActive(true);
    EXPECT_EQ(splitter.cursor().shape(), Qt::SplitHCursor);
}

TEST(Splitter, GeometryFromOutsideMovesTheBar) {
    QWidget form;
    VornSplitter* splitter = new VornSplitter(&form);
    splitter->SetVertical(true);
    splitter->setGeometry(QRect(150, 0, 5, 100));
    EXPECT_EQ(splitter->Position(), 150);
    EXPECT_EQ(splitter->Size(), 5);
}

} // namespace
