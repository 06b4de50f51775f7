// The plain and menu-side stand-ins: accelerators, signals, icon sets, menus, headers, grids, text.
#include <VornType/sq_accel.h>
#include <VornType/sq_gridlayout.h>
#include <VornType/sq_header.h>
#include <VornType/sq_iconset.h>
#include <VornType/sq_menubar.h>
#include <VornType/sq_mimesourcefactory.h>
#include <VornType/sq_popupmenu.h>
#include <VornType/sq_qt2.h>
#include <VornType/sq_signal.h>
#include <VornType/sq_stylesheet.h>
#include <VornType/sq_tab.h>
#include <VornType/sq_textview.h>
#include <VornType/sq_whatsthis.h>

#include <QAction>
#include <QLabel>
#include <QShortcut>
#include <QSignalSpy>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

namespace {

class t_Receiver : public QObject {
    Q_OBJECT
public:
    int last = -1;
    int calls = 0;
public slots:
    void take(int value) {
        last = value;
        ++calls;
    }
    void poke() { ++calls; }
};

TEST(Qt2Keys, SpecialKeysAndModifiersConvertBothWays) {
    // SQ_KeyFromQt2 turns a key code with flag bits into a QKeySequence, and SQ_KeyToQt2 turns it
    // back; a code of 0 and an empty sequence map to each other in both directions.
    const int ctrlF1 = SQ_Qt2Ctrl | 0x1030; // F1 is the 0x30th special key
    EXPECT_EQ(SQ_KeyFromQt2(ctrlF1), QKeySequence(Qt::CTRL | Qt::Key_F1));
    EXPECT_EQ(SQ_KeyToQt2(QKeySequence(Qt::CTRL | Qt::Key_F1)), ctrlF1);
    // A plain letter is its own character code, and each modifier flag ORs in independently, so
    // shift and alt together become SHIFT | ALT on the Qt side.
    EXPECT_EQ(SQ_KeyFromQt2(SQ_Qt2Shift | SQ_Qt2Alt | 'A'), QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_A));
    EXPECT_EQ(SQ_KeyToQt2(QKeySequence()), 0);
    EXPECT_EQ(SQ_KeyFromQt2(0), QKeySequence());
}

// Each item inserted into an SQ_Accel becomes one QShortcut child of the accel's widget, and
// activating that shortcut makes the accel emit the item's id.
TEST(Accel, ItemsBecomeShortcutsOnTheWidget) {
    QWidget window;
    SQ_Accel accel(&window);
    QSignalSpy activated(&accel, &SQ_Accel::activated);
    // With no id given, insertItem hands out ids counting down from -2, so the second automatic
    // item gets -3.
    const int automatic = accel.insertItem(SQ_Qt2Ctrl | 'S');
    EXPECT_EQ(automatic, -2);
    EXPECT_EQ(accel.insertItem(SQ_Qt2Ctrl | 'O'), -3);
    // An explicit id such as 7 is returned unchanged, and findKey later finds the item by its key.
    EXPECT_EQ(accel.insertItem('Q', 7), 7);
    EXPECT_EQ(accel.count(), 3);
    EXPECT_EQ(accel.key(automatic), SQ_Qt2Ctrl | 'S');
    EXPECT_EQ(accel.findKey('Q'), 7);
    // Three items mean exactly three QShortcut children, which shows that each item owns one
    // shortcut on the widget.
    const QList<QShortcut*> shortcuts = window.findChildren<QShortcut*>();
    ASSERT_EQ(shortcuts.size(), 3);
    // Emitting a shortcut's own activated signal stands in for a key press; only the Q shortcut is
    // fired, so the spy must see one emission carrying its id, 7.
    for (QShortcut* shortcut : shortcuts)
        if (shortcut->key() == QKeySequence(Qt::Key_Q)) emit shortcut->activated();
    ASSERT_EQ(activated.size(), 1);
    EXPECT_EQ(activated[0][0].toInt(), 7);
    accel.setItemEnabled(7, false);
    EXPECT_FALSE(accel.isItemEnabled(7));
    // Removing an item deletes its shortcut, so the widget's count drops from 3 to 2, and key() on
    // an id that is no longer there answers 0.
    accel.removeItem(7);
    EXPECT_EQ(window.findChildren<QShortcut*>().size(), 2);
    EXPECT_EQ(accel.key(7), 0);
}

// The accel is detached before the widget dies, so the widget's destruction takes the shortcut
// with it; clear() then has to cope with that and still leave a count of 0.
TEST(Accel, WidgetDeletedFirst) {
    auto window = std::make_unique<QWidget>();
    SQ_Accel accel;
    accel.setParent(window.get());
    accel.insertItem('A');
    accel.setParent(nullptr);
    window.reset();
    accel.clear();
    EXPECT_EQ(accel.count(), 0);
}

// One SQ_Signal can reach several slots at once; connect answers false for a slot the receiver
// lacks and for a null receiver.
TEST(Signal, ConnectActivateBlock) {
    SQ_Signal signal;
    t_Receiver receiver;
    EXPECT_TRUE(signal.connect(&receiver, SLOT(take(int))));
    EXPECT_TRUE(signal.connect(&receiver, SLOT(poke())));
    EXPECT_FALSE(signal.connect(&receiver, SLOT(missing())));
    EXPECT_FALSE(signal.connect(nullptr, SLOT(poke())));
    // The stored parameter is what int slots receive, so one activate calls take(42) and poke(),
    // and calls becomes 2.
    signal.setParameter(42);
    signal.activate();
    EXPECT_EQ(receiver.last, 42);
    EXPECT_EQ(receiver.calls, 2);
    // While the signal is blocked, activate reaches no slot, so calls stays at 2.
    signal.block(true);
    signal.activate();
    EXPECT_EQ(receiver.calls, 2);
    signal.block(false);
    // Once poke is disconnected, only take is left, so the next activate adds exactly one call,
    // taking calls from 2 to 3.
    EXPECT_TRUE(signal.disconnect(&receiver, SLOT(poke())));
    signal.activate();
    EXPECT_EQ(receiver.calls, 3);
}

TEST(IconSet, SizesModesAndGeneratedPixmaps) {
    QPixmap small(16, 16);
    small.fill(Qt::red);
    // The 16x16 source becomes the small normal image, and every other size and mode is generated
    // from it, which isGenerated reports.
    SQ_IconSet icons(small);
    EXPECT_FALSE(icons.isGenerated(SQ_IconSet::Small, SQ_IconSet::Normal));
    EXPECT_TRUE(icons.isGenerated(SQ_IconSet::Large, SQ_IconSet::Normal));
    // The generated large image is 24x24, and the disabled small one is 17x17, one pixel larger
    // each way than its 16x16 source.
    EXPECT_EQ(icons.pixmap(SQ_IconSet::Large, SQ_IconSet::Normal).size(), QSize(24, 24));
    EXPECT_EQ(icons.pixmap(SQ_IconSet::Small, SQ_IconSet::Disabled).size(), QSize(17, 17));
    // Active with On, at small size, hands back the source pixmap itself; the equal cacheKey shows
    // this is not a generated copy.
    EXPECT_EQ(icons.pixmap(SQ_IconSet::Small, SQ_IconSet::Active, SQ_IconSet::On).cacheKey(),
              small.cacheKey());
    QPixmap large(32, 32);
    large.fill(Qt::blue);
    // For a 32x32 pixmap, Automatic resolves to Large, so setPixmap with Automatic puts it in the
    // large normal place and replaces the generated image there.
    EXPECT_EQ(SQ_IconSet::SizeFor(large, SQ_IconSet::Automatic), SQ_IconSet::Large);
    icons.setPixmap(large, SQ_IconSet::Automatic);
    EXPECT_EQ(icons.pixmap(SQ_IconSet::Large, SQ_IconSet::Normal).cacheKey(), large.cacheKey());
    EXPECT_FALSE(icons.icon().isNull());
    // A default-constructed set counts as null and yields a null pixmap.
    EXPECT_TRUE(SQ_IconSet().isNull());
    EXPECT_TRUE(SQ_IconSet().pixmap().isNull());
}

// A tab starts enabled with identifier 0; its icon set sits in a unique_ptr, so the tab deletes it
// when it goes out of scope.
TEST(Tab, OwnsItsIconSet) {
    SQ_Tab tab;
    EXPECT_TRUE(tab.enabled);
    EXPECT_EQ(tab.identifier, 0);
    tab.iconset = std::make_unique<SQ_IconSet>();
}

TEST(MenuData, NumberedEntries) {
    SQ_PopupMenu menu;
    // Automatic menu ids count down from -2 just as accel ids do, and the separator also uses one,
    // -3, so the next automatic id is -4.
    const int open = menu.insertItem(QStringLiteral("Open"));
    const int save = menu.insertItem(QStringLiteral("Save"), 10);
    menu.insertSeparator();
    // Index 0 puts New first and pushes the rest down: Open goes to 1, Save to 2 and the separator
    // to 3.
    const int first = menu.insertItem(QStringLiteral("New"), -1, 0);
    EXPECT_EQ(open, -2);
    EXPECT_EQ(save, 10);
    EXPECT_EQ(first, -4) << "the separator took -3";
    EXPECT_EQ(menu.count(), 4);
    EXPECT_EQ(menu.idAt(0), first);
    EXPECT_EQ(menu.indexOf(save), 2);
    EXPECT_EQ(menu.text(save), QStringLiteral("Save"));
    menu.setItemChecked(open, true);
    EXPECT_TRUE(menu.isItemChecked(open));
    menu.setItemEnabled(save, false);
    EXPECT_FALSE(menu.isItemEnabled(save));
    // After removeItem, indexOf answers -1; idAt past the end also answers -1, and findAction with
    // an unknown id gives nullptr.
    menu.removeItem(open);
    EXPECT_EQ(menu.indexOf(open), -1);
    EXPECT_EQ(menu.idAt(9), -1);
    EXPECT_EQ(menu.findAction(12345), nullptr);
    // activated carries the entry's id, not its position, so triggering Save must emit 10.
    QSignalSpy activated(&menu, &SQ_PopupMenu::activated);
    menu.findAction(save)->trigger();
    EXPECT_EQ(activated.size(), 0) << "a disabled entry cannot be chosen";
    menu.setItemEnabled(save, true);
    menu.findAction(save)->trigger();
    ASSERT_EQ(activated.size(), 1);
    EXPECT_EQ(activated[0][0].toInt(), 10);
    // clear removes every entry, the separator included, so count drops to 0.
    menu.clear();
    EXPECT_EQ(menu.count(), 0);
}

TEST(MenuData, CheckableMenusMakeEveryEntryCheckable) {
    SQ_PopupMenu menu;
    menu.insertItem(QStringLiteral("before"));
    // setCheckable reaches entries inserted before the call as well as those inserted after it.
    menu.setCheckable(true);
    const int after = menu.insertItem(QStringLiteral("after"));
    EXPECT_TRUE(menu.actions()[0]->isCheckable());
    EXPECT_TRUE(menu.findAction(after)->isCheckable());
    SQ_MenuBar bar;
    // The popup is parented to the bar; insertItem with a popup makes that popup the new action's
    // menu() and returns the action's id.
    SQ_PopupMenu* file = new SQ_PopupMenu(&bar);
    const int id = bar.insertItem(QStringLiteral("File"), file);
    EXPECT_EQ(bar.findAction(id)->menu(), file);
    bar.setSeparator(SQ_MenuBar::InWindowsStyle);
    EXPECT_EQ(bar.separator(), SQ_MenuBar::InWindowsStyle);
}

TEST(Header, OwnsItsLabels) {
    SQ_Header header;
    // addLabel returns the new label's index, 0 and then 1; its optional second argument sets the
    // cell size, here 80.
    EXPECT_EQ(header.addLabel(QStringLiteral("Name"), 80), 0);
    EXPECT_EQ(header.addLabel(QStringLiteral("Size")), 1);
    EXPECT_EQ(header.count(), 2);
    EXPECT_EQ(header.label(0), QStringLiteral("Name"));
    EXPECT_EQ(header.cellSize(0), 80);
    header.setLabel(1, QStringLiteral("Bytes"));
    EXPECT_EQ(header.label(1), QStringLiteral("Bytes"));
    // Index 7 is out of range with two labels; the following checks need it to leave the Bytes
    // label as it is.
    header.setLabel(7, QStringLiteral("ignored"));
    // Removing label 0 moves Bytes from index 1 to index 0.
    header.removeLabel(0);
    EXPECT_EQ(header.label(0), QStringLiteral("Bytes"));
    header.setTracking(true);
    EXPECT_TRUE(header.tracking());
    // The header's model is marked with a true sq_internal property.
    EXPECT_TRUE(header.model()->property("sq_internal").toBool());
}

TEST(GridLayout, DeclaredSizeSurvivesAnEmptyGrid) {
    // Qt reports one row for a grid with no items, while numRows and numCols keep the declared 3
    // and 2.
    SQ_GridLayout grid(nullptr, 3, 2);
    EXPECT_EQ(grid.rowCount(), 1) << "what Qt 6 counts";
    EXPECT_EQ(grid.numRows(), 3);
    EXPECT_EQ(grid.numCols(), 2);
    QWidget parent;
    // Declared 0x0, then a widget at row 4, column 5: numRows becomes 5 and numCols 6, one past
    // the highest index used.
    SQ_GridLayout used(&parent, 0, 0);
    used.addWidget(new QLabel, 4, 5);
    EXPECT_EQ(used.numRows(), 5);
    EXPECT_EQ(used.numCols(), 6);
}

TEST(TextView, ResourcesStylesAndFormat) {
    SQ_TextView view;
    // A new view is read-only and does not open links.
    EXPECT_TRUE(view.isReadOnly());
    EXPECT_FALSE(view.openLinks());
    SQ_MimeSourceFactory factory;
    factory.setText(QStringLiteral("note"), QStringLiteral("from the factory"));
    // Once a factory is set, loadResource looks the URL's name up in it, so "note" returns the
    // factory's text.
    view.setMimeSourceFactory(&factory);
    EXPECT_EQ(view.loadResource(QTextDocument::HtmlResource, QUrl(QStringLiteral("note"))).toString(),
              QStringLiteral("from the factory"));
    // Storing an invalid QVariant leaves the name with no valid data.
    factory.setData(QStringLiteral("note"), QVariant());
    EXPECT_FALSE(factory.data(QStringLiteral("note")).isValid());
    SQ_StyleSheet sheet;
    // The sheet is attached before the b style is added, yet the document's default style sheet
    // still gains the rule, so later changes to the sheet reach the view.
    view.setTextStyleSheet(&sheet);
    sheet.setStyle(QStringLiteral("b"), QStringLiteral("color: red"));
    EXPECT_TRUE(view.document()->defaultStyleSheet().contains(QStringLiteral("b { color: red }")));
    // Turning link underlining off adds text-decoration: none to the same default style sheet.
    view.setLinkUnderline(false);
    EXPECT_TRUE(view.document()->defaultStyleSheet().contains(QStringLiteral("text-decoration: none")));
    // The second argument becomes the document's base URL, and the rich text is shown as just
    // "bold".
    view.setText(QStringLiteral("<b>bold</b>"), QStringLiteral("file:///docs/"));
    EXPECT_EQ(view.toPlainText(), QStringLiteral("bold"));
    EXPECT_EQ(view.document()->baseUrl(), QUrl(QStringLiteral("file:///docs/")));
    // Switching to PlainText shows the stored source again, tags included.
    view.setTextFormat(SQ_TextView::PlainText);
    EXPECT_EQ(view.toPlainText(), QStringLiteral("<b>bold</b>"));
}

// text() answers with the widget's What's This text; after the widget is deleted, widget() turns
// null and text() empty, so the helper follows the widget's lifetime.
TEST(WhatsThis, AnswersForItsWidgetAndSurvivesIt) {
    auto widget = std::make_unique<QWidget>();
    widget->setWhatsThis(QStringLiteral("help"));
    SQ_WhatsThis help(widget.get());
    EXPECT_EQ(help.widget(), widget.get());
    EXPECT_EQ(help.text(QPoint()), QStringLiteral("help"));
    widget.reset();
    EXPECT_EQ(help.widget(), nullptr);
    EXPECT_EQ(help.text(QPoint()), QString());
}

} // namespace

#include "standins_test.moc"
