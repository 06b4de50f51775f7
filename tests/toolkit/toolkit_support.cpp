/*
 * Provides the test object types that the toolkit tests create through xv_create, plus a capture
 * of debug lines. RegisterTestTypes links each TEST_ type id to its metatype, so it must run
 * before any object of those types is created. t_DebugCapture sends every debug line into one
 * shared vector. The counted object records callbacks as strings and counters for tests to query.
 * The window and plain types attach a widget in CreateWidget and detach it in DestroyWidget before
 * freeing it. The visual types wrap the xvo_Visual base around their own widget.
 */
#include "toolkit_support.h"

#include "recording_window.h"

#include <Ondrel/metatype_macros.h>
#include <Ravlin/xv_typeregistry.h>
#include <VornType/sqtypes_widget.h>
#include <VornType/vorntypes_debug.h>
#include <VornType/vornwindow.h>

#include <algorithm>

// These definitions supply the SMetaType_ accessors that RegisterTestTypes hands to the registry.
ONDREL_DEFINE_METATYPE(RavlinTest, t_CountedObject, RavlinObject)
ONDREL_DEFINE_METATYPE(RavlinTest, t_WindowObject, RavlinObject)
ONDREL_DEFINE_METATYPE(RavlinTest, t_PlainObject, RavlinObject)
ONDREL_DEFINE_METATYPE(RavlinTest, t_VisualWindow, xvo_Visual)
ONDREL_DEFINE_METATYPE(RavlinTest, t_VisualPlain, xvo_Visual)

namespace {

// One buffer is shared by every capture: a new t_DebugCapture clears the lines of a live one, and
// either destructor stops capturing for both.
std::vector<std::string> captured;

void Capture(const char* text) {
    captured.emplace_back(text);
}

} // namespace

void RegisterTestTypes() {
    RegisterXvType(TEST_COUNTED, t_CountedObject::SMetaType_t_CountedObject());
    RegisterXvType(TEST_WINDOW, t_WindowObject::SMetaType_t_WindowObject());
    RegisterXvType(TEST_PLAIN, t_PlainObject::SMetaType_t_PlainObject());
    RegisterXvType(TEST_VISUAL, t_VisualWindow::SMetaType_t_VisualWindow());
    RegisterXvType(TEST_VISUAL_PLAIN, t_VisualPlain::SMetaType_t_VisualPlain());
}

t_DebugCapture::t_DebugCapture() {
    captured.clear();
    VornTypes_SetDebugHandler(&Capture);
}

t_DebugCapture::~t_DebugCapture() {
    VornTypes_SetDebugHandler(nullptr);
}

const std::vector<std::string>& t_DebugCapture::Lines() const {
    return captured;
}

int t_DebugCapture::Count(const std::string& line) const {
    return int(std::count(captured.begin(), captured.end(), line));
}

void t_DebugCapture::Clear() {
    captured.clear();
}

void t_CountedObject::CreateWidget(RavlinObject*) {
    ++creates;
    // Attaches no widget at all, only the type id.
    AttachWidget(nullptr, nullptr, TEST_COUNTED);
}

void t_CountedObject::Destroy() {
    // A destroy is counted only when none is already in progress, so reentrant calls count once.
    if (!Destroying())
        ++destroys;
    RavlinObject::Destroy();
}

void t_CountedObject::ChildAdded(RavlinObject*) { calls.push_back("ChildAdded"); }
void t_CountedObject::ChildRemoved(RavlinObject*) { calls.push_back("ChildRemoved"); }
void t_CountedObject::ReferenceDestroyed(RavlinObject*) { calls.push_back("ReferenceDestroyed"); }

void t_CountedObject::ReferenceChanged(RavlinObject*, int code, std::intptr_t arg) {
    // Only change code 1 is counted, and changeBits keeps the argument of the last such report.
    if (code == 1) {
        ++changes;
        changeBits = arg;
    }
}

void t_CountedObject::OwnerNotify(RavlinObject*, int code, std::intptr_t) {
    calls.push_back("OwnerNotify " + std::to_string(code));
}

void t_CountedObject::MarginsChanged() { calls.push_back("MarginsChanged"); }

void t_CountedObject::NotifyDone(void*, void*, Notify_value result) {
    calls.push_back("NotifyDone " + std::to_string(result));
}

bool t_CountedObject::CanAdopt(RavlinObject* child) {
    // Adopts only when the adopt flag is set, and never a null child.
    return adopt && child;
}

int t_CountedObject::CallCount(const std::string& call) const {
    return int(std::count(calls.begin(), calls.end(), call));
}

namespace {

// Both test widgets take XV_SHOW so that the main loop can show them.
bool SetShow(QWidget* widget, std::uint32_t attribute, t_AttrCursor& cursor) {
    // Other attributes return false so the caller can pass them on; for XV_SHOW the value is
    // always taken from the cursor, even with no widget.
    if (attribute != XV_SHOW)
        return false;
    const bool show = cursor.NextBool();
    if (widget)
        widget->setVisible(show);
    return true;
}

} // namespace

void t_WindowObject::CreateWidget(RavlinObject*) {
    auto* window = static_cast<VornWindow*>(VornWindow::SMetaType_VornWindow()->New(nullptr));
    // If the window cannot be made, nothing is attached and the object has no widget.
    if (!window)
        return;
    i_window = window;
    window->SetBorderStyle(0);
    window->SetRect(QRect(40, 40, 200, 150));
    SetEventsEnabled(true);
    SetInterposeEvents(true);
    AttachWidget(window, window->SMetaType(), TEST_WINDOW);
}

void t_WindowObject::DestroyWidget() {
    // Detaching comes before Free so the object never points at a freed window.
    AttachWidget(nullptr, nullptr, 0);
    if (i_window)
        i_window->Free();
}

bool t_WindowObject::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    // The base class gets the first chance at every attribute; only XV_SHOW is handled here after
    // it.
    if (RavlinObject::SetAttr(attribute, cursor))
        return true;
    if (attribute != XV_SHOW)
        return false;
    const bool show = cursor.NextBool();
    if (i_window)
        i_window->SetVisible(show);
    return true;
}

void t_PlainObject::CreateWidget(RavlinObject*) {
    auto* widget = new QWidget;
    i_widget = widget;
    widget->setGeometry(40, 40, 200, 150);
    widget->setMouseTracking(true);
    SetEventsEnabled(true);
    SetInterposeEvents(true);
    AttachWidget(widget, SMetaType_QWidget(), TEST_PLAIN);
}

void t_PlainObject::DestroyWidget() {
    AttachWidget(nullptr, nullptr, 0);
    // The object may be destroyed from inside its widget's event handling: Qt deletes it afterwards.
    if (i_widget) {
        i_widget->hide();
        i_widget->deleteLater();
    }
}

bool t_PlainObject::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    // Short-circuiting means SetShow only sees attributes the base did not take.
    return RavlinObject::SetAttr(attribute, cursor) || SetShow(i_widget, attribute, cursor);
}

void t_VisualWindow::CreateWidget(RavlinObject* owner) {
    // A child window is made inside the owner's window, and only a top-level one loses its border.
    RecordingWindow* window = RecordingWindow::Make(owner ? owner->Window() : nullptr);
    i_window = window;
    if (!owner)
        window->SetBorderStyle(0);
    AttachWidget(window, window->SMetaType(), TEST_VISUAL);
    // The widget is attached before the base CreateWidget runs, so the base can work on it.
    xvo_Visual::CreateWidget(owner);
}

void t_VisualWindow::DestroyWidget() {
    // Teardown runs in the reverse order of creation: base first, then detach, then free.
    xvo_Visual::DestroyWidget();
    AttachWidget(nullptr, nullptr, 0);
    if (i_window)
        i_window->Free();
}

void t_VisualWindow::Changed(int code) {
    // Each change code is recorded before the base handles it.
    changes.push_back(code);
    xvo_Visual::Changed(code);
}

void t_VisualPlain::CreateWidget(RavlinObject* owner) {
    // The widget is parented to the owner's Qt widget when there is an owner.
    auto* widget = new QWidget(owner ? owner->QtWidget() : nullptr);
    i_widget = widget;
    AttachWidget(widget, SMetaType_QWidget(), TEST_VISUAL_PLAIN);
    xvo_Visual::CreateWidget(owner);
}

void t_VisualPlain::DestroyWidget() {
    xvo_Visual::DestroyWidget();
    AttachWidget(nullptr, nullptr, 0);
    // Deferred deletion, as in t_PlainObject, keeps this safe when the object is destroyed from
    // inside its widget's event handling.
    if (i_widget) {
        i_widget->hide();
        i_widget->deleteLater();
    }
}
