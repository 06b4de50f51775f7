// A window that floats as a tool window, docks into other shuttle windows, and is itself a dock site
// whose docked windows tile its area as leaves of a dock layout tree.
#pragma once

#include <VornType/vornwindow.h>

#include <QPointer>

#include <array>
#include <vector>

class ShiftFrame;
class s_ShuttleRect;
class s_QtShuttleControl;
class s_QtShuttleFrame;
class s_QtShuttleClient;
class s_QtShuttleTitle;

/// Attach types: where a window lands in a leaf of a dock site.
enum : int {
    SAT_None = 0,
    SAT_Center = 1,
    SAT_Left = 2,
    SAT_Right = 3,
    SAT_Top = 4,
    SAT_Bottom = 5,
};

/// The message the title posts to start a docking drag.
enum : int { SWM_StartDrag = 4096 };

/// Floating: a top-level window at its normal position. Docked: a child of its dock site, placed by its
/// leaf. The non-client parts are drawn by three controls (frame, client, title) owned by the window.
class VORNTYPE_EXPORT ShuttleWnd : public VornWindow {
    Q_OBJECT

public:
    using t_i_WindowList = std::vector<ShuttleWnd*>;

    ShuttleWnd();
    ~ShuttleWnd() override;

    void Destroy() override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_ShuttleWnd();

    /// The shift frame's callback while this window is dragged; true when it placed the frame.
    virtual bool FrameTrackingProc(ShiftFrame* frame);
    /// Whether this window may dock into `docksite` at the global point; the base answers Dockable().
    virtual bool CanAttachTo(ShuttleWnd* docksite, int x, int y);
    /// The side `shuttle` would dock at for the global point, with the preview `frame` (global); 0 for none.
    virtual int GetAttachType(ShuttleWnd* shuttle, int x, int y, QRect& frame);
    virtual int MinWidth();
    virtual int MaxWidth();
    virtual int MinHeight();
    virtual int MaxHeight();

    bool WndProc(s_VWMessage* message) override;
    void CreateParams(t_CreateParams& params) override;
    void MouseMove(t_MouseMsg& msg) override;
    void MouseButtonDown(t_MouseMsg& msg) override;
    void MouseButtonUp(t_MouseMsg& msg) override;
    void MouseDblClick(t_MouseMsg& msg) override;
    void Paint(QPainter* painter) override;

    /// Docks `shuttle` at the global point; its index in the docked list, or -1.
    int Attach(ShuttleWnd* shuttle, int x, int y);
    /// Undocks `shuttle` when it is docked here and makes it float.
    void Detach(ShuttleWnd* shuttle);
    /// Undocks this window, if docked, and makes it a floating window at its normal position.
    void Restore();
    /// Lays out frame, title, tree and client; false when nothing changed.
    bool Update();
    /// Empties the tree and frees every docked window.
    void Clear();
    int ShuttleCount() const { return int(i_shuttles.size()); }
    /// -1 when absent.
    int FindShuttle(ShuttleWnd* shuttle) const;
    /// Null outside 0..count-1.
    ShuttleWnd* Shuttle(int index) const;
    /// The docked window whose leaf contains the client point, or null.
    ShuttleWnd* GetShuttleByPoint(int x, int y);
    /// The outermost dock site above the deepest window at the global point, or null.
    static ShuttleWnd* GetDocksiteByPoint(const QPoint& global);
    /// The attach type of a point in `rect` with a sensitive band `zone` pixels wide.
    static int AdjustAttachType(const QRect& rect, int x, int y, int zone);
    /// The half (or centre quarter) of `rect` a type covers; the null rect for other types.
    static QRect AdjustAttachFrame(const QRect& rect, int type);

    ShuttleWnd* DockSiteWindow() const { return i_docksite; }
    s_ShuttleRect* Root() const { return i_root; }
    /// The leaf that holds this window in its dock site's tree; null while floating.
    s_ShuttleRect* RectNode() const { return i_rectNode; }
    QWidget* ChildWidget() const { return i_child.data(); }
    /// Hosts `widget` in the client area; the old child is released to no parent.
    void SetChild(QWidget* widget);
    int AttachType() const { return i_attachType; }
    int DockZone() const { return i_dockZone; }
    void SetDockZone(int zone);
    bool Docksite() const { return i_isDocksite; }
    void SetDocksite(bool docksite);
    bool Dockable() const { return i_dockable; }
    void SetDockable(bool dockable);
    QRect NormalPosition() const { return i_normalPosition; }
    void SetNormalPosition(const QRect& rect);
    bool Tracking() const { return i_tracking; }

    s_QtShuttleFrame* Frame() const { return i_frame; }
    s_QtShuttleClient* Client() const { return i_client; }
    s_QtShuttleTitle* Title() const { return i_title; }
    /// Null installs a new default control; a control that already has a window is refused (the caller
    /// keeps it). The window owns an installed control and frees the one it replaced; a control without
    /// a background colour takes the window's.
    void SetFrame(s_QtShuttleFrame* frame);
    void SetClient(s_QtShuttleClient* client);
    void SetTitle(s_QtShuttleTitle* title);

protected:
    void DoCreation(void* data) override;
    void DoStateChanged(int bits) override;

    void StartFrameTracking();
    void EndFrameTracking(const QRect& rect);
    /// Client coordinates; null outside the window.
    s_ShuttleRect* GetRectByPoint(int x, int y, ShuttleWnd** found);
    s_ShuttleRect* GetAttachTypeByPoint(ShuttleWnd* shuttle, int x, int y, int& type);
    QRect GetFrameByShuttle(ShuttleWnd* shuttle, s_ShuttleRect* leaf, int type);
    s_QtShuttleControl* GetControlByPoint(const QPoint& point);
    bool CheckCurrentControl();

private:
    friend struct t_ShuttleLink;

    bool DoAttachShuttle(ShuttleWnd* shuttle, s_ShuttleRect* leaf, int type);
    void DoDetachShuttle(ShuttleWnd* shuttle);
    bool UpdateClient();
    int AttachHere(ShuttleWnd* shuttle, s_ShuttleRect* leaf, int type, int x, int y);
    void TakeFromSite();
    QRect PreviewFloating(ShiftFrame* frame, const QPoint& cursor) const;
    QPoint ClientOrigin() const;
    /// Detaches `old` from the window and frees it; installs `control`. False when refused.
    bool ReplaceControl(s_QtShuttleControl* old, s_QtShuttleControl* control);
    /// Puts `control` (null: a new one of `defaultType`) in `slot` unless refused.
    template <class Control> void InstallControl(Control*& slot, Control* control, t_SMetaType* defaultType);
    /// The background the window's controls take unless given their own.
    QColor ControlBackground() const;
    void PaintControls(QPainter* painter);
    std::array<s_QtShuttleControl*, 3> Controls() const;

    t_i_WindowList i_shuttles;           // not owned: docked windows are child windows
    ShuttleWnd* i_docksite = nullptr;    // not owned
    s_ShuttleRect* i_root = nullptr;     // owned
    s_ShuttleRect* i_rectNode = nullptr; // not owned: belongs to the dock site's tree
    QPointer<QWidget> i_child;           // hosted, owned through Qt's parent
    int i_attachType = SAT_None;
    int i_dockZone = 15;
    bool i_dockable = true;
    bool i_isDocksite = false;
    QRect i_normalPosition = QRect(0, 0, 0, 0);
    s_QtShuttleControl* i_current = nullptr; // one of the three controls below
    bool i_tracking = false;
    bool i_updating = false;
    QPointer<ShiftFrame> i_shiftFrame;     // the outline of this window's docking drag while it runs
    s_QtShuttleFrame* i_frame = nullptr;   // owned
    s_QtShuttleClient* i_client = nullptr; // owned
    s_QtShuttleTitle* i_title = nullptr;   // owned
};
