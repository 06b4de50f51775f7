// What the Qt class registry costs beside Qt's own class tests on the same objects.
#include "ratio_reporter.h"

#include <Ondrel/registry.h>
#include <Ondrel/s_databranch.h>
#include <Ondrel/t_sobjectmetatype.h>
#include <VornType/sq_access.h>
#include <VornType/sqtypes.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCommandLinkButton>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Declares no Q_OBJECT, so its metaObject() is QLabel's, and qobject_cast and inherits() treat it
// exactly like a QLabel.
class t_PlainLabel : public QLabel {};

using t_Objects = std::vector<std::unique_ptr<QObject>>;

// One object of every registered class that can be created by type, made through its meta type.
void CreateBelow(s_DataBranch* branch, t_Objects& objects) {
    // Depth-first walk of the registry tree: a child whose Data() is null creates nothing, but its
    // own children are still visited.
    for (int i = 0; i < branch->Count(); ++i) {
        s_DataBranch* const child = Ondrel_AsDataBranch(branch->Child(i));
        if (auto* type = static_cast<t_SMetaType*>(child->Data()))
            if (void* object = type->New(nullptr)) objects.emplace_back(static_cast<QObject*>(object));
        CreateBelow(child, objects);
    }
}

t_Objects RegisteredObjects() {
    // The loop in CreateBelow starts at the children, so the QObject root itself is never
    // instantiated; only the types registered below it are.
    t_Objects objects;
    CreateBelow(static_cast<s_DataBranch*>(SMetaType_QObject()->GetMetaDataByType(Ondrel_mdTypeBranch)),
                objects);
    return objects;
}

// Objects of Qt 6 classes and subclasses that are not registered: each lookup walks to a base once.
t_Objects UnregisteredObjects() {
    t_Objects objects;
    objects.emplace_back(new QListView);
    objects.emplace_back(new QTableView);
    objects.emplace_back(new QTreeWidget);
    objects.emplace_back(new QPlainTextEdit);
    objects.emplace_back(new QMenu);
    objects.emplace_back(new QCommandLinkButton);
    objects.emplace_back(new QButtonGroup);
    objects.emplace_back(new t_PlainLabel);
    return objects;
}

// Keeps the unit set initialised for one benchmark run.
struct t_Units {
    t_Units() { SQTypes::i_Initialization(); }
    ~t_Units() { SQTypes::i_Finalization(); }
};

// Each iteration looks up the next object and wraps at the end: with the 8 unregistered objects,
// iteration 9 looks up objects[0] again, so every class is sampled evenly.
template <class Lookup> void Cycle(benchmark::State& state, const t_Objects& objects, Lookup lookup) {
    size_t i = 0;
    for (auto _ : state) {
        // DoNotOptimize keeps the lookup's result alive, so the compiler cannot drop the call.
        benchmark::DoNotOptimize(lookup(objects[i].get()));
        i = i + 1 == objects.size() ? 0 : i + 1;
    }
    // Records the size of the set beside the timing, because the two sets differ in size.
    state.counters["objects"] = double(objects.size());
}

// state.range(0) indexes this table, 0 for registered and 1 for unregistered; with ArgName the
// runs are named ".../unregistered:0" and ".../unregistered:1", which are the names main pairs up.
t_Objects (*const sets[])() = {&RegisteredObjects, &UnregisteredObjects};

void BM_GetTypeByQObject(benchmark::State& state) {
    // Declared before the objects so the registry is initialised while RegisteredObjects walks it,
    // and finalised only after the objects are destroyed in reverse order.
    t_Units units;
    const t_Objects objects = sets[state.range(0)]();
    Cycle(state, objects, [](QObject* o) { return GetTypeByQObject(o); });
}
BENCHMARK(BM_GetTypeByQObject)->Arg(0)->Arg(1)->ArgName("unregistered");

void BM_Reference_QobjectCast(benchmark::State& state) {
    t_Units units;
    const t_Objects objects = sets[state.range(0)]();
    // Reference: a meta-object cast to a common widget base, walking the class chain without the
    // registry.
    Cycle(state, objects, [](QObject* o) { return qobject_cast<QFrame*>(o); });
}
BENCHMARK(BM_Reference_QobjectCast)->Arg(0)->Arg(1)->ArgName("unregistered");

void BM_Reference_Inherits(benchmark::State& state) {
    t_Units units;
    const t_Objects objects = sets[state.range(0)]();
    // Reference: the same question asked by class name, compared string by string up the
    // meta-object chain.
    Cycle(state, objects, [](QObject* o) { return o->inherits("QFrame"); });
}
BENCHMARK(BM_Reference_Inherits)->Arg(0)->Arg(1)->ArgName("unregistered");

// The whole unit set, kernel included, from nothing to registered and back.
void BM_SQTypesInitFinal(benchmark::State& state) {
    // Nothing is paused, so each iteration times one full initialise-and-finalise pair.
    for (auto _ : state) {
        SQTypes::i_Initialization();
        SQTypes::i_Finalization();
    }
}
BENCHMARK(BM_SQTypesInitFinal)->Unit(benchmark::kMicrosecond);

void BM_Reference_KernelInitFinal(benchmark::State& state) {
    for (auto _ : state) {
        Ondrel::i_Initialization();
        Ondrel::i_Finalization();
    }
}
BENCHMARK(BM_Reference_KernelInitFinal)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform lets widgets be created without a display; a value already set in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The QApplication must exist before any benchmark creates widgets.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Each pair puts the registry figure beside a Qt reference on the same object set, and the
    // full unit set beside the kernel alone.
    t_RatioReporter reporter({
        {"BM_GetTypeByQObject/unregistered:0", "BM_Reference_QobjectCast/unregistered:0"},
        {"BM_GetTypeByQObject/unregistered:0", "BM_Reference_Inherits/unregistered:0"},
        {"BM_GetTypeByQObject/unregistered:1", "BM_Reference_QobjectCast/unregistered:1"},
        {"BM_GetTypeByQObject/unregistered:1", "BM_Reference_Inherits/unregistered:1"},
        {"BM_SQTypesInitFinal", "BM_Reference_KernelInitFinal"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
