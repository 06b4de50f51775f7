// What the widget benchmarks share: a QApplication with the widget library started around the run,
// the heap measured around a batch of objects, mouse moves, and freeing kernel-made objects.
#pragma once

#include "ratio_reporter.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QRect>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QApplication;

using t_RatioPairs = std::vector<std::pair<std::string, std::string>>;

/// Puts the run on Qt's offscreen platform unless the caller chose another.
void BenchUseOffscreenPlatform();

/// Offscreen QApplication, a unit of the widget library started and Google Benchmark set up from the
/// command line; ended in reverse order when the object goes.
class t_WidgetBenchApp {
public:
    using t_UnitProc = void (*)();
    t_WidgetBenchApp(int& argc, char** argv, t_UnitProc initialize, t_UnitProc finalize);
    /// With the whole widget library as the unit.
    t_WidgetBenchApp(int& argc, char** argv);
    ~t_WidgetBenchApp();
    t_WidgetBenchApp(const t_WidgetBenchApp&) = delete;
    t_WidgetBenchApp& operator=(const t_WidgetBenchApp&) = delete;

    /// Runs the benchmarks chosen on the command line, then prints each pair's ratio.
    void Run(t_RatioPairs pairs);

private:
    std::unique_ptr<QApplication> i_app;
    t_UnitProc i_finalize;
};

/// Bytes of the heap in use now.
std::size_t HeapInUse();

/// Heap bytes per object made by `make(i)` and kept alive, averaged over `count`; events are
/// processed before both measures, and every object is passed to `free` afterwards.
template <class Make, class Free> double HeapBytesPerObject(int count, Make make, Free free) {
    using t_Object = decltype(make(0));
    QCoreApplication::processEvents();
    const std::size_t before = HeapInUse();
    std::vector<t_Object> objects;
    for (int i = 0; i < count; ++i)
        objects.push_back(make(i));
    QCoreApplication::processEvents();
    const std::size_t after = HeapInUse();
    for (t_Object object : objects)
        free(object);
    return double(after - before) / count;
}

/// The i-th of a cycle of eight mouse moves along a row near the top-left corner.
QMouseEvent BenchMoveEvent(int i);

/// The reference for mouse moves: each iteration sends BenchMoveEvent to a shown, tracking QWidget at
/// `geometry` that counts them; an error when a move was not heard.
void MoveMouseOverWidget(benchmark::State& state, const QRect& geometry);

/// Frees an object of the kernel's making (window, tree) through Free().
template <class T> struct t_CallFree {
    void operator()(T* object) const {
        if (object) object->Free();
    }
};
template <class T> using t_FreeingPtr = std::unique_ptr<T, t_CallFree<T>>;
