/*
 * Keeps the bar's item list in step with its child windows and decides when to lay them out.
 * Adding or removing a child makes or drops an item and hooks or unhooks ItemEvent on the child's
 * events. A change asks for a layout in one of two ways: UpdateItems lays out at once, while
 * RequestLayout and ItemEvent post a realign message that WndProc turns into UpdateItems. While
 * i_updateCount is above zero, both UpdateItems and RequestLayout only set i_updatePending, and
 * the last EndItemsUpdate lays out. Destroy unhooks the items and empties the list before the base
 * class frees the children.
 */
#include <VornType/vornbar.h>

#include <Ondrel/s_eventlist.h>
#include <Ondrel/t_sobjectmetatype.h>
#include <VornType/s_vbrealignmessage.h>

#include <algorithm>
#include <cstdint>

VORNTYPES_DEFINE_WINDOW_METATYPE(VornBar, VornWindow)

VornBar::VornBar() = default;

VornBar::~VornBar() = default;

void VornBar::DoCreation(void* data) {
    VornWindow::DoCreation(data);
    i_items.clear();
    i_itemAlign = 1;
    i_updateCount = 0;
    i_horizontal = true;
    i_updatePending = i_realigning = false;
    // Keeps the current top-left corner and gives the bar a default size of 100 x 25.
    SetRect(QRect(Rect().topLeft(), QSize(100, 25)));
    SetEraseBackground(true);
}

void VornBar::Destroy() {
    DoDestroy();
    // An item that a listener took elsewhere outlives the bar: it must not call the bar any more.
    for (const t_Item& item : i_items)
        if (item.Window && !item.Window->Destroying() && item.Window->Events())
            item.Window->Events()->RemoveStaticEvent(this, &VornBar::ItemEvent);
    // Freeing the children no longer touches the items: the bar is Destroying by now.
    i_items.clear();
    VornWindow::Destroy();
}

void VornBar::DoUpdateItems() {
    if (Events()) Events()->Activate(this, VBarE_UpdateItems, nullptr);
}

void VornBar::RequestLayout() {
    if (i_updateCount > 0)
        i_updatePending = true; // EndItemsUpdate lays out
    else
        s_VBRealignMessage::Post(this);
}

// The item is appended before the base call, so items start in the order the children were added.
// A hidden child takes no room in the layout, so adding one needs no new layout.
void VornBar::DoAddWindow(VornWindow* child) {
    if (!Destroying() && child) {
        i_items.push_back(t_Item{child, 0, 0, 0});
        if (child->Events()) child->Events()->AddStaticEvent(this, &VornBar::ItemEvent, -1);
        if (child->Visible()) RequestLayout();
    }
    VornWindow::DoAddWindow(child);
}

void VornBar::DoRemoveWindow(VornWindow* child) {
    // During Destroy the list is already empty, so this finds nothing and the base call runs
    // alone.
    const int index = FindItem(child);
    if (!Destroying() && index >= 0) {
        i_items.erase(i_items.begin() + index);
        if (!child->Destroying() && child->Events())
            child->Events()->RemoveStaticEvent(this, &VornBar::ItemEvent);
        if (child->Visible()) RequestLayout();
    }
    VornWindow::DoRemoveWindow(child);
}

void VornBar::ItemEvent(void* receiver, void*, int code, void* param) {
    auto* const bar = static_cast<VornBar*>(receiver);
    // While RealignItems runs, the sizes it sets on the items must not post another realign.
    if (bar->i_realigning || bar->i_updateCount > 0 || code != VWE_StateChanged) return;
    // Moves alone need no new layout; visibility and size do.
    const int bits = int(reinterpret_cast<std::intptr_t>(param));
    if (bits & (VWS_Visible | VWS_Size)) s_VBRealignMessage::Post(bar);
}

void VornBar::DoStateChanged(int bits) {
    // A bar shown after its items were added lays them out once it can be seen.
    if ((bits & VWS_Size) || ((bits & VWS_ActualVisible) && IsVisible())) UpdateItems();
    VornWindow::DoStateChanged(bits);
}

bool VornBar::WndProc(s_VWMessage* message) {
    // The base class gets the message first; only an unhandled VBM_Realign is taken here.
    if (VornWindow::WndProc(message)) return true;
    if (!message || message->Code() != VBM_Realign) return false;
    UpdateItems();
    message->SetResult(0);
    return true;
}

void VornBar::EndItemsUpdate() {
    // An unmatched call cannot push the count below zero. Example: Begin, Begin, UpdateItems (only
    // marks pending), End (count 1, nothing happens), End (count 0, one layout).
    if (i_updateCount > 0) --i_updateCount;
    if (i_updateCount == 0 && i_updatePending) UpdateItems();
}

void VornBar::UpdateItems() {
    if (i_updateCount > 0) {
        i_updatePending = true;
        return;
    }
    // The mark is cleared before the layout runs, so a request made during it is not lost.
    i_updatePending = false;
    RealignItems();
    DoUpdateItems();
}

int VornBar::AddItem(VornWindow* w, int justify) {
    if (!w || w == this) return -1;
    // SetParent runs DoAddWindow, which appends the item. The batch folds the layout that adding
    // asks for and the one from SetJustify into the single layout run by EndItemsUpdate.
    BeginItemsUpdate();
    w->SetParent(this);
    // -1 here means SetParent did not make the window an item.
    const int index = FindItem(w);
    if (index >= 0) SetJustify(index, justify);
    EndItemsUpdate();
    return index;
}

int VornBar::InsertItem(VornWindow* w, int justify, int index) {
    const int current = AddItem(w, justify);
    // InRange counts the new item, so `index` must lie below the new count. Example: items A, B,
    // C; inserting D at 1 appends D at 3 and then moves it, giving A, D, B, C.
    if (current < 0 || index == current || !InRange(index)) return current;
    const t_Item item = i_items[current];
    i_items.erase(i_items.begin() + current);
    i_items.insert(i_items.begin() + index, item);
    UpdateItems();
    return index;
}

VornWindow* VornBar::DeleteItem(int index) {
    if (!InRange(index)) return nullptr;
    VornWindow* const w = i_items[index].Window;
    // Clearing the parent runs DoRemoveWindow, which drops the item, so indexes above `index`
    // shift down by one.
    w->SetParent(nullptr);
    return w;
}

void VornBar::MoveItem(int from, int to) {
    if (from == to || !InRange(from) || !InRange(to)) return;
    const t_Item item = i_items[from];
    // Example: A, B, C moved from 0 to 2 gives B, C, A.
    i_items.erase(i_items.begin() + from);
    i_items.insert(i_items.begin() + to, item);
    UpdateItems();
}

void VornBar::ExchangeItem(int a, int b) {
    if (a == b || !InRange(a) || !InRange(b)) return;
    std::swap(i_items[a], i_items[b]);
    UpdateItems();
}

int VornBar::FindItem(VornWindow* w) const {
    if (!w) return -1;
    for (int i = 0; i < ItemCount(); ++i)
        if (i_items[i].Window == w) return i;
    return -1;
}

VornWindow* VornBar::Item(int index) const {
    return InRange(index) ? i_items[index].Window : nullptr;
}

int VornBar::Justify(int index) const {
    return InRange(index) ? i_items[index].Justify : 0;
}

void VornBar::SetJustify(int index, int justify) {
    if (!InRange(index) || i_items[index].Justify == justify) return;
    i_items[index].Justify = justify;
    // A hidden item takes no room, so changing its justify needs no layout.
    if (i_items[index].Window->Visible()) UpdateItems();
}

int VornBar::GetJustifyByItem(VornWindow* w) const {
    return Justify(FindItem(w));
}

void VornBar::SetJustifyByItem(VornWindow* w, int justify) {
    const int index = FindItem(w);
    if (index < 0) return;
    // Unlike SetJustify, this lays out even when the value did not change.
    i_items[index].Justify = justify;
    if (w->Visible()) UpdateItems();
}

void VornBar::SetHorizontal(bool horizontal) {
    if (horizontal == i_horizontal) return;
    i_horizontal = horizontal;
    UpdateItems();
}

void VornBar::SetItemAlign(int align) {
    if (align == i_itemAlign) return;
    i_itemAlign = align;
    UpdateItems();
}
