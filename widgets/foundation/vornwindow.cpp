/*
 * Implements the life cycle of VornWindow and the forwarding of its handlers. The meta type's New
 * function hints the Qt parent in vornWindowGlobals, constructs the window, which takes that hint,
 * and calls Create. Create links the window into the process-wide list and address map, builds it
 * with its events locked and reports its state. Destroy undoes this in order and Free then deletes
 * the window. Each Do-handler fires its event on the window's s_EventList, and each public handler
 * forwards to its Do-handler.
 */
#include <VornType/vornwindow.h>

#include "vornwindow_p.h"
#include <Ondrel/s_eventlist.h>
#include <Ondrel/t_sobjectmetatype.h>
#include <VornType/s_vwmessage.h>
#include <VornType/sqtypes_widget.h>
#include <VornType/vorntypes_debug.h>
#include <VornType/vorntypes_string.h>
#include <VornType/vorntypes_syscolor.h>

#include <QApplication>

#include <cstdint>

// Shared by every window: the address map of live windows, the first and last links with their
// count, the pending Qt parent hint, the window under construction and the mouse window.
constinit t_VornWindowGlobals vornWindowGlobals;

namespace {

// Null without a QApplication; otherwise the parent hint is set before construction, and Create
// returns the window.
void* NewVornWindow(void* data) {
    if (!VornWindow_HasApplication()) return nullptr;
    VornWindow_BuildUnder(data);
    return (new VornWindow)->Create(data);
}

// A window may have gone since the hint was given, if the hinted construction never came.
QWidget* TakeQtParent() {
    VornWindow* const hinted = vornWindowGlobals.nextQtParent;
    VornWindow* const parent = VornWindow_IsLive(hinted) ? hinted : nullptr;
    // The hint is cleared here, so each hint serves one construction at most.
    vornWindowGlobals.nextQtParent = nullptr;
    // Cleared again by the constructor once QWidget is built.
    vornWindowGlobals.building = parent;
    return parent;
}

constexpr t_Ondrel_omt_Info VornWindow_omt_Info = {"VornTypes::VornWindow", "VornWindow", &SMetaType_QWidget,
                                                   &NewVornWindow, &VornWindow_FreeWindow};
constinit t_SMetaType* VornWindow_metaType = nullptr;

} // namespace

// qobject_cast gives null both when there is no application instance and when the instance is not
// a QApplication.
bool VornWindow_HasApplication() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

void VornWindow_FreeWindow(void* window) {
    if (window) static_cast<VornWindow*>(window)->Free();
}

void VornWindow_BuildUnder(void* data) {
    // A pointer that is not a live window clears any earlier hint instead of keeping it.
    vornWindowGlobals.nextQtParent = VornWindow_IsLive(data) ? static_cast<VornWindow*>(data) : nullptr;
}

bool VornWindow_IsLive(const void* pointer) {
    // The map exists only while at least one window is linked; without it, every pointer counts as
    // not live.
    return pointer && vornWindowGlobals.live &&
           vornWindowGlobals.live->Find(reinterpret_cast<std::uintptr_t>(pointer)) != nullptr;
}

t_SMetaType* VornWindow::SMetaType_VornWindow() {
    return Ondrel_ObtainMetaType(VornWindow_metaType, VornWindow_omt_Info);
}

t_SMetaType* VornWindow::SMetaType() {
    return SMetaType_VornWindow();
}

// The argument is evaluated before the QWidget base is built, so the hint is consumed at that
// point.
VornWindow::VornWindow() : QWidget(TakeQtParent()) {
    vornWindowGlobals.building = nullptr;
    // The window paints every pixel itself from its surface; Qt never erases it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

VornWindow::~VornWindow() {
    // Free reaches delete after Destroy, whose base DoDestroy has set i_destroying, so the normal
    // path returns here.
    if (i_destroying) return;
    VornTypes_Debug("Error: using delete for 'VornWindow'\n");
    // Everything Free would have done, so that no list, record or queued message keeps this window.
    VornWindow::Destroy();
}

void VornWindow::Free() {
    Destroy();
    delete this;
}

const char* VornWindow::ClassName() {
    // Goes through the virtual SMetaType, so a subclass with its own meta type reports its own
    // name.
    return SMetaType()->Name();
}

t_SMetaType* VornWindow::ClassParent() {
    return SMetaType()->Parent();
}

bool VornWindow::InheritsFrom(t_SMetaType* type) {
    return SMetaType()->InheritsFrom(type);
}

void VornWindow::LinkGlobal() {
    t_VornWindowGlobals& g = vornWindowGlobals;
    // The first linked window creates the map.
    if (!g.live) g.live = new t_AddressMap<bool>;
    g.live->Insert(reinterpret_cast<std::uintptr_t>(this), true);
    i_prev = g.last;
    i_next = nullptr;
    (g.last ? g.last->i_next : g.first) = this;
    g.last = this;
    ++g.count;
}

void VornWindow::UnlinkGlobal() {
    t_VornWindowGlobals& g = vornWindowGlobals;
    const auto key = reinterpret_cast<std::uintptr_t>(this);
    // A window that was never linked, or is already unlinked, returns here, so the count is
    // decremented only once per window.
    if (!g.live || !g.live->Find(key)) return;
    g.live->Erase(key);
    (i_prev ? i_prev->i_next : g.first) = i_next;
    (i_next ? i_next->i_prev : g.last) = i_prev;
    i_prev = i_next = nullptr;
    // The last window to leave deletes the map, and VornWindow_IsLive is false for every pointer
    // until a window links again.
    if (--g.count == 0) {
        delete g.live;
        g.live = nullptr;
    }
}

void VornWindow::CreateParams(t_CreateParams& params) {
    // Only a pointer found among the live windows is taken as the parent; any other argument is
    // something a subclass understands and is never touched here.
    params.Parent = VornWindow_IsLive(params.Data) && params.Data != this
                        ? static_cast<VornWindow*>(params.Data)
                        : nullptr;
    // A window with a parent starts visible; a top-level window starts hidden.
    params.Visible = params.Parent != nullptr;
}

void VornWindow::TakeParams(const t_CreateParams& params) {
    i_parent = params.Parent;
    i_borderStyle = params.BorderStyle;
    i_borderItems = params.BorderItems;
    // Out-of-range states fall back to 0; for example, a WindowState of 5 becomes 0.
    i_windowState = params.WindowState >= 0 && params.WindowState <= 2 ? params.WindowState : 0;
    i_appWindow = params.AppWindow;
    i_stayOnTop = params.StayOnTop;
    i_visible = params.Visible;
    i_eraseBackground = params.EraseBackground;
    i_rect = QRect(params.X, params.Y, params.Width, params.Height);
    i_mouseDownPoint = QPoint(-1, -1);
    i_color = VornTypes_GetSysColor(15);
    i_textColor = VornTypes_GetSysColor(8);
}

void* VornWindow::Create(void* data) {
    // Linking comes first, so windows built inside DoCreation with this window as their data find
    // it live and take it as their parent.
    LinkGlobal();
    i_events = new s_EventList;
    i_events->Create(nullptr);
    // Nobody hears the changes made while the window is built.
    i_events->Lock();
    t_CreateParams params;
    params.Data = data;
    CreateParams(params);
    TakeParams(params);
    PlaceQtWidget();
    SetName(params.Name);
    SetCaption(params.Caption);
    DoCreation(data);
    // The parent's child list and its VWE_AddWindow event are updated only after this window is
    // fully built.
    if (i_parent) {
        i_parent->i_children.push_back(this);
        i_parent->DoAddWindow(this);
    }
    i_events->UnLock();
    // Cleared before FinishCreate, because StateChanged does nothing while the window is creating.
    i_creating = false;
    FinishCreate();
    return this;
}

void VornWindow::PlaceQtWidget() {
    i_clientRect = ClientOf(i_rect);
    ApplyWindowFlags(false);
    // The frame margins are known once the widget has its flags: place it again.
    i_clientRect = ClientOf(i_rect);
    // QWidget's own setGeometry is called directly, bypassing this class's overload.
    QWidget::setGeometry(i_clientRect);
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);
    // A new widget inherits its parent's (or the application's) font, which is what UseParentFont asks.
}

bool VornWindow::Ready() const {
    // A window built inside an ancestor's Create is not ready, so it sends no actual-visible or
    // actual-enabled notice yet.
    for (const VornWindow* w = i_parent; w; w = w->i_parent)
        if (w->i_creating) return false;
    return true;
}

void VornWindow::FinishCreate() {
    const bool ready = Ready();
    // Reports every bit except the four visibility and enabled bits; those follow in the final
    // StateChanged.
    StateChanged(~(VWS_Visible | VWS_ActualVisible | VWS_Enabled | VWS_ActualEnabled));
    // Visible and Enabled are always reported; the Actual bits are added only when their notice
    // was sent.
    int bits = VWS_Visible | VWS_Enabled;
    if (i_enabled && ready && IsEnabled()) {
        SendActualEnabled(false);
        bits |= VWS_ActualEnabled;
    }
    if (i_visible) {
        ShowVisible();
        if (ready && IsVisible()) {
            SendActualVisible(false);
            bits |= VWS_ActualVisible;
        }
    } else {
        ++i_ownReparent;
        hide();
        --i_ownReparent;
    }
    StateChanged(bits);
    setAcceptDrops(i_dropSite);
}

void VornWindow::Destroy() {
    // Runs once; later calls, including the one from the destructor, return here.
    if (i_destroyed) return;
    // VWE_Destroy fires while the window is still fully attached, and after that the events stay
    // locked.
    DoDestroy();
    // Queued messages and events aimed at this window are dropped before the window detaches.
    s_VWMessage::FreeMessages(this);
    s_VWMessage::ForgetEvents(this);
    if (i_modal) EndModal();
    if (i_parent)
        SetParent(nullptr);
    else
        RemoveSelfFromZBuffer();
    // Prevents the mouse-window pointer from dangling.
    if (vornWindowGlobals.mouseWindow == this) vornWindowGlobals.mouseWindow = nullptr;
    FreeChilds();
    ReleaseEvents();
    // Unlinked last, so the window counts as live throughout its own teardown.
    UnlinkGlobal();
    i_destroyed = true;
}

void VornWindow::ReleaseEvents() {
    if (i_events) i_events->Free();
    // Once this is null, Fire does nothing.
    i_events = nullptr;
}

void VornWindow::Fire(int eventId, void* param) {
    if (i_events) i_events->Activate(this, eventId, param);
}

void VornWindow::StateChanged(int bits) {
    if (!i_creating && !i_destroying) DoStateChanged(bits);
}

// The Do-handlers tell the listeners; subclasses override them to react.
void VornWindow::DoCreation(void*) {}

void VornWindow::DoDestroy() {
    if (i_destroying) return;
    // Set before VWE_Destroy fires, so listeners that call back see Destroying() as true.
    i_destroying = true;
    Fire(VWE_Destroy, nullptr);
    if (i_events) i_events->Lock(); // for good: a destroying window tells nobody anything more
}

void VornWindow::DoParentChanged() {
    // Hierarchy events are suppressed during destruction, when the tree is being torn down.
    if (!i_destroying) Fire(VWE_ParentChanged, nullptr);
}

void VornWindow::DoAddWindow(VornWindow* child) {
    if (!i_destroying) Fire(VWE_AddWindow, child);
}

void VornWindow::DoRemoveWindow(VornWindow* child) {
    if (!i_destroying) Fire(VWE_RemoveWindow, child);
}

void VornWindow::DoStateChanged(int bits) {
    // The bits travel as the pointer's integer value; for example, bits 5 give a param of 5.
    Fire(VWE_StateChanged, reinterpret_cast<void*>(std::intptr_t(bits)));
}

void VornWindow::DoMouseMove(t_MouseMsg& msg) {
    Fire(VWE_MouseMove, &msg);
}

void VornWindow::DoMouseButtonDown(t_MouseMsg& msg) {
    Fire(VWE_MouseButtonDown, &msg);
}

void VornWindow::DoMouseButtonUp(t_MouseMsg& msg) {
    Fire(VWE_MouseButtonUp, &msg);
}

void VornWindow::DoMouseClick(t_MouseMsg& msg) {
    Fire(VWE_MouseClick, &msg);
}

void VornWindow::DoMouseDblClick(t_MouseMsg& msg) {
    Fire(VWE_MouseDblClick, &msg);
}

void VornWindow::DoStartDrag(t_MouseMsg& msg) {
    Fire(VWE_StartDrag, &msg);
}

void VornWindow::DoDragOver(t_DragMsg& msg) {
    Fire(VWE_DragOver, &msg);
}

void VornWindow::DoKeyDown(t_KeyMsg& msg) {
    Fire(VWE_KeyDown, &msg);
}

void VornWindow::DoKeyUp(t_KeyMsg& msg) {
    Fire(VWE_KeyUp, &msg);
}

void VornWindow::DoNCPaint(QPainter* painter) {
    Fire(VWE_NCPaint, painter);
}

void VornWindow::DoPaint(QPainter* painter) {
    Fire(VWE_Paint, painter);
}

void VornWindow::DoTimer(int id) {
    // The timer id is packed into the pointer the same way as the state bits.
    Fire(VWE_Timer, reinterpret_cast<void*>(std::intptr_t(id)));
}

void VornWindow::DoClose(int& action) {
    // Passed by address so that listeners can change the close action.
    Fire(VWE_Close, &action);
}

void VornWindow::DoCaptionChanged() {
    Fire(VWE_CaptionChanged, nullptr);
}

void VornWindow::DoFontChanged() {
    Fire(VWE_FontChanged, nullptr);
}

void VornWindow::DoGetOptimalSize(t_GetOptimalSizeMsg& msg) {
    Fire(VWE_GetOptimalSize, &msg);
}

void VornWindow::DoGetOptimalRect(t_GetOptimalRectMsg& msg) {
    Fire(VWE_GetOptimalRect, &msg);
}

void VornWindow::VWM_EraseBackground(bool&) {}

// The public handlers are what the message machinery calls; each hands over to its Do-handler.
void VornWindow::MouseMove(t_MouseMsg& msg) {
    DoMouseMove(msg);
}

void VornWindow::MouseButtonDown(t_MouseMsg& msg) {
    DoMouseButtonDown(msg);
}

void VornWindow::MouseButtonUp(t_MouseMsg& msg) {
    DoMouseButtonUp(msg);
}

void VornWindow::MouseClick(t_MouseMsg& msg) {
    DoMouseClick(msg);
}

void VornWindow::MouseDblClick(t_MouseMsg& msg) {
    DoMouseDblClick(msg);
}

void VornWindow::StartDrag(t_MouseMsg& msg) {
    DoStartDrag(msg);
}

void VornWindow::DragOver(t_DragMsg& msg) {
    DoDragOver(msg);
}

void VornWindow::KeyDown(t_KeyMsg& msg) {
    DoKeyDown(msg);
}

void VornWindow::KeyUp(t_KeyMsg& msg) {
    DoKeyUp(msg);
}

void VornWindow::NCPaint(QPainter* painter) {
    DoNCPaint(painter);
}

void VornWindow::Paint(QPainter* painter) {
    DoPaint(painter);
}
