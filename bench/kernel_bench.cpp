// What the object kernel costs beside the plain C++ that does the same job.
#include "ratio_reporter.h"

#include <Ondrel/ondrel_type.h>
#include <Ondrel/s_databranch.h>
#include <Ondrel/s_eventlist.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// ---- New + Free through a meta type, beside new + delete ----

void BM_MetaTypeNewFree(benchmark::State& state) {
    // The meta type builds and deletes the object itself, so each iteration pays for the kernel's
    // construction path rather than a typed new.
    t_SMetaType* type = s_DataBranch::SMetaType_s_DataBranch();
    for (auto _ : state) {
        void* object = type->New(nullptr);
        // Keeps the pointer live so the pair is not dropped as unused.
        benchmark::DoNotOptimize(object);
        type->Delete(object);
    }
}
BENCHMARK(BM_MetaTypeNewFree);

struct t_PlainBranch {
    // The virtual destructor gives it a vtable, and the string adds a constructor and destructor
    // of its own.
    virtual ~t_PlainBranch() = default;
    void* parent = nullptr;
    void** childs = nullptr;
    int count = 0;
    std::string name;
    void* data = nullptr;
    int value = 0;
    bool expanded = false;
};

void BM_Reference_NewDelete(benchmark::State& state) {
    for (auto _ : state) {
        auto* object = new t_PlainBranch;
        benchmark::DoNotOptimize(object);
        delete object;
    }
}
BENCHMARK(BM_Reference_NewDelete);

// ---- Activate with n listeners, beside a vector of std::function ----

int sink = 0;
void Listener(void*, void*, int eventId, void*) {
    // Summing into a global gives every call an effect the optimiser must keep.
    sink += eventId;
}

void BM_EventListActivate(benchmark::State& state) {
    auto* list = static_cast<s_EventList*>(s_EventList::SMetaType_s_EventList()->New(nullptr));
    // One int per listener, used only for its address as a distinct receiver.
    std::vector<int> receivers(state.range(0));
    for (int& receiver : receivers)
        list->AddStaticEvent(&receiver, Listener, -1);
    for (auto _ : state)
        list->Activate(nullptr, 1, nullptr);
    benchmark::DoNotOptimize(sink);
    // Counts single listener calls, so items per second compare across the 1, 100 and 10,000 runs.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    list->Free();
}
BENCHMARK(BM_EventListActivate)->Arg(1)->Arg(100)->Arg(10000);

void BM_Reference_FunctionVector(benchmark::State& state) {
    std::vector<std::function<void(void*, int, void*)>> listeners;
    std::vector<int> receivers(state.range(0));
    for (int& receiver : receivers)
        listeners.emplace_back([r = &receiver](void* sender, int id, void* p) { Listener(r, sender, id, p); });
    for (auto _ : state)
        for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
            (*it)(nullptr, 1, nullptr);
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Reference_FunctionVector)->Arg(1)->Arg(100)->Arg(10000);

// ---- Paths in a tree of 100,000 branches (100 x 100 x 10) ----

constexpr int Top = 100, Middle = 100, Leaves = 10;

std::string PathOf(int i) {
    // Splits i into top, middle and leaf index: i = 12345 gives t12/m34/l5.
    return "t" + std::to_string(i / (Middle * Leaves)) + "/m" + std::to_string(i / Leaves % Middle) + "/l" +
           std::to_string(i % Leaves);
}

using t_Tree = std::unique_ptr<s_DataBranch, t_FreeObject>;

t_Tree NewRoot() {
    return t_Tree(static_cast<s_DataBranch*>(s_DataBranch::SMetaType_s_DataBranch()->New(nullptr)));
}

void BM_CreateBranchByFullName(benchmark::State& state) {
    std::vector<std::string> paths;
    for (int i = 0; i < Top * Middle * Leaves; ++i)
        paths.push_back(PathOf(i));
    for (auto _ : state) {
        // A fresh root each round, so every path is created rather than found.
        t_Tree root = NewRoot();
        for (const std::string& path : paths)
            root->CreateBranchByFullName(path, true, '/', nullptr);
        benchmark::DoNotOptimize(root->Count());
        // Freeing the 100,000 branches is kept out of the timing.
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
    // Items are paths, so the rate is per branch path created.
    state.SetItemsProcessed(state.iterations() * paths.size());
}
BENCHMARK(BM_CreateBranchByFullName)->Unit(benchmark::kMillisecond);

void BM_FindBranchByFullName(benchmark::State& state) {
    t_Tree root = NewRoot();
    std::vector<std::string> paths;
    for (int i = 0; i < Top * Middle * Leaves; ++i) {
        paths.push_back(PathOf(i));
        root->CreateBranchByFullName(paths.back(), true, '/', nullptr);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(root->FindBranchByFullName(paths[next], true, '/'));
        // 7919 shares no factor with 100,000, so the stride visits every path once before
        // repeating and consecutive lookups land far apart in the tree.
        next = (next + 7919) % paths.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindBranchByFullName);

// ---- Sorting 100,000 children by name, beside std::sort of strings ----

std::vector<std::string> ShuffledNames(int n) {
    std::vector<std::string> names;
    // Fixed seed: the same names, in the same order, on every run; the product wraps modulo 2^32.
    std::uint32_t x = 12345;
    for (int i = 0; i < n; ++i) {
        x = x * 1664525u + 1013904223u;
        names.push_back("name" + std::to_string(x));
    }
    return names;
}

void BM_SortChildsByName(benchmark::State& state) {
    const std::vector<std::string> names = ShuffledNames(int(state.range(0)));
    for (auto _ : state) {
        // Only the sort is timed; building the children before it and freeing the tree after it
        // are paused.
        state.PauseTiming();
        t_Tree root = NewRoot();
        root->SetCount(int(names.size()));
        for (int i = 0; i < int(names.size()); ++i) {
            auto* child = static_cast<s_DataBranch*>(s_DataBranch::SMetaType_s_DataBranch()->New(nullptr));
            child->SetName(names[i]);
            root->SetChild(i, child);
        }
        state.ResumeTiming();
        root->SortChildsByName(true, false, true);
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SortChildsByName)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Reference_StdSortStrings(benchmark::State& state) {
    const std::vector<std::string> names = ShuffledNames(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh unsorted copy each round, since sorting in place would leave the next round
        // nothing to do.
        std::vector<std::string> copy = names;
        state.ResumeTiming();
        std::sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_Reference_StdSortStrings)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The kernel is started before any benchmark makes an object, and finalised only after
    // benchmark::Shutdown.
    Ondrel_type::i_Initialization();
    benchmark::Initialize(&argc, argv);
    // Names carry the argument suffix Google Benchmark gives registered arguments; the tree-path
    // benchmarks have no reference and are not paired.
    t_RatioReporter reporter({
        {"BM_MetaTypeNewFree", "BM_Reference_NewDelete"},
        {"BM_EventListActivate/1", "BM_Reference_FunctionVector/1"},
        {"BM_EventListActivate/100", "BM_Reference_FunctionVector/100"},
        {"BM_EventListActivate/10000", "BM_Reference_FunctionVector/10000"},
        {"BM_SortChildsByName/100000", "BM_Reference_StdSortStrings/100000"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    Ondrel_type::i_Finalization();
    return 0;
}
