// One item of a tree view: a kernel object with doubly linked children, a label, an image index,
// colours and font styles.
#pragma once

#include <Ondrel/s_object.h>
#include <VornType/vorntype_export.h>

#include <QColor>
#include <QFont>
#include <QRect>

#include <string>

class QPainter;
class QPixmap;
class TreeView;

/// Flags of an item.
enum : unsigned {
    TVI_Expanded = 0x1,
    TVI_Selected = 0x2,
    TVI_MouseIn = 0x4,
    TVI_HideButton = 0x8,
    TVI_Editable = 0x10,
    TVI_Current = 0x20, ///< only in t_DrawInfo
    TVI_Italic = 0x100,
    TVI_Bold = 0x200,
    TVI_Underline = 0x400,
    TVI_StrikeOut = 0x800,
};

/// A parent owns its children; a whole subtree shares its owner tree. Every walk over a subtree
/// follows the links without recursion, so a chain of any depth is safe to build, lay out, paint and
/// free. Operations on null or foreign items are ignored; a change that would make an item its own
/// ancestor is refused.
class VORNTYPE_EXPORT s_TreeViewItem : public s_Object {
public:
    struct t_DrawInfo {
        QPainter* painter = nullptr;
        unsigned flags = 0;
        QPixmap* image = nullptr;
        QPixmap* image2 = nullptr; ///< always null here
        QFont font;
        QColor textColor;
        QColor backColor;
        QColor focusColor;
        QRect rect;
    };

    s_TreeViewItem();
    ~s_TreeViewItem() override;

    void* Create(void* param) override;
    /// Leaves the parent, then frees the whole subtree.
    void Destroy() override;
    t_SMetaType* SMetaType() override;

    virtual void CalculateSizes(int& width, int& height);
    virtual void DoDraw(const t_DrawInfo& info);

    // Links.
    s_TreeViewItem* Parent() const { return i_parent; }
    TreeView* Owner() const { return i_owner; }
    s_TreeViewItem* GetFirstChild() const { return i_firstChild; }
    s_TreeViewItem* GetLastChild() const { return i_lastChild; }
    s_TreeViewItem* GetNextSibling() const { return i_next; }
    s_TreeViewItem* GetPrevSibling() const { return i_prev; }
    int Count() const;
    /// Null for a negative or missing index.
    s_TreeViewItem* Child(int index) const;
    /// Index of a direct child, or -1.
    int Find(const s_TreeViewItem* child) const;
    /// Index of `item` in this item's pre-order listing (this item excluded), or -1.
    int FindRecursive(const s_TreeViewItem* item) const;
    /// Whether `item` is an ancestor of this item.
    bool IsParent(const s_TreeViewItem* item) const;
    /// Whether this item is an ancestor of `item`.
    bool IsChild(const s_TreeViewItem* item) const;
    /// Whether `item` is this item or one of its descendants.
    bool ChildOrThis(const s_TreeViewItem* item) const;
    /// The next item of this item's subtree in pre-order, or null past its end (no recursion).
    s_TreeViewItem* NextInSubtree(const s_TreeViewItem* subtreeRoot) const;

    // Structure.
    /// where: 0 last child, 1 first child, 2 before this item, 3 after it. Refused for null, an
    /// ancestor of this item, and 2 or 3 on an item without parent.
    void Add(s_TreeViewItem* item, int where);
    /// Index <= 0 inserts first; otherwise before the child at `index`, or at the end.
    void Insert(int index, s_TreeViewItem* item);
    void Delete(int index);
    void Clear();
    /// Frees children from the end until `count` remain (negative counts as 0; never adds).
    void SetCount(int count);
    void Move(int from, int to);
    void Exchange(int a, int b);
    /// Appends this item to `item` (null detaches); nothing for the current parent or an item of this
    /// item's own subtree.
    void SetParent(s_TreeViewItem* item);
    /// Replaces the child at `index` by `item`, freeing the old child with its subtree.
    void SetChild(int index, s_TreeViewItem* item);

    // Display order.
    /// Every ancestor is expanded.
    bool IsVisible() const;
    s_TreeViewItem* GetNextVisible() const;
    s_TreeViewItem* GetPrevVisible() const;
    void ExpandRecursive(bool expanded);

    // Properties.
    const std::string& Text() const { return i_text; }
    void SetText(const std::string& text);
    void* Data() const { return i_data; }
    void SetData(void* data) { i_data = data; }
    const QColor& TextColor() const { return i_textColor; }
    void SetTextColor(const QColor& color);
    const QColor& BackColor() const { return i_backColor; }
    void SetBackColor(const QColor& color);
    int ImageIndex() const { return i_imageIndex; }
    /// Values below -1 become -1.
    void SetImageIndex(int index);
    const QRect& Rect() const { return i_rect; }
    unsigned Flags() const { return i_flags; }
    bool Expanded() const { return i_flags & TVI_Expanded; }
    void SetExpanded(bool on);
    bool Selected() const { return i_flags & TVI_Selected; }
    void SetSelected(bool on);
    bool MouseIn() const { return i_flags & TVI_MouseIn; }
    bool HideButton() const { return i_flags & TVI_HideButton; }
    void SetHideButton(bool on);
    bool Editable() const { return i_flags & TVI_Editable; }
    void SetEditable(bool on);
    bool Italic() const { return i_flags & TVI_Italic; }
    void SetItalic(bool on);
    bool Bold() const { return i_flags & TVI_Bold; }
    void SetBold(bool on);
    bool Underline() const { return i_flags & TVI_Underline; }
    void SetUnderline(bool on);
    bool StrikeOut() const { return i_flags & TVI_StrikeOut; }
    void SetStrikeOut(bool on);
    bool IsEdited() const;
    bool IsToolTiped() const;

    /// Only for an owned, visible item: full re-lays the tree, otherwise redraws this row.
    void Update(bool full);
    void DrawSelf(QPainter* painter, const QFont& font, int x, int y);

    static t_SMetaType* SMetaType_s_TreeViewItem();

private:
    friend class TreeView;

    /// `base` styled by the font flags (italic, bold, underline, strike-out) of `flags`.
    static QFont StyledFont(const QFont& base, unsigned flags);
    void SetFlag(unsigned flag, bool on, bool full);
    /// Unlinks this item from its parent and siblings (the parent's tree forgets what it pointed at).
    void Unlink();
    /// Links a detached item in before `before` (null: at the end) among this item's children.
    void LinkChild(s_TreeViewItem* item, s_TreeViewItem* before);
    /// Takes a child out of the sibling list only (parent and owner stay).
    void CutChild(s_TreeViewItem* item);
    /// Gives the subtree its new owner and, in a single-selection tree, deselects it.
    void Adopt(TreeView* owner);
    /// The checks and the move shared by Add, Insert and SetParent; null `before` appends.
    bool Place(s_TreeViewItem* item, s_TreeViewItem* before);
    /// Frees a detached chain of siblings with their subtrees, without recursion.
    static void FreeChain(s_TreeViewItem* first);
    /// Tells the owner that this item's subtree leaves it.
    void ForgetInOwner();

    TreeView* i_owner = nullptr;
    s_TreeViewItem* i_parent = nullptr;
    s_TreeViewItem* i_prev = nullptr;
    s_TreeViewItem* i_next = nullptr;
    s_TreeViewItem* i_firstChild = nullptr; // owned, with its siblings
    s_TreeViewItem* i_lastChild = nullptr;
    void* i_data = nullptr; // the caller's; never freed
    unsigned i_flags = 0;
    int i_imageIndex = -1;
    std::string i_text;
    QColor i_textColor;
    QColor i_backColor;
    QRect i_rect = QRect(0, 0, -1, -1);
    // Layout cache: the measured text width for the tree's measuring stamp, and the display row.
    int i_textWidth = 0;
    unsigned i_measureStamp = 0;
    int i_row = -1;
};
