/*
 * Lays out member objects it refers to but does not own: as a row, a column, a table, or left in
 * place. It keeps its own bounding rectangle, value point, and show and enable state. Changing the
 * members or any layout setting calls Layout, which places the members and recomputes the
 * rectangle. Layout then either asks the group holding this one to lay out again or moves this
 * group to its anchor. Each member is watched, so a destroyed one leaves the list, and carries a
 * GROUP_PARENT key naming its group; the member list is kept ending in a null entry.
 */
#include <Ravlin/xvo_group.h>

#include "ravlin_diag_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/xv_rect.h>

#include <algorithm>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_Group, RavlinObject)

namespace {

int Attr(RavlinObject* object, std::uint32_t attribute) {
    return int(GetOneAttr(object, attribute));
}

void Move(RavlinObject* member, int x, int y) {
    SetOneAttr(member, XV_X, x);
    SetOneAttr(member, XV_Y, y);
}

// A compass point of a rectangle: 1-3 left, 4-6 middle, 7-9 right; 1, 4, 7 top, 2, 5, 8 middle, 3, 6, 9 bottom.
void CompassPoint(int point, int x, int y, int w, int h, int& px, int& py) {
    const int column = (point - 1) / 3;
    const int row = (point - 1) % 3;
    px = column == 0 ? x : column == 1 ? x + w / 2 : x + w;
    py = row == 0 ? y : row == 1 ? y + h / 2 : y + h;
}

int CeilDiv(int a, int b) {
    // Rounds up, e.g. 7 members over 3 rows give 3 columns; a divisor of 0 or less gives 0.
    return b > 0 ? (a + b - 1) / b : 0;
}

} // namespace

xvo_Group::xvo_Group() = default;
xvo_Group::~xvo_Group() = default;

void xvo_Group::CreateWidget(RavlinObject* owner) {
    RavlinObject::CreateWidget(owner);
    // The group attaches with null widget arguments; its rectangle comes from its members.
    AttachWidget(nullptr, nullptr, GROUP);
}

void xvo_Group::DestroyWidget() {
    // Members are released and the anchor's watch dropped before the base tears the object down,
    // so neither still reports to this group.
    RemoveAll();
    if (RavlinObject* anchor = std::exchange(i_anchor, nullptr))
        anchor->RemoveWatcher(this);
    RavlinObject::DestroyWidget();
}

void xvo_Group::CreateDone() {
    RavlinObject::CreateDone();
    // Layout does nothing until the create-done flag is set, so this is the group's first layout.
    Layout();
}

bool xvo_Group::CanAdopt(RavlinObject*) {
    // Members are referenced, not adopted: the group takes no children.
    return false;
}

int xvo_Group::FindMember(const RavlinObject* member) const {
    for (int i = 0; i < MemberCount(); ++i)
        if (i_members[i] == member)
            return i;
    return -1;
}

// A member or the anchor is going away: it leaves the group, and the others close up.
void xvo_Group::ReferenceDestroyed(RavlinObject* source) {
    RavlinObject::ReferenceDestroyed(source);
    if (source == i_anchor)
        i_anchor = nullptr;
    const int index = FindMember(source);
    if (index < 0)
        return;
    i_members.erase(i_members.begin() + index);
    Layout();
}

void xvo_Group::Forget(RavlinObject* member) {
    member->RemoveWatcher(this);
    // The key names the group the member joined last; another group's mark stays.
    if (member->KeyData(GROUP_PARENT) == reinterpret_cast<std::intptr_t>(this))
        member->RemoveKeyData(GROUP_PARENT);
}

// A group that holds this one, directly or further up, cannot become its member: the two would lay
// each other out for ever.
bool xvo_Group::HeldBy(const RavlinObject* group) const {
    const RavlinObject* current = this;
    // The walk follows GROUP_PARENT keys only while each parent really lists the current object.
    for (int depth = 0; current && depth < 1000; ++depth) {
        auto* parent = dynamic_cast<xvo_Group*>(
            RavlinObject::FromHandle(reinterpret_cast<void*>(current->KeyData(GROUP_PARENT))));
        if (!parent || parent->FindMember(current) < 0)
            return false;
        if (parent == group)
            return true;
        current = parent;
    }
    // A chain deeper than 1000 is treated as held, which refuses the add.
    return true;
}

void xvo_Group::AddMember(RavlinObject* member) {
    // Null, the group itself, a member already listed, or a group holding this one is ignored
    // without a message.
    if (!member || member == this || FindMember(member) >= 0 || HeldBy(member))
        return;
    // Inserted before the trailing null so the list stays null-terminated for GROUP_MEMBERS.
    i_members.insert(i_members.end() - 1, member);
    member->AddWatcher(this);
    member->SetKeyData(GROUP_PARENT, reinterpret_cast<std::intptr_t>(this));
    Layout();
}

void xvo_Group::RemoveAll() {
    // Emptied first: forgetting a member may run its key's remove procedure, which finds no list.
    std::vector<RavlinObject*> members{nullptr};
    members.swap(i_members);
    for (RavlinObject* member : members)
        if (member)
            Forget(member);
    Layout();
}

template <class Next> void xvo_Group::ReplaceMembers(Next next) {
    // Layout is switched off while the list is rebuilt so the adds do not each lay out; restoring
    // the flag through SetLayoutOn lays out once, and only if it was on.
    const bool layout = i_flags & GF_Layout;
    i_flags &= ~GF_Layout;
    RemoveAll();
    while (RavlinObject* member = next())
        AddMember(member);
    SetLayoutOn(layout);
}

void xvo_Group::ReplaceMember(RavlinObject* old, RavlinObject* member) {
    const int index = FindMember(old);
    if (!member || member == this || index < 0 || FindMember(member) >= 0 || HeldBy(member))
        return;
    // The old member is forgotten and the new one takes its slot, keeping the order.
    Forget(old);
    i_members[index] = member;
    member->AddWatcher(this);
    member->SetKeyData(GROUP_PARENT, reinterpret_cast<std::intptr_t>(this));
    Layout();
}

void xvo_Group::SetLayoutOn(bool on) {
    const bool was = i_flags & GF_Layout;
    i_flags = on ? i_flags | GF_Layout : i_flags & ~GF_Layout;
    if (on && !was)
        Layout();
}

void xvo_Group::Layout() {
    // Skipped while already laying out, since moving members and relaying the parent can come back
    // here; also before creation is done or while layout is off.
    if (i_layingOut || !Alive() || !(Flags() & RVF_CreateDone) || !(i_flags & GF_Layout))
        return;
    i_layingOut = true;
    PlaceMembers();
    i_layingOut = false;
}

void xvo_Group::PlaceMembers() {
    switch (i_type) {
    // Type 0 leaves members in place and only re-anchors member groups; types outside 0 to 3
    // arrange nothing.
    case 0:
        for (int i = 0; i < MemberCount(); ++i)
            if (auto* group = dynamic_cast<xvo_Group*>(i_members[i]))
                group->Anchor();
        break;
    case 1: LayoutRow(); break;
    case 2: LayoutColumn(); break;
    case 3: LayoutTable(); break;
    default: break;
    }
    UpdateRect();
    auto* parent = dynamic_cast<xvo_Group*>(RavlinObject::FromHandle(reinterpret_cast<void*>(KeyData(GROUP_PARENT))));
    // A group inside another defers to it: the parent lays out again, and this group's own anchor
    // is used only when there is no such parent.
    if (parent && parent != this && parent->FindMember(this) >= 0)
        parent->Layout();
    else if (i_anchor)
        Anchor();
}

void xvo_Group::LayoutRow() {
    if (MemberCount() < 1)
        return;
    RavlinObject* first = i_members[0];
    const int y = Attr(first, XV_Y), h = Attr(first, XV_HEIGHT);
    const int line = i_rowAlign == 6 ? y + h / 2 : i_rowAlign == 7 ? y + h : y;
    for (int i = 1; i < MemberCount(); ++i) {
        RavlinObject* previous = i_members[i - 1];
        RavlinObject* member = i_members[i];
        // Each x uses the previous member's place after it was moved, so members follow in order
        // with i_xSpacing between them; the first stays put.
        const int x = Attr(previous, XV_X) + Attr(previous, XV_WIDTH) + i_xSpacing;
        const int height = Attr(member, XV_HEIGHT);
        Move(member, x, i_rowAlign == 6 ? line - height / 2 : i_rowAlign == 7 ? line - height : line);
    }
}

void xvo_Group::LayoutColumn() {
    if (MemberCount() < 1)
        return;
    RavlinObject* first = i_members[0];
    const int x = Attr(first, XV_X), w = Attr(first, XV_WIDTH);
    // Column alignment 2 lines up value x positions with the first member's, 3 centres, 4
    // right-aligns, any other value left-aligns.
    const int line = i_columnAlign == 2 ? Attr(first, PANEL_VALUE_X)
                     : i_columnAlign == 3 ? x + w / 2
                     : i_columnAlign == 4 ? x + w
                                          : x;
    for (int i = 1; i < MemberCount(); ++i) {
        RavlinObject* previous = i_members[i - 1];
        RavlinObject* member = i_members[i];
        const int y = Attr(previous, XV_Y) + Attr(previous, XV_HEIGHT) + i_ySpacing;
        const int width = Attr(member, XV_WIDTH);
        // For alignment 2 the member's value x is set rather than its x, so labels of different
        // widths still line up their values.
        if (i_columnAlign == 2) {
            SetOneAttr(member, XV_Y, y);
            SetOneAttr(member, PANEL_VALUE_X, line);
            continue;
        }
        Move(member, i_columnAlign == 3 ? line - width / 2 : i_columnAlign == 4 ? line - width : line, y);
    }
}

void xvo_Group::LayoutTable() {
    const int count = MemberCount();
    if (i_rows < 1 && i_columns < 1)
        i_rows = 1;
    // A table given columns but no rows, or rows but no columns, takes the other count from the members.
    // Derived counts stay derived: an empty table's 0 columns still follow the members added later.
    if ((i_flags & GF_RowsGiven) || i_columns < 1)
        i_columns = CeilDiv(count, std::max(i_rows, 1));
    else
        i_rows = CeilDiv(count, i_columns);
    if (count == 0)
        return;
    int labelMax = 0, valueMax = 0, cellWidth = 0, cellHeight = 0;
    std::vector<int> columnLabel(std::size_t(i_columns), 0);
    const bool byRows = i_flags & GF_RowsGiven;
    for (int i = 0; i < count; ++i) {
        RavlinObject* member = i_members[i];
        const int label = Attr(member, PANEL_VALUE_X) - Attr(member, XV_X);
        labelMax = std::max(labelMax, label);
        valueMax = std::max(valueMax, Attr(member, XV_WIDTH) - label);
        cellWidth = std::max(cellWidth, Attr(member, XV_WIDTH));
        cellHeight = std::max(cellHeight, Attr(member, XV_HEIGHT));
        // Filled across rows when rows were given, down columns otherwise; e.g. 2 rows given and 5
        // members give 3 columns, and member 4 lands in column 1, row 1.
        const int column = byRows ? i % i_columns : (i / std::max(i_rows, 1)) % i_columns;
        columnLabel[std::size_t(column)] = std::max(columnLabel[std::size_t(column)], label);
    }
    if (i_columnAlign == 2)
        cellWidth = labelMax + valueMax;
    // E.g. 3 columns of width 50 with spacing 10 give 170: spacing falls only between cells.
    i_rect.r_width = (i_xSpacing + cellWidth) * (i_columns - 1) + cellWidth;
    i_rect.r_height = (i_ySpacing + cellHeight) * (i_rows - 1) + cellHeight;
    int r = 0, c = 0;
    for (int i = 0; i < count; ++i) {
        RavlinObject* member = i_members[i];
        const int cx = i_rect.r_left + (i_xSpacing + cellWidth) * c;
        const int cy = i_rect.r_top + (i_ySpacing + cellHeight) * r;
        const int w = Attr(member, XV_WIDTH), h = Attr(member, XV_HEIGHT);
        const int label = Attr(member, PANEL_VALUE_X) - Attr(member, XV_X);
        // Alignment 2 puts each value x at its column's widest label: labels 40 and 25 in one
        // column place the second member 15 right of the cell.
        const int x = i_columnAlign == 2   ? cx + columnLabel[std::size_t(c)] - label
                      : i_columnAlign == 3 ? cx + cellWidth / 2 - w / 2
                      : i_columnAlign == 4 ? cx + cellWidth - w
                                           : cx;
        const int y = i_rowAlign == 6 ? cy + cellHeight / 2 - h / 2 : i_rowAlign == 7 ? cy + cellHeight - h : cy;
        Move(member, x, y);
        if (byRows && ++c >= i_columns) {
            c = 0;
            ++r;
        } else if (!byRows && ++r >= i_rows) {
            r = 0;
            ++c;
        }
    }
}

void xvo_Group::UpdateRect() {
    // LayoutTable already sized a table's rectangle; other types take the bounding box of the
    // members' rectangles, keeping the old one when none answers.
    if (i_type != 3) {
        bool any = false;
        Rect bound = i_rect;
        for (int i = 0; i < MemberCount(); ++i) {
            std::intptr_t word = 0;
            if (!GetOneAttr(i_members[i], &word, XV_RECT) || !word)
                continue;
            const Rect* rect = reinterpret_cast<const Rect*>(word);
            bound = any ? rect_bounding(&bound, rect) : *rect;
            any = true;
        }
        i_rect = bound;
    }
    // The group's value point is its first member's, or its top left when empty.
    i_valueX = MemberCount() > 0 ? Attr(i_members[0], PANEL_VALUE_X) : i_rect.r_left;
    i_valueY = MemberCount() > 0 ? Attr(i_members[0], PANEL_VALUE_Y) : i_rect.r_top;
}

void xvo_Group::Anchor() {
    if (!i_anchor)
        return;
    int ax = 0, ay = 0, rx = 0, ry = 0;
    const int anchorX = Attr(i_anchor, XV_X), anchorY = Attr(i_anchor, XV_Y);
    CompassPoint(i_anchorPoint, anchorX, anchorY, Attr(i_anchor, XV_WIDTH), Attr(i_anchor, XV_HEIGHT), ax, ay);
    if (i_anchor->Owner() != Owner()) {
        ax -= anchorX;
        ay -= anchorY;
    }
    CompassPoint(i_referencePoint, i_rect.r_left, i_rect.r_top, i_rect.r_width, i_rect.r_height, rx, ry);
    // Moves so the reference point lands on the anchor point plus the offset. E.g. a same-owner
    // anchor at 100,50 sized 40 by 20 with point 9 gives 140,70; reference point 1 of a rect at
    // 0,0 and offset 5,5 put the group at 145,75.
    MoveTo(i_rect.r_left + i_xOffset - rx + ax, i_rect.r_top + i_yOffset - ry + ay);
}

void xvo_Group::MoveTo(int x, int y) {
    // An empty group does not move, so setting XV_X on it leaves the rectangle unchanged.
    if ((x == i_rect.r_left && y == i_rect.r_top) || MemberCount() < 1)
        return;
    const int dx = x - i_rect.r_left, dy = y - i_rect.r_top;
    for (int i = 0; i < MemberCount(); ++i)
        Move(i_members[i], Attr(i_members[i], XV_X) + dx, Attr(i_members[i], XV_Y) + dy);
    i_rect.r_left = x;
    i_rect.r_top = y;
    i_valueX = Attr(i_members[0], PANEL_VALUE_X);
    i_valueY = Attr(i_members[0], PANEL_VALUE_Y);
}

bool xvo_Group::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    if (RavlinObject::SetAttr(attribute, cursor))
        return true;
    return SetLayoutAttr(attribute, cursor) || SetPlaceAttr(attribute, cursor);
}

bool xvo_Group::SetLayoutAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    int* field = nullptr;
    switch (attribute) {
    case GROUP_TYPE: field = &i_type; break;
    case GROUP_HORIZONTAL_SPACING: field = &i_xSpacing; break;
    case GROUP_VERTICAL_SPACING: field = &i_ySpacing; break;
    case GROUP_ROW_ALIGNMENT: field = &i_rowAlign; break;
    case GROUP_COLUMN_ALIGNMENT: field = &i_columnAlign; break;
    case GROUP_HORIZONTAL_OFFSET: field = &i_xOffset; break;
    case GROUP_VERTICAL_OFFSET: field = &i_yOffset; break;
    case GROUP_ROWS:
    case GROUP_COLUMNS: {
        // Negative counts become 0; giving one count marks it as given and clears the other's
        // mark, so the next table layout derives the other.
        const int value = std::max(cursor.NextInt(), 0);
        const bool rows = attribute == GROUP_ROWS;
        i_flags = (i_flags & ~(GF_RowsGiven | GF_ColumnsGiven)) | (rows ? GF_RowsGiven : GF_ColumnsGiven);
        int& target = rows ? i_rows : i_columns;
        if (target != value) {
            target = value;
            Layout();
        }
        return true;
    }
    case GROUP_ANCHOR_POINT:
    case GROUP_REFERENCE_POINT: {
        const int point = cursor.NextInt();
        int& target = attribute == GROUP_ANCHOR_POINT ? i_anchorPoint : i_referencePoint;
        // Points outside 1 to 9 are read and ignored; a change lays out only when there is an
        // anchor to follow.
        if (point >= 1 && point <= 9 && point != target) {
            target = point;
            if (i_anchor)
                Layout();
        }
        return true;
    }
    default: return false;
    }
    const int value = cursor.NextInt();
    if (*field != value) {
        *field = value;
        Layout();
    }
    return true;
}

bool xvo_Group::SetPlaceAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    // Handles are read until one does not resolve to an object; members are added in the order
    // given.
    case GROUP_MEMBERS: ReplaceMembers([&] { return RavlinObject::FromHandle(cursor.NextHandle()); }); return true;
    case GROUP_MEMBERS_ARRAY: {
        void* const* list = static_cast<void* const*>(cursor.NextPointer());
        // The array ends at its first null entry; a null array gives an empty group.
        ReplaceMembers([&]() -> RavlinObject* { return list && *list ? RavlinObject::FromHandle(*list++) : nullptr; });
        return true;
    }
    case GROUP_REPLACE_MEMBER: {
        RavlinObject* old = RavlinObject::FromHandle(cursor.NextHandle());
        ReplaceMember(old, RavlinObject::FromHandle(cursor.NextHandle()));
        return true;
    }
    case GROUP_LAYOUT: SetLayoutOn(cursor.NextBool()); return true;
    case GROUP_ANCHOR_OBJ: {
        RavlinObject* anchor = RavlinObject::FromHandle(cursor.NextHandle());
        if (anchor == i_anchor || anchor == this)
            return true;
        if (i_anchor)
            i_anchor->RemoveWatcher(this);
        i_anchor = anchor;
        // The watch lets ReferenceDestroyed clear the anchor when it goes away.
        if (anchor)
            anchor->AddWatcher(this);
        Layout();
        return true;
    }
    case XV_X: { const int x = cursor.NextInt(); MoveTo(x, i_rect.r_top); return true; }
    case XV_Y: { const int y = cursor.NextInt(); MoveTo(i_rect.r_left, y); return true; }
    // Shifts the group so its value x lands on x: left 10 and value x 30, set to 50, move the left
    // to 30.
    case PANEL_VALUE_X: { const int x = cursor.NextInt(); MoveTo(i_rect.r_left + x - i_valueX, i_rect.r_top); return true; }
    case PANEL_VALUE_Y: { const int y = cursor.NextInt(); MoveTo(i_rect.r_left, i_rect.r_top + y - i_valueY); return true; }
    case XV_SHOW:
    case XV_INACTIVE: {
        const bool value = cursor.NextBool();
        const int bit = attribute == XV_SHOW ? GF_Visible : GF_Enabled;
        // The group stores visible and enabled bits, so XV_INACTIVE is stored inverted; members
        // get the original value.
        const bool now = attribute == XV_SHOW ? value : !value;
        if (bool(i_flags & bit) == now)
            return true;
        i_flags = now ? i_flags | bit : i_flags & ~bit;
        // A copy without the trailing null is walked, so list changes during the calls do not
        // disturb the loop; members that no longer resolve are skipped.
        const std::vector<RavlinObject*> members(i_members.begin(), i_members.end() - 1);
        for (RavlinObject* member : members)
            if (RavlinObject::FromHandle(member))
                SetOneAttr(member, attribute, int(value));
        return true;
    }
    case XV_FONT: cursor.NextWord(); RavlinInfo("Group property : 'XV_FONT' ignored.\n"); return true;
    case PANEL_LABEL_BOLD: cursor.NextWord(); RavlinInfo("Group property : 'PANEL_LABEL_BOLD' ignored.\n"); return true;
    default: return false;
    }
}

bool xvo_Group::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (RavlinObject::GetAttr(value, attribute, cursor))
        return true;
    return GetGroupAttr(value, attribute);
}

bool xvo_Group::GetGroupAttr(std::intptr_t& value, std::uint32_t attribute) {
    switch (attribute) {
    case GROUP_TYPE: value = i_type; return true;
    case GROUP_ROWS: value = i_rows; return true;
    case GROUP_COLUMNS: value = i_columns; return true;
    case GROUP_HORIZONTAL_SPACING: value = i_xSpacing; return true;
    case GROUP_VERTICAL_SPACING: value = i_ySpacing; return true;
    case GROUP_ROW_ALIGNMENT: value = i_rowAlign; return true;
    case GROUP_COLUMN_ALIGNMENT: value = i_columnAlign; return true;
    // Points into the null-terminated member list, valid while the list is unchanged.
    case GROUP_MEMBERS: value = reinterpret_cast<std::intptr_t>(i_members.data()); return true;
    case GROUP_LAYOUT: value = (i_flags & GF_Layout) != 0; return true;
    case GROUP_ANCHOR_OBJ: value = reinterpret_cast<std::intptr_t>(i_anchor); return true;
    case GROUP_ANCHOR_POINT: value = i_anchorPoint; return true;
    case GROUP_REFERENCE_POINT: value = i_referencePoint; return true;
    case GROUP_HORIZONTAL_OFFSET: value = i_xOffset; return true;
    case GROUP_VERTICAL_OFFSET: value = i_yOffset; return true;
    case GROUP_PARENT: {
        // Null unless the key names an object that is a group.
        RavlinObject* parent = RavlinObject::FromHandle(reinterpret_cast<void*>(KeyData(GROUP_PARENT)));
        value = reinterpret_cast<std::intptr_t>(dynamic_cast<xvo_Group*>(parent));
        return true;
    }
    case XV_X: value = i_rect.r_left; return true;
    case XV_Y: value = i_rect.r_top; return true;
    case XV_WIDTH: value = i_rect.r_width; return true;
    case XV_HEIGHT: value = i_rect.r_height; return true;
    // A pointer to the group's own rectangle, not a copy.
    case XV_RECT: value = reinterpret_cast<std::intptr_t>(&i_rect); return true;
    case PANEL_VALUE_X: value = i_valueX; return true;
    case PANEL_VALUE_Y: value = i_valueY; return true;
    case XV_SHOW: value = (i_flags & GF_Visible) != 0; return true;
    case XV_INACTIVE: value = (i_flags & GF_Enabled) == 0; return true;
    case XV_FONT:
    case PANEL_LABEL_BOLD:
    // These have no group value and read as 0.
    case PANEL_ATTR_83071068: value = 0; return true;
    case PANEL_FIRST_ITEM: value = reinterpret_cast<std::intptr_t>(FirstChild()); return true;
    case PANEL_NEXT_ITEM: value = reinterpret_cast<std::intptr_t>(NextSibling()); return true;
    default: return false;
    }
}

namespace ravlin {

void group_anchor(void*) {}

void group_layout(void*) {}

} // namespace ravlin
