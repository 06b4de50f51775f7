// A shown, focused tree view of a fixed size and helpers that build items.
#pragma once

#include "recording_window.h"

#include <VornType/treeview.h>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Builds and drives tree views for tests. t_TreePtr and t_ItemPtr release a tree or a detached
// item through a deleter, and NewItem and AddChildren make labelled items. TreeFixture gives each
// test a shown, focused tree whose view is 200 by 200 pixels. LabelOf maps an item's tree
// coordinates to client coordinates, Click uses that point to aim the mouse, and Key sends a key
// to the tree.
struct t_FreeTree {
    void operator()(TreeView* tree) const {
        if (tree) tree->Free();
    }
};
using t_TreePtr = std::unique_ptr<TreeView, t_FreeTree>;
using t_ItemPtr = std::unique_ptr<s_TreeViewItem, t_FreeObject>;

inline s_TreeViewItem* NewItem(const std::string& text) {
    auto* item = static_cast<s_TreeViewItem*>(s_TreeViewItem::SMetaType_s_TreeViewItem()->New(nullptr));
    item->SetText(text);
    return item;
}

/// Appends children named prefix0, prefix1 ... and returns them.
inline std::vector<s_TreeViewItem*> AddChildren(s_TreeViewItem* parent, int count, const std::string& prefix) {
    std::vector<s_TreeViewItem*> items;
    for (int i = 0; i < count; ++i) {
        items.push_back(NewItem(prefix + std::to_string(i)));
        // Mode 0 appends as the last child, so prefix0 comes first and the returned vector matches
        // the row order.
        parent->Add(items.back(), 0);
    }
    return items;
}

class TreeFixture : public testing::Test {
protected:
    t_TreePtr tree{static_cast<TreeView*>(TreeView::SMetaType_TreeView()->New(nullptr))};

    void SetUp() override {
        QCursor::setPos(QPoint(2000, 2000));
        tree->SetBorderStyle(0);
        tree->SetRect(QRect(40, 40, 200, 200));
        tree->SetVisible(true);
        tree->activateWindow();
        tree->setFocus();
        ASSERT_TRUE(WaitFor([&] { return tree->isActiveWindow(); }));
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
            if (QGuiApplication::mouseButtons() & button) QTest::mouseRelease(tree.get(), button);
    }

    /// The centre of an item's label in client coordinates.
    QPoint LabelOf(const s_TreeViewItem* item) const {
        const QRect& r = item->Rect();
        const int imageCell = item->ImageIndex() >= 0 && tree->ImageList() ? tree->ButtonWidth() : 0;
        // Example: an item whose rect starts at x 20, with ViewX 0 and no image, gets x 24; the y
        // is the middle of the row, less ViewY.
        return QPoint(r.x() - tree->ViewX() + imageCell + 4, r.y() - tree->ViewY() + r.height() / 2);
    }

    void Click(const s_TreeViewItem* item, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(tree.get(), Qt::LeftButton, modifiers, LabelOf(item));
    }

    void Key(Qt::Key key) { QTest::keyClick(tree.get(), key); }
};
