/*
 * Runs the tree window's lifetime, item bookkeeping, label measurement, property setters and
 * selection. DoCreation builds the invisible root that owns every item. Before items go,
 * ReleaseTree and ForgetSubtree clear the item pointers (current, mouse, pressed, edit, tool tip)
 * and the row list so none refers to a freed item. Setters that change row geometry call Update
 * and the others call Repaint. Selection walks either i_rows, the laid-out rows, or a subtree
 * through NextInSubtree links, and BeginUpdate and EndUpdate nest through the i_treeLock count.
 */
#include <VornType/treeview.h>

#include <Ondrel/t_sobjectmetatype.h>
#include <VornType/vorntypes_string.h>
#include <VornType/vorntypes_syscolor.h>

#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

VORNTYPES_DEFINE_WINDOW_METATYPE(TreeView, VornWindow)

TreeView::TreeView() = default;

TreeView::~TreeView() {
    // A plain delete: the window base reports it and cleans itself; the items go here.
    if (i_root) ReleaseTree();
}

void TreeView::DoCreation(void* data) {
    VornWindow::DoCreation(data);
    SetEraseBackground(false);
    SetColor(VornTypes_GetSysColor(5));
    setFocusPolicy(Qt::StrongFocus);
    i_selectColor = VornTypes_GetSysColor(13);
    // The root gets its owner so that items can reach their tree.
    i_root = static_cast<s_TreeViewItem*>(s_TreeViewItem::SMetaType_s_TreeViewItem()->New(nullptr));
    i_root->i_owner = this;
    i_root->i_flags |= TVI_Expanded;
    i_viewWidth = width();
    i_viewHeight = height();
}

// DoDestroy runs while every item still exists, and the window base is torn down last.
void TreeView::Destroy() {
    if (i_root) {
        DoDestroy();
        ReleaseTree();
    }
    VornWindow::Destroy();
}

void TreeView::ReleaseTree() {
    HideToolTip();
    EndEdit(true);
    // Cleared before the items are freed, so no field refers to a freed item.
    i_current = i_mouseItem = i_pressedItem = nullptr;
    i_rows.clear();
    // The root forgets its tree first, so that freeing the items never calls back into it.
    s_TreeViewItem* const root = i_root;
    i_root = nullptr;
    root->i_owner = nullptr;
    root->Free();
    i_rowBuffer.reset();
    // Deleting a null pointer does nothing, so missing scroll bars need no check; the QPointers
    // turn null as the widgets go.
    delete i_hScroll.data();
    delete i_vScroll.data();
}

void TreeView::ForgetSubtree(s_TreeViewItem* item) {
    if (!item) return;
    if (item->ChildOrThis(i_editItem)) EndEdit(true);
    if (item->ChildOrThis(i_toolTipItem)) {
        // Hidden without redrawing the row that is leaving.
        i_toolTipItem = nullptr;
        HideToolTip();
    }
    if (item->ChildOrThis(i_current)) i_current = nullptr;
    if (item->ChildOrThis(i_mouseItem)) i_mouseItem = nullptr;
    if (item->ChildOrThis(i_pressedItem)) {
        i_pressedItem = nullptr;
        i_pressed = false;
        // Back to the value the field starts with.
        i_pendingSelection = 255;
    }
    // The rows may hold the leaving items until the next layout.
    i_rows.clear();
}

const QFontMetrics& TreeView::Metrics(unsigned styleFlags) {
    // Bits 8 to 11 of the style pick one of 16 cached slots, built on first use: 0x0300 uses slot
    // 3.
    std::optional<QFontMetrics>& slot = i_metrics[(styleFlags >> 8) & 0xF];
    if (!slot) slot.emplace(s_TreeViewItem::StyledFont(i_workFont, styleFlags));
    return *slot;
}

int TreeView::TextWidth(const std::string& text, unsigned styleFlags) {
    // A character outside 0x20..0x7E, including any byte of a multibyte UTF-8 sequence, falls back
    // to Qt's full measurement.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
    if (!plain) return Metrics(styleFlags).boundingRect(StringToQString(text)).width();
    std::unique_ptr<t_Glyphs>& glyphs = i_glyphs[(styleFlags >> 8) & 0xF];
    if (!glyphs) {
        const QFontMetrics& metrics = Metrics(styleFlags);
        glyphs = std::make_unique<t_Glyphs>();
        // One table entry per printable ASCII character, 0x20 through 0x7E.
        for (int i = 0; i < 95; ++i) {
            const QChar c(char16_t(0x20 + i));
            const QRect ink = metrics.boundingRect(c);
            glyphs->advance[std::size_t(i)] = metrics.horizontalAdvance(c);
            glyphs->inkLeft[std::size_t(i)] = ink.x();
            glyphs->inkWidth[std::size_t(i)] = ink.width();
        }
    }
    // The span from the leftmost to the rightmost ink of the laid-out characters, as Qt measures it.
    int pen = 0;
    int left = 0;
    int right = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The plain check keeps g within 0..94.
        const std::size_t g = std::size_t(text[i] - 0x20);
        const int start = pen + glyphs->inkLeft[g];
        left = i == 0 ? start : std::min(left, start);
        right = i == 0 ? start + glyphs->inkWidth[g] : std::max(right, start + glyphs->inkWidth[g]);
        pen += glyphs->advance[g];
    }
    // With advances 7, inkLeft 1 and inkWidth 5, "ab" gives a span of 1..6 and then 8..13, so 12;
    // empty text gives 0.
    return right - left;
}

// Properties.

void TreeView::SetRootHasLine(bool on) {
    // Each setter returns early on an unchanged value, so it costs no layout or repaint.
    if (on == i_rootHasLine) return;
    i_rootHasLine = on;
    Update(); // the indent of every row changes
}

void TreeView::SetHasButtons(bool on) {
    if (on == i_hasButtons) return;
    i_hasButtons = on;
    Repaint();
}

void TreeView::SetDrawLines(bool on) {
    if (on == i_drawLines) return;
    i_drawLines = on;
    Repaint();
}

void TreeView::SetImageList(s_QtImageList* list) {
    if (list == i_imageList) return;
    i_imageList = list;
    Update(); // an item with an image is one image cell wider
}

void TreeView::SetLineColor(const QColor& color) {
    if (color == i_lineColor) return;
    i_lineColor = color;
    Repaint();
}

void TreeView::SetSelectColor(const QColor& color) {
    if (color == i_selectColor) return;
    i_selectColor = color;
    Repaint();
}

void TreeView::SetItemHeight(int height) {
    // Negative values are clamped to 0 before the comparison.
    height = std::max(height, 0);
    if (height == i_itemHeight) return;
    i_itemHeight = height;
    Update();
}

void TreeView::SetButtonWidth(int width) {
    width = std::max(width, 0);
    if (width == i_buttonWidth) return;
    i_buttonWidth = width;
    Update();
}

void TreeView::SetEnableScrolls(bool on) {
    if (on == i_enableScrolls) return;
    i_enableScrolls = on;
    Update();
}

void TreeView::SetMultiSelection(bool on) {
    if (on == i_multiSelection) return;
    i_multiSelection = on;
    // Leaving multi-selection keeps just the current item selected, as single selection requires.
    if (on) return;
    ClearSelection(nullptr);
    if (i_current) i_current->SetSelected(true);
}

void TreeView::SetReadOnly(bool on) {
    if (on == i_readOnly) return;
    i_readOnly = on;
    if (on) EndEdit(false);
}

void TreeView::SetShowToolTips(bool on) {
    if (on == i_showToolTips) return;
    i_showToolTips = on;
    if (!on) HideToolTip();
}

void TreeView::SetOpenButton(const QPixmap& pixmap) {
    i_openButton = pixmap;
    Repaint();
}

void TreeView::SetCloseButton(const QPixmap& pixmap) {
    i_closeButton = pixmap;
    Repaint();
}

// Current item and selection.

void TreeView::SetCurrentItem(s_TreeViewItem* item) {
    if (item == i_current) return;
    // Null is accepted and clears the current item.
    if (item && (item->Owner() != this || item == i_root || !item->IsVisible())) return;
    s_TreeViewItem* const old = i_current;
    i_current = item;
    // In single selection the selection follows the current item; in multi-selection it stays as
    // it is.
    if (!i_multiSelection) {
        if (old) old->SetSelected(false);
        if (item) item->SetSelected(true);
    }
    Redraw(old, false);
    Redraw(item, false);
    ViewItem(item);
}

void TreeView::SelectItem(s_TreeViewItem* item, int flags) {
    if (!item || item == i_root || item->Owner() != this || !item->IsVisible()) return;
    // Read before TVS_MakeCurrent moves the focus, so a range reaches from the old current item.
    s_TreeViewItem* const previous = i_current;
    if (flags & TVS_Clear) ClearSelection(nullptr);
    if (flags & TVS_MakeCurrent) {
        // Only the focus moves here: the flags below decide what is selected.
        s_TreeViewItem* const old = i_current;
        i_current = item;
        Redraw(old, false);
        Redraw(item, false);
        ViewItem(item);
    }
    if (flags & TVS_Range) {
        // With no current item, a range selects nothing.
        if (previous) SelectRange(previous, item, flags & TVS_Toggle);
    } else if (flags & TVS_Toggle) {
        item->SetSelected(!item->Selected());
    } else {
        item->SetSelected(true);
    }
}

void TreeView::SelectRange(s_TreeViewItem* from, s_TreeViewItem* to, bool toggle) {
    int a = RowIndex(from);
    int b = RowIndex(to);
    // An item missing from the laid-out rows yields no range.
    if (a < 0 || b < 0) return;
    // The range works in either direction.
    if (a > b) std::swap(a, b);
    for (int i = a; i <= b; ++i) {
        s_TreeViewItem* const row = i_rows[std::size_t(i)];
        row->SetSelected(toggle ? !row->Selected() : true);
    }
}

void TreeView::ClearSelection(s_TreeViewItem* item) {
    if (!item) item = i_root;
    if (!item || item->Owner() != this) return;
    // The start item itself is deselected too.
    for (s_TreeViewItem* p = item; p; p = p->NextInSubtree(item))
        if (p->Selected()) p->SetSelected(false);
}

void TreeView::RedrawSelection() {
    if (i_rows.empty()) return;
    // Only the rows inside the view are redrawn, from the first one reaching below the view top to
    // the first one starting below its bottom.
    for (int r = RowAt(i_viewY); r < int(i_rows.size()); ++r) {
        s_TreeViewItem* const row = i_rows[std::size_t(r)];
        if (row->Rect().y() - i_viewY >= i_viewHeight) break;
        if (row->Selected()) Redraw(row, false);
    }
}

void TreeView::ViewItem(s_TreeViewItem* item) {
    if (!item || item->Owner() != this) return;
    // One layout for all the ancestors that open, and none when all were open.
    bool opened = false;
    // The lock stops each SetExpanded from laying out on its own.
    BeginUpdate();
    for (s_TreeViewItem* p = item->Parent(); p; p = p->Parent())
        if (!p->Expanded()) {
            p->SetExpanded(true);
            opened = true;
        }
    // Lowered directly rather than through EndUpdate, so no layout happens when nothing opened.
    --i_treeLock;
    if (opened) Update();
    const QRect& r = item->Rect();
    // View y 100, height 200 and a row at 290 with height 18 end at 308 > 300, so the view moves
    // to 108.
    if (r.y() < i_viewY)
        SetViewY(r.y());
    else if (r.y() + r.height() > i_viewY + i_viewHeight)
        SetViewY(r.y() + r.height() - i_viewHeight);
}

void TreeView::EndUpdate() {
    if (--i_treeLock > 0) return;
    // An unmatched call would leave -1; resetting to 0 keeps Updating false and later pairs
    // balanced.
    i_treeLock = 0;
    Update();
}
