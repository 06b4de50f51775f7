// The byte layout of the widget record, the layout kinds and the child list's selection rules.
#include "persistence_support.h"

#include <VornType/sq_access.h>
#include <VornType/sq_childslist.h>
#include <VornType/sq_gridlayout.h>
#include <VornType/sq_iconset.h>
#include <VornType/sq_styles.h>
#include <VornType/sqtypes_images.h>
#include <VornType/sqtypes_widget.h>
#include <VornType/sqtypes_widgetbutton.h>

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// Reads a little-endian 32-bit word, shifting bytes in from at+3 down to at; bytes 01 00 00 00
// give 1 and FF FF FF FF gives -1 after the signed cast.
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
    // The four bytes before the text must hold its length, which keeps a match inside some other
    // data from being accepted.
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
    // From here offsets count 4-byte words after the name: word 0 holds the state, and words 7 and
    // 10 hold x (11) and height (140) of the geometry set above.
    const std::size_t words = AfterString(file, "plainwidget");
    EXPECT_EQ(WordAt(file, words + 0 * 4), 0) << "state: enabled, never shown, no tracking";
    EXPECT_EQ(WordAt(file, words + 7 * 4), 11) << "geometry x";
    EXPECT_EQ(WordAt(file, words + 10 * 4), 140) << "geometry height";
    // The flag word sits 33 words after the name, and the style word follows it; both are 0 for a
    // widget with the application palette, font and style.
    const std::size_t flag = words + 33 * 4;
    EXPECT_EQ(WordAt(file, flag), 0) << "application palette and font";
    EXPECT_EQ(WordAt(file, flag + 4), 0) << "application style";
    const std::size_t tail = AfterString(file, "icontext");
    // The caption's 4-byte length follows the flag and style words, then its 7 bytes, so the
    // caption ends at flag + 8 + 4 + 7.
    EXPECT_EQ(AfterString(file, "caption"), flag + 8 + 4 + 7);
    // After the icon text come the layout kind and then the child count.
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

// An editor made with its text read ahead, and one whose record is not a plain widget part (it has a
// child), come back alike: with their text, once, and with their children.
TEST(WidgetRecord, EditorsComeBackWithTheirTextWhetherOrNotItIsReadAhead) {
    QWidget form;
    auto* const plain = new QLineEdit(QStringLiteral("plain text"), &form);
    plain->setObjectName(QStringLiteral("plain"));
    auto* const holding = new QLineEdit(QStringLiteral("holds a label"), &form);
    holding->setObjectName(QStringLiteral("holding"));
    (new QLabel(QStringLiteral("inside"), holding))->setObjectName(QStringLiteral("inside"));
    const t_Bytes first = SaveForm(&form, FormPath("editorsA"));
    const t_Loaded loaded = LoadForm(FormPath("editorsA"));
    ASSERT_EQ(loaded.code, 0);
    const t_Owned copy(loaded.object);
    auto* const plainCopy = copy->findChild<QLineEdit*>(QStringLiteral("plain"));
    auto* const holdingCopy = copy->findChild<QLineEdit*>(QStringLiteral("holding"));
    ASSERT_NE(plainCopy, nullptr);
    ASSERT_NE(holdingCopy, nullptr);
    EXPECT_EQ(plainCopy->text(), QStringLiteral("plain text"));
    EXPECT_FALSE(plainCopy->isModified());
    EXPECT_EQ(holdingCopy->text(), QStringLiteral("holds a label"));
    EXPECT_NE(holdingCopy->findChild<QLabel*>(QStringLiteral("inside")), nullptr);
    // Records are found by their offsets in the file: both files' names have the same length.
    EXPECT_EQ(FirstDifference(FileBody(SaveForm(copy.get(), FormPath("editorsB"))), FileBody(first)), -1);
}

QPixmap Filled(QColor color, int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(color);
    return pixmap;
}

// Every pixmap the set holds is written, in every size and mode; the ones it only generates are not.
TEST(IconSetRecord, EveryPixmapTheSetHoldsComesBack) {
    // Four held pixmaps: small normal red, large normal green, small active blue, large disabled
    // yellow; the other two size and mode pairs are left for the set to generate.
    SQ_IconSet set(Filled(Qt::red, 16), SQ_IconSet::Small);
    set.setPixmap(Filled(Qt::green, 32), SQ_IconSet::Large);
    set.setPixmap(Filled(Qt::blue, 16), SQ_IconSet::Small, SQ_IconSet::Active);
    set.setPixmap(Filled(Qt::yellow, 32), SQ_IconSet::Large, SQ_IconSet::Disabled);
    const std::string path = FormPath("iconset");
    {
        const t_Stream stream = NewStream();
        stream->Open(path.c_str(), 1);
        stream->WriteObject(SMetaType_QIconSet(), &set, nullptr);
        stream->Close();
    }
    const t_Stream stream = NewStream();
    stream->Open(path.c_str(), 2);
    void* object = nullptr;
    stream->ReadObject(SMetaType_QIconSet(), &object, nullptr);
    stream->Close();
    ASSERT_NE(object, nullptr);
    // The object ReadObject hands back is deleted by this unique_ptr when the test ends.
    const std::unique_ptr<SQ_IconSet> copy(static_cast<SQ_IconSet*>(object));
    for (const SQ_IconSet::Size size : {SQ_IconSet::Small, SQ_IconSet::Large})
        for (const SQ_IconSet::Mode mode : {SQ_IconSet::Normal, SQ_IconSet::Disabled, SQ_IconSet::Active}) {
            SCOPED_TRACE(testing::Message() << "size " << size << " mode " << mode);
            EXPECT_EQ(copy->isGenerated(size, mode), set.isGenerated(size, mode));
            // Held pixmaps are compared by image; generated ones only by their generated flag.
            if (!set.isGenerated(size, mode)) {
                EXPECT_EQ(copy->pixmap(size, mode).toImage(), set.pixmap(size, mode).toImage());
            }
        }
}

TEST(WidgetRecord, AGridOfThreeColumnsAndTwoRowsIsKindFourThreeTwoAndComesBackSo) {
    QWidget widget;
    widget.setWindowIconText(QStringLiteral("gridmark"));
    // The constructor takes rows then columns (2, 3), while the record writes columns first: kind
    // 4, then 3, then 2.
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
    // Each of the codes 2 to 5 goes through save and load, and the loaded widget must hold the
    // very style object SQ_SharedStyle gives for that code.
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
    // Children in creation order: b0, b1, b2, label, timer, so entries 0 to 4 follow that order.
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
    // Only b1, the second push button, ends up marked by this call.
    list.SetSavedByType(SMetaType_QPushButton(), false, true, 1, 1);
    EXPECT_FALSE(list.Entry(0).save);
    EXPECT_TRUE(list.Entry(1).save);
    EXPECT_FALSE(list.Entry(2).save);
    // Marks b2 and the label, the third and fourth widgets counting from one; the timer stays
    // unmarked because it is no widget.
    list.SetSavedByType(SMetaType_QWidget(), true, true, 2, -1);
    EXPECT_TRUE(list.Entry(2).save) << "third widget";
    EXPECT_TRUE(list.Entry(3).save) << "the label, fourth widget";
    EXPECT_FALSE(list.Entry(4).save) << "the timer is no widget";
    // Counting widget matches from 0, match 3 is the label; with false in place of true nothing
    // matches, since none of the children is a plain QWidget.
    EXPECT_EQ(list.ObjectByType(SMetaType_QWidget(), true, 3)->objectName(), QStringLiteral("label"));
    EXPECT_EQ(list.ObjectByType(SMetaType_QWidget(), false, 0), nullptr) << "no plain widget among them";
    // FindObject gives an object's entry index, and -1 for a null object.
    EXPECT_EQ(list.FindObject(list.Entry(4).object), 4);
    EXPECT_EQ(list.FindObject(nullptr), -1);
}

TEST_F(ChildsList, LeavesOutTheChildrenQtMakesForItself) {
    auto* const helper = new QObject(&owner);
    helper->setProperty("sq_internal", true);
    (new QWidget(&owner))->setObjectName(QStringLiteral("qt_helper"));
    // The helper flagged sq_internal and the widget named qt_helper are both left out, so the
    // count stays at the fixture's five.
    EXPECT_EQ(t_QChildsList(&owner, true).Count(), 5);
}

} // namespace
