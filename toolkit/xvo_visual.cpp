// Life cycle, notifications and change reactions of the visible base.
#include <Ravlin/xvo_visual.h>

#include <Ondrel/metatype_macros.h>
#include <Ravlin/ravlin_server.h>
#include <Ravlin/xlib_gdi.h>
#include <Ravlin/xvo_colormap.h>
#include <Ravlin/xvo_font.h>
#include <VornType/vornwindow.h>

#include <QEvent>
#include <QWidget>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_Visual, RavlinObject)

xvo_Visual::xvo_Visual() = default;
xvo_Visual::~xvo_Visual() = default;

// The base runs first, then every look and geometry field is reset to its default, so a widget
// that is created again starts from a clean state. Only a plain widget (one without a VornWindow)
// opens the rectangle deferral; rectangles set before CreateDone are then stored and held back.
void xvo_Visual::CreateWidget(RavlinObject* owner) {
    RavlinObject::CreateWidget(owner);
    i_label.clear();
    i_rect = i_inner = Rect{0, 0, 0, 0};
    i_font = i_colorMap = i_image = i_extra = nullptr;
    i_geometry = XVG_Initial;
    i_foreground = i_background = -1;
    i_layout = t_LayoutCell{};
    SetEventsEnabled(true);
    SetInterposeEvents(true);
    i_rectDeferral = PlainWidget() ? t_RectDeferral::Open : t_RectDeferral::None;
}

// The deferral is closed first. The four setters with nullptr drop the references counted on the
// font, colour map, image and extra object before the base ends the widget.
void xvo_Visual::DestroyWidget() {
    i_rectDeferral = t_RectDeferral::None;
    FreeDrawable();
    SetColorMap(nullptr);
    SetFont(nullptr);
    SetImage(nullptr);
    SetExtraObject(nullptr);
    RavlinObject::DestroyWidget();
}

// This qualified call runs this class's DestroyWidget and not an override. The caller's pointer is
// cleared before Free runs.
void xvo_Visual::ReleaseOwnWindow(QPointer<VornWindow>& window) {
    xvo_Visual::DestroyWidget();
    AttachWidget(nullptr, nullptr, 0);
    VornWindow* const ending = window;
    window = nullptr;
    if (ending && !ending->Destroying())
        ending->Free();
}

// The order matters. The rectangle held back during creation reaches the widget first, so the
// geometry modes are computed from the real rectangle.
void xvo_Visual::CreateDone() {
    RavlinObject::CreateDone();
    FlushCreationRect();
    Recolour();
    ApplyGeometry();
}

bool xvo_Visual::CanAdopt(RavlinObject* child) {
    return child != nullptr;
}

xvo_Font* xvo_Visual::Font() const {
    return static_cast<xvo_Font*>(i_font);
}

xvo_ColorMap* xvo_Visual::ColorMap() const {
    return static_cast<xvo_ColorMap*>(i_colorMap);
}

// This is null whenever a VornWindow exists, so objects with a window never defer their rectangle.
QWidget* xvo_Visual::PlainWidget() const {
    return Window() ? nullptr : QtWidget();
}

// Label and image changes matter only to the fit-to-content modes. A new rectangle gives the inner
// rectangle the same size at the origin: a rect {10,20,300,200} gives inner {0,0,300,200}. That
// change sends 1001 to the children, whose OwnerNotify then refits extend-mode sizes.
void xvo_Visual::Changed(int code) {
    switch (code) {
    case XVC_Label:
    case XVC_Image:
        if (WidthMode() == 1 || HeightMode() == 1)
            ApplyGeometry();
        break;
    case XVC_Rect: SetInnerRect(0, 0, i_rect.r_width, i_rect.r_height); break;
    case XVC_InnerRect: NotifyChildren(1001, 0); break;
    case XVC_ColorMap: Recolour(); break;
    case XVC_Font: ApplyFont(); break;
    case XVC_GeometryFlags: ApplyGeometry(); break;
    default: break;
    }
}

void xvo_Visual::LayoutItems() {}

// Nothing happens unless the owner is a visible object and x or y is automatic.
void xvo_Visual::RequestLayout() {
    auto* owner = dynamic_cast<xvo_Visual*>(Owner());
    if (owner && (i_geometry & (XVG_XAuto | XVG_YAuto)))
        owner->LayoutItems();
}

// Only change code 1 is reacted to, and not while this object is being destroyed.
void xvo_Visual::ReferenceChanged(RavlinObject* source, int code, std::intptr_t arg) {
    RavlinObject::ReferenceChanged(source, code, arg);
    if (code != 1 || Destroying())
        return;
    if (source == i_colorMap)
        Changed(XVC_ColorMap);
    else if (source == i_font)
        Changed(XVC_Font);
    else if (source == i_image)
        Changed(XVC_Image);
}

void xvo_Visual::ReferenceDestroyed(RavlinObject* source) {
    RavlinObject::ReferenceDestroyed(source);
    // The reference goes without a release: the object is already on its way out.
    const std::pair<RavlinObject**, int> references[] = {
        {&i_colorMap, XVC_ColorMap}, {&i_font, XVC_Font}, {&i_image, XVC_Image}, {&i_extra, XVC_Extra}};
    // One source may sit in several slots. Each matching slot is cleared and reports its own
    // change code.
    for (const auto& [slot, code] : references) {
        if (*slot != source)
            continue;
        *slot = nullptr;
        if (!Destroying())
            Changed(code);
    }
}

// Code 1001 comes from the owner's NotifyChildren after its inner rectangle changed. Only the
// extend mode (2) depends on that rectangle.
void xvo_Visual::OwnerNotify(RavlinObject* owner, int code, std::intptr_t arg) {
    RavlinObject::OwnerNotify(owner, code, arg);
    if (code == 1001 && (WidthMode() == 2 || HeightMode() == 2))
        ApplyGeometry();
}

// The base's result is returned unchanged. For a state change, data carries the changed-state
// flags as an integer.
bool xvo_Visual::WindowMessage(VornWindow* window, int code, void* data) {
    const bool handled = RavlinObject::WindowMessage(window, code, data);
    if (code == VWE_StateChanged && (reinterpret_cast<std::intptr_t>(data) & (VWS_Position | VWS_Size)))
        SyncGeometry();
    else if (code == VWE_ParentChanged)
        RefreshDrawable();
    return handled;
}

// For a plain widget, the user's moves and resizes arrive here and are pulled back into the stored
// rectangle.
bool xvo_Visual::ControlEvent(QObject* widget, QEvent* event, bool& handled) {
    const bool result = RavlinObject::ControlEvent(widget, event, handled);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        SyncGeometry();
    return result;
}
