// The parts of the round-trip form that carry a class record of their own, and how their own data are
// described for comparison.
#include "persistence_support.h"

#include <VornType/sq_button.h>
#include <VornType/sq_buttongroup.h>
#include <VornType/sq_groupbox.h>
#include <VornType/sq_menubar.h>
#include <VornType/sq_multilineedit.h>
#include <VornType/sq_listbox.h>
#include <VornType/sq_popupmenu.h>
#include <VornType/sq_scrollview.h>
#include <VornType/sq_textview.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTabWidget>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <ostream>

namespace {

// Sets the object name and returns the same object, so a part can be made, named and bound in one
// expression; these names are what findChild lookups and the description key on.
template <class T> T* Named(T* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// A square of the given colour with a black rectangle near its top-left corner, so each picture
// has two colours and differs from a plain fill; for side 16 the rectangle is 8 by 5 pixels at
// (2,2).
QPixmap Picture(QColor color, int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.fillRect(2, 2, side / 2, side / 3, Qt::black);
    return pixmap;
}

// The pixels of an image folded into one number.
std::size_t ImageHash(const QImage& image) {
    // A null image, such as one made from a missing sq2_pixmap property or an unset label picture,
    // hashes to 0.
    if (image.isNull()) return 0;
    // Converting first makes the hash depend on the pixels alone, not on the format the image
    // happened to be stored in.
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    // The size is mixed in because equal bytes in different shapes, say 4x2 and 2x4, would
    // otherwise hash alike; for 4x2 the added term is 4*31+2 = 126.
    return qHashBits(rgb.constBits(), std::size_t(rgb.sizeInBytes())) ^ std::size_t(rgb.width() * 31 + rgb.height());
}

// Folds the image hash of each size the icon reports, in that order, as hash*7 + next; an icon
// with no sizes, such as an empty one, gives 0.
std::size_t IconHash(const QIcon& icon) {
    std::size_t hash = 0;
    for (const QSize& size : icon.availableSizes())
        hash = hash * 7 + ImageHash(icon.pixmap(size).toImage());
    return hash;
}

// "-" stands for a null object, such as a label without a buddy or a menu item without a sub-menu.
std::string NameOf(const QObject* object) {
    return object ? object->objectName().toStdString() : "-";
}

// Each button is given values that differ from a new button's defaults (checked, partially checked
// tristate, a shortcut, auto-repeat, a 32-pixel icon size), so losing any of them on a round trip
// changes DescribeButton's output.
void AddButtons(QWidget* top) {
    auto* const box = Named(new QWidget(top), "buttons");
    box->setGeometry(270, 10, 120, 200);
    auto* const push = Named(new QPushButton(QStringLiteral("&Push"), box), "push");
    push->setCheckable(true);
    push->setChecked(true);
    push->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    push->setAutoRepeat(true);
    push->setGeometry(0, 0, 100, 24);
    auto* const check = Named(new QCheckBox(QStringLiteral("Check"), box), "check");
    check->setTristate(true);
    check->setCheckState(Qt::PartiallyChecked);
    check->setGeometry(0, 30, 100, 20);
    auto* const radio = Named(new QRadioButton(QStringLiteral("Radio"), box), "radio");
    // Turned off so this radio button's checked state stands on its own rather than being tied to
    // other radio buttons under the same parent.
    radio->setAutoExclusive(false);
    radio->setChecked(true);
    radio->setGeometry(0, 55, 100, 20);
    auto* const tool = Named(new QToolButton(box), "tool");
    tool->setCheckable(true);
    tool->setChecked(true);
    tool->setToolTip(QStringLiteral("Tip"));
    tool->setIcon(QIcon(Picture(Qt::red, 16)));
    tool->setIconSize(QSize(32, 32));
    tool->setGeometry(0, 80, 40, 40);
    auto* const plain = Named(new SQ_Button(box), "plain");
    plain->setText(QStringLiteral("Plain"));
    // The picture is carried by the sq2_pixmap property, which DescribeButton reads for every
    // button; the other buttons lack it and print pixmap=0.
    plain->setProperty("sq2_pixmap", Picture(Qt::blue, 12));
    plain->setGeometry(0, 125, 60, 20);
}

// Writes the data every QAbstractButton has, then the extras of QCheckBox or QToolButton found by
// qobject_cast; these two classes are unrelated, so at most one extra branch applies.
void DescribeButton(std::ostream& out, const QAbstractButton* button) {
    out << " text=" << button->text().toStdString() << " checkable=" << button->isCheckable()
        << " checked=" << button->isChecked() << " key=" << button->shortcut().toString().toStdString()
        << " repeat=" << button->autoRepeat()
        << " pixmap=" << ImageHash(button->property("sq2_pixmap").value<QPixmap>().toImage());
    if (auto* box = qobject_cast<const QCheckBox*>(button))
        out << " tristate=" << box->isTristate() << " state=" << box->checkState();
    if (auto* tool = qobject_cast<const QToolButton*>(button))
        out << " tip=" << tool->toolTip().toStdString() << " iconSize=" << tool->iconSize().width()
            << " icon=" << IconHash(tool->icon());
}

// Puts QFrame-based and container parts into one box; several of them (label, splitter, stack) are
// QFrame subclasses, so DescribeFrame prints frame data for them too.
void AddFrames(QWidget* top) {
    auto* const box = Named(new QWidget(top), "frames");
    box->setGeometry(10, 260, 380, 200);
    auto* const frame = Named(new QFrame(box), "styled");
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(2);
    frame->setGeometry(0, 0, 30, 30);
    auto* const label = Named(new QLabel(QStringLiteral("&Label"), box), "label");
    label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    // The buddy is searched by name from top, so AddButtons must have run first; otherwise
    // findChild returns null and the buddy prints as "-".
    label->setBuddy(top->findChild<QWidget*>(QStringLiteral("push")));
    label->setGeometry(35, 0, 60, 20);
    auto* const picture = Named(new QLabel(box), "picture");
    picture->setPixmap(Picture(Qt::green, 20));
    picture->setGeometry(100, 0, 24, 24);
    auto* const progress = Named(new QProgressBar(box), "progress");
    // The range must be set first: under the default 0..100 range, a value of 120 is outside it
    // and setValue leaves the value unchanged.
    progress->setRange(0, 250);
    progress->setValue(120);
    progress->setGeometry(0, 35, 120, 20);
    auto* const spin = Named(new QSpinBox(box), "spin");
    // Range before value again: under the default 0..99 range, 300 would be clamped to 99.
    spin->setRange(-10, 500);
    spin->setValue(300);
    spin->setPrefix(QStringLiteral("$"));
    spin->setWrapping(true);
    spin->setGeometry(130, 35, 80, 20);
    auto* const splitter = Named(new QSplitter(Qt::Vertical, box), "splitter");
    Named(new QWidget(splitter), "upper");
    Named(new QWidget(splitter), "lower");
    splitter->setGeometry(220, 0, 60, 80);
    auto* const stack = Named(new QStackedWidget(box), "stack");
    // The pages are made without a parent; addWidget reparents each one into the stack.
    for (const char* name : {"page0", "page1", "page2"})
        stack->addWidget(Named(new QWidget, name));
    // Index 1 instead of the first page, so a current index that falls back to 0 on loading
    // changes the description.
    stack->setCurrentIndex(1);
    stack->setGeometry(0, 60, 100, 60);
    auto* const group = Named(new SQ_HGroupBox(box), "hgroup");
    group->setTitle(QStringLiteral("H group"));
    for (const char* name : {"first", "second", "third"})
        Named(new QLabel(QString::fromLatin1(name), group), name);
    group->setGeometry(110, 60, 200, 60);
    auto* const buttons = Named(new SQ_VButtonGroup(box), "vbuttons");
    buttons->setExclusive(true);
    for (const char* name : {"one", "two"})
        Named(new QRadioButton(QString::fromLatin1(name), buttons), name);
    buttons->setGeometry(290, 0, 80, 80);
    // Checked after exclusivity is on; buttonAt(1) is the second radio button added, "two".
    buttons->buttonAt(1)->setChecked(true);
}

void AddInputs(QWidget* top) {
    auto* const box = Named(new QWidget(top), "inputs");
    box->setGeometry(10, 470, 380, 200);
    // The non-ASCII character tests text encoding; password echo and the modified flag are both
    // non-default states.
    auto* const edit = Named(new QLineEdit(QStringLiteral("typed \u00fc"), box), "edit");
    edit->setMaxLength(40);
    edit->setEchoMode(QLineEdit::Password);
    edit->setModified(true);
    edit->setGeometry(0, 0, 100, 20);
    auto* const combo = Named(new QComboBox(box), "combo");
    combo->addItem(QStringLiteral("text only"));
    // The three items cover text only, text with a picture, and a picture with empty text, and
    // DescribeInput prints text and icon hash for each.
    combo->addItem(QIcon(Picture(Qt::yellow, 16)), QStringLiteral("text and picture"));
    combo->addItem(QIcon(Picture(Qt::cyan, 16)), QString());
    combo->setCurrentIndex(1);
    combo->setGeometry(110, 0, 100, 20);
    auto* const editable = Named(new QComboBox(box), "editable");
    editable->setEditable(true);
    editable->addItems({QStringLiteral("a"), QStringLiteral("b")});
    editable->setGeometry(220, 0, 100, 20);
    auto* const bar = Named(new QScrollBar(Qt::Horizontal, box), "bar");
    // Range before value: under QScrollBar's default 0..99 range, 700 would be clamped to 99.
    bar->setRange(0, 1000);
    bar->setValue(700);
    bar->setPageStep(50);
    bar->setGeometry(0, 30, 100, 16);
    auto* const slider = Named(new QSlider(Qt::Vertical, box), "slider");
    // The range 100..300 does not include 0, so a lost minimum shows in the description as well as
    // the value.
    slider->setRange(100, 300);
    slider->setValue(250);
    slider->setGeometry(110, 30, 20, 100);
    auto* const main = Named(new QMainWindow(box), "main");
    // setStatusBar and setCentralWidget reparent these unparented widgets into the main window,
    // where DescribeInput later finds them.
    main->setStatusBar(Named(new QStatusBar, "status"));
    main->setCentralWidget(Named(new QWidget, "central"));
    main->setGeometry(140, 30, 200, 150);
}


void AddContainers(QWidget* top) {
    auto* const box = Named(new QWidget(top), "containers");
    box->setGeometry(400, 10, 300, 400);
    auto* const lines = Named(new SQ_MultiLineEdit(box), "lines");
    // The empty third line must survive the round trip for the text to compare equal.
    lines->setPlainText(QStringLiteral("first line\nsecond \u00e9\n\nfourth"));
    lines->setReadOnly(true);
    lines->setGeometry(0, 0, 200, 80);
    auto* const tabs = Named(new QTabWidget(box), "tabs");
    // addTab reparents each page into the tab widget; the second tab also gets an icon, the first
    // none.
    tabs->addTab(Named(new QLabel(QStringLiteral("on page one")), "tabPage0"), QStringLiteral("One"));
    tabs->addTab(Named(new QWidget, "tabPage1"), QIcon(Picture(Qt::magenta, 16)), QStringLiteral("Two"));
    tabs->setTabEnabled(0, false);
    // Set after disabling tab 0, so the final state is tab 1 current no matter how disabling moved
    // the selection.
    tabs->setCurrentIndex(1);
    tabs->setGeometry(0, 90, 200, 100);
    // A QMessageBox with a parent is still a separate dialog window; NonModal means it would not
    // block input to other windows when shown.
    auto* const message = Named(new QMessageBox(QMessageBox::Warning, QStringLiteral("Title"),
                                                QStringLiteral("Careful"), QMessageBox::Ok, box),
                                "message");
    message->setWindowModality(Qt::NonModal);
}

// Builds a menu bar whose items cover a sub-menu, text with picture, picture only, a separator and
// a disabled item with a shortcut, plus a lone popup menu; items are addressed by the ids
// insertItem returns.
void AddMenus(QWidget* top) {
    auto* const box = Named(new QWidget(top), "menus");
    box->setGeometry(400, 420, 300, 100);
    auto* const bar = Named(new SQ_MenuBar(box), "menubar");
    bar->setGeometry(0, 0, 300, 24);
    auto* const sub = Named(new SQ_PopupMenu(bar), "submenu");
    // The id returned by insertItem is what setItemChecked expects.
    sub->setItemChecked(sub->insertItem(QStringLiteral("Checked")), true);
    sub->insertItem(QStringLiteral("Plain"));
    bar->insertItem(QStringLiteral("&File"), sub);
    const int both = bar->insertItem(QStringLiteral("Text and picture"));
    // The same picture goes into the sq2_pixmap property and into the action icon, and
    // sq2_iconIsPixmap marks that pair; DescribeMenu hashes only the property.
    bar->findAction(both)->setProperty("sq2_pixmap", Picture(Qt::darkRed, 16));
    bar->findAction(both)->setIcon(QIcon(Picture(Qt::darkRed, 16)));
    bar->findAction(both)->setProperty("sq2_iconIsPixmap", true);
    // Empty text makes this a picture-only item, whose picture is carried only by sq2_pixmap.
    const int pictureOnly = bar->insertItem(QString());
    bar->findAction(pictureOnly)->setProperty("sq2_pixmap", Picture(Qt::darkBlue, 16));
    bar->insertSeparator();
    const int disabled = bar->insertItem(QStringLiteral("Disabled"));
    bar->setItemEnabled(disabled, false);
    bar->findAction(disabled)->setShortcut(QKeySequence(Qt::ALT | Qt::Key_D));
    auto* const popup = Named(new SQ_PopupMenu(box), "popup");
    popup->insertItem(QStringLiteral("Alone"));
}

} // namespace

// Builds a scroll view, a list box and a text view; the scroll view's contents (400x300) are
// larger than the view itself (120x100), so its contents position can move away from 0,0.
void AddScrollViews(QWidget* top) {
    auto* const box = Named(new QWidget(top), "scrollviews");
    box->setGeometry(400, 530, 300, 200);
    auto* const view = Named(new SQ_ScrollView(box), "scroller");
    view->setGeometry(0, 0, 120, 100);
    view->resizeContents(400, 300);
    // Positions are in contents coordinates; with the contents scrolled to 20,30 the visible area
    // spans x 20..140 and y 30..130, so farLabel at 150,120 lies outside it while nearButton at
    // 5,5 is in the scrolled-off area.
    view->addChild(Named(new QLabel(QStringLiteral("far")), "farLabel"), 150, 120);
    view->addChild(Named(new QPushButton(QStringLiteral("near")), "nearButton"), 5, 5);
    view->setContentsPos(20, 30);
    auto* const list = Named(new SQ_ListBox(box), "listbox");
    list->insertItem(QStringLiteral("alpha"));
    // A pixmap entry has no text, so the list mixes text entries and a picture entry.
    list->insertItem(Picture(Qt::gray, 12));
    list->insertItem(QStringLiteral("gamma"));
    list->setSelectionMode(SQ_ListBox::Multi);
    // Entries 0 and 2 are selected and entry 1 is skipped, so a lost selection flag on any of them
    // changes the description.
    list->setSelected(0, true);
    list->setSelected(2, true);
    list->setGeometry(130, 0, 100, 100);
    auto* const text = Named(new SQ_TextView(box), "textview");
    text->setText(QStringLiteral("<b>bold</b> words"));
    text->setLinkUnderline(false);
    text->setGeometry(0, 110, 200, 80);
}

namespace {

// Each branch is chosen by qobject_cast, so a widget of none of these classes adds nothing; childX
// and childY take non-const widget pointers, hence the const_cast on children that are only read.
void DescribeScroll(std::ostream& out, const QWidget* widget) {
    if (auto* view = qobject_cast<const SQ_ScrollView*>(widget)) {
        out << " contents=" << view->contentsWidth() << "x" << view->contentsHeight() << " at " << view->contentsX()
            << "," << view->contentsY() << " viewportChildren=";
        // Only widget children of the viewport are listed; other objects there are skipped.
        for (const QObject* child : view->viewport()->children())
            if (child->isWidgetType())
                out << NameOf(child) << "@" << view->childX(static_cast<QWidget*>(const_cast<QObject*>(child))) << ","
                    << view->childY(static_cast<QWidget*>(const_cast<QObject*>(child))) << "/"
                    << static_cast<const QWidget*>(child)->isHidden() << ";";
    }
    if (auto* list = qobject_cast<const SQ_ListBox*>(widget)) {
        out << " mode=" << list->selectionMode() << " entries=";
        // Each entry prints text/picture hash/selected, so a text entry shows hash 0 and the
        // picture entry shows an empty text.
        for (int i = 0; i < list->count(); ++i)
            out << list->text(i).toStdString() << "/" << ImageHash(list->pixmap(i).toImage()) << "/"
                << list->isSelected(i) << ",";
    }
    if (auto* text = qobject_cast<const SQ_TextView*>(widget))
        out << " text=" << text->text().toStdString() << " underline=" << text->linkUnderline();
}

void DescribeMenu(std::ostream& out, const QWidget* widget) {
    // Unlike qobject_cast, dynamic_cast can also reach a base that is not a QObject class, so any
    // widget that also derives from SQ_MenuData is described here; all others return at once.
    const auto* menu = dynamic_cast<const SQ_MenuData*>(widget);
    if (!menu) return;
    out << " items=";
    for (int i = 0; i < menu->count(); ++i) {
        // Items are walked by position and turned into ids with idAt, because findAction looks
        // actions up by id.
        const QAction* action = menu->findAction(menu->idAt(i));
        out << "[" << action->text().toStdString() << " sep=" << action->isSeparator()
            << " on=" << action->isEnabled() << " checked=" << action->isChecked()
            << " key=" << action->shortcut().toString().toStdString()
            << " pixmap=" << ImageHash(action->property("sq2_pixmap").value<QPixmap>().toImage())
            << " sub=" << NameOf(action->menu()) << "]";
    }
    out << " childMenus=" << widget->findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size();
}

// Independent ifs, so a widget that matches several classes gets each matching part; QScrollBar
// and QSlider share the QAbstractSlider branch.
void DescribeInput(std::ostream& out, const QWidget* widget) {
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        out << " edit=" << edit->text().toStdString() << " max=" << edit->maxLength() << " echo=" << edit->echoMode()
            << " modified=" << edit->isModified();
    if (auto* combo = qobject_cast<const QComboBox*>(widget)) {
        out << " editable=" << combo->isEditable() << " current=" << combo->currentIndex() << " items=";
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i).toStdString() << "/" << IconHash(combo->itemIcon(i)) << ",";
    }
    if (auto* slider = qobject_cast<const QAbstractSlider*>(widget))
        out << " slider=" << slider->value() << " in " << slider->minimum() << ".." << slider->maximum()
            << " page=" << slider->pageStep() << " orientation=" << slider->orientation();
    if (auto* lines = qobject_cast<const SQ_MultiLineEdit*>(widget))
        out << " lines=" << lines->numLines() << ":" << lines->toPlainText().toStdString()
            << " readOnly=" << lines->isReadOnly();
    if (auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
        out << " current=" << tabs->currentIndex() << " tabs=";
        for (int i = 0; i < tabs->count(); ++i)
            out << tabs->tabText(i).toStdString() << "/" << tabs->isTabEnabled(i) << "/" << IconHash(tabs->tabIcon(i))
                << "/" << NameOf(tabs->widget(i)) << ",";
    }
    if (auto* message = qobject_cast<const QMessageBox*>(widget))
        out << " message=" << message->text().toStdString() << " icon=" << message->icon();
    if (auto* main = qobject_cast<const QMainWindow*>(widget))
        out << " central=" << NameOf(main->centralWidget()) << " status=" << NameOf(main->findChild<QStatusBar*>());
}

// Independent ifs again: QLabel, QSplitter and QStackedWidget derive from QFrame, so they print
// frame style and line width before their own part.
void DescribeFrame(std::ostream& out, const QWidget* widget) {
    if (auto* frame = qobject_cast<const QFrame*>(widget))
        out << " frameStyle=" << frame->frameStyle() << " lineWidth=" << frame->lineWidth();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        out << " label=" << label->text().toStdString() << " align=" << label->alignment()
            << " buddy=" << NameOf(label->buddy()) << " labelPixmap=" << ImageHash(label->pixmap().toImage());
    if (auto* bar = qobject_cast<const QProgressBar*>(widget)) out << " progress=" << bar->value() << "/" << bar->maximum();
    if (auto* spin = qobject_cast<const QSpinBox*>(widget))
        out << " spin=" << spin->value() << " in " << spin->minimum() << ".." << spin->maximum()
            << " prefix=" << spin->prefix().toStdString() << " wrap=" << spin->wrapping();
    if (auto* splitter = qobject_cast<const QSplitter*>(widget)) out << " orientation=" << splitter->orientation();
    if (auto* stack = qobject_cast<const QStackedWidget*>(widget)) {
        out << " pages=";
        for (int i = 0; i < stack->count(); ++i)
            out << NameOf(stack->widget(i)) << ",";
        out << " current=" << stack->currentIndex();
    }
    if (auto* group = qobject_cast<const QGroupBox*>(widget)) out << " title=" << group->title().toStdString();
    // Members are listed by position through buttonAt, so a changed member order changes the
    // description.
    if (auto* buttons = qobject_cast<const SQ_ButtonGroup*>(widget)) {
        out << " exclusive=" << buttons->isExclusive() << " members=";
        for (int i = 0; i < buttons->count(); ++i)
            out << NameOf(buttons->buttonAt(i)) << ",";
    }
}

} // namespace

// Builds the class-record parts into top in a fixed order; the order also fixes the order of top's
// children, which the description follows, and AddButtons must precede AddFrames for the label's
// buddy to be found.
void AddClassParts(QWidget* top) {
    AddButtons(top);
    AddFrames(top);
    AddInputs(top);
    AddContainers(top);
    AddMenus(top);
}

// Appends every class-specific part that applies to the widget on the line the caller started:
// button data first, then frame, input, menu and scroll data; a widget of none of these classes
// adds nothing.
void DescribeClassData(std::ostream& out, const QWidget* widget) {
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) DescribeButton(out, button);
    DescribeFrame(out, widget);
    DescribeInput(out, widget);
    DescribeMenu(out, widget);
    DescribeScroll(out, widget);
}
