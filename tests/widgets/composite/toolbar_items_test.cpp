// The toolbar's item list: each child listed once, and a child that leaves or dies leaves the list.
#include "toolbar_fixture.h"

#include <VornType/vornseparator.h>
#include <VornType/vorntoolbar.h>
#include <VornType/vornwidgetdrag.h>

#include <QDropEvent>
#include <QMimeData>

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(ToolBarItems, EachWayOfAddingListsTheChildOnce) {
    VornToolBar bar;
    // A button made without a parent is passed in, and the reparent inside addWidget is expected
    // to list it once.
    bar.addWidget(FixedButton("reparented", 20));            // the reparent reports the child as added
    auto* built = FixedButton("built_inside", 20, 30, &bar); // listed by the child-added report alone
    // The button built with the bar as parent is already listed, so adding it again must not
    // create a second entry or change its index.
    bar.addWidget(built);                                    // already listed: not again
    // Four items are expected in all, but getNumWidgets counts only the two buttons. Only one
    // VornSeparator child is expected, so addWidget(nullptr, 2) lists an item that is not a
    // VornSeparator.
    bar.addWidget(nullptr, 1);                               // the separator's creation reports it too
    bar.addWidget(nullptr, 2);
    EXPECT_EQ(bar.getNumAllWidgets(), 4);
    EXPECT_EQ(bar.getNumWidgets(), 2);
    EXPECT_EQ(bar.indexByWidget(built), 1);
    EXPECT_EQ(bar.findChildren<VornSeparator*>().size(), 1);
}

// Children are destroyed with a plain delete, not through the bar. The list must drop them, and
// the remaining indexes shift: second moves from index 1 to 0.
TEST(ToolBarItems, ADeletedChildLeavesTheList) {
    VornToolBar bar;
    QPushButton* first = FixedButton("first", 20);
    QPushButton* second = FixedButton("second", 30);
    bar.addWidget(first);
    bar.addWidget(second);
    bar.addWidget(nullptr, 1);
    delete first;
    ASSERT_EQ(bar.getNumWidgets(), 1);
    EXPECT_EQ(bar.widgetByIndex(0), second);
    // Deleting the separator leaves only second, so the full count falls from 2 to 1.
    delete bar.findChild<VornSeparator*>();
    EXPECT_EQ(bar.getNumAllWidgets(), 1);
    // Layout after the deletions touches only live widgets.
    bar.resize(100, 30);
    // With first gone, second is laid out at the start of the bar, at x 0.
    EXPECT_EQ(second->x(), 0);
}

TEST(ToolBarItems, AChildMovedElsewhereLeavesTheList) {
    VornToolBar bar;
    QWidget other;
    QPushButton* button = FixedButton("button", 20);
    bar.addWidget(button);
    // Reparenting to an unrelated widget is expected to remove the button, taking the count from 1
    // to 0.
    button->setParent(&other);
    EXPECT_EQ(bar.getNumAllWidgets(), 0);
}

// The bar's own parent and the bar itself are both refused: the list stays empty and the parent is
// unchanged.
TEST(ToolBarItems, AWidgetHoldingTheBarIsNotAdded) {
    QWidget holder;
    auto* bar = new VornToolBar(&holder);
    bar->addWidget(&holder);
    bar->addWidget(bar);
    EXPECT_EQ(bar->getNumAllWidgets(), 0);
    EXPECT_EQ(bar->parentWidget(), &holder);
}

TEST(WidgetDrag, CarriesAWholePointerWord) {
    QWidget widget;
    VornWidgetDrag drag(&widget, nullptr);
    // The format is asked for in upper case while format(0) reports widgetType, so the lookup is
    // expected to ignore case. The data is exactly one pointer wide.
    const QByteArray bytes = drag.encodedData("WIDGETTYPE");
    ASSERT_EQ(bytes.size(), qsizetype(sizeof(void*)));
    void* address = nullptr;
    // memcpy into a pointer variable avoids reading a possibly unaligned pointer straight out of
    // the byte array.
    std::memcpy(&address, bytes.constData(), sizeof address);
    EXPECT_EQ(address, static_cast<void*>(&widget));
    EXPECT_STREQ(drag.format(0), "widgetType");
    // Index 1 gives null, so the drag offers a single format. Another type gives empty data, and a
    // null widget is refused.
    EXPECT_EQ(drag.format(1), nullptr);
    EXPECT_TRUE(drag.encodedData("text/plain").isEmpty());
    EXPECT_FALSE(drag.setWidget(nullptr));

    // The drag object itself is the drop's mime data, so the static readers recognise their own
    // drag.
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &drag, Qt::NoButton, Qt::NoModifier);
    QString unused;
    EXPECT_EQ(VornWidgetDrag::getWidget(&drop, unused), &widget);
    EXPECT_TRUE(VornWidgetDrag::decode(&drop, unused));
}

TEST(WidgetDrag, ForeignOrStaleDataNamesNoWidget) {
    QString unused;
    auto widget = std::make_unique<QWidget>();
    // The same bytes from any other source are an address of who knows what.
    QMimeData foreign;
    const void* address = widget.get();
    // The same pointer bytes are set under widgetType on a plain QMimeData.
    foreign.setData(QStringLiteral("widgetType"),
                    QByteArray(reinterpret_cast<const char*>(&address), sizeof address));
    QDropEvent fromElsewhere(QPointF(1, 1), Qt::CopyAction, &foreign, Qt::NoButton, Qt::NoModifier);
    EXPECT_TRUE(VornWidgetDrag::canDecode(&fromElsewhere));
    // canDecode accepts the format, but getWidget is expected to give null because the data did
    // not come from a VornWidgetDrag.
    EXPECT_EQ(VornWidgetDrag::getWidget(&fromElsewhere, unused), nullptr);

    VornWidgetDrag drag(widget.get(), nullptr);
    // The widget is destroyed after the drag names it, and decode must then report false.
    widget.reset();
    QDropEvent stale(QPointF(1, 1), Qt::CopyAction, &drag, Qt::NoButton, Qt::NoModifier);
    EXPECT_FALSE(VornWidgetDrag::decode(&stale, unused));
}

} // namespace
