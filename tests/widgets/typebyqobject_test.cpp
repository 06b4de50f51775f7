/*
 * Tests GetTypeByQObject, which maps a live QObject to a registered meta type. A class with its
 * own entry maps to that type, and any other class maps to its nearest registered base, whether or
 * not it declares Q_OBJECT. SQTypes_RegisterQtClass adds or replaces an entry, and the change
 * shows on the next lookup. A plain test that runs without the QtClasses fixture finds no table,
 * so every object maps to QObject. The SQ_ class tests give their answers in these same types.
 */
#include "qtclasses_all.h"
#include <VornType/sq_classtest.h>

#include <QButtonGroup>
#include <QCommandLinkButton>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMovie>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// Subclasses the library knows nothing about, with and without a metaobject of their own.
class t_OwnLabel : public QLabel {
    Q_OBJECT
};

class t_PlainLabel : public QLabel {};

struct t_MapCase {
    const char* name;
    std::function<QObject*()> make;
    t_SMetaType* (*expected)();
};

TEST_F(QtClasses, EveryCreatableClassMapsBackToItsOwnType) {
    for (const t_QtClass& c : qtClasses) {
        t_SMetaType* const type = c.type();
        // Only QObject types can be looked up from an object, and a type whose New returns null
        // cannot be built, so both are skipped.
        if (!type->InheritsFrom(SMetaType_QObject())) continue;
        void* const object = type->New(nullptr);
        if (!object) continue;
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetTypeByQObject(static_cast<QObject*>(object)), type);
        type->Delete(object);
    }
}

TEST_F(QtClasses, OtherClassesMapToTheirNearestRegisteredBase) {
    // Views and widgets with no entry of their own map to QScrollView, the nearest registered
    // base, and an object with no registered base maps to QObject.
    const t_MapCase cases[] = {
        {"Qt 6 list view", [] { return new QListView; }, &SMetaType_QScrollView},
        {"Qt 6 table view", [] { return new QTableView; }, &SMetaType_QScrollView},
        {"Qt 6 button group", [] { return new QButtonGroup; }, &SMetaType_QObject},
        {"tree widget", [] { return new QTreeWidget; }, &SMetaType_QScrollView},
        {"list widget", [] { return new QListWidget; }, &SMetaType_QScrollView},
        {"plain text edit", [] { return new QPlainTextEdit; }, &SMetaType_QScrollView},
        {"menu", [] { return new QMenu; }, &SMetaType_QWidget},
        {"command link", [] { return new QCommandLinkButton; }, &SMetaType_QPushButton},
        {"own metaobject", [] { return new t_OwnLabel; }, &SMetaType_QLabel},
        {"inherited metaobject", [] { return new t_PlainLabel; }, &SMetaType_QLabel},
        {"movie", [] { return new QMovie; }, &SMetaType_QObject},
        {"plain object", [] { return new QObject; }, &SMetaType_QObject},
    };
    for (const t_MapCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QObject> object(c.make());
        EXPECT_EQ(GetTypeByQObject(object.get()), c.expected());
        // A repeated lookup must give the same answer as the first one.
        EXPECT_EQ(GetTypeByQObject(object.get()), c.expected()) << "a second lookup gives the same";
    }
    // A null object maps to no type.
    EXPECT_EQ(GetTypeByQObject(nullptr), nullptr);
}

TEST_F(QtClasses, ANewEntryReplacesEarlierAnswers) {
    t_OwnLabel label;
    EXPECT_EQ(GetTypeByQObject(&label), SMetaType_QLabel());
    SQTypes_RegisterQtClass(&t_OwnLabel::staticMetaObject, SMetaType_QFrame());
    EXPECT_EQ(GetTypeByQObject(&label), SMetaType_QFrame());
    // Restores the QLabel entry so that later tests see the usual mapping.
    SQTypes_RegisterQtClass(&t_OwnLabel::staticMetaObject, SMetaType_QLabel());
}

TEST(QtObjectTable, WithoutTheUnitsEveryObjectIsAQObject) {
    QTimer timer;
    EXPECT_EQ(GetTypeByQObject(&timer), SMetaType_QObject());
    SQTypes_RegisterQtClass(&QTimer::staticMetaObject, SMetaType_QTimer()); // ignored: no table
    EXPECT_EQ(GetTypeByQObject(&timer), SMetaType_QObject());
}

TEST_F(QtClasses, ClassTestsUseTheOlderModel) {
    QListView qt6List;
    t_OwnLabel label;
    EXPECT_STREQ(SQ_ClassName(&qt6List), "QScrollView");
    EXPECT_STREQ(SQ_ClassName(&label), "QLabel");
    EXPECT_STREQ(SQ_ClassName(nullptr), "");
    EXPECT_TRUE(SQ_IsExactly(&label, SMetaType_QLabel()));
    EXPECT_FALSE(SQ_IsExactly(&label, SMetaType_QFrame()));
    EXPECT_TRUE(SQ_Inherits(&label, SMetaType_QFrame()));
    // QListView maps to QScrollView, so it does not inherit the type named QListView.
    EXPECT_FALSE(SQ_Inherits(&qt6List, SMetaType_QListView()));
    EXPECT_FALSE(SQ_Inherits(nullptr, SMetaType_QObject()));
}

} // namespace

#include "typebyqobject_test.moc"
