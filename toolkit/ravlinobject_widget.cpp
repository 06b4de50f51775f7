// Binding an object to its widget, and turning the widget's traffic into events for the application.
#include <Ravlin/ravlinobject.h>

#include "ravlin_diag_p.h"
#include "ravlin_widgetfilter_p.h"
#include "ravlinobject_p.h"
#include "xv_eventconvert_p.h"
#include <Ondrel/s_eventlist.h>
#include <Ravlin/ravlin_core.h>
#include <VornType/sqtypes_widget.h>
#include <VornType/vornwindow.h>

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace {

// Procedures are printed as whole addresses: half an address identifies nothing on 64-bit.
template <class Proc> unsigned long AddressOf(Proc procedure) {
    // The cast goes through uintptr_t so the whole address fits the %lx format of the messages.
    return static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(procedure));
}

} // namespace

// i_widgetGuard goes null when the widget dies, so a dead widget gives null here even if the hook
// flag was never cleared.
VornWindow* RavlinObject::Window() const {
    return (i_flags & RVF_WindowHooked) && i_widgetGuard ? static_cast<VornWindow*>(i_widget) : nullptr;
}

// Hooked windows count too, since HookWindow sets RVF_WidgetQt.
QWidget* RavlinObject::QtWidget() const {
    return (i_flags & RVF_WidgetQt) && i_widgetGuard ? static_cast<QWidget*>(i_widget) : nullptr;
}

// The old binding is dropped before the new one is taken. With a null widget or type the object
// stays unbound but keeps the new xvType.
void RavlinObject::AttachWidget(void* widget, t_SMetaType* widgetType, std::uint32_t xvType) {
    if (!Destroying())
        Unhook();
    UnwatchWidget();
    i_widget = widget;
    i_widgetType = widgetType;
    i_xvType = xvType;
    i_widgetGuard = nullptr;
    i_flags &= ~std::uint32_t(RVF_WidgetBits);
    if (!widget || !widgetType)
        return;
    // The first matching type wins. An s_Object widget gets only its flag and no guard, so
    // Window() and QtWidget() stay null for it.
    if (widgetType->InheritsFrom(s_Object::SMetaType_s_Object()))
        i_flags |= RVF_WidgetObject;
    else if (widgetType->InheritsFrom(VornWindow::SMetaType_VornWindow()))
        HookWindow(static_cast<VornWindow*>(widget));
    else if (widgetType->InheritsFrom(SMetaType_QWidget()))
        WatchWidget(static_cast<QWidget*>(widget));
}

void RavlinObject::HookWindow(VornWindow* window) {
    i_flags |= RVF_WidgetQt | RVF_WindowHooked;
    i_widgetGuard = window;
    // Hooked windows send their messages to OnWindowMessage through their event list instead of an
    // event filter.
    if (!Destroying() && window->Events())
        window->Events()->AddClassEvent(this, static_cast<t_ClassEvent>(&RavlinObject::OnWindowMessage), -1);
}

void RavlinObject::WatchWidget(QWidget* widget) {
    i_flags |= RVF_WidgetQt;
    i_widgetGuard = widget;
    WatchWidgetIfWanted();
}

void RavlinObject::WatchWidgetIfWanted() {
    // A widget is watched at most once, and a hooked window never, since it has its own route.
    if ((i_flags & (RVF_WidgetWatched | RVF_WindowHooked)) || Destroying())
        return;
    QWidget* widget = QtWidget();
    if (!widget)
        return;
    // Routing costs every widget an event filter and every event a lookup: a child widget whose object
    // takes no events needs neither.
    if (!widget->isWindow() && !i_eventProc && RareView().interposers.empty())
        return;
    RavlinWidgetFilter_Watch(widget, this);
    i_flags |= RVF_WidgetWatched;
}

void RavlinObject::UnwatchWidget() {
    if (!(i_flags & RVF_WidgetWatched))
        return;
    i_flags &= ~std::uint32_t(RVF_WidgetWatched);
    // A widget that died is only dropped from the routes: its memory is not touched.
    RavlinWidgetFilter_Unwatch(static_cast<QWidget*>(i_widget), this, !i_widgetGuard.isNull());
}

void RavlinObject::Unhook() {
    VornWindow* window = Window();
    if (window && window->Events())
        window->Events()->RemoveClassEvent(this, static_cast<t_ClassEvent>(&RavlinObject::OnWindowMessage));
    // The flag is cleared even when there was no window to leave.
    i_flags &= ~std::uint32_t(RVF_WindowHooked);
}

void RavlinObject::ForgetWidget() {
    // Clearing the guard before UnwatchWidget makes the filter drop only the route, not touch the
    // widget.
    i_widgetGuard = nullptr; // the widget is dying
    UnwatchWidget();
    i_widget = nullptr;
    i_widgetType = nullptr;
    i_xvType = 0;
    i_flags &= ~std::uint32_t(RVF_WidgetBits);
}

// A destroy message unbinds the object. Other messages become events when enabled, and every
// message then reaches WindowMessage unless the object is gone.
void RavlinObject::OnWindowMessage(void* sender, int code, void* data) {
    auto* window = static_cast<VornWindow*>(sender);
    if (!window || Destroying())
        return;
    if (code == VWE_Destroy) {
        ForgetWidget();
        return;
    }
    inputevent event;
    if (i_eventsEnabled && (i_flags & RVF_WindowHooked) && ConvertWindowMessage(window, code, data, event)) {
        event.window = this;
        HandleEvent(event);
    }
    // The event procedure may have destroyed the object; the live registry says whether it is still there.
    if (FromHandle(this) && !Destroying())
        WindowMessage(window, code, data);
}

bool RavlinObject::RouteWidgetEvent(RavlinObject* self, QObject* target, QEvent* qtEvent) {
    // The object leaves the filter's routes first thing in its destruction, so the object the filter
    // calls here is alive.
    if (!self || !target || self->Destroying())
        return false;
    if (qtEvent->type() == QEvent::Destroy) {
        self->ForgetWidget();
        // Returns true to mark the destroy event as handled here.
        return true;
    }
    inputevent event;
    if (self->i_eventsEnabled && (self->i_flags & RVF_WidgetQt) && target->isWidgetType() &&
        ConvertControlEvent(static_cast<QWidget*>(target), qtEvent, event)) {
        event.window = self;
        self->HandleEvent(event);
        if (!FromHandle(self) || self->Destroying())
            return false;
    }
    bool handled = false;
    // ControlEvent sees every event, converted or not, and decides whether it is handled.
    self->ControlEvent(target, qtEvent, handled);
    return handled;
}

// The event procedure hears only ids in the consumed list; interposers run whenever
// i_interposeEvents is set, whatever the id.
void RavlinObject::HandleEvent(inputevent& event) {
    if (!Alive())
        return;
    if (i_eventProc && Consumes(event.id)) {
        CallEventProc(event);
        // The procedure may have destroyed the object.
        if (!FromHandle(this) || !Alive())
            return;
    }
    if (i_interposeEvents)
        RunInterposers(&event, nullptr);
}

void RavlinObject::CallEventProc(inputevent& event) {
    // Calling before the main loop runs is allowed; it is only logged.
    if (!RavlinCore::MainLoopRunning())
        RavlinInfo("'%s' call 0x%lx event proc before application run\n", ClassName(), AddressOf(i_eventProc));
    i_eventProc(this, &event);
}

// A null or already present procedure is refused with false. New ones go first, so the newest runs
// first, and a child widget may now need watching.
bool RavlinObject::AddInterposer(xv_notify_func procedure, Notify_event_type type) {
    if (!procedure)
        return false;
    std::vector<t_Interposer>& interposers = Rare().interposers;
    for (const t_Interposer& entry : interposers)
        if (entry.procedure == procedure)
            return false;
    interposers.insert(interposers.begin(), t_Interposer{procedure, type});
    WatchWidgetIfWanted();
    return true;
}

Notify_value RavlinObject::RunInterposers(void* first, void* second) {
    Notify_value result = NOTIFY_IGNORED;
    // An interposer may interpose others or destroy the object: walk a copy and stop once it is gone.
    const std::vector<t_Interposer> interposers = RareView().interposers;
    for (const t_Interposer& entry : interposers) {
        if (!RavlinCore::MainLoopRunning())
            RavlinInfo("'%s' call 0x%lx notify before application run\n", ClassName(), AddressOf(entry.procedure));
        // The walk stops at the first answer other than NOTIFY_IGNORED or NOTIFY_UNEXPECTED; with
        // no interposers the result stays NOTIFY_IGNORED.
        result = entry.procedure(this, first, second, entry.type);
        if (!FromHandle(this) || Destroying())
            return result;
        if (result != NOTIFY_IGNORED && result != NOTIFY_UNEXPECTED)
            break;
    }
    // NotifyDone gets the last answer, and is skipped when the object was destroyed during the
    // walk.
    NotifyDone(first, second, result);
    return result;
}

bool RavlinObject::Consumes(std::uint32_t id) const {
    const std::vector<std::uint32_t>& consumed = RareView().consumed;
    return std::find(consumed.begin(), consumed.end(), id) != consumed.end();
}

void RavlinObject::ConsumeEvents(t_AttrCursor& cursor, bool consume) {
    std::vector<std::uint32_t>& consumed = Rare().consumed;
    const auto apply = [&consumed, consume](std::uint32_t id) {
        const auto found = std::find(consumed.begin(), consumed.end(), id);
        if (consume && found == consumed.end())
            consumed.push_back(id);
        else if (!consume && found != consumed.end())
            consumed.erase(found);
    };
    // The id list ends at a 0 id. WIN_MOUSE_BUTTONS stands for the left, middle and right buttons;
    // ids outside WIN_MAP_NOTIFY to KBD_DONE are dropped without a warning, and an id is never
    // stored twice.
    for (std::uint32_t id = cursor.NextCode(); id != 0; id = cursor.NextCode()) {
        if (id == WIN_NO_EVENTS && consume)
            consumed.clear();
        else if (id == WIN_MOUSE_BUTTONS)
            for (std::uint32_t button : {MS_LEFT, MS_MIDDLE, MS_RIGHT})
                apply(button);
        else if (id >= WIN_MAP_NOTIFY && id <= KBD_DONE)
            apply(id);
    }
}

bool RavlinObject::SetEventAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case WIN_EVENT_PROC:
        // Setting a procedure may start watching the widget; setting null does not stop it.
        i_eventProc = cursor.NextProc<xv_event_proc>();
        WatchWidgetIfWanted();
        return true;
    case WIN_CONSUME_EVENTS: ConsumeEvents(cursor, true); return true;
    case WIN_IGNORE_EVENTS: ConsumeEvents(cursor, false); return true;
    default: return false;
    }
}
