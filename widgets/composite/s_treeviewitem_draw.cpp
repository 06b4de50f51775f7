// An item's properties, its measurements and its drawing.
#include <VornType/s_treeviewitem.h>

#include <VornType/s_qtimagelist.h>
#include <VornType/sq_qt2.h>
#include <VornType/sqtypes_dotline.h>
#include <VornType/treeview.h>
#include <VornType/vorntypes_string.h>
#include <VornType/vorntypes_syscolor.h>

#include <QLineEdit>
#include <QPainter>

namespace {
// Flags that change the width of the label: a change lays the tree out again.
constexpr unsigned fontFlags = TVI_Italic | TVI_Bold | TVI_Underline | TVI_StrikeOut;
} // namespace

// Equal text returns early, so nothing is laid out again. A new label resets the measure stamp so
// that CalculateSizes measures again when the stamp differs from the tree's. A full update follows
// because the width may change.
void s_TreeViewItem::SetText(const std::string& text) {
    if (text == i_text) return;
    i_text = text;
    i_measureStamp = 0;
    Update(true);
}

// A colour does not touch the size, so Update(false) redraws this item alone.
void s_TreeViewItem::SetTextColor(const QColor& color) {
    if (color == i_textColor) return;
    i_textColor = color;
    Update(false);
}

void s_TreeViewItem::SetBackColor(const QColor& color) {
    if (color == i_backColor) return;
    i_backColor = color;
    Update(false);
}

// Any index below -1 is stored as -1, so every negative value means no image. For example, setting
// -5 on an item that already has -1 returns early.
void s_TreeViewItem::SetImageIndex(int index) {
    index = std::max(index, -1);
    if (index == i_imageIndex) return;
    // Gaining or losing the image cell changes the item's width.
    const bool resized = (index < 0) != (i_imageIndex < 0);
    i_imageIndex = index;
    Update(resized);
}

// Returns at once when the bit already has the wanted state, such as clearing a flag that is
// already clear. A style bit (italic, bold, underline, strike-out) also resets the measure stamp.
// `full` chooses between laying the tree out again and redrawing this item.
void s_TreeViewItem::SetFlag(unsigned flag, bool on, bool full) {
    if (bool(i_flags & flag) == on) return;
    i_flags = on ? i_flags | flag : i_flags & ~flag;
    if (flag & fontFlags) i_measureStamp = 0;
    Update(full);
}

// Expanding changes which items are shown, so the whole tree is laid out again.
void s_TreeViewItem::SetExpanded(bool on) {
    SetFlag(TVI_Expanded, on, true);
}

// Selection, button hiding and editability pass full=false, so Update redraws this item alone.
void s_TreeViewItem::SetSelected(bool on) {
    SetFlag(TVI_Selected, on, false);
}

void s_TreeViewItem::SetHideButton(bool on) {
    SetFlag(TVI_HideButton, on, false);
}

void s_TreeViewItem::SetEditable(bool on) {
    SetFlag(TVI_Editable, on, false);
}

void s_TreeViewItem::SetItalic(bool on) {
    SetFlag(TVI_Italic, on, true);
}

void s_TreeViewItem::SetBold(bool on) {
    SetFlag(TVI_Bold, on, true);
}

void s_TreeViewItem::SetUnderline(bool on) {
    SetFlag(TVI_Underline, on, true);
}

void s_TreeViewItem::SetStrikeOut(bool on) {
    SetFlag(TVI_StrikeOut, on, true);
}

// True only while the tree names this item as its edit item and the edit is active. DoDraw skips
// the label in that case.
bool s_TreeViewItem::IsEdited() const {
    return i_owner && i_owner->EditItem() == this && i_owner->EditActive();
}

// True only while the tree's tooltip item is this one and a tooltip window exists.
bool s_TreeViewItem::IsToolTiped() const {
    return i_owner && i_owner->ToolTipItem() == this && i_owner->ToolTipWindow();
}

void s_TreeViewItem::Update(bool full) {
    // The lock is asked first: a batch of changes to a deep tree must not walk the ancestors each time.
    if (!i_owner || i_owner->Updating() || !IsVisible()) return;
    // A full update lays out the whole tree; otherwise only this item is redrawn.
    if (full)
        i_owner->Update();
    else
        i_owner->Redraw(this, false);
}

// Each of the four style bits is set or cleared outright. For example, a bold base font gets
// Normal weight when TVI_Bold is off.
QFont s_TreeViewItem::StyledFont(const QFont& base, unsigned flags) {
    QFont font = base;
    font.setItalic(flags & TVI_Italic);
    font.setWeight(flags & TVI_Bold ? QFont::Bold : QFont::Normal);
    font.setUnderline(flags & TVI_Underline);
    font.setStrikeOut(flags & TVI_StrikeOut);
    // Labels are measured character by character: drawing must not move them closer.
    font.setKerning(false);
    return font;
}

// Without an owner both sizes are 0. The width is the label width plus 2, plus one ButtonWidth
// when an image exists: a 40-pixel label with 16-pixel buttons gives 58. The height is always the
// tree's ItemHeight.
void s_TreeViewItem::CalculateSizes(int& width, int& height) {
    if (!i_owner) {
        width = height = 0;
        return;
    }
    // The measured width is kept until the text, the style or the tree's font changes.
    if (i_measureStamp != i_owner->MeasureStamp()) {
        i_textWidth = i_owner->TextWidth(i_text, i_flags);
        i_measureStamp = i_owner->MeasureStamp();
    }
    const s_QtImageList* const list = i_owner->ImageList();
    // The image counts only when the index is set, a list exists and the list returns an image for
    // that index, so an index with no image adds no width.
    const bool image = i_imageIndex >= 0 && list && list->Image(i_imageIndex);
    width = i_textWidth + 2 + (image ? i_owner->ButtonWidth() : 0);
    height = i_owner->ItemHeight();
}

// Gathers flags and colours into a t_DrawInfo for DoDraw. TVI_MouseIn is written back into
// i_flags, while TVI_Current goes only into the copy. Colours follow three cases: selected with
// focus, selected without focus, and unselected.
void s_TreeViewItem::DrawSelf(QPainter* painter, const QFont& font, int x, int y) {
    if (!painter || !i_owner) return;
    TreeView* const tree = i_owner;
    t_DrawInfo info;
    info.painter = painter;
    const bool mouse = tree->MouseItem() == this;
    i_flags = mouse ? i_flags | TVI_MouseIn : i_flags & ~TVI_MouseIn;
    info.flags = i_flags | (tree->CurrentItem() == this ? TVI_Current : 0u);
    info.focusColor = QColor(0, 0, 0);
    info.image = tree->ImageList() && i_imageIndex >= 0 ? tree->ImageList()->PixmapSourceByIndex(i_imageIndex)
                                                        : nullptr;
    info.font = font;
    info.rect = QRect(x, y, i_rect.width(), i_rect.height());
    if (Selected() && tree->hasFocus()) {
        info.textColor = VornTypes_GetSysColor(14);
        info.backColor = mouse ? VornTypes_GetSysColor(26) : tree->SelectColor();
    } else if (Selected()) {
        // The item being edited keeps its own background under the editor instead of the unfocused
        // selection colour.
        info.backColor = tree->EditItem() == this ? i_backColor : VornTypes_GetSysColor(15);
        info.textColor = tree->TextColor();
    } else {
        info.backColor = i_backColor;
        info.textColor = mouse ? VornTypes_GetSysColor(26) : i_textColor;
    }
    DoDraw(info);
}

// Paints in order: the background (only when valid), the image centred in a ButtonWidth cell, the
// label to its right inset by 1 pixel, and last the focus mark. For centring, a 20-pixel cell and
// a 16-pixel image give an offset of (20-16)/2 = 2.
void s_TreeViewItem::DoDraw(const t_DrawInfo& info) {
    QPainter* const painter = info.painter;
    if (!painter || !i_owner) return;
    if (info.backColor.isValid()) painter->fillRect(info.rect, info.backColor);
    QRect textArea = info.rect;
    if (info.image) {
        const int cell = i_owner->ButtonWidth();
        const QRect imageCell(info.rect.x(), info.rect.y(), cell, i_owner->ItemHeight());
        painter->drawPixmap(imageCell.x() + (cell - info.image->width()) / 2,
                            imageCell.y() + (imageCell.height() - info.image->height()) / 2, *info.image);
        textArea.setLeft(textArea.left() + cell);
    }
    // While the item is being edited the label is not drawn, so it does not show beside the
    // editor's text.
    if (!IsEdited()) {
        // An invalid text colour falls back to the tree's.
        painter->setPen(info.textColor.isValid() ? info.textColor : i_owner->TextColor());
        painter->setFont(StyledFont(info.font, info.flags));
        painter->setBackgroundMode(Qt::TransparentMode);
        painter->drawText(textArea.adjusted(1, 1, -1, -1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          StringToQString(i_text));
    }
    if (!(info.flags & TVI_Current)) return;
    // XOR with the focus colour itself would leave black marks invisible: its complement inverts the
    // dotted pixels, so the mark shows on any background and drawing it again removes it.
    const QColor& focus = info.focusColor;
    SQTypes_DrawDotRect(painter, textArea, QColor(255 - focus.red(), 255 - focus.green(), 255 - focus.blue()),
                        SQ_XorROP);
}
