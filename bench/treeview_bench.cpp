// The tree view beside QTreeWidget holding the same items: building a tree with ten children per
// node, expanding it all, a scroll step with its repaint and a repaint alone, at 1,000 and 1,000,000
// items; then the memory per item of both.
#include "bench_support.h"

#include <VornType/treeview.h>

#include <QApplication>
#include <QScrollBar>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace {

// Fan-out of the tree. With 1,000 items the root takes items 0 to 9, those ten take items 10 to
// 109, and items 10 to 98 take the last 890, so the tree is three levels deep.
constexpr int childrenPerNode = 10;
constexpr int viewWidth = 300;
constexpr int viewHeight = 400;

using t_TreePtr = t_FreeingPtr<TreeView>;

// Adds `count` items breadth first, each node taking ten children: calls add(parent, index) and
// expects the new item back.
template <class Item, class Add> void BuildBreadthFirst(Item* root, int count, Add&& add) {
    // Parents are queued in the order they were made, and each is filled with up to ten children
    // before the next one starts. Every new item is queued, because it may become a parent.
    std::deque<Item*> parents{root};
    int made = 0;
    while (made < count) {
        Item* const parent = parents.front();
        parents.pop_front();
        // The second test stops partway through a parent. With count 15, the root gets items 0 to
        // 9 and item 0 gets items 10 to 14. A count of zero or less adds nothing.
        for (int i = 0; i < childrenPerNode && made < count; ++i) parents.push_back(add(parent, made++));
    }
}

// A top-level tree view made through its meta type, with no border, 300 x 400 at the origin, and
// shown before it is filled.
t_TreePtr NewTree() {
    t_TreePtr tree(static_cast<TreeView*>(TreeView::SMetaType_TreeView()->New(nullptr)));
    tree->SetBorderStyle(0);
    tree->SetRect(QRect(0, 0, viewWidth, viewHeight));
    tree->SetVisible(true);
    return tree;
}

void FillTree(TreeView* tree, int count) {
    tree->BeginUpdate();
    // Each item is labelled with its breadth-first index, for example "item 42".
    BuildBreadthFirst(tree->Root(), count, [](s_TreeViewItem* parent, int index) {
        auto* item = static_cast<s_TreeViewItem*>(s_TreeViewItem::SMetaType_s_TreeViewItem()->New(nullptr));
        item->SetText("item " + std::to_string(index));
        parent->Add(item, 0);
        return item;
    });
    tree->EndUpdate();
}

// The same 300 x 400 size as the tree view, so both show the same area. Uniform row heights let Qt
// take one row's height for all rows instead of asking each item.
std::unique_ptr<QTreeWidget> NewWidget() {
    auto widget = std::make_unique<QTreeWidget>();
    widget->setHeaderHidden(true);
    widget->setUniformRowHeights(true);
    widget->setGeometry(0, 0, viewWidth, viewHeight);
    widget->show();
    return widget;
}

void FillWidget(QTreeWidget* widget, int count) {
    QTreeWidgetItem* const root = widget->invisibleRootItem();
    BuildBreadthFirst(root, count, [](QTreeWidgetItem* parent, int index) {
        // Constructing a QTreeWidgetItem with a parent appends it to that parent. Under the
        // invisible root this makes a top-level row.
        return new QTreeWidgetItem(parent, QStringList(QStringLiteral("item %1").arg(index)));
    });
}

void BM_TreeView_Build(benchmark::State& state) {
    for (auto _ : state) {
        t_TreePtr tree = NewTree();
        FillTree(tree.get(), int(state.range(0)));
        // Only building is timed. Freeing a million items is paused out, and each size runs one
        // iteration.
        state.PauseTiming();
        tree.reset();
        state.ResumeTiming();
    }
}

void BM_QTreeWidget_Build(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<QTreeWidget> widget = NewWidget();
        FillWidget(widget.get(), int(state.range(0)));
        // Events that showing the widget and inserting the items left pending are handled inside
        // the timed part.
        QApplication::processEvents();
        state.PauseTiming();
        widget.reset();
        state.ResumeTiming();
    }
}

void BM_TreeView_ExpandAll(benchmark::State& state) {
    t_TreePtr tree = NewTree();
    FillTree(tree.get(), int(state.range(0)));
    // The tree is built once. Each iteration times one full expansion from the root.
    for (auto _ : state) {
        tree->Root()->ExpandRecursive(true);
        state.PauseTiming();
        // Untimed: every child of the root and its subtree is collapsed, so the next iteration
        // expands from the same state.
        for (s_TreeViewItem* c = tree->Root()->GetFirstChild(); c; c = c->GetNextSibling()) c->ExpandRecursive(false);
        state.ResumeTiming();
    }
}

void BM_QTreeWidget_ExpandAll(benchmark::State& state) {
    std::unique_ptr<QTreeWidget> widget = NewWidget();
    FillWidget(widget.get(), int(state.range(0)));
    for (auto _ : state) {
        // The repaint paints the expanded rows at once, inside the timed part. collapseAll then
        // resets the widget untimed.
        widget->expandAll();
        widget->viewport()->repaint();
        state.PauseTiming();
        widget->collapseAll();
        state.ResumeTiming();
    }
}

// Trees built and expanded once per size, shared by the scroll and repaint runs.
struct t_Shared {
    t_TreePtr tree;
    std::unique_ptr<QTreeWidget> widget;
};

// Owned by main, so that the trees go before the application does.
constinit std::map<int, t_Shared>* sharedTrees = nullptr;

// operator[] makes an empty entry the first time a size is asked for, and its null tree starts the
// build. Later calls with the same count return the same expanded pair. sharedTrees must already
// point at main's map.
t_Shared& Shared(int count) {
    t_Shared& entry = (*sharedTrees)[count];
    if (!entry.tree) {
        entry.tree = NewTree();
        FillTree(entry.tree.get(), count);
        entry.tree->Root()->ExpandRecursive(true);
        entry.widget = NewWidget();
        FillWidget(entry.widget.get(), count);
        entry.widget->expandAll();
        QApplication::processEvents();
    }
    return entry;
}

void BM_TreeView_ScrollStep(benchmark::State& state) {
    TreeView* tree = Shared(int(state.range(0))).tree.get();
    // The largest view y. If the tree fits in the view, this is zero or negative, and every step
    // stays at 0.
    const int last = tree->TreeHeight() - tree->ViewHeight();
    int y = 0;
    for (auto _ : state) {
        // Steps down one row and wraps to the top once the next step would pass the last position.
        // Say rows are 20 and last is 390: 360, 380, then 400 > 390 gives 0.
        y = y + tree->ItemHeight() > last ? 0 : y + tree->ItemHeight();
        tree->SetViewY(y); // moves the bar and repaints the view
    }
}

void BM_QTreeWidget_ScrollStep(benchmark::State& state) {
    QTreeWidget* widget = Shared(int(state.range(0))).widget.get();
    QScrollBar* bar = widget->verticalScrollBar();
    for (auto _ : state) {
        // One scroll bar unit per iteration, wrapping to 0 past the maximum. The repaint paints
        // the viewport synchronously.
        bar->setValue(bar->value() + 1 > bar->maximum() ? 0 : bar->value() + 1);
        widget->viewport()->repaint();
    }
}

void BM_TreeView_Repaint(benchmark::State& state) {
    TreeView* tree = Shared(int(state.range(0))).tree.get();
    // The view is put halfway down once. Only the redraw is timed.
    tree->SetViewY(tree->TreeHeight() / 2);
    for (auto _ : state) tree->DrawWindow(false);
}

void BM_QTreeWidget_Repaint(benchmark::State& state) {
    QTreeWidget* widget = Shared(int(state.range(0))).widget.get();
    widget->verticalScrollBar()->setValue(widget->verticalScrollBar()->maximum() / 2);
    for (auto _ : state) widget->viewport()->repaint();
}

// Iterations(1) adds "/iterations:1" to the run names, and the pair names in main spell it out.
BENCHMARK(BM_TreeView_Build)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_QTreeWidget_Build)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TreeView_ExpandAll)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_QTreeWidget_ExpandAll)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TreeView_ScrollStep)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QTreeWidget_ScrollStep)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TreeView_Repaint)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QTreeWidget_Repaint)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Heap bytes per item of a built, expanded tree of each kind.
void ReportMemory(int count) {
    // The tree is measured first, and the widget after it. ours is middle minus before, so it
    // holds only the tree. With 1,000,000 items and 80,000,000 bytes added, ours is 80.
    const std::size_t before = HeapInUse();
    t_TreePtr tree = NewTree();
    FillTree(tree.get(), count);
    tree->Root()->ExpandRecursive(true);
    const std::size_t middle = HeapInUse();
    std::unique_ptr<QTreeWidget> widget = NewWidget();
    FillWidget(widget.get(), count);
    widget->expandAll();
    QApplication::processEvents();
    const std::size_t after = HeapInUse();
    const double ours = double(middle - before) / count;
    const double theirs = double(after - middle) / count;
    PrintRatioHeader("memory", "bytes/item");
    PrintRatioRow("TreeView, expanded", ours, "QTreeWidget, expanded", theirs);
}

} // namespace

int main(int argc, char** argv) {
    t_WidgetBenchApp app(argc, argv);
    std::map<int, t_Shared> trees;
    // Every scroll and repaint run reaches the map through this pointer, so it is set before Run.
    sharedTrees = &trees;
    // Both kinds once before timing, so that neither pays for loading fonts and styles.
    NewTree().reset();
    NewWidget().reset();
    // Each pair names two runs exactly as registered. The last two pairs set the tree view's own
    // sizes against each other.
    app.Run({
        {"BM_TreeView_Build/1000000/iterations:1", "BM_QTreeWidget_Build/1000000/iterations:1"},
        {"BM_TreeView_ExpandAll/1000000/iterations:1", "BM_QTreeWidget_ExpandAll/1000000/iterations:1"},
        {"BM_TreeView_ScrollStep/1000", "BM_QTreeWidget_ScrollStep/1000"},
        {"BM_TreeView_ScrollStep/1000000", "BM_QTreeWidget_ScrollStep/1000000"},
        {"BM_TreeView_Repaint/1000", "BM_QTreeWidget_Repaint/1000"},
        {"BM_TreeView_Repaint/1000000", "BM_QTreeWidget_Repaint/1000000"},
        {"BM_TreeView_ScrollStep/1000000", "BM_TreeView_ScrollStep/1000"},
        {"BM_TreeView_Repaint/1000000", "BM_TreeView_Repaint/1000"},
    });
    // The shared trees are freed before the report builds a fresh pair at 1,000,000 items.
    trees.clear();
    ReportMemory(1000000);
}
