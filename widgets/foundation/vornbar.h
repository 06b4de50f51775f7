// A window that lays its child windows out in one row or one column.
#pragma once

#include <VornType/vornwindow.h>

#include <vector>

/// Event code of a VornBar, after those of VornWindow.
enum : int {
    VBarE_UpdateItems = 257, ///< the items were laid out again; no parameter
};

/// Justify bits of an item: the low four bits align it across the bar; the flags take its size along
/// or across the bar from the window's optimal size.
enum : int {
    VBJ_AlignStart = 0, ///< left or top
    VBJ_AlignEnd = 1,   ///< right or bottom
    VBJ_AlignCenter = 2,
    VBJ_AlignMask = 15,
    VBJ_AutoAlong = 16,
    VBJ_AutoAcross = 32,
};

/// Every child window is an item. An item keeps its current size along the bar, takes its optimal
/// size, or, when its optimal size depends on the room offered, shares the free space with the other
/// stretchable items. The layout runs after the bar is resized, after any change of its settings, and
/// (coalesced through a posted realign message) after an item is added, removed, shown, hidden or
/// resized. BeginItemsUpdate / EndItemsUpdate batch a caller's changes into one layout.
class VORNTYPE_EXPORT VornBar : public VornWindow {
    Q_OBJECT

public:
    struct t_Item {
        VornWindow* Window = nullptr; ///< a child of the bar; not owned by the item
        int Justify = 0;
        int Size = 0; ///< size along the bar from the last layout
        int Kind = 0; ///< from the last layout: 0 not laid out, 1 fixed, 2 optimal size, 3 stretchable
    };
    using t_List = std::vector<t_Item>;

    VornBar();
    ~VornBar() override;

    void Destroy() override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_VornBar();

protected:
    void DoCreation(void* data) override;
    void DoAddWindow(VornWindow* child) override;
    void DoRemoveWindow(VornWindow* child) override;
    void DoStateChanged(int bits) override;
    void DoGetOptimalSize(t_GetOptimalSizeMsg& msg) override;
    /// Fires VBarE_UpdateItems.
    virtual void DoUpdateItems();

public:
    bool WndProc(s_VWMessage* message) override;
    /// Lays the items out now (nothing when a layout is running already).
    virtual void RealignItems();

    /// Makes `w` a child and an item with `justify`; its index, -1 for null, the bar itself, or a
    /// window the bar cannot take. A visible window is laid out.
    int AddItem(VornWindow* w, int justify);
    /// As AddItem, then moves the item to `index` when that is a valid place; the item's index.
    int InsertItem(VornWindow* w, int justify, int index);
    /// Detaches the item's window from the bar and hands it to the caller; null out of range.
    VornWindow* DeleteItem(int index);
    /// Nothing when equal or out of range; the items in between shift by one.
    void MoveItem(int from, int to);
    /// Nothing when equal or out of range.
    void ExchangeItem(int a, int b);
    /// -1 when `w` is not an item.
    int FindItem(VornWindow* w) const;
    /// Null out of range.
    VornWindow* Item(int index) const;
    int ItemCount() const { return int(i_items.size()); }
    /// 0 out of range.
    int Justify(int index) const;
    void SetJustify(int index, int justify);
    /// 0 when `w` is not an item.
    int GetJustifyByItem(VornWindow* w) const;
    void SetJustifyByItem(VornWindow* w, int justify);
    bool Horizontal() const { return i_horizontal; }
    void SetHorizontal(bool horizontal);
    /// Stored only; the layout does not read it.
    int ItemAlign() const { return i_itemAlign; }
    void SetItemAlign(int align);
    void BeginItemsUpdate() { ++i_updateCount; }
    /// The last call lays out when an update was asked for meanwhile.
    void EndItemsUpdate();
    /// Lays out now, or once the outermost EndItemsUpdate runs.
    void UpdateItems();
    /// The item list of the last layout.
    const t_List& Items() const { return i_items; }

protected:
    /// Resets and measures every item for a bar `across` pixels across; the number of stretchable ones.
    int FillItemListByHeight(int across, int& maxAcross, int& fixedTotal, int& autoTotal);

private:
    static void ItemEvent(void* bar, void* sender, int code, void* param);
    /// The window's optimal size for (along, across) offered, as (along, across).
    QSize AskItem(VornWindow* w, int along, int across) const;
    int AlongOf(VornWindow* w);
    int AcrossOf(VornWindow* w);
    bool InRange(int index) const { return index >= 0 && index < ItemCount(); }
    void Grow(int& free, int count, int across);
    void PlaceItem(t_Item& item, int& position, int across);
    /// Asks for a layout once pending changes are done: a realign message, or a mark for EndItemsUpdate.
    void RequestLayout();

    t_List i_items;
    int i_itemAlign = 1;
    int i_updateCount = 0;
    bool i_horizontal = true;
    bool i_updatePending = false;
    bool i_realigning = false;
};
