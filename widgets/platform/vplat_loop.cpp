#include <VornType/vplat_loop.h>

#include <QEventLoop>

#include <vector>

namespace vplat {

namespace {

struct t_Loop {
    const void* owner;
    QEventLoop* loop; // lives on the stack of EnterLoop
};

// Exists only while a nested loop runs: nothing runs at load time and nothing is left at exit.
constinit std::vector<t_Loop>* loops = nullptr;

std::vector<t_Loop>& Loops() {
    if (!loops) loops = new std::vector<t_Loop>;
    return *loops;
}

} // namespace

int EnterLoop(const void* owner) {
    QEventLoop loop;
    Loops().push_back({owner, &loop});
    loop.exec();
    // Inner loops have returned before this one could, so this loop is the last entry.
    Loops().pop_back();
    const int level = int(loops->size());
    if (level == 0) {
        delete loops;
        loops = nullptr;
    }
    return level;
}

void ExitLoop() {
    if (loops) loops->back().loop->exit();
}

bool ExitLoop(const void* owner) {
    if (!loops) return false;
    for (auto entry = loops->rbegin(); entry != loops->rend(); ++entry) {
        if (entry->owner != owner) continue;
        // An outer loop only notes the request; it returns once its inner loops are done.
        entry->loop->exit();
        return true;
    }
    return false;
}

int LoopLevel() {
    return loops ? int(loops->size()) : 0;
}

} // namespace vplat
