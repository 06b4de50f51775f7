// The table beside Qt's item view on a table model of the same size, at 1,000 and 1,000,000 rows of 50
// columns: setting up with a first paint, repainting, scrolling by pages from top to bottom with a
// repaint after each page, and hit testing. The ratios printed at the end put each figure beside Qt's
// and the million-row figure beside the thousand-row one.
#include "bench_support.h"

#include <VornType/vorntable.h>
#include <VornType/vorntypes_table.h>

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int columnCount = 50;
constexpr int viewWidth = 800;
constexpr int viewHeight = 600;
constexpr int hitPoints = 1000;

// Empty cells, like the table's untouched ones.
class t_Model : public QAbstractTableModel {
public:
    explicit t_Model(int rows) : i_rows(rows) {}
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : i_rows; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : ::columnCount; }
    QVariant data(const QModelIndex&, int) const override { return {}; }

private:
    int i_rows;
};

// The Qt view laid out like the table: fixed 100 x 50 sections, no headers.
struct t_QtView {
    t_Model model;
    QTableView view;
    explicit t_QtView(int rows) : model(rows) {
        view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.horizontalHeader()->setDefaultSectionSize(100);
        view.verticalHeader()->setDefaultSectionSize(50);
        view.horizontalHeader()->hide();
        view.verticalHeader()->hide();
        view.setModel(&model);
        view.resize(viewWidth + 15, viewHeight + 15);
    }
};

std::unique_ptr<VornTable> NewTable(int rows) {
    auto table = std::make_unique<VornTable>();
    table->resize(viewWidth + 15, viewHeight + 15);
    table->CreateTable(columnCount, rows);
    return table;
}

// A paint of the whole viewport through its paint event.
void Paint(QWidget* viewport, QImage& image) {
    viewport->render(&image);
}

QImage Canvas() {
    return QImage(viewWidth, viewHeight, QImage::Format_ARGB32_Premultiplied);
}

void BM_TableSetup(benchmark::State& state) {
    QImage image = Canvas();
    for (auto _ : state) {
        auto table = NewTable(int(state.range(0)));
        Paint(table->Viewport(), image);
    }
}
BENCHMARK(BM_TableSetup)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_Reference_QtSetup(benchmark::State& state) {
    QImage image = Canvas();
    for (auto _ : state) {
        t_QtView qt(int(state.range(0)));
        Paint(qt.view.viewport(), image);
    }
}
BENCHMARK(BM_Reference_QtSetup)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_TableRepaint(benchmark::State& state) {
    auto table = NewTable(int(state.range(0)));
    table->SetScrollPosition(0, table->VerticalScrollBar()->maximum() / 2);
    QImage image = Canvas();
    for (auto _ : state)
        Paint(table->Viewport(), image);
}
BENCHMARK(BM_TableRepaint)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_Reference_QtRepaint(benchmark::State& state) {
    t_QtView qt(int(state.range(0)));
    qt.view.verticalScrollBar()->setValue(qt.view.verticalScrollBar()->maximum() / 2);
    QImage image = Canvas();
    for (auto _ : state)
        Paint(qt.view.viewport(), image);
}
BENCHMARK(BM_Reference_QtRepaint)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// One page down and a repaint per iteration; at the bottom the next page starts from the top again.
void BM_TableScrollPage(benchmark::State& state) {
    auto table = NewTable(int(state.range(0)));
    QScrollBar* bar = table->VerticalScrollBar();
    QImage image = Canvas();
    for (auto _ : state) {
        const int next = bar->value() >= bar->maximum() ? 0 : bar->value() + bar->pageStep();
        table->SetScrollPosition(0, next);
        Paint(table->Viewport(), image);
    }
}
BENCHMARK(BM_TableScrollPage)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_Reference_QtScrollPage(benchmark::State& state) {
    t_QtView qt(int(state.range(0)));
    QScrollBar* bar = qt.view.verticalScrollBar();
    QImage image = Canvas();
    for (auto _ : state) {
        const int next = bar->value() >= bar->maximum() ? 0 : bar->value() + bar->pageStep();
        bar->setValue(next);
        Paint(qt.view.viewport(), image);
    }
}
BENCHMARK(BM_Reference_QtScrollPage)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Points spread over the viewport, looked up at a scroll position in the middle of the table.
void BM_TableHitTest(benchmark::State& state) {
    auto table = NewTable(int(state.range(0)));
    table->SetScrollPosition(0, table->VerticalScrollBar()->maximum() / 2);
    QImage image = Canvas();
    Paint(table->Viewport(), image);
    for (auto _ : state)
        for (int i = 0; i < hitPoints; ++i) {
            int column = -1, row = -1;
            table->FindCell(QPoint(i * 7919 % viewWidth, i * 104729 % viewHeight), column, row);
            benchmark::DoNotOptimize(row);
        }
}
BENCHMARK(BM_TableHitTest)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_Reference_QtHitTest(benchmark::State& state) {
    t_QtView qt(int(state.range(0)));
    qt.view.verticalScrollBar()->setValue(qt.view.verticalScrollBar()->maximum() / 2);
    QImage image = Canvas();
    Paint(qt.view.viewport(), image);
    for (auto _ : state)
        for (int i = 0; i < hitPoints; ++i) {
            const QModelIndex index = qt.view.indexAt(QPoint(i * 7919 % viewWidth, i * 104729 % viewHeight));
            benchmark::DoNotOptimize(index);
        }
}
BENCHMARK(BM_Reference_QtHitTest)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Heap bytes a set-up table holds, with every size at its default and after 1,000 rows got sizes of
// their own: the first figure must not grow with the row count.
void ReportMemory() {
    std::printf("\n%-44s %14s %14s\n", "memory of one table (bytes)", "1,000 rows", "1,000,000 rows");
    for (bool resized : {false, true}) {
        std::size_t bytes[2] = {};
        int k = 0;
        for (int rows : {1000, 1000000}) {
            const std::size_t before = HeapInUse();
            auto table = NewTable(rows);
            if (resized)
                for (int r = 0; r < 1000; ++r)
                    table->SetRowHeight(r * (rows / 1000), 20 + r % 7);
            bytes[k++] = HeapInUse() - before;
        }
        std::printf("%-44s %14zu %14zu\n", resized ? "  with 1,000 rows resized" : "  all sizes default",
                    bytes[0], bytes[1]);
    }
}

} // namespace

int main(int argc, char** argv) {
    t_WidgetBenchApp app(argc, argv, &VornTypes_Table::i_Initialization, &VornTypes_Table::i_Finalization);
    t_RatioPairs pairs;
    for (const char* what : {"Setup", "Repaint", "ScrollPage", "HitTest"})
        for (const char* rows : {"/1000", "/1000000"})
            pairs.emplace_back(std::string("BM_Table") + what + rows,
                               std::string("BM_Reference_Qt") + what + rows);
    for (const char* what : {"Setup", "Repaint", "ScrollPage", "HitTest"})
        pairs.emplace_back(std::string("BM_Table") + what + "/1000000",
                           std::string("BM_Table") + what + "/1000");
    app.Run(std::move(pairs));
    ReportMemory();
}
