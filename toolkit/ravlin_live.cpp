#include "ravlin_live_p.h"

#include "t_pointertable_p.h"

namespace {

// Made by the first object and released with the last, so nothing runs at load time and nothing is
// left behind. Every entry point looks a handle up here: a flat table keeps that to one hash and a
// short scan, and adding an object allocates nothing most of the time.
constinit t_PointerTable* live = nullptr;

} // namespace

void RavlinLive_Add(RavlinObject* object) {
    if (!live)
        live = new t_PointerTable;
    live->Set(object, object);
}

void RavlinLive_Remove(RavlinObject* object) {
    if (!live)
        return;
    live->Remove(object);
    if (live->Count() == 0) {
        delete live;
        live = nullptr;
    }
}

RavlinObject* RavlinLive_Find(const void* handle) {
    return live ? static_cast<RavlinObject*>(live->Find(handle)) : nullptr;
}

int RavlinLive_Count() {
    return live ? int(live->Count()) : 0;
}
