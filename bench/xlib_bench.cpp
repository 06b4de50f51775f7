// Colour-name lookups (constant time at any table row) and INI loading (linear in the file's lines).
#include "ratio_reporter.h"

#include "colorname_table_p.h"
#include <Ravlin/ini_file.h>
#include <Ravlin/ini_store.h>
#include <Ravlin/xlib_colorname.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>

namespace {

// The first, middle and last table rows. Each lookup runs once at each of them.
const int rows[] = {0, xlib_ColorNameCount / 2, xlib_ColorNameCount - 1};

void RowArgs(benchmark::internal::Benchmark* b) {
    for (int row : rows)
        b->Arg(row);
}

void BM_GetColorByName(benchmark::State& state) {
    // The name comes from the table itself, so the lookup always has a match.
    const char* name = xlib_ColorNameTable[state.range(0)].name;
    for (auto _ : state)
        benchmark::DoNotOptimize(xlib_GetColorByName(name));
}
BENCHMARK(BM_GetColorByName)->Apply(RowArgs);

void BM_Reference_UnorderedMapByName(benchmark::State& state) {
    std::unordered_map<std::string, int> map;
    // Filled from the last row to the first. When a name appears in several rows, the assignment
    // from the lowest row is the last one made, so it wins.
    for (int i = xlib_ColorNameCount - 1; i >= 0; --i)
        map[xlib_ColorNameTable[i].name] = xlib_ColorNameTable[i].pixel;
    const std::string name = xlib_ColorNameTable[state.range(0)].name;
    for (auto _ : state)
        benchmark::DoNotOptimize(map.find(name)->second);
}
BENCHMARK(BM_Reference_UnorderedMapByName)->Apply(RowArgs);

void BM_GetNameByColor(benchmark::State& state) {
    const int pixel = xlib_ColorNameTable[state.range(0)].pixel;
    for (auto _ : state)
        benchmark::DoNotOptimize(xlib_GetNameByColor(pixel));
}
BENCHMARK(BM_GetNameByColor)->Apply(RowArgs);

void BM_Reference_UnorderedMapByPixel(benchmark::State& state) {
    std::unordered_map<int, const char*> map;
    // The same backwards fill: a pixel shared by several names keeps the name of its lowest row.
    for (int i = xlib_ColorNameCount - 1; i >= 0; --i)
        map[xlib_ColorNameTable[i].pixel] = xlib_ColorNameTable[i].name;
    const int pixel = xlib_ColorNameTable[state.range(0)].pixel;
    for (auto _ : state)
        benchmark::DoNotOptimize(map.find(pixel)->second);
}
BENCHMARK(BM_Reference_UnorderedMapByPixel)->Apply(RowArgs);

/// A file of `lines` distinct key=value lines, written once per size.
std::string IniFile(long lines) {
    // One file per size in the temp directory. 1,000 lines give "vorn_bench_1000.ini", with lines
    // such as "key7 = value 7".
    const std::string path =
        (std::filesystem::temp_directory_path() / ("vorn_bench_" + std::to_string(lines) + ".ini")).string();
    std::ofstream out(path);
    for (long i = 0; i < lines; ++i)
        out << "key" << i << " = value " << i << "\n";
    // out is flushed and closed when it leaves scope, before the caller reads the file.
    return path;
}

void BM_IniLoad(benchmark::State& state) {
    const std::string path = IniFile(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(xv_ini_load(path.c_str(), "bench"));
        // Everything loaded is freed inside each timed iteration, so every iteration loads into an
        // emptied store.
        xv_ini_freeall();
    }
    // Items are lines, so the rate is reported in lines per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::remove(path.c_str());
}
BENCHMARK(BM_IniLoad)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Reference_GetlineIntoMap(benchmark::State& state) {
    const std::string path = IniFile(state.range(0));
    for (auto _ : state) {
        std::ifstream in(path);
        std::unordered_map<std::string, std::string> map;
        std::string line;
        while (std::getline(in, line)) {
            const auto equals = line.find('=');
            // The split is at the first '=', so the key keeps its trailing space ("key7 ") and the
            // value its leading one. A line without '=' gives npos, and npos + 1 wraps to 0, so
            // both parts are the whole line.
            map.emplace(line.substr(0, equals), line.substr(equals + 1));
        }
        benchmark::DoNotOptimize(map.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::remove(path.c_str());
}
BENCHMARK(BM_Reference_GetlineIntoMap)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int row : rows) {
        // "/0" and the like match the names that RowArgs gave through Apply.
        const std::string arg = "/" + std::to_string(row);
        pairs.emplace_back("BM_GetColorByName" + arg, "BM_Reference_UnorderedMapByName" + arg);
        pairs.emplace_back("BM_GetNameByColor" + arg, "BM_Reference_UnorderedMapByPixel" + arg);
    }
    for (const char* lines : {"/1000", "/100000"})
        pairs.emplace_back(std::string("BM_IniLoad") + lines,
                           std::string("BM_Reference_GetlineIntoMap") + lines);
    // The reporter prints each pair's ratio as the runs finish.
    t_RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
