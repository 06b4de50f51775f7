// An item group: arranges panel items (or other groups) as a block in a row, a column or a table, moves
// the block as a whole and can anchor it to a point of another object. It has no widget.
//
// The group watches its members and its anchor object: one that is destroyed leaves the group (the
// others are laid out without it), so that the group, its members and their owner can be destroyed in
// any order.
#pragma once

#include <Ravlin/ravlinobject.h>

#include <vector>

class RAVLIN_EXPORT xvo_Group : public RavlinObject {
public:
    xvo_Group();
    ~xvo_Group() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    void CreateDone() override;
    bool CanAdopt(RavlinObject* child) override;
    void ReferenceDestroyed(RavlinObject* source) override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_Group();

    /// The index of a member, or -1.
    int FindMember(const RavlinObject* member) const;
    int MemberCount() const { return int(i_members.size()) - 1; }
    const Rect& GroupRect() const { return i_rect; }
    /// Places the members by the layout type, then updates the rect and the parent group or anchor.
    void Layout();
    /// Moves every member by the difference; nothing without members or to the stored position.
    void MoveTo(int x, int y);

private:
    enum : int { GF_Layout = 1, GF_Enabled = 2, GF_Visible = 4, GF_RowsGiven = 8, GF_ColumnsGiven = 16 };

    bool HeldBy(const RavlinObject* group) const;
    void PlaceMembers();
    void AddMember(RavlinObject* member);
    void RemoveAll();
    /// Replaces the member list with the handles read by `next` until a null one.
    template <class Next> void ReplaceMembers(Next next);
    void ReplaceMember(RavlinObject* old, RavlinObject* member);
    void Forget(RavlinObject* member);
    void LayoutRow();
    void LayoutColumn();
    void LayoutTable();
    void UpdateRect();
    void Anchor();
    void SetLayoutOn(bool on);
    bool SetLayoutAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool SetPlaceAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool GetGroupAttr(std::intptr_t& value, std::uint32_t attribute);

    int i_type = 0;
    int i_flags = 7;
    int i_columns = 0;
    int i_rows = 0;
    int i_columnAlign = 1;
    int i_rowAlign = 5;
    int i_xOffset = 5;
    int i_yOffset = 5;
    int i_xSpacing = 5;
    int i_ySpacing = 5;
    int i_anchorPoint = 1;
    int i_referencePoint = 1;
    RavlinObject* i_anchor = nullptr; // watched, not owned
    Rect i_rect = {0, 0, 0, 0};
    int i_valueX = 0;
    int i_valueY = 0;
    bool i_layingOut = false; // a member group's layout lays out this group again
    // Watched, not owned; kept null-terminated, so that its address reads as a member array.
    std::vector<RavlinObject*> i_members{nullptr};
};

namespace ravlin {
/// Do nothing.
RAVLIN_EXPORT void group_anchor(void* group);
RAVLIN_EXPORT void group_layout(void* group);
} // namespace ravlin
