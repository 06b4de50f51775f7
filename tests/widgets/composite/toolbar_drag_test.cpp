// Docking mode driven by real mouse events: widgets dragged within a bar, between bars, and dropped
// beside themselves to toggle separators.
#include "toolbar_fixture.h"

#include <VornType/vornseparator.h>
#include <VornType/vorntoolbar.h>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two bars, one above the other, each packing 40-pixel buttons from the left.
class ToolBarDrag : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<QWidget>();
        form->resize(320, 120);
        barA = MakeBar("barA", 10, {"a0", "a1", "a2"});
        barB = MakeBar("barB", 70, {"b0", "b1"});
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    VornToolBar* MakeBar(const char* name, int y, std::initializer_list<const char*> buttons) {
        auto* bar = new VornToolBar(form.get(), name);
        bar->setGeometry(0, y, 300, 40);
        for (const char* button : buttons) {
            QPushButton* widget = FixedButton(button, 40);
            bar->addWidget(widget);
            widget->show();
        }
        bar->setJustify(1);
        return bar;
    }

    static void Dock(VornToolBar* bar) {
        QTest::mouseClick(bar, Qt::RightButton, {}, QPoint(295, 20));
        ASSERT_TRUE(bar->dockingMode());
    }

    // Presses on `widget`, moves to `at` in `target` and releases there; the pressed widget keeps the
    // mouse, as Qt's implicit grab does, so every event goes to it.
    static void Drag(QWidget* widget, QWidget* target, QPoint at) {
        const QPoint local = widget->mapFromGlobal(target->mapToGlobal(at));
        QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(widget, local);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, local);
    }

    static QStringList Names(const VornToolBar* bar) {
        QStringList names;
        for (int i = 0; i < bar->getNumWidgets(); ++i)
            names << bar->widgetByIndex(i)->objectName();
        return names;
    }

    QPushButton* Button(const char* name) const {
        return form->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    std::unique_ptr<QWidget> form;
    VornToolBar* barA = nullptr;
    VornToolBar* barB = nullptr;
};

TEST_F(ToolBarDrag, ChildrenTakeClicksOnlyOutsideDockingMode) {
    QSignalSpy clicks(Button("a0"), &QPushButton::clicked);
    QTest::mouseClick(Button("a0"), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    Dock(barA);
    QTest::mouseClick(Button("a0"), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    // A right click on a child reaches the bar and ends docking mode.
    QTest::mouseClick(Button("a1"), Qt::RightButton);
    EXPECT_FALSE(barA->dockingMode());
    QTest::mouseClick(Button("a0"), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ToolBarDrag, AWidgetMovesWithinItsBar) {
    Dock(barA);
    QSignalSpy moved(barA, &VornToolBar::moveWidgetToolBar);
    QTest::mousePress(Button("a0"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_NE(barA->dragObject(), nullptr);
    QTest::mouseRelease(Button("a0"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(barA->dragObject(), nullptr);

    Drag(Button("a0"), barA, QPoint(110, 20)); // after a2
    EXPECT_EQ(Names(barA), QStringList({"a1", "a2", "a0"}));
    EXPECT_EQ(barA->insertIndex(), 2);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(Button("a1")->x(), 0);
    EXPECT_EQ(Button("a0")->x(), 80);
    // The children follow the item order, so a saved bar keeps it.
    const QList<QPushButton*> children = barA->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(children, QList<QPushButton*>({Button("a1"), Button("a2"), Button("a0")}));
}

TEST_F(ToolBarDrag, AWidgetMovesOntoAnotherBar) {
    Dock(barA);
    Dock(barB);
    Drag(Button("a1"), barB, QPoint(50, 20)); // between b0 and b1
    EXPECT_EQ(Names(barA), QStringList({"a0", "a2"}));
    EXPECT_EQ(Names(barB), QStringList({"b0", "a1", "b1"}));
    EXPECT_EQ(Button("a1")->parentWidget(), barB);
    EXPECT_TRUE(Button("a1")->isVisible());
    EXPECT_EQ(Button("a1")->x(), 40);
    EXPECT_EQ(Button("a2")->x(), 40);
    // The moved widget now belongs to bar B's docking mode.
    Drag(Button("a1"), barB, QPoint(110, 20));
    EXPECT_EQ(Names(barB), QStringList({"b0", "b1", "a1"}));
}

TEST_F(ToolBarDrag, ABarOutsideDockingModeRefusesTheDrop) {
    Dock(barA);
    Drag(Button("a1"), barB, QPoint(50, 20));
    EXPECT_EQ(Names(barA), QStringList({"a0", "a1", "a2"}));
    EXPECT_EQ(Names(barB), QStringList({"b0", "b1"}));
}

TEST_F(ToolBarDrag, DroppingJustAfterItselfTogglesASeparator) {
    Dock(barA);
    Drag(Button("a1"), barA, QPoint(70, 20));
    ASSERT_EQ(barA->getNumAllWidgets(), 4);
    VornSeparator* separator = barA->findChild<VornSeparator*>();
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->x(), 80);
    EXPECT_EQ(Button("a2")->x(), 86);

    // A left press on the separator starts no drag.
    QTest::mousePress(separator, Qt::LeftButton, {}, QPoint(3, 40));
    EXPECT_EQ(barA->dragObject(), nullptr);
    EXPECT_EQ(barA->currentIndex(), 2);
    QTest::mouseRelease(separator, Qt::LeftButton, {}, QPoint(3, 40));

    Drag(Button("a1"), barA, QPoint(70, 20));
    EXPECT_EQ(barA->getNumAllWidgets(), 3);
    EXPECT_EQ(barA->findChild<VornSeparator*>(), nullptr);
    EXPECT_EQ(Button("a2")->x(), 80);
}

TEST_F(ToolBarDrag, ADropOutsideEveryZoneChangesNothing) {
    Dock(barA);
    Drag(Button("a0"), barA, QPoint(250, 20)); // past the last widget's right edge
    EXPECT_EQ(Names(barA), QStringList({"a0", "a1", "a2"}));
    EXPECT_EQ(barA->getNumAllWidgets(), 3);
}

} // namespace
