#include "ravlin_live_p.h"

#include <unordered_set>

namespace {

// Made by the first object and released with the last, so nothing runs at load time and nothing is
// left behind.
constinit std::unordered_set<const void*>* live = nullptr;

} // namespace

void RavlinLive_Add(RavlinObject* object) {
    if (!live)
        live = new std::unordered_set<const void*>;
    live->insert(object);
}

void RavlinLive_Remove(RavlinObject* object) {
    if (!live)
        return;
    live->erase(object);
    if (live->empty()) {
        delete live;
        live = nullptr;
    }
}

RavlinObject* RavlinLive_Find(const void* handle) {
    if (!live || !handle || !live->count(handle))
        return nullptr;
    return static_cast<RavlinObject*>(const_cast<void*>(handle));
}

int RavlinLive_Count() {
    return live ? int(live->size()) : 0;
}
