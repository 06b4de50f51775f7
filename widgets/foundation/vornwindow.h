// The base window of the library: a Qt widget with a kernel-style life cycle, its own window tree and
// z-order, properties that report their changes, a message model and a retained drawing surface.
#pragma once

#include <Ondrel/ondrel_forward.h>
#include <VornType/vorntype_export.h>
#include <VornType/t_windowlist.h>
#include <VornType/vornwindow_msg.h>
#include <VornType/vplat_surface.h>

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class s_EventList;
class s_VWMessage;
class QPainter;

/// Made by its meta type's New (construct, then Create) and ended by Free (Destroy, then delete).
/// A plain delete reports itself on the debug channel and still cleans up completely.
class VORNTYPE_EXPORT VornWindow : public QWidget {
    Q_OBJECT
    // The window flags in the older numbering, for records of the widget: read from the window's
    // fields when asked, so that no window carries them as a dynamic property.
    Q_PROPERTY(int sq2_wflags READ CalcWFlags)

public:
    VornWindow();
    ~VornWindow() override;

    /// Builds the window from `data` (a parent window or anything a subclass understands); returns this.
    virtual void* Create(void* data);
    /// Detaches the window from everything and frees its children; deletion follows in Free.
    virtual void Destroy();
    virtual t_SMetaType* SMetaType();

protected:
    virtual void DoCreation(void* data);
    virtual void DoDestroy();
    virtual void DoParentChanged();
    virtual void DoAddWindow(VornWindow* child);
    virtual void DoRemoveWindow(VornWindow* child);
    virtual void DoStateChanged(int bits);
    virtual void DoMouseMove(t_MouseMsg& msg);
    virtual void DoMouseButtonDown(t_MouseMsg& msg);
    virtual void DoMouseButtonUp(t_MouseMsg& msg);
    virtual void DoMouseClick(t_MouseMsg& msg);
    virtual void DoMouseDblClick(t_MouseMsg& msg);
    virtual void DoStartDrag(t_MouseMsg& msg);
    virtual void DoDragOver(t_DragMsg& msg);
    virtual void DoKeyDown(t_KeyMsg& msg);
    virtual void DoKeyUp(t_KeyMsg& msg);
    virtual void DoNCPaint(QPainter* painter);
    virtual void DoPaint(QPainter* painter);
    virtual void DoTimer(int id);
    virtual void DoClose(int& action);
    virtual void DoCaptionChanged();
    virtual void DoFontChanged();
    virtual void DoGetOptimalSize(t_GetOptimalSizeMsg& msg);
    virtual void DoGetOptimalRect(t_GetOptimalRectMsg& msg);
    /// Asked before every background fill; the base leaves `erase` as it is.
    virtual void VWM_EraseBackground(bool& erase);

public:
    /// Copies the visible properties of `source` (not its parent, children or listeners); null is ignored.
    virtual void Assign(VornWindow* source);
    /// Handles a delivered or sent message; true (and result 0) when the code is handled.
    virtual bool WndProc(s_VWMessage* message);
    virtual void CreateParams(t_CreateParams& params);
    /// Calls DoStateChanged unless the window is being created or destroyed.
    virtual void StateChanged(int bits);
    virtual void MouseMove(t_MouseMsg& msg);
    virtual void MouseButtonDown(t_MouseMsg& msg);
    virtual void MouseButtonUp(t_MouseMsg& msg);
    virtual void MouseClick(t_MouseMsg& msg);
    virtual void MouseDblClick(t_MouseMsg& msg);
    virtual void StartDrag(t_MouseMsg& msg);
    virtual void DragOver(t_DragMsg& msg);
    virtual void KeyDown(t_KeyMsg& msg);
    virtual void KeyUp(t_KeyMsg& msg);
    virtual void NCPaint(QPainter* painter);
    virtual void Paint(QPainter* painter);
    /// Asks DoClose with 2 (free) or 1 (hide); a free is carried out once Qt has left the window.
    virtual void Close(bool free);
    /// Runs a nested event loop until the window is hidden; -1 when already modal.
    virtual int ShowModal();
    virtual void GetOptimalSize(int& width, int& height);
    virtual void GetOptimalRect(const QRect& source, QRect& result);
    /// Ignored for the current parent, the window itself, a descendant, or while destroying.
    virtual void SetParent(VornWindow* parent);

    // Life cycle and type.
    /// Destroy, then delete; the one correct way to end a window. Null-safe through the meta type.
    void Free();
    static t_SMetaType* SMetaType_VornWindow();
    const char* ClassName();
    t_SMetaType* ClassParent();
    /// A null window inherits only from a null type.
    bool InheritsFrom(t_SMetaType* type);
    bool Creating() const { return i_creating; }
    bool Destroying() const { return i_destroying; }
    s_EventList* Events() const { return i_events; }
    QWidget* Handle() { return this; }

    // Hierarchy.
    VornWindow* Parent() const { return i_parent; }
    int ChildCount() const { return int(i_children.size()); }
    /// Null outside 0..count-1.
    VornWindow* Child(int index) const;
    /// -1 when absent.
    int FindWindow(VornWindow* window) const;
    VornWindow* TopWindow();
    /// True when `window` is one of this window's ancestors.
    bool IsParent(const VornWindow* window) const;
    /// True when this window is an ancestor of `window`.
    bool IsChild(const VornWindow* window) const;
    /// The child's index, or -1 for null, this window or one of its ancestors.
    int AddChild(VornWindow* window);
    /// Detaches the child at `index` and returns it; null for a bad index.
    VornWindow* RemoveChild(int index);
    void FreeChilds();

    // Every created window in creation order.
    static int GlobalCount();
    static VornWindow* Global(int index);
    static int GlobalFind(const VornWindow* window);
    /// The first window for null.
    static VornWindow* GlobalNext(const VornWindow* window);
    /// The last window for null.
    static VornWindow* GlobalPrev(const VornWindow* window);
    /// The window under the mouse, or null.
    static VornWindow* MouseWindow();

    // Z-order.
    /// 0 for the topmost, -1 when the window is not in a z list.
    int ZOrder() const;
    static VornWindow* GetChildByPoint(VornWindow* parent, const QPoint& global);
    static VornWindow* GetWindowByPoint(const QPoint& global);
    /// 1 when a is above b, -1 when below; windows of different parents compare through their
    /// ancestors that share a parent, and 0 when they have none.
    static int WindowsZCompare(const VornWindow* a, const VornWindow* b);

    // Properties.
    /// Follows renames made through QObject::setObjectName as well.
    const std::string& Name() const;
    void SetName(const std::string& name);
    const std::string& Caption() const { return i_caption; }
    void SetCaption(const std::string& caption);
    int BorderStyle() const { return i_borderStyle; }
    void SetBorderStyle(int style);
    int BorderItems() const { return i_borderItems; }
    void SetBorderItems(int items);
    int FrameStyle() const { return i_frameStyle; }
    void SetFrameStyle(int style);
    int FrameWidth() const { return i_frameWidth; }
    /// A negative width becomes 0.
    void SetFrameWidth(int width);
    bool EraseBackground() const { return i_eraseBackground; }
    void SetEraseBackground(bool erase);
    bool CustomPaint() const { return i_customPaint; }
    void SetCustomPaint(bool custom);
    bool AppWindow() const { return i_appWindow; }
    void SetAppWindow(bool app);
    bool StayOnTop() const { return i_stayOnTop; }
    void SetStayOnTop(bool onTop);
    bool Visible() const { return i_visible; }
    void SetVisible(bool visible);
    /// This window and all its ancestors have Visible set.
    bool IsVisible() const;
    bool Enabled() const { return i_enabled; }
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    bool Focused() const { return i_focused; }
    void SetFocused(bool focused);
    bool ChildFocus() const { return i_childFocus; }
    bool MouseIn() const { return i_mouseIn; }
    bool Modal() const { return i_modal; }
    int ModalResult() const { return i_modalResult; }
    /// Stores the result; a modal window is hidden, which ends its loop.
    void SetModalResult(int result);
    int WindowState() const { return i_windowState; }
    /// 0 normal, 1 minimized, 2 maximized; other values are ignored.
    void SetWindowState(int state);
    QFont Font() const { return font(); }
    void SetFont(const QFont& font);
    bool UseParentFont() const { return i_useParentFont; }
    /// True applies the parent's (or the application's) font; false changes nothing.
    void SetUseParentFont(bool use);
    const QColor& Color() const { return i_color; }
    void SetColor(const QColor& color);
    const QColor& TextColor() const { return i_textColor; }
    void SetTextColor(const QColor& color);
    bool DropSite() const { return i_dropSite; }
    void SetDropSite(bool dropSite);
    bool CanDrag() const { return i_canDrag; }
    void SetCanDrag(bool canDrag);
    int Tag() const { return i_tag; }
    void SetTag(int tag) { i_tag = tag; }
    /// Where the last press happened in client coordinates; (-1, -1) when no button is down.
    QPoint MouseDownPoint() const { return i_mouseDownPoint; }

    // Geometry (inclusive corners, in the parent's client coordinates or on the screen).
    QRect Rect();
    void SetRect(const QRect& rect);
    QRect ClientRect();
    void SetClientRect(const QRect& rect);
    int Width() { return Rect().width(); }
    int Height() { return Rect().height(); }
    int ClientWidth() { return ClientRect().width(); }
    int ClientHeight() { return ClientRect().height(); }
    /// The size setters keep the top-left corner; negative sizes become 0.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    void SetClientSize(int width, int height);
    /// Asks GetOptimalSize; an answer of 0 or less keeps that dimension.
    void SetOptimalSize();
    /// Centres the window in its parent, or on the screen.
    void SetToCenter();
    QRect RectToGlobal(const QRect& rect) const;
    QRect RectFromGlobal(const QRect& rect) const;
    QRect RectToParent(const QRect& rect) const;
    QRect RectFromParent(const QRect& rect) const;
    static QPoint GetCursorPos();
    static void SetCursorPos(const QPoint& position);
    /// Hides QWidget's form so that a direct call is seen by the window's rectangles at once.
    void setGeometry(int x, int y, int w, int h);
    void setGeometry(const QRect& rect) { setGeometry(rect.x(), rect.y(), rect.width(), rect.height()); }

    // Painting and timers.
    /// Renders into the surface (erase, then Paint) and shows it; nothing while hidden or locked.
    void DrawWindow(bool erase);
    /// The same onto the caller's painter, without the visibility and lock test.
    void DrawWindowTo(QPainter* painter, bool erase);
    /// Posts one erase and one paint message; bursts collapse in the queue.
    void UpdateWindow();
    void BeginUpdateWindow() { ++i_updateLock; }
    /// The last call posts the update.
    void EndUpdateWindow();
    /// The picture of the client area: the retained surface, or for a window that holds none, a
    /// rendering of what its paint event draws.
    QImage Picture();
    /// True once the window keeps a retained surface: from the first drawing outside a paint event
    /// (DrawWindow, a setter that draws, a paint or erase message, a caller of Surface()).
    bool HoldsSurface() const { return i_surface != nullptr; }
    /// The surface itself, for drawing from outside a paint (Fit it first, Flush what was drawn).
    /// The first call makes it and, on a shown window, renders into it what the window shows.
    vplat::t_Surface& Surface();
    /// The Qt timer id for ms > 0, else 0.
    int SetTimer(int ms);
    void KillTimer(int id);

    static void TranslateQtMouseEvent(QMouseEvent* event, t_MouseMsg& msg);
    static void TranslateQtKeyEvent(QKeyEvent* event, t_KeyMsg& msg);
    static void TranslateQtDragEvent(QDropEvent* event, t_DragMsg& msg);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    void MoveSelfToZBufferBegin(bool withParents);
    void MoveSelfToZBufferEnd();
    void RemoveSelfFromZBuffer();
    void SendActualVisible(bool self);
    void SendActualEnabled(bool self);
    void UpdateChildFocus();
    /// The older-numbered window flags the window's properties ask for.
    int CalcWFlags() const;

private:
    friend class s_VWMessage;
    struct t_ModalFrame;

    // Life cycle (vornwindow.cpp).
    void LinkGlobal();
    void UnlinkGlobal();
    void ReleaseEvents();
    void TakeParams(const t_CreateParams& params);
    void PlaceQtWidget();
    void FinishCreate();
    bool Ready() const;
    void Fire(int eventId, void* param);
    // Hierarchy (vornwindow_tree.cpp).
    void DetachFromParent();
    void AttachToParent(VornWindow* parent);
    bool MouseWindowInside() const;
    // Properties (vornwindow_props.cpp, vornwindow_geometry.cpp).
    void ApplyWindowFlags(bool show);
    /// Stores a property that needs new window flags, applies them and reports `bit`.
    template <class T> void SetFlagProperty(T& field, T value, int bit, bool whileDestroying);
    void SendActual(bool VornWindow::*flag, int bit, bool self);
    void ApplyShowState();
    QFont ParentFont() const;
    QMargins FrameMargins() const;
    QRect ClientOf(const QRect& rect) const;
    QRect OuterOf(const QRect& rect) const;
    void SyncGeometryFromQt();
    void StoreRect(const QRect& outer, const QRect& client);
    static int GeometryBits(const QRect& a, const QRect& b);
    void ShowVisible();
    void HideVisible();
    void OnShown();
    void OnHidden();
    void SyncWindowStateFromQt();
    void SyncCaptionFromQt();
    void SyncFontFromQt();
    void SyncColorFromQt();
    void OnQtParentChanged();
    // Z-order (vornwindow_zorder.cpp).
    void ZLink(bool atHead);
    void ZUnlink();
    VornWindow*& ZHead() const;
    VornWindow*& ZTail() const;
    // Input (vornwindow_input.cpp).
    bool DispatchQtEvent(QEvent* event);
    void OnMousePress(QMouseEvent* event);
    void OnMouseRelease(QMouseEvent* event);
    void OnMouseDblClick(QMouseEvent* event);
    void OnMouseMove(QMouseEvent* event);
    void CheckDragStart(const t_MouseMsg& msg);
    bool OnKey(QKeyEvent* event, bool press);
    void OnDrag(QDropEvent* event);
    void OnDragLeave();
    static bool i_UpdateGlobalMouseWindow();
    void SetMouseIn(bool in);
    // Modal loop and closing (vornwindow_modal.cpp).
    void BeginModal();
    void FinishModal();
    void EndModal();
    void FreeLater();
    // Painting (vornwindow_paint.cpp).
    enum : int { i_RenderErase = 1, i_RenderPaint = 2 };
    /// Renders the given parts into the surface; the surface's painter is registered meanwhile.
    void RenderSurface(int parts, bool erase);
    bool Rendering() const;
    void EraseTo(QPainter* painter, bool erase);
    void FlushSurface();
    void PaintDirect();
    void PaintFromSurface(QPaintEvent* event);
    void OnPaintMessage();
    void OnEraseMessage();
    void OnTimerMessage(s_VWMessage* message);

    // Process-wide list of created windows.
    VornWindow* i_prev = nullptr;
    VornWindow* i_next = nullptr;
    t_WindowList i_children;
    VornWindow* i_parent = nullptr;
    // This window's z list of shown children, and its own links in its parent's (or the top-level) list.
    VornWindow* i_zFirst = nullptr;
    VornWindow* i_zLast = nullptr;
    VornWindow* i_zPrev = nullptr;
    VornWindow* i_zNext = nullptr;
    // The name as last converted from Qt's object name, and that object name: renames made on the Qt
    // side are taken over when the name is read, so a window needs no connection to hear them.
    mutable std::string i_name;
    mutable QString i_qtName;
    std::string i_caption;
    int i_borderStyle = 1;
    int i_borderItems = 14;
    int i_frameStyle = 0;
    int i_frameWidth = 0;
    int i_windowState = 0;
    int i_savedState = 0;
    int i_modalResult = 0;
    int i_tag = 0;
    int i_updateLock = 0;
    int i_dragButton = 0;
    bool i_eraseBackground = true;
    bool i_customPaint = false;
    bool i_appWindow = false;
    bool i_stayOnTop = false;
    bool i_visible = false;
    bool i_focused = false;
    bool i_enabled = true;
    bool i_childFocus = false;
    bool i_mouseIn = false;
    bool i_modal = false;
    bool i_useParentFont = true;
    bool i_dropSite = false;
    bool i_canDrag = false;
    bool i_inZList = false;
    bool i_creating = true;
    bool i_destroying = false;
    bool i_destroyed = false;
    // Qt hides and shows the widget while it is reparented: those are not the user's doing.
    int i_ownReparent = 0;
    bool i_freePending = false;
    QRect i_rect = QRect(0, 0, -1, -1);
    QRect i_clientRect = QRect(0, 0, -1, -1);
    QColor i_color;
    QColor i_textColor;
    QPoint i_mouseDownPoint = QPoint(0, 0);
    s_EventList* i_events = nullptr;      // owned
    t_ModalFrame* i_modalFrame = nullptr; // the innermost ShowModal running for this window
    // Messages queued for this window, and Qt events posted to it that have not arrived yet.
    s_VWMessage* i_firstMessage = nullptr;
    s_VWMessage* i_lastMessage = nullptr;
    int i_pendingPosts = 0;
    // Owned; made only once something draws outside the paint event. Until then the window paints
    // straight onto the screen in its paint event and costs what a plain widget costs.
    std::unique_ptr<vplat::t_Surface> i_surface;
    bool i_paintingDirect = false; // a paint event is painting straight onto the screen
};

/// The meta-type record of a window class: New constructs and calls Create (null without a
/// QApplication), Delete calls Free. Declare `static t_SMetaType* SMetaType_<Class>();` and
/// `t_SMetaType* SMetaType() override;` in the class.
#define VORNTYPES_DEFINE_WINDOW_METATYPE(Class, Base)                                                        \
    namespace {                                                                                              \
    void* Class##_New(void* data) {                                                                          \
        if (!VornWindow_HasApplication())                                                                    \
            return nullptr;                                                                                  \
        VornWindow_BuildUnder(data);                                                                         \
        return (new Class)->Create(data);                                                                    \
    }                                                                                                        \
    constexpr t_Ondrel_omt_Info Class##_omt_Info = {"VornTypes::" #Class, #Class, &Base::SMetaType_##Base,   \
                                                    &Class##_New, &VornWindow_FreeWindow};                   \
    constinit t_SMetaType* Class##_metaType = nullptr;                                                       \
    }                                                                                                        \
    t_SMetaType* Class::SMetaType_##Class() {                                                                \
        return Ondrel_ObtainMetaType(Class##_metaType, Class##_omt_Info);                                    \
    }                                                                                                        \
    t_SMetaType* Class::SMetaType() {                                                                        \
        return SMetaType_##Class();                                                                          \
    }

/// Lets the next window constructed start as a Qt child of `data` when that is a live window, the
/// parent it will most likely take; its Create places it for good. Anything else changes nothing.
VORNTYPE_EXPORT void VornWindow_BuildUnder(void* data);
/// True when a QApplication exists; windows cannot be made without one.
VORNTYPE_EXPORT bool VornWindow_HasApplication();
/// The release function of window meta types: Free on a VornWindow, null ignored.
VORNTYPE_EXPORT void VornWindow_FreeWindow(void* window);
