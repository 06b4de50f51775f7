// Loading translation files: the msgid/msgstr catalogue and the quoted-triple file, beside Qt's own .qm
// loading of the same texts (compiled by lrelease when the build found it) and beside filling a QHash with
// them in memory. A .qm file is mapped and searched on demand, so the fair pair is load plus one look-up of
// every entry; load alone is printed too.
#include "ratio_reporter.h"

#include <VornType/sq_translator.h>
#include <VornType/vorntypes_translation.h>

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// A triple file holds 128 KiB at most: its sizes stop where the records still fit.
constexpr int catalogueSizes[] = {1000, 10000, 50000};
constexpr int tripleSizes[] = {1000, 5000};
// Entry i gets context i % 100, so every context holds count / 100 entries and TsFile can walk a
// context with a stride of 100.
constexpr int contexts = 100;

// Three parallel vectors: index i names the same entry in each.
struct t_Texts {
    std::vector<std::string> context, source, translation;
};

// For i = 1234 this makes "C34", "S01234" and "T01234"; the 32-byte buffer leaves room for wider
// numbers.
t_Texts MakeTexts(int count) {
    t_Texts texts;
    char buffer[32];
    for (int i = 0; i < count; ++i) {
        std::snprintf(buffer, sizeof buffer, "C%02d", i % contexts);
        texts.context.emplace_back(buffer);
        std::snprintf(buffer, sizeof buffer, "S%05d", i);
        texts.source.emplace_back(buffer);
        std::snprintf(buffer, sizeof buffer, "T%05d", i);
        texts.translation.emplace_back(buffer);
    }
    return texts;
}

// Each map goes from entry count to file path; a qm path is empty when Compile made no file.
struct t_Files {
    std::map<int, std::string> catalogue, triples, qm;
};

// Set by main before Prepare runs; Path dereferences it, so no file can be named earlier.
QTemporaryDir* g_Dir = nullptr;
t_Files g_Files;
std::map<int, t_Texts> g_Texts;

// For "catalogue" and 1000 this names "catalogue1000" inside the temporary directory; Compile adds
// the extension itself.
std::string Path(const char* kind, int count) {
    return g_Dir->filePath(QStringLiteral("%1%2").arg(QLatin1String(kind)).arg(count)).toStdString();
}

// When the file cannot be opened, nothing is written and no error is reported.
void WriteFile(const std::string& path, const std::string& bytes) {
    FILE* const file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// The context is folded into the msgid, so entry 42 becomes msgid "C42: S00042" with msgstr
// "T00042", and records are separated by a blank line.
std::string Catalogue(const t_Texts& t) {
    std::string out;
    for (std::size_t i = 0; i < t.source.size(); ++i)
        out += "msgid \"" + t.context[i] + ": " + t.source[i] + "\"\nmsgstr \"" + t.translation[i] + "\"\n\n";
    return out;
}

// One line per entry: the quoted context, a space, then the quoted source and translation with no
// space between them, e.g. "C42" "S00042""T00042".
std::string Triples(const t_Texts& t) {
    std::string out;
    for (std::size_t i = 0; i < t.source.size(); ++i)
        out += "\"" + t.context[i] + "\" \"" + t.source[i] + "\"\"" + t.translation[i] + "\"\n";
    return out;
}

// The same texts as Qt's translation source, one context element per context.
std::string TsFile(const t_Texts& t) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"fr\">\n";
    // Context c collects entries c, c + 100, c + 200 and so on; its name is t.context[c], which is
    // "Cc" whenever there are at least 100 entries.
    for (int c = 0; c < contexts; ++c) {
        out += "<context><name>" + t.context[std::size_t(c) % t.context.size()] + "</name>\n";
        for (std::size_t i = std::size_t(c); i < t.source.size(); i += contexts)
            out += "<message><source>" + t.source[i] + "</source><translation>" + t.translation[i] +
                   "</translation></message>\n";
        out += "</context>\n";
    }
    return out + "</TS>\n";
}

/// The .qm file lrelease makes of the texts; empty when lrelease is missing or fails.
std::string Compile(const t_Texts& texts, int count) {
#ifdef VORN_LRELEASE
    const std::string ts = Path("ts", count) + ".ts";
    const std::string qm = Path("qm", count) + ".qm";
    WriteFile(ts, TsFile(texts));
    // QProcess::execute blocks until lrelease ends and returns its exit code, or a negative value
    // when it could not start or crashed.
    const int status = QProcess::execute(QStringLiteral(VORN_LRELEASE),
                                         {QString::fromStdString(ts), QStringLiteral("-qm"),
                                          QString::fromStdString(qm), QStringLiteral("-silent")});
    // A zero status alone is not taken as proof; the .qm file must also exist.
    return status == 0 && QFile::exists(QString::fromStdString(qm)) ? qm : std::string();
#else
    (void)texts;
    (void)count;
    return {};
#endif
}

// All files are written before any benchmark runs, so file creation is never timed.
void Prepare() {
    for (int count : catalogueSizes) {
        g_Texts[count] = MakeTexts(count);
        g_Files.catalogue[count] = Path("catalogue", count);
        WriteFile(g_Files.catalogue[count], Catalogue(g_Texts[count]));
        g_Files.qm[count] = Compile(g_Texts[count], count);
    }
    for (int count : tripleSizes) {
        // The 1,000-entry texts already exist from the catalogue loop and are reused, not made
        // again.
        if (!g_Texts.count(count)) g_Texts[count] = MakeTexts(count);
        g_Files.triples[count] = Path("triples", count);
        WriteFile(g_Files.triples[count], Triples(g_Texts[count]));
    }
}

// Every entry is looked up by its context and source; an empty translation marks the run as
// failed.
void LookUpAll(const QTranslator& translator, const t_Texts& t, benchmark::State& state) {
    for (std::size_t i = 0; i < t.source.size(); ++i)
        if (translator.translate(t.context[i].c_str(), t.source[i].c_str()).isEmpty())
            state.SkipWithError("an entry is missing");
}

// Items are iterations times entries, so rates compare across sizes; "loaded" shows how many
// entries the loader really holds.
void Report(benchmark::State& state, qsizetype loaded) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["loaded"] = double(loaded);
}

// One translator serves every iteration; its count is read once, after the last load.
void BM_LoadCatalogue(benchmark::State& state) {
    const std::string& path = g_Files.catalogue[int(state.range(0))];
    SQ_Translator translator;
    for (auto _ : state)
        LoadQtTranslatorQM(translator, path.c_str(), true);
    Report(state, translator.count());
}

void BM_LoadCatalogueAndLookUpAll(benchmark::State& state) {
    const int count = int(state.range(0));
    SQ_Translator translator;
    for (auto _ : state) {
        LoadQtTranslatorQM(translator, g_Files.catalogue[count].c_str(), true);
        LookUpAll(translator, g_Texts[count], state);
    }
    Report(state, translator.count());
}

void BM_LoadTriples(benchmark::State& state) {
    const std::string& path = g_Files.triples[int(state.range(0))];
    SQ_Translator translator;
    for (auto _ : state)
        LoadQtTranslatorA(translator, path.c_str());
    Report(state, translator.count());
}

// A fresh QTranslator per iteration, so its construction and destruction are timed along with the
// load.
void BM_Reference_QmLoad(benchmark::State& state) {
    const std::string& path = g_Files.qm[int(state.range(0))];
    if (path.empty()) return state.SkipWithError("no lrelease: no .qm reference");
    for (auto _ : state) {
        QTranslator translator;
        benchmark::DoNotOptimize(translator.load(QString::fromStdString(path)));
    }
    // The entry count is reported, not one read from the translator, since a .qm file is only
    // searched on demand.
    Report(state, state.range(0));
}

void BM_Reference_QmLoadAndLookUpAll(benchmark::State& state) {
    const int count = int(state.range(0));
    if (g_Files.qm[count].empty()) return state.SkipWithError("no lrelease: no .qm reference");
    for (auto _ : state) {
        QTranslator translator;
        // A failed load is flagged, but the look-ups still run for that iteration.
        if (!translator.load(QString::fromStdString(g_Files.qm[count]))) state.SkipWithError("load failed");
        LookUpAll(translator, g_Texts[count], state);
    }
    Report(state, count);
}

// The least any loader must do: put the texts, already in memory, into a hash.
void BM_Reference_QHashFill(benchmark::State& state) {
    const t_Texts& t = g_Texts[int(state.range(0))];
    QHash<std::pair<QByteArray, QByteArray>, QString> hash;
    for (auto _ : state) {
        // Cleared at the start of each iteration so every fill starts from an empty hash, as a
        // first load would.
        hash.clear();
        for (std::size_t i = 0; i < t.source.size(); ++i)
            hash.insert({QByteArray(t.context[i].c_str()), QByteArray(t.source[i].c_str())},
                        QString::fromUtf8(t.translation[i].c_str()));
    }
    Report(state, hash.size());
}

// Registers one run per catalogue size, reported in milliseconds.
void CatalogueSizes(benchmark::internal::Benchmark* b) {
    for (int count : catalogueSizes)
        b->Arg(count);
    b->Unit(benchmark::kMillisecond);
}

void TripleSizes(benchmark::internal::Benchmark* b) {
    for (int count : tripleSizes)
        b->Arg(count);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LoadCatalogue)->Apply(CatalogueSizes);
BENCHMARK(BM_Reference_QmLoad)->Apply(CatalogueSizes);
BENCHMARK(BM_LoadCatalogueAndLookUpAll)->Apply(CatalogueSizes);
BENCHMARK(BM_Reference_QmLoadAndLookUpAll)->Apply(CatalogueSizes);
BENCHMARK(BM_Reference_QHashFill)->Apply(CatalogueSizes);
BENCHMARK(BM_LoadTriples)->Apply(TripleSizes);

} // namespace

// The QCoreApplication comes first because the Qt classes used here, including QProcess, need one;
// the temporary directory and its files last until main returns.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_Dir = &dir;
    Prepare();
    benchmark::Initialize(&argc, argv);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int count : catalogueSizes) {
        // Benchmark runs are named "name/argument", so "/1000" picks the 1,000-entry run of each
        // benchmark.
        const std::string n = "/" + std::to_string(count);
        pairs.push_back({"BM_LoadCatalogue" + n, "BM_Reference_QmLoad" + n});
        pairs.push_back({"BM_LoadCatalogueAndLookUpAll" + n, "BM_Reference_QmLoadAndLookUpAll" + n});
        // Setting the catalogue load beside a bare hash fill shows how much the parsing adds.
        pairs.push_back({"BM_LoadCatalogue" + n, "BM_Reference_QHashFill" + n});
    }
    for (int count : tripleSizes) {
        const std::string n = "/" + std::to_string(count);
        // The triple loader has no .qm form, so it is set only beside the hash fill.
        pairs.push_back({"BM_LoadTriples" + n, "BM_Reference_QHashFill" + n});
    }
    t_RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
