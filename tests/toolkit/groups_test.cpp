// Legacy-style programs arranging panel items with item groups: rows, columns and tables, moving the
// block, switching layout off, and destroying members, groups and panels in every order.
#include "toolkit_support.h"

#include <Ravlin/xvo_group.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// xv_get answers a pointer-sized value; this narrows it to int for positions and sizes.
int Get(void* object, unsigned int attribute) {
    return int(reinterpret_cast<std::intptr_t>(xv_get(object, attribute)));
}

// A 600 by 400 frame holds one panel of the same size; destroying the frame in TearDown also takes
// the panel and any items and groups still alive.
class Groups : public testing::Test {
protected:
    void* frame = nullptr;
    void* panel = nullptr;
    std::vector<void*> items;
    void SetUp() override {
        frame = xv_create(nullptr, FRAME, XV_WIDTH, 600, XV_HEIGHT, 400, 0);
        panel = xv_create(frame, PANEL, XV_X, 0, XV_Y, 0, XV_WIDTH, 600, XV_HEIGHT, 400, 0);
    }
    void TearDown() override { xv_destroy(frame); }
    // Every item starts at (100, 50), so any other position seen later comes from the group's
    // layout.
    void MakeItems(int count, int width = 40, int height = 20) {
        for (int i = 0; i < count; ++i)
            items.push_back(xv_create(panel, PANEL_BUTTON, XV_X, 100, XV_Y, 50, XV_WIDTH, width, XV_HEIGHT,
                                      height + (i == 1 ? 0 : 0), 0));
    }
    // The optional shape attribute (GROUP_ROWS or GROUP_COLUMNS) takes its count in the same
    // xv_set. The members are passed as a null-terminated copy of `items`.
    void* MakeGroup(unsigned int type, unsigned int shape = 0, int count = 0) {
        void* group = xv_create(panel, GROUP, GROUP_TYPE, type, 0);
        if (shape)
            xv_set(group, shape, count, 0);
        std::vector<void*> list(items);
        list.push_back(nullptr);
        xv_set(group, GROUP_MEMBERS_ARRAY, list.data(), 0);
        return group;
    }
    std::pair<int, int> At(int index) { return {Get(items[index], XV_X), Get(items[index], XV_Y)}; }
};

TEST_F(Groups, TablesFillByRowsOrByColumns) {
    struct Case {
        const char* name;
        unsigned int shape;
        int count;
        int members;
        int member;
        int row;
        int column;
    };
    // With 40 by 20 items and a gap of 5, each column step is 45 and each row step 25. For
    // example, "rows 2" puts member 2 at row 1, column 0, so it sits at (x0, y0 + 25). With no
    // shape, member 3 is at (x0 + 135, y0).
    const Case cases[] = {
        {"rows 2: two by two", GROUP_ROWS, 2, 4, 1, 0, 1},
        {"rows 2: third member starts row 1", GROUP_ROWS, 2, 4, 2, 1, 0},
        {"columns 3: seventh member in the third column", GROUP_COLUMNS, 3, 7, 6, 0, 2},
        {"columns 3: fourth member below the first", GROUP_COLUMNS, 3, 7, 3, 0, 1},
        {"no shape: one row", 0, 0, 4, 3, 0, 3},
    };
    for (const Case& c : cases) {
        items.clear();
        MakeItems(c.members);
        void* group = MakeGroup(3, c.shape, c.count);
        // Positions are checked against the group's own position as read back, so only the offsets
        // inside the group matter.
        xv_set(group, XV_X, 10, XV_Y, 10, 0);
        const int x0 = Get(group, XV_X), y0 = Get(group, XV_Y);
        EXPECT_EQ(At(c.member).first, x0 + c.column * (40 + 5)) << c.name;
        EXPECT_EQ(At(c.member).second, y0 + c.row * (20 + 5)) << c.name;
        // The group and its items are destroyed each round, so the next case lays out a fresh set.
        xv_destroy(group);
        for (void* item : items)
            xv_destroy(item);
    }
}

TEST_F(Groups, ARowAlignsBottomsWithTheFirstMember) {
    // The first member is 40 by 30 at (20, 30), so its bottom is at 60. The second, 10 high, is
    // expected at x = 20 + 40 + 5 = 65 and y = 50, so both bottoms meet. The group then spans 40 +
    // 5 + 50 = 95.
    items.push_back(xv_create(panel, PANEL_BUTTON, XV_X, 20, XV_Y, 30, XV_WIDTH, 40, XV_HEIGHT, 30, 0));
    items.push_back(xv_create(panel, PANEL_BUTTON, XV_X, 0, XV_Y, 0, XV_WIDTH, 50, XV_HEIGHT, 10, 0));
    void* group = xv_create(panel, GROUP, GROUP_TYPE, 1, GROUP_ROW_ALIGNMENT, 7, GROUP_MEMBERS, items[0], items[1],
                            nullptr, 0);
    EXPECT_EQ(At(1).first, 20 + 40 + 5);
    EXPECT_EQ(At(1).second + 10, 30 + 30);
    EXPECT_EQ(Get(group, XV_WIDTH), 40 + 5 + 50);
}

TEST_F(Groups, MembersAreUniqueAndMovesCarryEveryMember) {
    MakeItems(2);
    // items[0] is listed twice but counted once, giving 2 members.
    void* group = xv_create(panel, GROUP, GROUP_TYPE, 2, GROUP_MEMBERS, items[0], items[0], items[1], nullptr, 0);
    EXPECT_EQ(static_cast<xvo_Group*>(group)->MemberCount(), 2);
    // items[1] is already a member, and items[0] is still found at index 0 afterwards.
    xv_set(group, GROUP_REPLACE_MEMBER, items[0], items[1], 0);
    EXPECT_EQ(static_cast<xvo_Group*>(group)->FindMember(static_cast<RavlinObject*>(items[0])), 0);
    const auto before = At(1);
    // Moving the group by 7 in x shifts its members by the same 7 and leaves y alone.
    xv_set(group, XV_X, Get(group, XV_X) + 7, 0);
    EXPECT_EQ(At(1).first, before.first + 7);
    EXPECT_EQ(At(1).second, before.second);

    // A group without members keeps x at 0 when asked to move.
    void* empty = xv_create(panel, GROUP, 0);
    xv_set(empty, XV_X, 33, 0);
    EXPECT_EQ(Get(empty, XV_X), 0) << "an empty group does not move";
}

TEST_F(Groups, WithLayoutOffNothingMovesUntilItIsOnAgain) {
    MakeItems(2);
    void* group = MakeGroup(1);
    // While layout is off, the new spacing of 30 is stored but the members keep the gap of 5.
    // Turning layout on again applies the stored spacing.
    xv_set(group, GROUP_LAYOUT, 0, GROUP_HORIZONTAL_SPACING, 30, 0);
    EXPECT_EQ(At(1).first, At(0).first + 40 + 5);
    xv_set(group, GROUP_LAYOUT, 1, 0);
    EXPECT_EQ(At(1).first, At(0).first + 40 + 30);
}

// A destroyed member leaves its group, and the group lays out the others without it.
TEST_F(Groups, ADestroyedMemberLeavesItsGroup) {
    MakeItems(3);
    void* group = MakeGroup(1);
    const int second = At(1).first;
    xv_destroy(items[1]);
    EXPECT_EQ(static_cast<xvo_Group*>(group)->MemberCount(), 2);
    EXPECT_EQ(At(2).first, second) << "the third member closes up";
    // GROUP_MEMBERS reads back a null-terminated array; after the removal it holds items[0],
    // items[2] and then null.
    auto* const* members = static_cast<RavlinObject* const*>(xv_get(group, GROUP_MEMBERS));
    EXPECT_EQ(members[1], items[2]);
    EXPECT_EQ(members[2], nullptr);
}

TEST_F(Groups, GroupsMembersAndOwnersGoInAnyOrder) {
    // Order 0 destroys the outer group before a member. Order 1 takes a member, the anchor and the
    // inner group first. Order 2 leaves everything to the destruction of the panel.
    for (int order = 0; order < 3; ++order) {
        void* own = xv_create(frame, PANEL, 0);
        void* a = xv_create(own, PANEL_BUTTON, XV_WIDTH, 40, XV_HEIGHT, 20, 0);
        void* b = xv_create(own, PANEL_BUTTON, XV_WIDTH, 40, XV_HEIGHT, 20, 0);
        void* anchor = xv_create(own, PANEL_BUTTON, XV_WIDTH, 40, XV_HEIGHT, 20, 0);
        void* inner = xv_create(own, GROUP, GROUP_TYPE, 1, GROUP_MEMBERS, a, b, nullptr, 0);
        void* outer = xv_create(own, GROUP, GROUP_TYPE, 2, GROUP_MEMBERS, inner, nullptr, GROUP_ANCHOR_OBJ, anchor,
                                0);
        EXPECT_EQ(xv_get(inner, GROUP_PARENT), outer);
        if (order == 0) {
            xv_destroy(outer);
            xv_destroy(a);
        } else if (order == 1) {
            xv_destroy(a);
            xv_destroy(anchor);
            // Destroying the anchor clears the outer group's anchor, and destroying the inner
            // group empties the outer one.
            EXPECT_EQ(xv_get(outer, GROUP_ANCHOR_OBJ), nullptr);
            xv_destroy(inner);
            EXPECT_EQ(static_cast<xvo_Group*>(outer)->MemberCount(), 0);
        }
        xv_destroy(own); // members created before the groups go first
        EXPECT_EQ(RavlinObject::FromHandle(outer), nullptr) << order;
    }
}

} // namespace

namespace {

TEST_F(Groups, AGroupCannotBecomeAMemberOfItsOwnMember) {
    MakeItems(1);
    void* inner = xv_create(panel, GROUP, GROUP_TYPE, 1, GROUP_MEMBERS, items[0], nullptr, 0);
    void* outer = xv_create(panel, GROUP, GROUP_TYPE, 2, GROUP_MEMBERS, inner, nullptr, 0);
    // Adding `outer` to its own member would make a cycle. It is refused while items[0] stays, and
    // `outer` keeps its single member.
    xv_set(inner, GROUP_MEMBERS, items[0], outer, nullptr, 0);
    EXPECT_EQ(static_cast<xvo_Group*>(inner)->FindMember(static_cast<RavlinObject*>(outer)), -1);
    EXPECT_EQ(static_cast<xvo_Group*>(outer)->MemberCount(), 1);
}

} // namespace
