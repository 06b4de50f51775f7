// The root of every toolkit object: ownership tree, key data, references between objects, the widget
// binding and the attributes every object understands.
#pragma once

#include <Ondrel/s_object.h>
#include <Ravlin/ravlin_export.h>
#include <Ravlin/t_attrcursor.h>
#include <Ravlin/xv_constants.h>

#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QEvent;
class QObject;
class QWidget;
class VornWindow;

/// Flags of RavlinObject::Flags().
enum : std::uint32_t {
    RVF_Created = 1,         ///< set at the end of Create
    RVF_Destroying = 2,      ///< set first thing in Destroy, never cleared
    RVF_CreateDone = 4,      ///< CreateDone ran
    RVF_WidgetObject = 8,    ///< the widget is an s_Object
    RVF_WidgetQt = 16,       ///< the widget is a QWidget (a plain one is watched by the shared widget filter)
    RVF_WindowHooked = 32,   ///< the widget is a VornWindow whose messages are hooked
    RVF_WidgetWatched = 64,  ///< the plain QWidget's events are routed to the object
    RVF_WidgetBits = RVF_WidgetObject | RVF_WidgetQt | RVF_WindowHooked | RVF_WidgetWatched,
};

/// A handle is the object's address. Objects are made through their meta type (New(owner) = construct,
/// then Create(owner)) and ended with Free; the public entry points look every handle up among the live
/// objects first, so a null, foreign or freed handle is ignored.
class RAVLIN_EXPORT RavlinObject : public s_Object {
public:
    RavlinObject();
    ~RavlinObject() override;

    void* Create(void* owner) override;
    void Destroy() override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_RavlinObject();

    /// The live object behind a handle, or null for a null, foreign or freed pointer.
    static RavlinObject* FromHandle(const void* handle);

    // Virtual operations every class may override.
    virtual void CreateWidget(RavlinObject* owner);
    virtual void DestroyWidget();
    /// Called by xv_create after the attribute list; the base sets RVF_CreateDone.
    virtual void CreateDone();
    /// Called at the end of every attribute list applied by xv_set.
    virtual void SetDone();
    /// Every message of the hooked window, after event translation.
    virtual bool WindowMessage(VornWindow* window, int code, void* data);
    /// Every Qt event of a watched plain widget (but Qt's child and polish bookkeeping), after event
    /// translation. A plain widget is watched
    /// when it is a window (the user moves and resizes it) or once its object takes events (an event
    /// procedure or an interposer): a child widget nobody listens to is moved only by the toolkit.
    virtual bool ControlEvent(QObject* widget, QEvent* event, bool& handled);
    virtual void ChildAdded(RavlinObject* child);
    virtual void ChildRemoved(RavlinObject* child);
    /// An object this one references is going away.
    virtual void ReferenceDestroyed(RavlinObject* source);
    /// An object this one references changed (code 1: bits are the change bits).
    virtual void ReferenceChanged(RavlinObject* source, int code, std::intptr_t arg);
    /// Sent by the owner to each child.
    virtual void OwnerNotify(RavlinObject* owner, int code, std::intptr_t arg);
    virtual void MarginsChanged();
    /// Receives the result of the interposer chain.
    virtual void NotifyDone(void* first, void* second, Notify_value result);
    /// Delivers one event to the event procedure (when its id is consumed) and the interposers.
    virtual void HandleEvent(inputevent& event);
    /// Whether this object may own `child`; the base owns nothing.
    virtual bool CanAdopt(RavlinObject* child);
    /// Reads one attribute; false (cursor untouched) when the class does not know it.
    virtual bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor);
    /// Applies one attribute, consuming exactly its values; false (cursor untouched) when unknown.
    virtual bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    /// Sets both to -1.
    virtual void GetDefaultPosition(int& x, int& y);
    /// Flags: 1 width, 2 height, 4 fit the children first. Only objects with a widget are fitted.
    virtual void Fit(int flags);
    /// Ignored for the object itself, its current owner, one of its descendants, or an owner that
    /// refuses the object (CanAdopt).
    virtual void SetOwner(RavlinObject* owner);

    // State.
    /// The widget bits are clear once the widget has died.
    std::uint32_t Flags() const { return WidgetGone() ? i_flags & ~std::uint32_t(RVF_WidgetBits) : i_flags; }
    bool Destroying() const { return (i_flags & RVF_Destroying) != 0; }
    /// RVF_Created set and RVF_Destroying clear: the object takes events and sends notifications.
    bool Alive() const { return (i_flags & (RVF_Created | RVF_Destroying)) == RVF_Created; }
    /// 0 once the widget has died.
    std::uint32_t XvType() const { return WidgetGone() ? 0 : i_xvType; }

    // Ownership tree.
    RavlinObject* Owner() const { return i_owner; }
    RavlinObject* FirstChild() const { return i_firstChild; }
    RavlinObject* LastChild() const { return i_lastChild; }
    RavlinObject* NextSibling() const { return i_next; }
    RavlinObject* PrevSibling() const { return i_prev; }
    /// True when this object is `object` or one of its owners.
    bool IsAncestorOf(const RavlinObject* object) const;
    /// The topmost owner (the object itself without owner).
    RavlinObject* Root();

    // Widget binding.
    /// Null once the widget has died.
    void* Widget() const { return WidgetGone() ? nullptr : i_widget; }
    t_SMetaType* WidgetType() const { return WidgetGone() ? nullptr : i_widgetType; }
    /// The widget as a VornWindow when the window is hooked, else null.
    VornWindow* Window() const;
    /// The widget as a QWidget (VornWindow or plain), else null.
    QWidget* QtWidget() const;
    /// Binds the widget and its meta type and reports `xvType`; null detaches. A VornWindow's messages
    /// are hooked, a plain QWidget's events are routed here by the toolkit's shared widget filter.
    void AttachWidget(void* widget, t_SMetaType* widgetType, std::uint32_t xvType);
    /// One Qt event of the plain widget bound to `object`, from the shared filter: event translation,
    /// then ControlEvent. True stops Qt's delivery.
    static bool RouteWidgetEvent(RavlinObject* object, QObject* target, QEvent* event);

    // Events.
    void SetEventsEnabled(bool enabled) { i_eventsEnabled = enabled; }
    bool EventsEnabled() const { return i_eventsEnabled; }
    void SetInterposeEvents(bool interpose) { i_interposeEvents = interpose; }
    bool Consumes(std::uint32_t id) const;
    /// False for a null procedure or one already interposed (the first entry and its type stay).
    bool AddInterposer(xv_notify_func procedure, Notify_event_type type);
    /// Runs the interposers, newest first, while they answer 1 or 2; then NotifyDone.
    Notify_value RunInterposers(void* first, void* second);

    // References between objects.
    int AddReference(RavlinObject* referrer);
    /// An unowned object that is not being destroyed is freed when its count drops to 0 or below.
    int ReleaseReference(RavlinObject* referrer);
    int ReferenceCount() const { return i_refCount; }
    /// Points `slot` at `object`: a reference is taken on the new object before the old one's is
    /// dropped (which may free it). False, and nothing done, when `slot` pointed there already.
    bool ReplaceReference(RavlinObject*& slot, RavlinObject* object);
    /// Tells `watcher` through ReferenceDestroyed when this object goes, without counting a reference:
    /// an object that only watches another never keeps it alive nor frees it. Watching twice is once.
    void AddWatcher(RavlinObject* watcher);
    void RemoveWatcher(RavlinObject* watcher);
    /// Tells every referrer about a change (held back while a change batch is open).
    void ReportChange(std::uint32_t bits);
    void BeginChange() { ++i_batchCount; }
    /// The last end of a batch reports what was collected in it, once.
    void EndChange();
    /// Calls OwnerNotify(this, code, arg) on every child.
    void NotifyChildren(int code, std::intptr_t arg);

    // Key data.
    void SetKeyData(std::uint32_t key, std::intptr_t value);
    void RemoveKeyData(std::uint32_t key);
    /// 0 when the key is absent.
    std::intptr_t KeyData(std::uint32_t key) const;
    void SetKeyRemoveProc(std::uint32_t key, xv_key_remove_proc procedure);
    xv_key_remove_proc KeyRemoveProc(std::uint32_t key) const;

    int LeftMargin() const { return Margin(0); }
    int TopMargin() const { return Margin(1); }
    int RightMargin() const { return Margin(2); }
    int BottomMargin() const { return Margin(3); }

private:
    // Qt 6 tells an event filter nothing when its object dies: a bound Qt widget's death is seen through
    // its guard, and everything derived from the widget reads as unbound from then on.
    bool WidgetGone() const { return (i_flags & RVF_WidgetQt) && !i_widgetGuard; }

    struct t_Referrer {
        RavlinObject* referrer;
        int count;
    };
    struct t_Interposer {
        xv_notify_func procedure;
        Notify_event_type type;
    };
    struct t_KeyEntry {
        std::uint32_t key;
        std::intptr_t value; // a whole word: applications store pointers here
        xv_key_remove_proc removeProc;
    };
    // What few objects use (references, watchers, interposers, key data, consumed events, margins, user
    // number and text) lives in one block made on first change (ravlinobject_p.h): most objects never
    // need it, and every object without it is that much smaller.
    struct t_Rare;
    /// The block, made now when missing.
    t_Rare& Rare();
    /// The block, or a shared empty one when it was never made.
    const t_Rare& RareView() const;
    int Margin(int index) const;

    // Tree (ravlinobject_tree.cpp).
    void Unlink();
    void Append(RavlinObject* child);
    void FreeChildren();
    void ReleaseReferrers();
    // Widget binding and events (ravlinobject_widget.cpp).
    void Unhook();
    void ForgetWidget();
    void HookWindow(VornWindow* window);
    void WatchWidget(QWidget* widget);
    /// Starts routing the plain widget's events here when they are wanted and not routed yet.
    void WatchWidgetIfWanted();
    void UnwatchWidget();
    void OnWindowMessage(void* sender, int code, void* data);
    void CallEventProc(inputevent& event);
    void ConsumeEvents(t_AttrCursor& cursor, bool consume);
    // Key data (ravlinobject_keys.cpp).
    int FindKey(std::uint32_t key) const;
    void CallRemoveProc(const t_KeyEntry& entry);
    void FreeKeyData();
    // Attributes (ravlinobject_attr.cpp).
    bool SetKeyAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool GetKeyAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor);
    bool SetIdentityAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool GetIdentityAttr(std::intptr_t& value, std::uint32_t attribute);
    bool SetWindowAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool GetWindowAttr(std::intptr_t& value, std::uint32_t attribute);
    bool SetEventAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    void SetMargin(int index, int value);
    RavlinObject* NearestFrame();

    std::uint32_t i_flags = 0;
    RavlinObject* i_owner = nullptr;
    RavlinObject* i_prev = nullptr;
    RavlinObject* i_next = nullptr;
    RavlinObject* i_firstChild = nullptr; // owned, as is every child after it
    RavlinObject* i_lastChild = nullptr;
    int i_batchCount = 0;
    std::uint32_t i_pendingBits = 0;
    bool i_pendingMark = false;
    bool i_eventsEnabled = false;
    bool i_interposeEvents = false;
    void* i_widget = nullptr;            // not owned here; the class that made it frees it
    QPointer<QObject> i_widgetGuard;     // the widget when it is a QWidget, so its death is noticed
    t_SMetaType* i_widgetType = nullptr;
    std::uint32_t i_xvType = 0;
    int i_refCount = 0;
    xv_event_proc i_eventProc = nullptr;
    std::unique_ptr<t_Rare> i_rare;     // owned; null until first needed
};

/// The walk of xv_set: applies attributes until 0 inside one change batch, warns about the first one no
/// class handles (the rest of the list cannot be read), then SetDone.
RAVLIN_EXPORT void SetAttrList(RavlinObject* object, t_AttrCursor& cursor);

/// One attribute straight to SetAttr: no warning, no SetDone. Null objects are ignored.
template <class... Values> bool SetOneAttr(RavlinObject* object, std::uint32_t attribute, Values... values) {
    std::intptr_t words[] = {AttrWord(values)..., 0};
    t_AttrCursor cursor(words, sizeof...(Values));
    return object && object->SetAttr(attribute, cursor);
}

/// One attribute straight to GetAttr; stores 0 and answers false when it is not handled.
template <class... Args> bool GetOneAttr(RavlinObject* object, std::intptr_t* value, std::uint32_t attribute,
                                         Args... args) {
    std::intptr_t words[] = {AttrWord(args)..., 0};
    t_AttrCursor cursor(words, sizeof...(Args));
    *value = 0;
    return object && object->GetAttr(*value, attribute, cursor) ? true : (*value = 0, false);
}

/// As above, returning the value (0 when not handled).
template <class... Args> std::intptr_t GetOneAttr(RavlinObject* object, std::uint32_t attribute, Args... args) {
    std::intptr_t value = 0;
    GetOneAttr(object, &value, attribute, args...);
    return value;
}
