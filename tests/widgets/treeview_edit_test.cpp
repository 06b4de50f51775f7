// In-place editing, the pop-up for clipped items, and a picture of a tree with images, a selection
// and an edit box.
#include "treeview_fixture.h"

#include <VornType/s_qtimagelist.h>
#include <VornType/vorntypes_syscolor.h>

#include <QLineEdit>
#include <QPainter>

namespace {

// The fixture adds three top-level items named item0, item1 and item2 under the root before each
// test.
class TreeEdit : public TreeFixture {
protected:
    std::vector<s_TreeViewItem*> top;

    void SetUp() override {
        TreeFixture::SetUp();
        top = AddChildren(tree->Root(), 3, "item");
    }

    // Double-clicks at the item's label and returns the tree's active editor, or null when no edit
    // started.
    QLineEdit* StartByDoubleClick(s_TreeViewItem* item) {
        QTest::mouseDClick(tree.get(), Qt::LeftButton, Qt::NoModifier, LabelOf(item));
        return tree->EditActive();
    }

    // Selecting everything first makes the typed text replace the old text.
    void Retype(QLineEdit* editor, const QString& text) {
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
};

TEST_F(TreeEdit, ADoubleClickOnALabelStartsAnEditorOverTheRow) {
    QLineEdit* editor = StartByDoubleClick(top[1]);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(tree->EditItem(), top[1]);
    EXPECT_TRUE(top[1]->IsEdited());
    EXPECT_EQ(editor->text(), QStringLiteral("item1"));
    // The editor starts at the item's rectangle's top-left, is at least 15 pixels wide and takes
    // the focus.
    EXPECT_EQ(editor->geometry().topLeft(), QPoint(top[1]->Rect().x(), top[1]->Rect().y()));
    EXPECT_GE(editor->width(), 15);
    EXPECT_TRUE(editor->hasFocus());
}

TEST_F(TreeEdit, EndingKeysCommitOrCancel) {
    struct t_Case {
        const char* name;
        Qt::Key key;
        std::string expected;
    };
    // Escape leaves the text as it was, while Return, Enter and Tab write the typed text; in every
    // case the editor goes away and the focus goes back to the tree.
    const t_Case cases[] = {
        {"escape cancels", Qt::Key_Escape, "item1"},
        {"return commits", Qt::Key_Return, "renamed"},
        {"enter commits", Qt::Key_Enter, "renamed"},
        {"tab commits", Qt::Key_Tab, "renamed"},
    };
    for (const t_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset because an earlier case may already have renamed the item.
        top[1]->SetText("item1");
        QLineEdit* editor = StartByDoubleClick(top[1]);
        ASSERT_NE(editor, nullptr);
        Retype(editor, QStringLiteral("renamed"));
        QTest::keyClick(editor, c.key);
        EXPECT_EQ(tree->EditActive(), nullptr);
        EXPECT_EQ(top[1]->Text(), c.expected);
        EXPECT_TRUE(tree->hasFocus());
    }
}

TEST_F(TreeEdit, LosingTheFocusCommits) {
    QLineEdit* editor = StartByDoubleClick(top[0]);
    ASSERT_NE(editor, nullptr);
    Retype(editor, QStringLiteral("kept"));
    // Moving the focus to the tree commits the typed text, just as an ending key does.
    tree->setFocus();
    EXPECT_EQ(tree->EditActive(), nullptr);
    EXPECT_EQ(top[0]->Text(), "kept");
}

TEST_F(TreeEdit, ReadOnlyTreesAndUneditableItemsStartNoEdit) {
    // An item that cannot be edited, and any item of a read-only tree, open no editor on
    // double-click.
    top[2]->SetEditable(false);
    EXPECT_EQ(StartByDoubleClick(top[2]), nullptr);
    tree->SetReadOnly(true);
    EXPECT_EQ(StartByDoubleClick(top[1]), nullptr);
}

TEST_F(TreeEdit, RemovingTheEditedItemEndsTheEditWithoutWriting) {
    struct t_Case {
        const char* name;
        void (*remove)(TreeView* tree);
    };
    // Deleting by index, clearing the root and freeing the item each end the edit, and the typed
    // text is never written to the item.
    const t_Case cases[] = {
        {"delete", [](TreeView* t) { t->Root()->Delete(1); }},
        {"clear", [](TreeView* t) { t->Root()->Clear(); }},
        {"free the item", [](TreeView* t) { t->Root()->Child(1)->Free(); }},
    };
    for (const t_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilt for each case, because the previous case removed items; top is refreshed to
        // point to the new ones.
        tree->Root()->Clear();
        top = AddChildren(tree->Root(), 3, "item");
        QLineEdit* editor = StartByDoubleClick(top[1]);
        ASSERT_NE(editor, nullptr);
        Retype(editor, QStringLiteral("lost"));
        c.remove(tree.get());
        EXPECT_EQ(tree->EditActive(), nullptr);
        EXPECT_EQ(tree->EditItem(), nullptr);
        // The editor widget may be deleted later, so the test polls until no QLineEdit child is
        // left.
        EXPECT_TRUE(WaitFor([&] { return tree->findChildren<QLineEdit*>().isEmpty(); }));
    }
}

TEST_F(TreeEdit, AClippedItemShowsInAPopUpThatGoesWithTheItem) {
    s_TreeViewItem* wide = NewItem(std::string(60, 'W'));
    tree->Root()->Add(wide, 0);
    // A 60-character label does not fit in the tree, while item0 does, so only the wide item gets
    // a pop-up.
    tree->SetMouseItem(top[0]); // fits: no pop-up
    EXPECT_EQ(tree->ToolTipWindow(), nullptr);
    tree->SetMouseItem(wide);
    QWidget* popup = tree->ToolTipWindow();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), QStringLiteral("ToolTip"));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(wide->IsToolTiped());
    // The pop-up is two pixels wider than the item's rectangle, stays on top and marks the item as
    // shown in it.
    EXPECT_EQ(popup->width(), wide->Rect().width() + 2);
    // Freeing the item clears the pop-up, the pop-up item and the mouse item together.
    wide->Free();
    EXPECT_EQ(tree->ToolTipWindow(), nullptr);
    EXPECT_EQ(tree->ToolTipItem(), nullptr);
    EXPECT_EQ(tree->MouseItem(), nullptr);
    // With pop-ups turned off, even a clipped item under the mouse gets none.
    tree->SetShowToolTips(false);
    s_TreeViewItem* other = NewItem(std::string(60, 'M'));
    tree->Root()->Add(other, 0);
    tree->SetMouseItem(other);
    EXPECT_EQ(tree->ToolTipWindow(), nullptr);
}

TEST_F(TreeEdit, ThePopUpPassesClicksToTheTree) {
    s_TreeViewItem* wide = NewItem(std::string(60, 'W'));
    tree->Root()->Add(wide, 0);
    tree->SetMouseItem(wide);
    QWidget* popup = tree->ToolTipWindow();
    ASSERT_NE(popup, nullptr);
    const QPoint inside(popup->width() / 2, popup->height() / 2);
    int part = 0;
    // A point inside the pop-up is mapped through global coordinates into the tree's own, where a
    // hit test finds the wide item in its TVH_ToolTip part.
    const QPoint onTree = tree->mapFromGlobal(popup->mapToGlobal(inside));
    EXPECT_EQ(tree->HitTest(onTree.x(), onTree.y(), &part), wide);
    EXPECT_EQ(part, TVH_ToolTip);
    // A click on the pop-up reaches the tree, making the item current and selected.
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_EQ(tree->CurrentItem(), wide);
    EXPECT_TRUE(wide->Selected());
}

// The picture: three images from an image list, a nested tree, a selection and an edit box.

QImage* Square(const QColor& color) {
    // A 14x14 white image with a black-outlined circle filled with the given colour; the caller
    // receives the new image.
    auto* image = new QImage(14, 14, QImage::Format_RGB32);
    image->fill(Qt::white);
    QPainter painter(image);
    painter.setBrush(color);
    painter.setPen(Qt::black);
    painter.drawEllipse(1, 1, 11, 11);
    return image;
}

TEST_F(TreeEdit, APictureShowsImagesLinesButtonsSelectionAndTheEditor) {
    // The image list is made through its meta type's New and freed by t_FreeObject when the test
    // ends.
    std::unique_ptr<s_QtImageList, t_FreeObject> images(
        static_cast<s_QtImageList*>(s_QtImageList::SMetaType_s_QtImageList()->New(nullptr)));
    // Images are attached in order, so red, green and blue take indexes 0, 1 and 2.
    images->Attach("", Square(QColor(220, 40, 40)));
    images->Attach("", Square(QColor(40, 180, 40)));
    images->Attach("", Square(QColor(40, 80, 220)));
    tree->SetRect(QRect(40, 40, 220, 170));
    // The build happens between BeginUpdate and EndUpdate.
    tree->BeginUpdate();
    tree->Root()->Clear();
    tree->SetImageList(images.get());
    s_TreeViewItem* folder = NewItem("Documents");
    tree->Root()->Add(folder, 0);
    for (const char* name : {"letter.txt", "notes.txt", "report.txt"}) {
        s_TreeViewItem* file = NewItem(name);
        file->SetImageIndex(1);
        folder->Add(file, 0);
    }
    folder->SetImageIndex(0);
    folder->SetExpanded(true);
    s_TreeViewItem* closed = NewItem("Pictures");
    closed->SetImageIndex(0);
    closed->Add(NewItem("hidden"), 0);
    tree->Root()->Add(closed, 0);
    s_TreeViewItem* music = NewItem("Music");
    music->SetImageIndex(2);
    music->SetBold(true);
    tree->Root()->Add(music, 0);
    tree->EndUpdate();
    tree->setFocus();
    tree->SetCurrentItem(folder->Child(1));
    // The current item is child 1 while child 2 is being edited, so the picture shows a selected
    // row separate from the editor.
    QLineEdit* editor = StartByDoubleClick(folder->Child(2));
    ASSERT_NE(editor, nullptr);
    Retype(editor, QStringLiteral("summary.txt"));

    const QImage picture = tree->grab().toImage();
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/treeview_picture.png");
    // The picture is saved next to the test executable so it can be looked at.
    EXPECT_TRUE(picture.save(path));
    const s_TreeViewItem* selected = folder->Child(1);
    // The image cell shows the image; the label area the button face, as the editor holds the focus.
    const QPoint imageCentre(selected->Rect().x() + tree->ButtonWidth() / 2, selected->Rect().y() + 9);
    // Files use image index 1, so the centre of the selected row's image cell is the green fill.
    EXPECT_EQ(picture.pixelColor(imageCentre), QColor(40, 180, 40));
    EXPECT_EQ(picture.pixelColor(selected->Rect().right() - 1, selected->Rect().y() + 2), VornTypes_GetSysColor(15));
    // The button of the collapsed folder is a plus in the line colour.
    const QPoint button(closed->Rect().x() - tree->ButtonWidth() + tree->ButtonWidth() / 2, closed->Rect().y() + 9);
    EXPECT_EQ(picture.pixelColor(button), tree->LineColor());
    // Two pixels above the centre is still the line colour, on the plus's vertical stroke.
    EXPECT_EQ(picture.pixelColor(button + QPoint(0, -2)), tree->LineColor());
    // The tree does not own its image list, which dies with this test before the fixture's tree does.
    tree->SetImageList(nullptr);
}

} // namespace
