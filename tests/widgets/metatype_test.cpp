/*
 * Checks the meta types that SQTypes registers for the Qt classes listed in qtClasses: their IDs,
 * names and parents, how inheritance runs between them, and which ones New can create and Delete
 * can destroy. It also checks when New passes on a parent and which settings New adjusts on the
 * objects it makes. QtClasses' SetUp and TearDown, defined here, call SQTypes' initialization and
 * finalization.
 */
#include "qtclasses_all.h"
#include <VornType/s_qt.h>
#include <VornType/sqtypes.h>

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <memory>
#include <string>

void QtClasses::SetUp() {
    SQTypes::i_Initialization();
}

void QtClasses::TearDown() {
    SQTypes::i_Finalization();
}

namespace {

TEST(QtMetaTypes, IdsNamesAndParents) {
    // The table lists 63 classes, so adding a class changes this count.
    EXPECT_EQ(std::size(qtClasses), 63u);
    for (const t_QtClass& c : qtClasses) {
        SCOPED_TRACE(c.name);
        t_SMetaType* const type = c.type();
        ASSERT_NE(type, nullptr);
        // The ID is the class name with "SQTypes::" in front.
        EXPECT_EQ(std::string(type->ID()), std::string("SQTypes::") + c.name);
        EXPECT_STREQ(type->Name(), c.name);
        ASSERT_NE(type->Parent(), nullptr);
        EXPECT_STREQ(type->Parent()->Name(), c.parent);
        // Asking a second time must return the same pointer.
        EXPECT_EQ(c.type(), type) << "one meta type per class";
    }
}

TEST(QtMetaTypes, RootsAndTheKernelBase) {
    EXPECT_STREQ(SMetaType_Qt()->ID(), "SQTypes::Qt");
    // Qt is a root with no parent, and QObject hangs directly under it.
    EXPECT_EQ(SMetaType_Qt()->Parent(), nullptr);
    EXPECT_STREQ(SMetaType_QObject()->ID(), "SQTypes::QObject");
    EXPECT_EQ(SMetaType_QObject()->Parent(), SMetaType_Qt());
    t_SMetaType* const sqt = s_Qt::SMetaType_s_Qt();
    EXPECT_STREQ(sqt->ID(), "SQTypes::s_Qt");
    EXPECT_EQ(sqt->Parent(), s_Object::SMetaType_s_Object());
    // The object comes from New with no parent and is freed through t_FreeObject; its SMetaType
    // must be the s_Qt meta type.
    std::unique_ptr<s_Object, t_FreeObject> object(static_cast<s_Object*>(sqt->New(nullptr)));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->SMetaType(), sqt);
}

TEST(QtMetaTypes, InheritanceFollowsTheOlderHierarchy) {
    // A QVBox counts as a QHBox and a QMultiLineEdit as a QTableView, while QTab is no QObject and
    // QMainWindow reaches the root Qt.
    EXPECT_TRUE(SMetaType_QVBox()->InheritsFrom(SMetaType_QHBox()));
    EXPECT_TRUE(SMetaType_QMultiLineEdit()->InheritsFrom(SMetaType_QTableView()));
    EXPECT_TRUE(SMetaType_QTextBrowser()->InheritsFrom(SMetaType_QScrollView()));
    EXPECT_FALSE(SMetaType_QTab()->InheritsFrom(SMetaType_QObject()));
    EXPECT_FALSE(SMetaType_QSpinBox()->InheritsFrom(SMetaType_QButton()));
    EXPECT_TRUE(SMetaType_QMainWindow()->InheritsFrom(SMetaType_Qt()));
}

TEST(QtMetaTypes, ClassesThatCannotBeCreatedByType) {
    QWidget parent;
    for (t_SMetaType* type : {SMetaType_QToolTip(), SMetaType_QLayout(), SMetaType_QBoxLayout(),
                              SMetaType_QColorDialog(), SMetaType_QFontDialog(), SMetaType_QTableView()}) {
        SCOPED_TRACE(type->Name());
        // New gives null for these six types even when a parent is offered.
        EXPECT_EQ(type->New(&parent), nullptr);
        QPointer<QWidget> alive = new QWidget(&parent);
        // The widget is a child of parent, so it survives this Delete and is freed with parent;
        // Delete of null must not fail either.
        type->Delete(alive.data());
        EXPECT_FALSE(alive.isNull()) << "Delete of these classes does nothing";
        type->Delete(nullptr);
    }
}

TEST(QtMetaTypes, EveryOtherClassIsCreatedAndDeleted) {
    for (const t_QtClass& c : qtClasses) {
        t_SMetaType* const type = c.type();
        void* const object = type->New(nullptr);
        // Classes that New cannot create are skipped here.
        if (!object) continue;
        SCOPED_TRACE(c.name);
        // QObject-derived objects come back with no parent, and Delete must destroy them, which
        // the guarded pointer shows by turning null.
        if (type->InheritsFrom(SMetaType_QObject())) {
            auto* const qobject = static_cast<QObject*>(object);
            EXPECT_EQ(qobject->parent(), nullptr);
            QPointer<QObject> watch = qobject;
            type->Delete(object);
            EXPECT_TRUE(watch.isNull());
        } else {
            type->Delete(object);
        }
    }
}

TEST(QtMetaTypes, ParentArgumentOnlyWhereTheClassTakesOne) {
    QWidget parent;
    struct {
        t_SMetaType* type;
        bool parented;
    } const cases[] = {{SMetaType_QLabel(), true},     {SMetaType_QLineEdit(), true},
                       {SMetaType_QScrollBar(), true}, {SMetaType_QSlider(), true},
                       {SMetaType_QAccel(), true},     {SMetaType_QPushButton(), false},
                       {SMetaType_QComboBox(), false}, {SMetaType_QMainWindow(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type->Name());
        // Label, line edit, scroll bar, slider and accel take the parent; push button, combo box
        // and main window come back without one.
        auto* const object = static_cast<QObject*>(c.type->New(&parent));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->parent(), c.parented ? &parent : nullptr);
        c.type->Delete(object);
    }
}

TEST(QtMetaTypes, NewAdjustsWhatQt6DoesDifferently) {
    // With no parent given, the unique_ptrs own what New returns.
    std::unique_ptr<QRadioButton> radio(static_cast<QRadioButton*>(SMetaType_QRadioButton()->New(nullptr)));
    EXPECT_FALSE(radio->autoExclusive());
    std::unique_ptr<QFileDialog> dialog(static_cast<QFileDialog*>(SMetaType_QFileDialog()->New(nullptr)));
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    std::unique_ptr<QComboBox> combo(static_cast<QComboBox*>(SMetaType_QComboBox()->New(nullptr)));
    const QList<QObject*> children = combo->findChildren<QObject*>();
    ASSERT_FALSE(children.isEmpty());
    // Every child the combo box has when New returns carries the sq_internal property as true.
    for (QObject* child : children)
        EXPECT_TRUE(child->property("sq_internal").toBool()) << child->metaObject()->className();
    auto* const later = new QLabel(combo.get());
    EXPECT_FALSE(later->property("sq_internal").toBool()) << "children added afterwards are the caller's";
}

TEST(QtMetaTypes, GridLayoutDeleteFreesIt) {
    QPointer<QObject> grid = static_cast<QObject*>(SMetaType_QGridLayout()->New(nullptr));
    ASSERT_FALSE(grid.isNull());
    // Delete destroys the layout, as the guarded pointer turning null shows.
    SMetaType_QGridLayout()->Delete(grid.data());
    EXPECT_TRUE(grid.isNull());
}

} // namespace
