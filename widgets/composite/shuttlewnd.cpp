/*
 * Builds and runs a shuttle window. Creation makes the root of its dock layout tree and three
 * non-client controls (frame, client, title). Destruction ends any running drag, leaves the dock
 * site, frees every docked window and then frees the root and the controls. Update spreads the
 * frame over the whole window, cuts the title strip from the side set by the title's position, and
 * gives the rest to the root. The client then gets the rect of the tree's empty node, or the whole
 * inner area when there is none. Mouse messages go to the control under the cursor (i_current),
 * which stays fixed while a button is held (i_tracking).
 */
#include <VornType/shuttlewnd.h>

#include <Ondrel/t_sobjectmetatype.h>

#include <VornType/s_qtshuttleclient.h>
#include <VornType/s_qtshuttleframe.h>
#include <VornType/s_qtshuttletitle.h>
#include <VornType/s_shuttlerect.h>
#include <VornType/s_vwmessage.h>
#include <VornType/shiftframe.h>
#include <VornType/vorntypes_string.h>

#include <QPainter>

VORNTYPES_DEFINE_WINDOW_METATYPE(ShuttleWnd, VornWindow)

ShuttleWnd::ShuttleWnd() = default;

ShuttleWnd::~ShuttleWnd() = default;

void ShuttleWnd::CreateParams(t_CreateParams& params) {
    VornWindow::CreateParams(params);
    params.BorderStyle = 0;
    params.BorderItems = 0;
    params.EraseBackground = false;
}

void ShuttleWnd::DoCreation(void* data) {
    VornWindow::DoCreation(data);
    // The root is made with this window as its owner. The controls are made without one and get
    // their parent in the loop below.
    i_root = static_cast<s_ShuttleRect*>(s_ShuttleRect::SMetaType_s_ShuttleRect()->New(this));
    i_frame = static_cast<s_QtShuttleFrame*>(s_QtShuttleFrame::SMetaType_s_QtShuttleFrame()->New(nullptr));
    i_client =
        static_cast<s_QtShuttleClient*>(s_QtShuttleClient::SMetaType_s_QtShuttleClient()->New(nullptr));
    i_title = static_cast<s_QtShuttleTitle*>(s_QtShuttleTitle::SMetaType_s_QtShuttleTitle()->New(nullptr));
    // Each control gets this window as parent and takes the window's colour, or the palette's
    // window colour when the window has none.
    for (s_QtShuttleControl* control : Controls()) {
        control->SetParent(this);
        control->SetBackgroundColor(ControlBackground());
    }
    setFocusPolicy(Qt::StrongFocus);
    // The rect at creation becomes the first normal position, so Restore has a place to go back to
    // before the window ever moves.
    i_normalPosition = Rect();
}

// A window whose creation never made a root only runs the base destroy.
void ShuttleWnd::Destroy() {
    if (!i_root) {
        VornWindow::Destroy();
        return;
    }
    DoDestroy();
    // A window closed while dragged ends its drag now: the outline must not outlive it, nor keep
    // every other drag from starting. Destroying, the window ignores the run's last call.
    if (i_shiftFrame) i_shiftFrame->Stop();
    // Clear runs while the root still exists, because it returns early without one. TakeFromSite
    // then removes this window from its own site's tree.
    Clear();
    TakeFromSite();
    // i_root is nulled before the free, so any call that reaches Clear or UpdateClient meanwhile
    // finds no root and does nothing.
    s_ShuttleRect* const root = i_root;
    i_root = nullptr;
    root->Free();
    // i_current points at one of the controls freed below, so it is dropped first.
    i_current = nullptr;
    for (s_QtShuttleControl* control : Controls()) {
        control->SetParent(nullptr);
        control->Free();
    }
    i_frame = nullptr;
    i_client = nullptr;
    i_title = nullptr;
    VornWindow::Destroy();
}

// Leaves the dock site: the site drops this window from its list and tree, the link is cleared,
// and the site moves its client into the freed space. Without a site nothing happens.
void ShuttleWnd::TakeFromSite() {
    ShuttleWnd* const site = i_docksite;
    if (!site) return;
    site->DoDetachShuttle(this);
    i_docksite = nullptr;
    site->UpdateClient();
}

// Null or absent gives -1; otherwise the position in the docked list, so the third window gives 2.
int ShuttleWnd::FindShuttle(ShuttleWnd* shuttle) const {
    const auto it = std::find(i_shuttles.begin(), i_shuttles.end(), shuttle);
    return !shuttle || it == i_shuttles.end() ? -1 : int(it - i_shuttles.begin());
}

ShuttleWnd* ShuttleWnd::Shuttle(int index) const {
    return index >= 0 && index < ShuttleCount() ? i_shuttles[index] : nullptr;
}

// Resets the root to an empty node with no window and factor 1, then frees each docked window.
void ShuttleWnd::Clear() {
    if (!i_root) return;
    i_root->Clear();
    i_root->SetWindow(nullptr);
    i_root->SetFactor(1.0f);
    // The list is emptied before any window goes, so a window's own clean-up finds nothing to undo here.
    t_i_WindowList shuttles;
    shuttles.swap(i_shuttles);
    for (ShuttleWnd* shuttle : shuttles) {
        // The link is cut before Free, so the docked window's Destroy finds no site and its
        // TakeFromSite returns at once.
        shuttle->i_docksite = nullptr;
        shuttle->Free();
    }
    UpdateClient();
}

// Properties.

void ShuttleWnd::SetDockZone(int zone) {
    // Negative zones become 0. With zone 0 no band test in AdjustAttachType can pass, so no attach
    // type is ever found.
    i_dockZone = std::max(zone, 0);
}

void ShuttleWnd::SetDocksite(bool docksite) {
    i_isDocksite = docksite;
}

void ShuttleWnd::SetDockable(bool dockable) {
    i_dockable = dockable;
}

// A floating window moves at once. A docked one only keeps the rect for its next Restore.
void ShuttleWnd::SetNormalPosition(const QRect& rect) {
    if (rect == i_normalPosition) return;
    i_normalPosition = rect;
    if (!i_docksite && Rect() != rect) SetRect(rect);
}

// The old child is unparented (a VornWindow through its own SetParent). The new one is hidden
// while it is moved in and takes its caption from it, and it is shown only after the client
// recomputes its rect.
void ShuttleWnd::SetChild(QWidget* widget) {
    if (widget == i_child) return;
    if (QWidget* const old = i_child.data()) {
        if (auto* const window = qobject_cast<VornWindow*>(old))
            window->SetParent(nullptr);
        else
            old->setParent(nullptr);
    }
    i_child = widget;
    if (!widget) return;
    if (auto* const window = qobject_cast<VornWindow*>(widget)) {
        window->SetVisible(false);
        window->SetParent(this);
        SetCaption(window->Caption());
    } else {
        widget->hide();
        widget->setParent(this);
        widget->move(0, 0);
        SetCaption(QStringToString(widget->windowTitle()));
    }
    if (i_client) i_client->UpdateClientRect();
    if (auto* const window = qobject_cast<VornWindow*>(widget))
        window->SetVisible(true);
    else
        widget->show();
}

// Size limits.

int ShuttleWnd::MinWidth() {
    // Titles at positions 1 and 2 are side strips (see Update), so they add to the width. A client
    // minimum of 100, a frame of 3 and a title of 18 give 100 + 6 + 18 = 124.
    const int title = i_title->Position() == 1 || i_title->Position() == 2 ? i_title->Size() : 0;
    return i_client->MinWidth() + 2 * i_frame->Width() + title;
}

int ShuttleWnd::MaxWidth() {
    const int title = i_title->Position() == 1 || i_title->Position() == 2 ? i_title->Size() : 0;
    return i_client->MaxWidth() + 2 * i_frame->Width() + title;
}

// For heights only positions 3 and 4, the top and bottom strips, count.
int ShuttleWnd::MinHeight() {
    const int title = i_title->Position() == 3 || i_title->Position() == 4 ? i_title->Size() : 0;
    return i_client->MinHeight() + 2 * i_frame->Width() + title;
}

int ShuttleWnd::MaxHeight() {
    const int title = i_title->Position() == 3 || i_title->Position() == 4 ? i_title->Size() : 0;
    return i_client->MaxHeight() + 2 * i_frame->Width() + title;
}

// Layout.

bool ShuttleWnd::Update() {
    // Example: a 200x100 window with a frame of 3 and a title of size 18 at position 3. Outer is
    // 0,0,200,100 and inner starts as 3,3,194x94. The title becomes 3,3,194x18, and inner moves
    // its top to 21 and keeps its bottom, leaving height 76.
    if (!i_root || !i_frame) return false;
    const int W = width(), H = height(), f = i_frame->Width();
    const QRect outer(0, 0, W, H);
    QRect inner(f, f, W - 2 * f, H - 2 * f);
    QRect title(f, f, 0, 0);
    const int s = i_title->Size();
    switch (i_title->Position()) {
    case 1:
        title = QRect(f, f, s, inner.height()), inner.setLeft(inner.left() + s);
        break;
    case 2:
        title = QRect(f + inner.width() - s, f, s, inner.height()), inner.setWidth(inner.width() - s);
        break;
    case 3:
        title = QRect(f, f, inner.width(), s), inner.setTop(inner.top() + s);
        break;
    case 4:
        title = QRect(f, f + inner.height() - s, inner.width(), s), inner.setHeight(inner.height() - s);
        break;
    default:
        break;
    }
    // When nothing moved, the method does no work and answers false.
    if (i_frame->Rect() == outer && i_root->Rect() == inner && i_title->Rect() == title) return false;
    // i_updating makes UpdateClient return while the tree resizes, so the client is not placed
    // before the layout is done. The previous value is put back, so an outer call keeps its lock.
    const bool updating = i_updating;
    i_updating = true;
    i_frame->SetRect(outer);
    if (i_root->Rect() != inner) i_root->UpdateSize(inner.x(), inner.y(), inner.width(), inner.height());
    const s_ShuttleRect* const empty = i_root->FindEmptyRect();
    const QRect client = empty ? empty->Rect() : inner;
    i_updating = updating;
    if (client != i_client->Rect()) {
        i_client->SetRect(client);
        i_client->UpdateClientRect();
    }
    i_title->SetRect(title);
    UpdateWindow();
    return true;
}

// Gives the client the rect of the tree's empty node, or the whole root rect when there is none.
// It is skipped during a layout, without a root and while destroying, and answers false when the
// client rect is unchanged.
bool ShuttleWnd::UpdateClient() {
    if (i_updating || !i_root || Destroying()) return false;
    const s_ShuttleRect* const empty = i_root->FindEmptyRect();
    const QRect client = empty ? empty->Rect() : i_root->Rect();
    if (client == i_client->Rect()) return false;
    i_client->SetRect(client);
    i_client->UpdateClientRect();
    i_client->Update();
    return true;
}

void ShuttleWnd::DoStateChanged(int bits) {
    VornWindow::DoStateChanged(bits);
    if (!i_root) return;
    // A docked window shows or hides its leaf in the site's tree; a floating one lays itself out
    // again.
    if (bits & VWS_Visible) {
        if (i_docksite && i_rectNode)
            i_rectNode->SetVisible(Visible());
        else if (!i_docksite)
            Update();
    }
    if ((bits & VWS_Focused) && Focused()) raise();
    if (bits & (VWS_Position | VWS_Size)) {
        // Floating, the window's geometry is its normal position; docked, only the tree places it.
        if (!i_docksite) i_normalPosition = Rect();
        Update();
    }
    // After any state change the control under the cursor is checked again, and all three controls
    // are told the changed bits.
    CheckCurrentControl();
    i_frame->StateChanged(bits);
    i_client->StateChanged(bits);
    i_title->StateChanged(bits);
}

// Controls.

QColor ShuttleWnd::ControlBackground() const {
    return Color().isValid() ? Color() : palette().color(QPalette::Window);
}

// A control that already belongs to a window is refused, and nothing changes. Otherwise i_current
// is dropped if it named the old control, so it never points at a freed one.
bool ShuttleWnd::ReplaceControl(s_QtShuttleControl* old, s_QtShuttleControl* control) {
    if (control->Window()) return false;
    if (i_current == old) i_current = nullptr;
    old->SetParent(nullptr);
    old->Free();
    control->SetParent(this);
    // A control made without a colour of its own looks like the ones the window was made with.
    if (!control->BackgroundColor().isValid()) control->SetBackgroundColor(ControlBackground());
    // The tree does not change, so the layout may find nothing to do; a new client still needs its rect.
    const bool laidOut = Update();
    if (!UpdateClient() && !laidOut) control->Update();
    // The mouse may rest on the new control: it hears the next move as the old one would have.
    CheckCurrentControl();
    return true;
}

template <class Control>
void ShuttleWnd::InstallControl(Control*& slot, Control* control, t_SMetaType* defaultType) {
    // Only a window with its controls takes new ones; a default is made only when it will be taken.
    if (!slot || control == slot) return;
    // A default control is made only after the checks above have passed.
    if (!control) control = static_cast<Control*>(defaultType->New(nullptr));
    Control* const old = slot;
    slot = control;
    // The slot is set before ReplaceControl, so Update and Controls() already see the new control.
    // On refusal the old pointer goes back.
    if (!ReplaceControl(old, control)) slot = old;
}

void ShuttleWnd::SetFrame(s_QtShuttleFrame* frame) {
    InstallControl(i_frame, frame, s_QtShuttleFrame::SMetaType_s_QtShuttleFrame());
}

void ShuttleWnd::SetClient(s_QtShuttleClient* client) {
    InstallControl(i_client, client, s_QtShuttleClient::SMetaType_s_QtShuttleClient());
}

void ShuttleWnd::SetTitle(s_QtShuttleTitle* title) {
    InstallControl(i_title, title, s_QtShuttleTitle::SMetaType_s_QtShuttleTitle());
}

// Mouse routing.

s_QtShuttleControl* ShuttleWnd::GetControlByPoint(const QPoint& point) {
    // The frame covers the whole window. The title and the client lie inside it and are tested
    // first, so a point in neither belongs to the frame's border.
    if (!i_frame || !i_frame->Rect().contains(point)) return nullptr;
    if (i_title->Rect().contains(point)) return i_title;
    if (i_client->Rect().contains(point)) return i_client;
    return i_frame;
}

bool ShuttleWnd::CheckCurrentControl() {
    // While a button is held, the control that got the press keeps receiving messages, so
    // i_current does not change.
    if (i_tracking || !i_frame) return false;
    s_QtShuttleControl* const found = GetControlByPoint(mapFromGlobal(GetCursorPos()));
    if (found == i_current) return false;
    if (i_current) i_current->MouseFocus(false);
    i_current = found;
    if (found) found->MouseFocus(true);
    return true;
}

void ShuttleWnd::MouseMove(t_MouseMsg& msg) {
    CheckCurrentControl();
    if (i_current) i_current->MouseMove(msg);
    VornWindow::MouseMove(msg);
}

void ShuttleWnd::MouseButtonDown(t_MouseMsg& msg) {
    raise();
    // Only the first press starts tracking. The press goes to the control under the cursor, which
    // then keeps the mouse until the release.
    if (!i_tracking) {
        CheckCurrentControl();
        i_tracking = true;
        if (i_current) i_current->MouseButtonDown(msg);
    }
    VornWindow::MouseButtonDown(msg);
}

void ShuttleWnd::MouseButtonUp(t_MouseMsg& msg) {
    if (i_tracking) {
        if (i_current) i_current->MouseButtonUp(msg);
        i_tracking = false;
        // After the release the control under the cursor may differ from the one that had the
        // press.
        CheckCurrentControl();
    }
    VornWindow::MouseButtonUp(msg);
}

void ShuttleWnd::MouseDblClick(t_MouseMsg& msg) {
    CheckCurrentControl();
    if (i_current) i_current->MouseDblClick(msg);
    VornWindow::MouseDblClick(msg);
}

// Painting.

void ShuttleWnd::PaintControls(QPainter* painter) {
    // The client and title are drawn after the frame, so they lie over it.
    i_frame->DrawSelf(painter, nullptr);
    i_client->DrawSelf(painter, nullptr);
    i_title->DrawSelf(painter, nullptr);
}

void ShuttleWnd::Paint(QPainter* painter) {
    if (!CustomPaint() && i_frame) PaintControls(painter);
    VornWindow::Paint(painter);
}

std::array<s_QtShuttleControl*, 3> ShuttleWnd::Controls() const {
    return {i_frame, i_client, i_title};
}
