// Forms saved and loaded back: the same form, and the same bytes when saved again.
#include "persistence_support.h"

#include <VornType/sq_access.h>
#include <VornType/sq_params.h>
#include <VornType/vornwindow.h>

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// findChild searches all descendants by object name and gives null when none matches.
QWidget* FindWidget(QObject* root, const char* name) {
    return root->findChild<QWidget*>(QString::fromLatin1(name));
}

// Null for an empty pointer or for a root that is not a widget, such as a QTimer, so callers check
// the result before using it.
QWidget* AsWidget(const t_Owned& owned) {
    return owned && owned->isWidgetType() ? static_cast<QWidget*>(owned.get()) : nullptr;
}

// The shown form, saved with the objects that are not widgets (a timer) included.
class FormRoundTrip : public ::testing::Test {
protected:
    // The form is shown before saving so that visible state is what gets written. The size check
    // stops every test early when the save produced almost nothing to compare against.
    void SetUp() override {
        original.reset(BuildForm());
        AsWidget(original)->show();
        first = SaveForm(original.get(), FormPath("first"), nullptr, &params);
        ASSERT_GT(first.size(), 100u);
    }

    // When `into` is given, the caller keeps ownership of it, so an empty t_Owned is returned;
    // otherwise the new object is owned by the result.
    t_Owned Load(QObject* into = nullptr) {
        const t_Loaded loaded = LoadForm(FormPath("first"), into, nullptr, &params);
        EXPECT_EQ(loaded.code, 0);
        return t_Owned(into ? nullptr : loaded.object);
    }

    // The same params are passed to every save and load of the fixture, so both sides use the same
    // options.
    t_QWidgetParams params = SQ_WidgetParams(nullptr, false, false, false, true);
    t_Owned original;
    t_Bytes first;
};

TEST_F(FormRoundTrip, LoadedFormDescribesLikeTheOriginalAndSavesTheSameBytes) {
    const t_Owned copy = Load();
    ASSERT_NE(AsWidget(copy), nullptr);
    // An empty string means every line of the two descriptions matched.
    EXPECT_EQ(FirstDifferentLine(Describe(AsWidget(copy)), Describe(AsWidget(original))), "");
    const t_Bytes again = SaveForm(copy.get(), FormPath("again"), nullptr, &params);
    // Only the bodies are compared, because the header holds the file's own name, which differs
    // between "first" and "again".
    EXPECT_EQ(FirstDifference(FileBody(again), FileBody(first)), -1) << "a second save gives the same bytes";
}

TEST_F(FormRoundTrip, LoadingIntoAFreshWidgetFillsIt) {
    // Owned by the test; Load then returns an empty pointer, so the widget is deleted once.
    const t_Owned fresh(new QWidget);
    Load(fresh.get());
    EXPECT_EQ(FirstDifferentLine(Describe(AsWidget(fresh)), Describe(AsWidget(original))), "");
}

TEST_F(FormRoundTrip, LibraryWindowsComeBackInsideTheirQtParentsAndWindowTree) {
    const t_Owned copy = Load();
    auto* const outer = qobject_cast<VornWindow*>(FindWidget(copy.get(), "outerWindow"));
    auto* const inner = qobject_cast<VornWindow*>(FindWidget(copy.get(), "innerWindow"));
    ASSERT_TRUE(outer && inner);
    // The outer window keeps its plain Qt parent but has no library parent, while the inner one
    // has the outer as both.
    EXPECT_EQ(outer->parentWidget(), FindWidget(copy.get(), "windowHolder"));
    EXPECT_FALSE(outer->isWindow());
    EXPECT_EQ(outer->Parent(), nullptr) << "a plain Qt parent is no window of the library";
    EXPECT_EQ(inner->Parent(), outer);
    EXPECT_EQ(inner->parentWidget(), outer);
    EXPECT_TRUE(outer->Visible());
    EXPECT_TRUE(inner->Visible());
    EXPECT_TRUE(inner->isVisible());
}

TEST_F(FormRoundTrip, NothingTakesFocusOrActivationWhileLoading) {
    // Another window is shown, activated and focused first, and processEvents lets that take
    // effect, so the loaded form has something it could take focus or activation from.
    QWidget other;
    other.show();
    other.activateWindow();
    other.setFocus();
    QApplication::processEvents();
    QWidget* const focusBefore = QApplication::focusWidget();
    QWidget* const activeBefore = QApplication::activeWindow();
    const t_Owned copy = Load();
    EXPECT_EQ(QApplication::focusWidget(), focusBefore);
    EXPECT_EQ(QApplication::activeWindow(), activeBefore);
}

TEST(ScrollViewRoundTrip, ViewportChildrenContentsAndItemsComeBack) {
    const t_Owned original(new QWidget);
    AddScrollViews(AsWidget(original));
    AsWidget(original)->show();
    // Saved and loaded without params, and checked only through the descriptions, not byte for
    // byte.
    SaveForm(original.get(), FormPath("views"));
    const t_Loaded loaded = LoadForm(FormPath("views"));
    ASSERT_EQ(loaded.code, 0);
    const t_Owned copy(loaded.object);
    EXPECT_EQ(FirstDifferentLine(Describe(AsWidget(copy)), Describe(AsWidget(original))), "");
}

TEST(ObjectRoundTrip, ObjectsThatAreNotWidgetsKeepTheirNamesAndChildren) {
    QTimer owner;
    owner.setObjectName(QStringLiteral("owner"));
    auto* const child = new QTimer(&owner);
    child->setObjectName(QStringLiteral("child"));
    (new QTimer(child))->setObjectName(QStringLiteral("grandChild"));
    SaveForm(&owner, FormPath("objects"));
    const t_Loaded loaded = LoadForm(FormPath("objects"));
    ASSERT_EQ(loaded.code, 0);
    const t_Owned copy(loaded.object);
    EXPECT_EQ(copy->objectName(), QStringLiteral("owner"));
    // Exactly one direct child, so the load adds no extra objects at the top level.
    ASSERT_EQ(copy->children().size(), 1);
    EXPECT_EQ(copy->children().first()->objectName(), QStringLiteral("child"));
    // findChild searches recursively, so this finds the grandchild below the child.
    EXPECT_NE(copy->findChild<QObject*>(QStringLiteral("grandChild")), nullptr);
}

} // namespace
