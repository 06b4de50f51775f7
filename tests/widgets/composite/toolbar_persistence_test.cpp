// Forms holding toolbars and a splitter through object streams: the toolbar's record, round trips
// that give back the same layout and the same bytes, re-linked partners, and damaged counts refused.
#include "persistence_support.h"
#include "toolbar_fixture.h"

#include <Ondrel/t_smetatype.h>
#include <VornType/sq_access.h>
#include <VornType/vornseparator.h>
#include <VornType/vornsplitter.h>
#include <VornType/vorntoolbar.h>

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sstream>

namespace {

// Little-endian 32-bit words, as the stream writes them.
t_Bytes Words(std::initializer_list<std::int32_t> words) {
    // Each word is split lowest byte first. Casting to uint32 first keeps the shifts of a negative
    // word well defined; 150, for example, gives 0x96, 0, 0, 0.
    t_Bytes bytes;
    for (const std::int32_t word : words)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<unsigned char>(std::uint32_t(word) >> shift));
    return bytes;
}

long Find(const t_Bytes& haystack, const t_Bytes& needle) {
    // Gives the byte offset of the first match, or -1 when the needle is absent.
    const auto at = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end());
    return at == haystack.end() ? -1 : long(at - haystack.begin());
}

std::int32_t WordAt(const t_Bytes& bytes, long offset) {
    std::int32_t word = 0;
    // memcpy reads the four bytes without assuming the offset is aligned for int32.
    std::memcpy(&word, bytes.data() + offset, 4);
    return word;
}

void PutWord(t_Bytes& bytes, long offset, std::int32_t word) {
    // Overwrites four bytes in place, so the offset must leave at least four bytes before the end.
    std::memcpy(bytes.data() + offset, &word, 4);
}

// The splitter's settings as saved: position 150, size 4, limits 0 and 2048, sunken bevel, active.
const t_Bytes splitterSettings = Words({150, 4, 0, 2048, 1, 1});
// The six settings words take 6 * 4 = 24 bytes, so the splitter's partner count follows straight
// after them.
constexpr long countAfterSettings = 24;

// Two toolbars (one with a separator) and two panes split by a vertical bar.
QWidget* BuildToolForm() {
    // The form is 400 by 300. The top bar holds open, save, a separator and print with per-item
    // justify and bar justify 3. The bottom bar holds cut and paste with bar justify 2.
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("form"));
    form->resize(400, 300);
    auto* top = new VornToolBar(form, "top");
    top->setGeometry(0, 0, 400, 40);
    for (const char* name : {"open", "save"})
        top->addWidget(FixedButton(name, 60));
    top->addWidget(nullptr, 1);
    top->addWidget(FixedButton("print", 50, 20));
    top->setJustifyByIndex(0, 1);
    top->setJustifyByIndex(2, 2);
    top->setJustify(3);
    auto* bottom = new VornToolBar(form, "bottom");
    bottom->setGeometry(0, 50, 400, 40);
    bottom->addWidget(FixedButton("cut", 40, 24));
    bottom->addWidget(FixedButton("paste", 70, 24));
    bottom->setJustifyByIndex(1, 1);
    bottom->setJustify(2);
    // Each bar's direct children are shown explicitly. DescribeTools prints a hidden mark, so
    // their visibility becomes part of what the round trip must keep.
    for (VornToolBar* bar : {top, bottom})
        for (QWidget* child : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->show();

    // The left pane spans x 0 to 149, the 4-pixel splitter spans 150 to 153, and the right pane
    // starts at 154. The minimum widths 40 and 30 limit later moves of the bar.
    auto* left = new QWidget(form);
    left->setObjectName(QStringLiteral("left"));
    left->setGeometry(0, 100, 150, 200);
    left->setMinimumWidth(40);
    auto* splitter = new VornSplitter(form, "split");
    splitter->SetVertical(true);
    splitter->setGeometry(150, 100, 4, 200);
    splitter->SetBevelType(1);
    auto* right = new QWidget(form);
    right->setObjectName(QStringLiteral("right"));
    right->setGeometry(154, 100, 246, 200);
    right->setMinimumWidth(30);
    // The kinds 3 and 1 are stored with each partner and printed by DescribeTools as WidgetKind.
    splitter->Add(left, 3);
    splitter->Add(right, 1);
    return form;
}

// Names, places and the toolbar and splitter state of every widget, in tree order.
std::string DescribeTools(const QWidget* root) {
    std::ostringstream out;
    // findChildren searches recursively, so each bar's buttons and separator also get their own
    // lines, in tree order.
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        const QRect g = widget->geometry();
        out << widget->metaObject()->className() << ' ' << widget->objectName().toStdString() << ' ' << g.x()
            << ',' << g.y() << ' ' << g.width() << 'x' << g.height() << (widget->isHidden() ? " hidden" : "");
        if (const auto* bar = qobject_cast<const VornToolBar*>(widget)) {
            out << " justify " << bar->getJustify() << " items " << bar->getNumAllWidgets() << ':';
            // Items are listed up to getNumWidgets, while the full count, separators included, is
            // printed just before.
            for (int i = 0; i < bar->getNumWidgets(); ++i)
                out << ' ' << bar->widgetByIndex(i)->objectName().toStdString() << '/'
                    << bar->getJustifyByIndex(i);
        }
        if (const auto* split = qobject_cast<const VornSplitter*>(widget)) {
            out << " at " << split->Position() << '+' << split->Size()
                << (split->Vertical() ? " vertical" : "") << " bevel " << split->BevelType() << ':';
            for (int i = 0; i < split->Count(); ++i)
                out << ' ' << split->Widget(i)->objectName().toStdString() << '/' << split->WidgetKind(i);
        }
        out << '\n';
    }
    return out.str();
}

TEST(ToolBarRecord, JustifyValuesFollowTheInheritedData) {
    t_Owned bar(new VornToolBar(nullptr, "bar"));
    auto* toolbar = static_cast<VornToolBar*>(bar.get());
    toolbar->addWidget(FixedButton("a", 20));
    toolbar->addWidget(FixedButton("b", 20));
    toolbar->setJustifyByIndex(0, 1);
    toolbar->setJustifyByIndex(1, 2);
    const t_Bytes file = SaveForm(bar.get(), FormPath("bar.bzo"));
    // The saved bytes must contain the words 3, 2, 1, 2 in a row, ending with the two item justify
    // values 1 and 2.
    EXPECT_GE(Find(file, Words({3, 2, 1, 2})), 0);
}

TEST(ToolForm, RoundTripKeepsTheLayoutAndTheBytes) {
    t_Owned form(BuildToolForm());
    // The description is taken before saving, so it reflects the built form, not the loaded one.
    const std::string original = DescribeTools(static_cast<QWidget*>(form.get()));
    // Names of one length: the file stores offsets that count its own name.
    const t_Bytes first = SaveForm(form.get(), FormPath("one.bzo"));

    const t_Loaded loaded = LoadForm(FormPath("one.bzo"));
    t_Owned copy(loaded.object);
    ASSERT_EQ(loaded.code, 0);
    auto* widget = qobject_cast<QWidget*>(copy.get());
    ASSERT_NE(widget, nullptr);
    const std::string again = DescribeTools(widget);
    // An empty FirstDifferentLine means every line of the loaded form's description matches the
    // original.
    EXPECT_EQ(FirstDifferentLine(original, again), "") << again;

    const t_Bytes second = SaveForm(copy.get(), FormPath("two.bzo"));
    // Saving the loaded copy must reproduce the first file's body byte for byte; -1 means no
    // differing offset.
    EXPECT_EQ(FirstDifference(FileBody(first), FileBody(second)), -1);
}

TEST(ToolForm, PartnersAreSavedAsIdentitiesAndRelinked) {
    t_Owned form(BuildToolForm());
    const t_Bytes file = SaveForm(form.get(), FormPath("partners.bzo"));
    const long settings = Find(file, splitterSettings);
    ASSERT_GE(settings, 0);
    const long count = settings + countAfterSettings;
    // The partner count directly follows the splitter's settings and must be 2.
    ASSERT_EQ(WordAt(file, count), 2);
    // Each partner is a small number the file gives the widget's record, not an address.
    const std::int32_t leftIdentity = WordAt(file, count + 4);
    // The identities sit at count + 4 and count + 12, so each partner entry spans 8 bytes with its
    // identity first.
    const std::int32_t rightIdentity = WordAt(file, count + 12);
    EXPECT_GT(leftIdentity, 0);
    EXPECT_LT(leftIdentity, 1000);
    EXPECT_GT(rightIdentity, 0);
    EXPECT_NE(leftIdentity, rightIdentity);

    const t_Loaded loaded = LoadForm(FormPath("partners.bzo"));
    t_Owned copy(loaded.object);
    ASSERT_EQ(loaded.code, 0);
    auto* split = copy->findChild<VornSplitter*>(QStringLiteral("split"));
    ASSERT_NE(split, nullptr);
    ASSERT_EQ(split->Count(), 2);
    EXPECT_EQ(split->Widget(0), copy->findChild<QWidget*>(QStringLiteral("left")));
    EXPECT_EQ(split->Widget(1), copy->findChild<QWidget*>(QStringLiteral("right")));
    // The loaded bar works on the loaded widgets, and forgets one that is deleted.
    split->SetPosition(10);
    // Asking for position 10 gives 40, because the left pane's minimum width is 40 and it cannot
    // be squeezed below that.
    EXPECT_EQ(split->Position(), 40);
    EXPECT_EQ(split->Widget(0)->width(), 40);
    // Deleting a partner pane outside the splitter must drop it, leaving a count of 1.
    delete split->Widget(1);
    EXPECT_EQ(split->Count(), 1);
}

struct DamageCase {
    const char* name;
    // count is the value written over the saved count word.
    bool splitter; ///< the damaged count is the splitter's, else the top toolbar's
    std::int32_t count;
};

class ToolFormDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(ToolFormDamage, ACountThatCannotFitIsRefused) {
    const DamageCase& damage = GetParam();
    t_Owned form(BuildToolForm());
    t_Bytes file = SaveForm(form.get(), FormPath("intact.bzo"));
    // The toolbar's count is the second word of the saved run 3, 3, 1, 3, 2, hence the + 4.
    const long at = damage.splitter ? Find(file, splitterSettings) + countAfterSettings
                                    : Find(file, Words({3, 3, 1, 3, 2})) + 4;
    // If the toolbar pattern is not found, the offset is -1 + 4 = 3, and the test stops here.
    ASSERT_GT(at, 4);
    PutWord(file, at, damage.count);
    WriteBytes(FormPath("damaged.bzo"), file);
    // Widgets still alive are counted first, so the check after the refused load can see that
    // nothing was left behind.
    const int before = LiveWidgets();

    // The record's refusal ends the load as a load exception that carries it.
    const t_Loaded refused = LoadForm(FormPath("damaged.bzo"));
    EXPECT_EQ(refused.code, Ondrel_seLoadException);
    EXPECT_EQ(refused.object, nullptr) << "a refused form leaves nothing";
    DeleteForm(refused.object);
    EXPECT_EQ(LiveWidgets(), before);

    // Accepted, the load goes on with that record's list left empty.
    t_AcceptAll accept;
    // With t_AcceptAll as the handler, the same damaged file loads. The handler's recorded codes
    // must include 1296.
    const t_Loaded accepted = LoadForm(FormPath("damaged.bzo"), nullptr, nullptr, nullptr, &accept);
    t_Owned copy(accepted.object);
    EXPECT_NE(std::find(accept.codes.begin(), accept.codes.end(), 1296), accept.codes.end());
    ASSERT_NE(copy, nullptr);
    if (damage.splitter) {
        auto* split = copy->findChild<VornSplitter*>(QStringLiteral("split"));
        ASSERT_NE(split, nullptr);
        // The damaged splitter keeps no partners; its list is left empty.
        EXPECT_EQ(split->Count(), 0);
    }
}

// 0x10000000 pairs of 8 bytes come to 2^31 bytes, beyond a signed 32-bit size. 100000 pairs need
// 800000 bytes, more than the file holds. The toolbar cases use a negative count and the largest
// int32.
const DamageCase damageCases[] = {{"splitter_negative", true, -1},
                                  {"splitter_too_many_pairs", true, 0x10000000},
                                  {"splitter_just_too_many", true, 100000},
                                  {"toolbar_negative", false, -5},
                                  {"toolbar_too_many", false, 0x7fffffff}};
INSTANTIATE_TEST_SUITE_P(Counts, ToolFormDamage, testing::ValuesIn(damageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ToolForm, PictureOfBarsAndPanes) {
    t_Owned form(BuildToolForm());
    auto* widget = static_cast<QWidget*>(form.get());
    // Both panes are filled with one light colour so they stand out in the saved picture.
    QPalette panes;
    panes.setColor(QPalette::Window, QColor(200, 220, 255));
    for (const char* name : {"left", "right"}) {
        auto* pane = widget->findChild<QWidget*>(QString::fromLatin1(name));
        pane->setPalette(panes);
        pane->setAutoFillBackground(true);
    }
    widget->show();
    // The form must be exposed on screen before clicks or a grab mean anything.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    auto* top = widget->findChild<VornToolBar*>(QStringLiteral("top"));
    // A drag held over the bar shows the insertion bar.
    QTest::mouseClick(top, Qt::RightButton, {}, QPoint(395, 5));
    QWidget* save = widget->findChild<QWidget*>(QStringLiteral("save"));
    QTest::mousePress(save, Qt::LeftButton, {}, QPoint(5, 5));
    // The press on save is dragged to point (390, 20) of the top bar, mapped through global
    // coordinates into save's own coordinates. The grab is taken while the button is still held.
    QTest::mouseMove(save, save->mapFromGlobal(top->mapToGlobal(QPoint(390, 20))));
    const QImage picture = widget->grab().toImage();
    QTest::mouseRelease(save, Qt::LeftButton, {}, QPoint(5, 5));
    // TOOLBAR_PICTURE_DIR must be defined by the build, and the test fails if the image cannot be
    // written.
    ASSERT_TRUE(picture.save(QStringLiteral(TOOLBAR_PICTURE_DIR "/toolbar_form.png")));
    auto* split = widget->findChild<VornSplitter*>(QStringLiteral("split"));
    // The bar sits between the panes, which meet it exactly.
    EXPECT_EQ(widget->findChild<QWidget*>(QStringLiteral("left"))->geometry().right() + 1, split->x());
    // left ends at 149, so the splitter's x is 150. The splitter's right edge is 153, so right
    // starts at 154.
    EXPECT_EQ(split->geometry().right() + 1, widget->findChild<QWidget*>(QStringLiteral("right"))->x());
}

} // namespace
