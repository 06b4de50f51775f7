// A window showing a hierarchy of s_TreeViewItem objects: lines, buttons, images from an image list,
// selection, hot tracking, a pop-up for clipped items, in-place editing, keys and scroll bars.
#pragma once

#include <VornType/s_treeviewitem.h>
#include <VornType/vornwindow.h>

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class s_QtImageList;

/// Fired on the window's event list with a TreeView::t_DragItemMsg when a drag starts on an item.
enum : int { TVE_StartDrag = 257 };

/// HitTest parts.
enum : int {
    TVH_Outside = 0,
    TVH_Indent = 1,
    TVH_Button = 2,
    TVH_Label = 3,
    TVH_Image = 4,
    TVH_Right = 5,
    TVH_ToolTip = 6,
};

/// SelectItem flags.
enum : int { TVS_Toggle = 1, TVS_Clear = 2, TVS_Range = 4, TVS_MakeCurrent = 8 };

/// The tree owns its invisible root and through it every item. The rows of the expanded tree are
/// laid out into one ordered list, so painting, hit testing and paging cost the same for a thousand
/// items as for a million; every walk over the items follows links without recursion.
class VORNTYPE_EXPORT TreeView : public VornWindow {
    Q_OBJECT

public:
    struct t_DragItemMsg {
        s_TreeViewItem* item = nullptr;
        int state = 0;
        int accept = 1;
    };

    TreeView();
    ~TreeView() override;

    void Destroy() override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_TreeView();

    void MouseMove(t_MouseMsg& msg) override;
    void MouseButtonDown(t_MouseMsg& msg) override;
    void MouseButtonUp(t_MouseMsg& msg) override;
    void MouseDblClick(t_MouseMsg& msg) override;
    void KeyDown(t_KeyMsg& msg) override;
    void Paint(QPainter* painter) override;

    s_TreeViewItem* Root() const { return i_root; }
    s_TreeViewItem* CurrentItem() const { return i_current; }
    s_TreeViewItem* MouseItem() const { return i_mouseItem; }
    s_TreeViewItem* EditItem() const { return i_editItem; }
    s_TreeViewItem* ToolTipItem() const { return i_toolTipItem; }
    s_TreeViewItem* PressedItem() const { return i_pressedItem; }
    /// The item at client point (x, y) and the part hit (TVH_ values) when `part` is not null.
    s_TreeViewItem* HitTest(int x, int y, int* part);

    bool RootHasLine() const { return i_rootHasLine; }
    void SetRootHasLine(bool on);
    bool HasButtons() const { return i_hasButtons; }
    void SetHasButtons(bool on);
    bool DrawLines() const { return i_drawLines; }
    void SetDrawLines(bool on);
    s_QtImageList* ImageList() const { return i_imageList; }
    /// The list is not owned.
    void SetImageList(s_QtImageList* list);
    const QColor& LineColor() const { return i_lineColor; }
    void SetLineColor(const QColor& color);
    const QColor& SelectColor() const { return i_selectColor; }
    void SetSelectColor(const QColor& color);
    int ItemHeight() const { return i_itemHeight; }
    /// Values below 0 become 0.
    void SetItemHeight(int height);
    int MaxItemHeight() const { return i_maxItemHeight; }
    int ButtonWidth() const { return i_buttonWidth; }
    /// Values below 0 become 0.
    void SetButtonWidth(int width);
    bool EnableScrolls() const { return i_enableScrolls; }
    void SetEnableScrolls(bool on);
    bool MultiSelection() const { return i_multiSelection; }
    void SetMultiSelection(bool on);
    bool ReadOnly() const { return i_readOnly; }
    void SetReadOnly(bool on);
    bool ShowToolTips() const { return i_showToolTips; }
    void SetShowToolTips(bool on);
    /// A null pixmap drops the stored one.
    void SetOpenButton(const QPixmap& pixmap);
    QPixmap OpenButton() const { return i_openButton; }
    void SetCloseButton(const QPixmap& pixmap);
    QPixmap CloseButton() const { return i_closeButton; }
    int TreeWidth() const { return i_treeWidth; }
    int TreeHeight() const { return i_treeHeight; }
    int ViewX() const { return i_viewX; }
    int ViewY() const { return i_viewY; }
    int ViewWidth() const { return i_viewWidth; }
    int ViewHeight() const { return i_viewHeight; }
    /// Clamped to 0 .. tree size - view size.
    void SetViewX(int x);
    void SetViewY(int y);
    QScrollBar* HorizontalScrollBar() const { return i_hScroll; }
    QScrollBar* VerticalScrollBar() const { return i_vScroll; }
    QLineEdit* EditActive() const { return i_edit; }
    QWidget* ToolTipWindow() const { return i_toolTip; }
    const QFont& WorkFont() const { return i_workFont; }

    /// Expands the item's ancestors and scrolls the least amount that shows its whole row.
    void ViewItem(s_TreeViewItem* item);
    /// Nothing for the same, a foreign, a hidden item or the root.
    void SetCurrentItem(s_TreeViewItem* item);
    void SetMouseItem(s_TreeViewItem* item);
    /// TVS_ flags; ignored for null, the root, a foreign or a hidden item.
    void SelectItem(s_TreeViewItem* item, int flags);
    /// Deselects the item and its descendants; null means the root.
    void ClearSelection(s_TreeViewItem* item);
    void RedrawSelection();

    void BeginUpdate() { ++i_treeLock; }
    /// The last call (or one without a matching BeginUpdate) lays the tree out.
    void EndUpdate();
    bool Updating() const { return i_treeLock > 0; }
    /// Lays the rows out, fits the view and repaints; nothing while updating.
    void Update();
    void Redraw(s_TreeViewItem* item, bool recursive);
    void PaintItemTo(s_TreeViewItem* item, QPainter* painter);
    void StartEdit(s_TreeViewItem* item);
    /// Ends a running edit; unless cancelled the item takes the editor's text.
    void EndEdit(bool cancel);
    void ShowToolTip(s_TreeViewItem* item);
    void HideToolTip();

    /// The rows of the expanded tree in display order, as the last layout left them.
    const std::vector<s_TreeViewItem*>& Rows() const { return i_rows; }

protected:
    void DoCreation(void* data) override;
    void DoStateChanged(int bits) override;
    using VornWindow::DoStartDrag;
    virtual void DoStartDrag(t_DragItemMsg& msg);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class s_TreeViewItem;
    friend class i_TreeToolTip;

    // Items leaving the tree (treeview.cpp).
    /// Frees the items, the pop-up, the editor, the row buffer and the scroll bars.
    void ReleaseTree();
    /// Forgets every item pointer that lies in `item`'s subtree: an edit there ends without writing,
    /// a tool tip showing it is hidden and a pending press is dropped.
    void ForgetSubtree(s_TreeViewItem* item);
    unsigned MeasureStamp() const { return i_measureStamp; }
    const QFontMetrics& Metrics(unsigned styleFlags);
    /// The bounding width of `text` in the work font styled by `styleFlags`.
    int TextWidth(const std::string& text, unsigned styleFlags);
    // Layout and view (treeview_layout.cpp).
    void LayoutRows();
    bool CheckView();
    bool WantScrollBars(bool& horizontal, bool& vertical);
    void PlaceScrollBars();
    QScrollBar* MakeScrollBar(Qt::Orientation orientation, const char* name);
    void UpdateTemp();
    void MoveCurrentToVisible();
    int RowIndex(const s_TreeViewItem* item) const;
    /// The first row whose bottom lies below `y` (tree coordinates).
    int RowAt(int y) const;
    void Repaint();
    // Painting (treeview_paint.cpp).
    void DrawRow(s_TreeViewItem* item, QPainter* target, const QFont& font);
    void DrawItem(s_TreeViewItem* item, QPainter* painter, const QFont& font, int x);
    void DrawLinesOf(s_TreeViewItem* item, QPainter* painter, int x, int height);
    void DrawButton(s_TreeViewItem* item, QPainter* painter, int x);
    /// Draws onto the window's surface and shows the rectangle.
    template <class Draw> void DrawOnSurface(const QRect& rect, Draw&& draw);
    // Input (treeview_input.cpp).
    /// The mouse item follows the pointer (client point) over labels, images and the pop-up only.
    void UpdateMouseItemAt(const QPoint& point);
    void PressItem(s_TreeViewItem* item, int state);
    void SelectRange(s_TreeViewItem* from, s_TreeViewItem* to, bool toggle);
    void MoveCurrentBy(int rows);
    bool HandleNavigationKey(int key);
    // Editing (treeview_edit.cpp).
    void FitEditor();
    bool EditorEvent(QEvent* event);

    s_TreeViewItem* i_root = nullptr; // owned
    s_TreeViewItem* i_current = nullptr;
    s_TreeViewItem* i_mouseItem = nullptr;
    s_TreeViewItem* i_editItem = nullptr;
    s_TreeViewItem* i_toolTipItem = nullptr;
    s_TreeViewItem* i_pressedItem = nullptr;
    bool i_rootHasLine = true;
    bool i_hasButtons = true;
    bool i_drawLines = true;
    s_QtImageList* i_imageList = nullptr; // not owned
    int i_itemHeight = 18;
    int i_maxItemHeight = 18;
    int i_buttonWidth = 19;
    QColor i_lineColor = QColor(128, 128, 128);
    QColor i_selectColor;
    int i_treeLock = 0;
    int i_treeWidth = 0;
    int i_treeHeight = 0;
    int i_viewX = 0;
    int i_viewY = 0;
    int i_viewWidth = 0;
    int i_viewHeight = 0;
    bool i_enableScrolls = true;
    bool i_multiSelection = false;
    bool i_readOnly = false;
    bool i_showToolTips = true;
    QFont i_workFont;
    std::unique_ptr<QImage> i_rowBuffer; // the row pixmap: a raster image, so XOR marks work on it
    QPixmap i_openButton;
    QPixmap i_closeButton;
    QPointer<QScrollBar> i_hScroll; // child widgets, owned through Qt
    QPointer<QScrollBar> i_vScroll;
    QPointer<QLineEdit> i_edit;
    QPointer<QWidget> i_toolTip; // top-level, deleted by HideToolTip and Destroy
    bool i_scrollGuard = false;
    bool i_pressed = false;
    int i_pendingSelection = 255;
    QPoint i_pressPoint;
    std::vector<s_TreeViewItem*> i_rows;
    unsigned i_measureStamp = 1;
    // Per style: the font's metrics, and the advance and ink of each printable ASCII character, so
    // that plain labels are measured without shaping (kerning is off in the tree's fonts).
    struct t_Glyphs {
        std::array<int, 95> advance;
        std::array<int, 95> inkLeft;
        std::array<int, 95> inkWidth;
    };
    std::array<std::optional<QFontMetrics>, 16> i_metrics;
    std::array<std::unique_ptr<t_Glyphs>, 16> i_glyphs;
};
