/*
 * Implements the lifecycle shared by all toolkit objects. The constructor and destructor add and
 * remove the object in the live registry that FromHandle searches. Create resolves the owner
 * handle through that registry, builds the widget, joins the owner and sets RVF_Created. Destroy
 * tears down in a fixed order guarded by RVF_Destroying. Rarely used state lives in a block made
 * on demand, and most virtual hooks here are empty defaults for classes to override.
 */
#include <Ravlin/ravlinobject.h>

#include "ravlin_core_p.h"
#include "ravlinobject_p.h"
#include "ravlin_live_p.h"
#include <Ondrel/metatype_macros.h>

#include <algorithm>
#include <iterator>

ONDREL_DEFINE_METATYPE(Ravlin, RavlinObject, s_Object)

RavlinObject::RavlinObject() {
    RavlinLive_Add(this);
}

RavlinObject::~RavlinObject() {
    RavlinLive_Remove(this);
}

RavlinObject::t_Rare& RavlinObject::Rare() {
    // Made on first write; readers go through RareView, so a read never allocates.
    if (!i_rare)
        i_rare = std::make_unique<t_Rare>();
    return *i_rare;
}

const RavlinObject::t_Rare& RavlinObject::RareView() const {
    // A shared default-constructed block stands in when none was made, so readers need no null
    // check.
    static const t_Rare none;
    return i_rare ? *i_rare : none;
}

int RavlinObject::Margin(int index) const {
    // Index 0 to 3 is left, top, right, bottom, as the margin accessors pass it.
    return RareView().margins[index];
}

RavlinObject* RavlinObject::FromHandle(const void* handle) {
    return RavlinLive_Find(handle);
}

void* RavlinObject::Create(void* owner) {
    s_Object::Create(owner);
    // An owner handle that is null or not a live object resolves to null, and that null is what
    // CreateWidget and SetOwner receive.
    RavlinObject* effective = FromHandle(owner);
    CreateWidget(effective);
    SetOwner(effective);
    i_flags |= RVF_Created;
    return this;
}

void RavlinObject::Destroy() {
    // A call that arrives while teardown is already under way stops here.
    if (Destroying())
        return;
    i_flags |= RVF_Destroying;
    // The window hook and the filter route go before DestroyWidget, so the widget's events stop
    // reaching this object first.
    Unhook();
    UnwatchWidget();
    DestroyWidget();
    FreeKeyData();
    if (i_rare) {
        i_rare->consumed.clear();
        i_rare->interposers.clear();
    }
    ReleaseReferrers();
    SetOwner(nullptr);
    FreeChildren();
    RavlinCore_ObjectDestroyed(this);
    s_Object::Destroy();
}

void RavlinObject::CreateWidget(RavlinObject*) {}

void RavlinObject::DestroyWidget() {}

void RavlinObject::CreateDone() {
    i_flags |= RVF_CreateDone;
}

void RavlinObject::SetDone() {}

bool RavlinObject::WindowMessage(VornWindow*, int, void*) {
    return false;
}

bool RavlinObject::ControlEvent(QObject*, QEvent*, bool& handled) {
    handled = false;
    return false;
}

void RavlinObject::ChildAdded(RavlinObject*) {}

void RavlinObject::ChildRemoved(RavlinObject*) {}

void RavlinObject::ReferenceDestroyed(RavlinObject*) {}

void RavlinObject::ReferenceChanged(RavlinObject*, int, std::intptr_t) {}

void RavlinObject::OwnerNotify(RavlinObject*, int, std::intptr_t) {}

void RavlinObject::MarginsChanged() {}

void RavlinObject::NotifyDone(void*, void*, Notify_value) {}

bool RavlinObject::CanAdopt(RavlinObject*) {
    return false;
}

void RavlinObject::GetDefaultPosition(int& x, int& y) {
    x = -1;
    y = -1;
}

void RavlinObject::Fit(int flags) {
    // Flags() drops the widget bits once the widget has died, so a dead widget's object is not
    // fitted either.
    if (!(Flags() & (RVF_WidgetQt | RVF_WindowHooked)))
        return;
    int right = 0;
    int bottom = 0;
    for (RavlinObject* child = i_firstChild; child; child = child->i_next) {
        if (flags & 4)
            child->Fit(flags);
        std::intptr_t x, y, width, height;
        // A child counts only when all four geometry attributes are answered.
        if (GetOneAttr(child, &x, XV_X) && GetOneAttr(child, &width, XV_WIDTH) && GetOneAttr(child, &y, XV_Y) &&
            GetOneAttr(child, &height, XV_HEIGHT)) {
            right = std::max(right, int(x + width));
            bottom = std::max(bottom, int(y + height));
        }
    }
    // Example: with flag 1, children reaching x 200 and a right margin of 5 give width 205.
    // Without the flag, or with no child reaching past 0, the current width is written back.
    const std::intptr_t width = (flags & 1) && right >= 1 ? right + RightMargin() : GetOneAttr(this, XV_WIDTH);
    const std::intptr_t height = (flags & 2) && bottom >= 1 ? bottom + BottomMargin() : GetOneAttr(this, XV_HEIGHT);
    // Both sizes go through one attribute list, so they are applied in one change batch followed
    // by SetDone.
    std::intptr_t words[] = {XV_WIDTH, width, XV_HEIGHT, height, 0};
    t_AttrCursor cursor(words, std::size(words));
    SetAttrList(this, cursor);
}
