// Forms saved into object streams and loaded back, beside building the same form in code with plain Qt
// and beside a hand-written QDataStream serialiser of the same data, at 1,000 and 10,000 widgets.
//
// The references are built alike: BuildForm makes the form in code (classes, names, geometries, texts,
// palettes and fonts) and is both what is saved and the code reference; the QDataStream format writes
// and reads the same data a widget record holds (state, geometries, sizes, background, cursor, focus,
// palette and font where either is the widget's own, caption, icon text, text and children). Only
// making counts: deleting what an iteration made is outside the timing for every figure. The table at
// the end gives wall and CPU time of each figure beside its reference with the ratios, and the growth
// from 1,000 to 10,000 widgets. Run with --benchmark_repetitions=3 on a shared machine: medians are
// compared.
#include "bench_support.h"

#include <Ondrel/s_objectstream.h>
#include <VornType/sq_access.h>

#include <QCheckBox>
#include <QDataStream>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int depthLimit = 5;
constexpr int fan = 6;

// The leaf classes of the form, by number.
enum : int { kLabel, kButton, kEdit, kCheck, kKinds };

QWidget* NewLeaf(int kind, QWidget* parent, const QString& text) {
    switch (kind) {
    case kLabel: return new QLabel(text, parent);
    case kButton: return new QPushButton(text, parent);
    case kEdit: return new QLineEdit(text, parent);
    default: return new QCheckBox(text, parent);
    }
}

QString LeafText(const QWidget* leaf) {
    if (auto* label = qobject_cast<const QLabel*>(leaf)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(leaf)) return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(leaf)) return edit->text();
    return {};
}

// Every seventh widget has a palette of its own and every eleventh a font of its own, as forms made in
// a designer have: the saved form and the reference built in code carry the same ones.
void Dress(QWidget* widget, int number) {
    if (number % 7 == 0) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, QColor(0xF0, 0xE0, number % 256));
        palette.setColor(QPalette::Button, QColor(number % 256, 0xC0, 0xA0));
        widget->setPalette(palette);
    }
    if (number % 11 == 0) {
        QFont font = widget->font();
        font.setPointSize(8 + number % 5);
        font.setBold(true);
        widget->setFont(font);
    }
}

// Depth first, `fan` children per container, containers down to the fifth level and leaves of mixed
// classes there, until `remaining` widgets exist. Each has a name and a geometry, some a palette or a font.
void Fill(QWidget* parent, int depth, int& remaining) {
    for (int i = 0; i < fan && remaining > 0; ++i) {
        --remaining;
        const int number = remaining;
        QWidget* const child = depth + 1 < depthLimit ? new QFrame(parent)
                                                      : NewLeaf(number % kKinds, parent, QString::number(number));
        child->setObjectName(QStringLiteral("w%1").arg(number));
        child->setGeometry(number % 300, number % 200, 40, 20);
        Dress(child, number);
        if (depth + 1 < depthLimit) Fill(child, depth + 1, remaining);
    }
}

std::unique_ptr<QWidget> BuildForm(int widgets) {
    auto form = std::make_unique<QWidget>();
    form->setObjectName(QStringLiteral("form"));
    form->setGeometry(0, 0, 640, 480);
    int remaining = widgets - 1;
    while (remaining > 0)
        Fill(form.get(), 1, remaining);
    return form;
}

std::string PathFor(const char* what, int widgets) {
    return "/tmp/vorn_persistence_bench_" + std::to_string(getpid()) + "_" + what + std::to_string(widgets);
}

struct t_FreeStream {
    void operator()(s_ObjectStream* stream) const { stream->Free(); }
};
using t_Stream = std::unique_ptr<s_ObjectStream, t_FreeStream>;

t_Stream NewStream() {
    return t_Stream(static_cast<s_ObjectStream*>(s_ObjectStream::SMetaType_s_ObjectStream()->New(nullptr)));
}

void SaveForm(QWidget* form, const std::string& path) {
    t_Stream stream = NewStream();
    stream->Open(path.c_str(), 1);
    stream->WriteObject(GetTypeByQObject(form), static_cast<QObject*>(form), nullptr);
    stream->Close();
}

QObject* LoadForm(const std::string& path) {
    t_Stream stream = NewStream();
    void* object = nullptr;
    stream->Open(path.c_str(), 2);
    stream->ReadObject(SMetaType_QObject(), &object, nullptr);
    stream->LinkObject(GetTypeByQObject(static_cast<QObject*>(object)), object, nullptr);
    stream->Close();
    return static_cast<QObject*>(object);
}

constexpr QPalette::ColorGroup lookGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
constexpr QPalette::ColorRole lookRoles[] = {
    QPalette::WindowText, QPalette::Button,         QPalette::Light,      QPalette::Dark,
    QPalette::Mid,        QPalette::Text,           QPalette::Base,       QPalette::Window,
    QPalette::Midlight,   QPalette::BrightText,     QPalette::ButtonText, QPalette::Shadow,
    QPalette::Highlight,  QPalette::HighlightedText};

// The same palette and font data the form record holds: the colours of 14 roles in three groups, and
// the font's family, size, weight and style flags.
void WriteLook(QDataStream& out, const QPalette& palette, const QFont& font) {
    for (const QPalette::ColorGroup group : lookGroups)
        for (const QPalette::ColorRole role : lookRoles)
            out << quint32(palette.color(group, role).rgb());
    out << font.family() << qint32(font.pointSize()) << qint32(font.weight()) << font.italic()
        << font.underline() << font.strikeOut() << font.fixedPitch() << qint32(font.styleHint());
}

void ReadLook(QDataStream& in, QWidget* widget) {
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : lookGroups)
        for (const QPalette::ColorRole role : lookRoles) {
            quint32 rgb = 0;
            in >> rgb;
            palette.setColor(group, role, QColor::fromRgb(rgb));
        }
    QString family;
    qint32 size = 0, weight = 0, hint = 0;
    bool italic = false, underline = false, strikeOut = false, fixedPitch = false;
    in >> family >> size >> weight >> italic >> underline >> strikeOut >> fixedPitch >> hint;
    QFont font(family, size, weight, italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    font.setFixedPitch(fixedPitch);
    font.setStyleHint(QFont::StyleHint(hint));
    widget->setPalette(palette);
    widget->setFont(font);
}

// What the form record holds of every widget, gathered and written the way an application would write
// its own format: state, geometries, sizes, background, cursor, focus, palette and font where either is
// its own, caption and icon text.
void WriteWidgetState(QDataStream& out, const QWidget* widget) {
    const QWidget* const parent = widget->parentWidget();
    const QPalette& palette = widget->palette();
    out << widget->isEnabled() << widget->isHidden() << widget->hasMouseTracking()
        << qint32(widget->windowState()) << qint32(widget->windowFlags()) << widget->frameGeometry()
        << widget->geometry() << widget->normalGeometry() << widget->minimumSize() << widget->maximumSize()
        << widget->sizeIncrement() << widget->baseSize()
        << (palette.color(widget->backgroundRole()) != palette.color(QPalette::Window))
        << palette.color(widget->backgroundRole()) << qint32(widget->cursor().shape())
        << widget->acceptDrops() << widget->isActiveWindow() << widget->hasFocus()
        << qint32(widget->focusPolicy());
    const bool ownPalette = parent ? palette != parent->palette() : true;
    const bool ownFont = parent ? widget->font() != parent->font() : true;
    out << (ownPalette || ownFont);
    if (ownPalette || ownFont) WriteLook(out, palette, widget->font());
    out << widget->windowTitle() << widget->windowIconText() << (widget->layout() != nullptr);
}

void ReadWidgetState(QDataStream& in, QWidget* widget) {
    bool enabled = true, hidden = false, tracking = false, ownBackground = false, drops = false,
         active = false, focus = false, ownLook = false, layout = false;
    qint32 state = 0, flags = 0, cursor = 0, policy = 0;
    QRect frame, geometry, normal;
    QSize minimum, maximum, increment, base;
    QColor background;
    QString caption, iconText;
    in >> enabled >> hidden >> tracking >> state >> flags >> frame >> geometry >> normal >> minimum >>
        maximum >> increment >> base >> ownBackground >> background >> cursor >> drops >> active >> focus >>
        policy >> ownLook;
    if (ownLook) ReadLook(in, widget);
    in >> caption >> iconText >> layout;
    widget->setGeometry(geometry);
    widget->setMinimumSize(minimum);
    widget->setMaximumSize(maximum);
    widget->setSizeIncrement(increment);
    widget->setBaseSize(base);
    widget->setAcceptDrops(drops);
    widget->setMouseTracking(tracking);
    widget->setEnabled(enabled);
    widget->setFocusPolicy(Qt::FocusPolicy(policy));
    widget->setWindowTitle(caption);
    widget->setWindowIconText(iconText);
    if (hidden) widget->hide();
}

// The hand-written serialiser: per widget its kind, name, state, text and children.
void WriteWidget(QDataStream& out, const QWidget* widget) {
    const QObjectList& children = widget->children();
    int kind = -1;
    if (qobject_cast<const QLabel*>(widget)) kind = kLabel;
    else if (qobject_cast<const QPushButton*>(widget)) kind = kButton;
    else if (qobject_cast<const QLineEdit*>(widget)) kind = kEdit;
    else if (qobject_cast<const QCheckBox*>(widget)) kind = kCheck;
    out << qint32(kind) << widget->objectName();
    WriteWidgetState(out, widget);
    out << LeafText(widget);
    qint32 count = 0;
    for (const QObject* child : children)
        count += child->isWidgetType() ? 1 : 0;
    out << count;
    if (kind >= 0) return;
    for (const QObject* child : children)
        if (child->isWidgetType()) WriteWidget(out, static_cast<const QWidget*>(child));
}

QWidget* ReadWidget(QDataStream& in, QWidget* parent) {
    qint32 kind = 0, count = 0;
    QString name, text;
    in >> kind >> name;
    QWidget* const widget = kind >= 0 ? NewLeaf(kind, parent, QString()) : parent ? new QFrame(parent) : new QWidget;
    widget->setObjectName(name);
    ReadWidgetState(in, widget);
    in >> text >> count;
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setText(text);
    if (kind < 0)
        for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i)
            ReadWidget(in, widget);
    return widget;
}

void DataStreamSave(QWidget* form, const std::string& path) {
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::WriteOnly);
    QDataStream out(&file);
    WriteWidget(out, form);
}

QWidget* DataStreamLoad(const std::string& path) {
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::ReadOnly);
    QDataStream in(&file);
    return ReadWidget(in, nullptr);
}

// Deleting what an iteration made is not part of what it measures.
template <class Make> void MeasureMaking(benchmark::State& state, Make make) {
    for (auto _ : state) {
        QObject* const made = make();
        state.PauseTiming();
        delete made;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FormLoad(benchmark::State& state) {
    const int widgets = int(state.range(0));
    const std::string path = PathFor("form", widgets);
    SaveForm(BuildForm(widgets).get(), path);
    MeasureMaking(state, [&] { return LoadForm(path); });
}

void BM_Reference_CreateInCode(benchmark::State& state) {
    const int widgets = int(state.range(0));
    MeasureMaking(state, [&] { return BuildForm(widgets).release(); });
}

void BM_Reference_DataStreamLoad(benchmark::State& state) {
    const int widgets = int(state.range(0));
    const std::string path = PathFor("qds", widgets);
    DataStreamSave(BuildForm(widgets).get(), path);
    MeasureMaking(state, [&] { return DataStreamLoad(path); });
}

void BM_FormSave(benchmark::State& state) {
    const int widgets = int(state.range(0));
    const std::unique_ptr<QWidget> form = BuildForm(widgets);
    const std::string path = PathFor("saved", widgets);
    for (auto _ : state)
        SaveForm(form.get(), path);
    state.SetItemsProcessed(state.iterations() * widgets);
}

void BM_Reference_DataStreamSave(benchmark::State& state) {
    const int widgets = int(state.range(0));
    const std::unique_ptr<QWidget> form = BuildForm(widgets);
    const std::string path = PathFor("qdssaved", widgets);
    for (auto _ : state)
        DataStreamSave(form.get(), path);
    state.SetItemsProcessed(state.iterations() * widgets);
}

BENCHMARK(BM_FormLoad)->Arg(1000)->Arg(10000)->ArgName("widgets")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reference_CreateInCode)->Arg(1000)->Arg(10000)->ArgName("widgets")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reference_DataStreamLoad)->Arg(1000)->Arg(10000)->ArgName("widgets")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormSave)->Arg(1000)->Arg(10000)->ArgName("widgets")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reference_DataStreamSave)->Arg(1000)->Arg(10000)->ArgName("widgets")->Unit(benchmark::kMillisecond);

} // namespace

// Ends the run with each figure beside its reference, wall and CPU time alike, and with how each figure
// grows from 1,000 to 10,000 widgets (10.0 is linear). With repetitions the medians are compared.
class t_FormReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                i_times[run.run_name.str()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-34s %9s %9s %7s   %9s %9s %7s   %s\n", "figure (ms)", "wall", "ref", "ratio", "cpu",
                    "ref", "ratio", "reference");
        for (const char* size : {"1000", "10000"}) {
            Row("load", "BM_FormLoad", "BM_Reference_CreateInCode", size);
            Row("load", "BM_FormLoad", "BM_Reference_DataStreamLoad", size);
            Row("save", "BM_FormSave", "BM_Reference_DataStreamSave", size);
        }
        std::printf("\n%-34s %9s %9s %7s   %9s %9s %7s\n", "growth 1,000 -> 10,000 widgets", "wall", "", "",
                    "cpu", "", "");
        for (const char* name : {"BM_FormLoad", "BM_Reference_CreateInCode", "BM_Reference_DataStreamLoad",
                                 "BM_FormSave", "BM_Reference_DataStreamSave"})
            Growth(name);
    }

private:
    struct t_Times {
        double wall;
        double cpu;
    };

    const t_Times* Find(const std::string& name) const {
        const auto found = i_times.find(name);
        return found == i_times.end() ? nullptr : &found->second;
    }

    void Row(const char* what, const char* figure, const char* reference, const char* size) const {
        const std::string suffix = std::string("/widgets:") + size;
        const t_Times* const f = Find(figure + suffix);
        const t_Times* const r = Find(reference + suffix);
        if (!f || !r) return;
        const std::string label = std::string(what) + ", " + size + " widgets";
        std::printf("%-34s %9.2f %9.2f %6.2fx   %9.2f %9.2f %6.2fx   %s\n", label.c_str(), f->wall, r->wall,
                    f->wall / r->wall, f->cpu, r->cpu, f->cpu / r->cpu, reference);
    }

    void Growth(const char* name) const {
        const t_Times* const small = Find(std::string(name) + "/widgets:1000");
        const t_Times* const large = Find(std::string(name) + "/widgets:10000");
        if (!small || !large) return;
        std::printf("%-34s %8.2fx %9s %7s   %8.2fx\n", name, large->wall / small->wall, "", "",
                    large->cpu / small->cpu);
    }

    std::map<std::string, t_Times> i_times;
};

int main(int argc, char** argv) {
    t_WidgetBenchApp app(argc, argv);
    t_FormReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
