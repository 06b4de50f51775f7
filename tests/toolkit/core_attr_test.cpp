// Legacy-style programs against the object core: attribute lists, key data, handles and diagnostics.
#include "toolkit_support.h"

#include <Ravlin/xlib_window.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Lets unique_ptr end an object with xv_destroy, so each handle from Make is destroyed when it
// goes out of scope unless it is released first.
struct t_Destroy {
    void operator()(void* object) const { xv_destroy(object); }
};
using t_Handle = std::unique_ptr<void, t_Destroy>;

// With no owner the counted object is made at top level.
t_Handle Make(void* owner = nullptr) {
    return t_Handle(xv_create(owner, TEST_COUNTED, 0));
}

std::intptr_t Get(void* object, unsigned int attribute) {
    return reinterpret_cast<std::intptr_t>(xv_get(object, attribute));
}

struct t_Removal {
    void* object;
    int key;
    void* value;
};
// Global because the remove procedure is a plain function; SetUp clears it before each test.
std::vector<t_Removal> removals;

void RecordRemoval(void* object, int key, void* value) {
    removals.push_back({object, key, value});
}

class CoreAttributes : public testing::Test {
protected:
    // Collects the diagnostic lines printed during the test, and each test compares them word for
    // word.
    t_DebugCapture debug;
    void SetUp() override { removals.clear(); }
};

TEST_F(CoreAttributes, UnregisteredXvtypeWarnsInHexAndGivesNull) {
    // An unregistered type gives null, and the warning prints it in lower-case hex without a
    // prefix.
    EXPECT_EQ(xv_create(nullptr, 0x83FFABCD, 0), nullptr);
    EXPECT_EQ(debug.Lines(), std::vector<std::string>{"Warning: Can't find xvtype: 83ffabcd\n"});
}

TEST_F(CoreAttributes, UnhandledSetAttributeEndsTheListWithAWarning) {
    t_Handle object = Make();
    // The words after the unknown attribute are never read: the margin stays unset.
    xv_set(object.get(), 0x83FF7777, 5, XV_LEFT_MARGIN, 9, 0);
    // Still 0, because the whole list was dropped at the unknown attribute.
    EXPECT_EQ(Get(object.get(), XV_LEFT_MARGIN), 0);
    EXPECT_EQ(debug.Lines(), std::vector<std::string>{"Warning: Can't set property: 83ff7777; from: 't_CountedObject'\n"});
}

TEST_F(CoreAttributes, UnhandledGetWarnsAndGivesZero) {
    t_Handle object = Make();
    // The warning gives the attribute's code in hex and the class name of the object.
    EXPECT_EQ(Get(object.get(), XV_NAME), 0); // only a window has a name
    EXPECT_EQ(debug.Lines(), std::vector<std::string>{"Warning: Can't get property: 81000048; from: 't_CountedObject'\n"});
}

TEST_F(CoreAttributes, EveryObjectAnswersItsIdentity) {
    t_Handle owner = Make();
    t_Handle object = Make(owner.get());
    EXPECT_EQ(xv_get(object.get(), XV_SELF), object.get());
    EXPECT_EQ(xv_get(object.get(), XV_OWNER), owner.get());
    EXPECT_EQ(Get(object.get(), XV_TYPE), TEST_COUNTED);
    EXPECT_EQ(Get(object.get(), XV_XVTYPE), TEST_COUNTED);
    EXPECT_EQ(Get(object.get(), WIN_DEPTH), DefaultDepth(nullptr, 0));
    EXPECT_STREQ(static_cast<const char*>(xv_get(object.get(), WIN_CMS_NAME)), "");
    EXPECT_STREQ(static_cast<const char*>(xv_get(object.get(), XV_USER_TEXT)), "");
    // Accepted settings with one ignored value each, then a real one: the walk stays in step.
    xv_set(object.get(), XV_REF_COUNT, 7, XV_TYPE, 7, XV_XVTYPE, 7, XV_SELF, 7, WIN_ATTR_820001F6, 7,
           XV_USER_NUMBER, 42, XV_USER_TEXT, "note", 0);
    // Each ignored attribute took exactly one value word; taking none or two would have misaligned
    // the list, and XV_USER_NUMBER would not read 42.
    EXPECT_EQ(Get(object.get(), XV_USER_NUMBER), 42);
    EXPECT_STREQ(static_cast<const char*>(xv_get(object.get(), XV_USER_TEXT)), "note");
    EXPECT_TRUE(debug.Lines().empty());
}

TEST_F(CoreAttributes, MarginsReportOnlyRealChanges) {
    t_Handle handle = Make();
    auto* object = static_cast<t_CountedObject*>(handle.get());
    xv_set(object, XV_LEFT_MARGIN, 1, XV_TOP_MARGIN, 2, XV_RIGHT_MARGIN, 3, XV_BOTTOM_MARGIN, 4, 0);
    // Setting the left margin to the value it already has does not call MarginsChanged, so the
    // first call alone accounts for 4 calls, one per changed margin.
    xv_set(object, XV_LEFT_MARGIN, 1, 0);
    EXPECT_EQ(object->CallCount("MarginsChanged"), 4);
    const unsigned int codes[] = {XV_LEFT_MARGIN, XV_TOP_MARGIN, XV_RIGHT_MARGIN, XV_BOTTOM_MARGIN};
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(Get(object, codes[index]), index + 1);
}

TEST_F(CoreAttributes, WinCmsNameIsConsumedWithAnInfoLine) {
    t_Handle object = Make();
    // The string value is consumed and the walk goes on to XV_USER_NUMBER.
    xv_set(object.get(), WIN_CMS_NAME, "palette", XV_USER_NUMBER, 3, 0);
    EXPECT_EQ(Get(object.get(), XV_USER_NUMBER), 3);
    EXPECT_EQ(debug.Lines(), std::vector<std::string>{"Info: property : 'WIN_CMS_NAME' ignored.\n"});
}

TEST_F(CoreAttributes, KeyDataKeepsWholePointers) {
    t_Handle object = Make();
    int first = 0;
    int second = 0;
    // The unique key is cut to an unsigned int because the attribute list carries keys as ints.
    const unsigned int key = unsigned(reinterpret_cast<std::uintptr_t>(xv_unique_key()));
    xv_set(object.get(), XV_KEY_DATA, key, &first, XV_KEY_DATA_REMOVE_PROC, key, &RecordRemoval, 0);
    // The stored pointer comes back whole, not cut to the low half as integers are.
    EXPECT_EQ(xv_get(object.get(), XV_KEY_DATA, key), &first);
    EXPECT_EQ(xv_get(object.get(), XV_KEY_DATA_REMOVE_PROC, key), reinterpret_cast<void*>(&RecordRemoval));
    // Storing again under the same key hands the old whole pointer to the remove procedure once.
    xv_set(object.get(), XV_KEY_DATA, key, &second, 0);
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0].value, &first);
    EXPECT_EQ(removals[0].object, object.get());
    EXPECT_EQ(removals[0].key, int(key));
    EXPECT_EQ(xv_get(object.get(), XV_KEY_DATA, key), &second);
    // An absent key reads as 0 without a warning.
    EXPECT_EQ(xv_get(object.get(), XV_KEY_DATA, key + 1000), nullptr);
    EXPECT_TRUE(debug.Lines().empty());
}

TEST_F(CoreAttributes, RemovingAndDestroyingCallRemoveProcedures) {
    t_Handle object = Make();
    int a = 0;
    int b = 0;
    // Key 3 is given the value 0, and key 9 gets a remove procedure but never a value.
    xv_set(object.get(), XV_KEY_DATA, 1, &a, XV_KEY_DATA, 2, &b, XV_KEY_DATA, 3, 0, 0);
    xv_set(object.get(), XV_KEY_DATA_REMOVE_PROC, 1, &RecordRemoval, XV_KEY_DATA_REMOVE_PROC, 2, &RecordRemoval,
           XV_KEY_DATA_REMOVE_PROC, 3, &RecordRemoval, XV_KEY_DATA_REMOVE_PROC, 9, &RecordRemoval, 0);
    // Removing key 1 calls its procedure once with &a and clears the value.
    xv_set(object.get(), XV_KEY_DATA_REMOVE, 1, 0);
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0].value, &a);
    EXPECT_EQ(xv_get(object.get(), XV_KEY_DATA, 1), nullptr);
    // Released so that the handle does not destroy the object a second time.
    void* raw = object.release();
    xv_destroy(raw);
    // Key 3 holds no value, so its procedure is not called.
    ASSERT_EQ(removals.size(), 2u);
    EXPECT_EQ(removals[1].value, &b);
    EXPECT_EQ(removals[1].object, raw);
}

TEST_F(CoreAttributes, UniqueKeysCountUp) {
    const auto first = reinterpret_cast<std::uintptr_t>(xv_unique_key());
    // Each key is one more than the last, and the first is at least 1.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(xv_unique_key()), first + 1);
    EXPECT_GE(first, 1u);
}

TEST_F(CoreAttributes, BooleansAreTheLowByte) {
    std::intptr_t words[] = {256, 257, 0};
    t_AttrCursor cursor(words, 3);
    // Only the low byte counts: 256 reads false, 257 reads true, and a read past the end gives
    // false.
    EXPECT_FALSE(cursor.NextBool());
    EXPECT_TRUE(cursor.NextBool());
    EXPECT_FALSE(cursor.NextBool());
    EXPECT_FALSE(cursor.NextBool()); // past the end
}

TEST_F(CoreAttributes, IntegersAreTheLowHalfOfTheirWord) {
    // A legacy int literal passed through ... may leave garbage in the upper half of its word.
    std::intptr_t words[] = {std::intptr_t(0x12345678FFFFFFFEll), std::intptr_t(0x7777777700000000ll),
                             std::intptr_t(0x0000000181000052ll)};
    t_AttrCursor cursor(words, 3);
    // The low half 0xFFFFFFFE reads as -2 whatever the upper half holds.
    EXPECT_EQ(cursor.NextInt(), -2);
    // The upper half is nonzero and the low half is zero, so the handle is null.
    EXPECT_EQ(cursor.NextHandle(), nullptr);
    EXPECT_EQ(cursor.NextCode(), XV_SHOW);
}

TEST_F(CoreAttributes, LongListsOfIntLiteralsWork) {
    t_Handle object = Make();
    // More words than registers: the later ones travel on the stack as ints.
    xv_set(object.get(), XV_LEFT_MARGIN, 1, XV_TOP_MARGIN, 2, XV_RIGHT_MARGIN, 3, XV_BOTTOM_MARGIN, 4,
           XV_USER_NUMBER, -5, XV_LEFT_MARGIN, 6, XV_TOP_MARGIN, 7, XV_RIGHT_MARGIN, 8, XV_BOTTOM_MARGIN, 9,
           XV_OWNER, 0, XV_USER_NUMBER, -10, 0);
    EXPECT_EQ(Get(object.get(), XV_USER_NUMBER), -10);
    EXPECT_EQ(Get(object.get(), XV_BOTTOM_MARGIN), 9);
    EXPECT_TRUE(debug.Lines().empty());
}

TEST_F(CoreAttributes, NullForeignAndFreedHandlesAreIgnoredEverywhere) {
    void* freed = xv_create(nullptr, TEST_COUNTED, 0);
    xv_destroy(freed);
    // Storage that no xv_create call returned, kept as zeros so it can be compared with `before`
    // at the end.
    long long foreignStorage[16] = {};
    long long before[16] = {};
    void* handles[] = {nullptr, foreignStorage, freed};
    for (void* handle : handles) {
        // Every entry point gives null or 0 for these handles and prints nothing.
        EXPECT_EQ(xv_set(handle, XV_USER_NUMBER, 5, 0), nullptr);
        EXPECT_EQ(xv_get(handle, XV_SELF), nullptr);
        EXPECT_EQ(xv_find(handle, FONT), nullptr);
        EXPECT_EQ(xv_destroy(handle), 0);
        window_fit(handle);
        EXPECT_EQ(notify_interpose_event_func(handle, &notify_next_event_func, NOTIFY_SAFE), NOTIFY_UNKNOWN_CLIENT);
        // As an owner: the object is made without one.
        t_Handle child(xv_create(handle, TEST_COUNTED, 0));
        // A bad owner still yields a child, made with no owner.
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(xv_get(child.get(), XV_OWNER), nullptr);
        // As an object-valued attribute: accepted, no effect.
        xv_set(child.get(), XV_OWNER, handle, 0);
        EXPECT_EQ(xv_get(child.get(), XV_OWNER), nullptr);
    }
    // Nothing was written into the foreign storage.
    EXPECT_EQ(std::memcmp(foreignStorage, before, sizeof before), 0);
    EXPECT_TRUE(debug.Lines().empty());
}

TEST_F(CoreAttributes, FindAnswersOnlyFonts) {
    t_Handle object = Make();
    // Asking for a CMS gives null, and so does a FONT lookup with a null owner.
    EXPECT_EQ(xv_find(object.get(), CMS, 0), nullptr);
    EXPECT_EQ(xv_find(nullptr, FONT, 0), nullptr);
}

TEST(CoreRect, BoundingRectangles) {
    struct t_Case {
        const char* name;
        Rect a, b, expected;
    };
    // Rects are left, top, width, height. A rect with zero or negative width or height is ignored,
    // and two empty rects give all zeros.
    const t_Case cases[] = {
        {"both filled", {0, 0, 10, 10}, {20, 5, 10, 10}, {0, 0, 30, 15}},
        {"first empty", {0, 0, 0, 10}, {20, 5, 10, 10}, {20, 5, 10, 10}},
        {"second empty", {3, 4, 5, 6}, {1, 1, 10, 0}, {3, 4, 5, 6}},
        {"both empty", {3, 4, 0, 0}, {1, 1, -1, 5}, {0, 0, 0, 0}},
        {"negative origin", {-5, -5, 2, 2}, {0, 0, 1, 1}, {-5, -5, 6, 6}},
    };
    for (const t_Case& c : cases) {
        const Rect result = rect_bounding(&c.a, &c.b);
        EXPECT_EQ(std::vector<int>({result.r_left, result.r_top, result.r_width, result.r_height}),
                  std::vector<int>({c.expected.r_left, c.expected.r_top, c.expected.r_width, c.expected.r_height}))
            << c.name;
    }
    const Rect one = {1, 2, 3, 4};
    // A null first rect counts as empty, so the result is the second rect.
    EXPECT_EQ(rect_bounding(nullptr, &one).r_width, 3);
    EXPECT_EQ(rl_null.rl_head, nullptr);
}

} // namespace
