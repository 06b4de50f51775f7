// A console reporter that ends the run with each framework figure beside its reference and their ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

/// The heading of a table of figures beside their references: `what` and the unit of both columns.
inline void PrintRatioHeader(const char* what, const char* unit) {
    std::printf("\n%-44s %14s   %-40s %14s %9s\n", what, unit, "reference", unit, "ratio");
}

/// One figure beside its reference and their ratio, both with `decimals` digits after the point.
inline void PrintRatioRow(const char* name, double value, const char* reference, double referenceValue,
                          int decimals = 1) {
    std::printf("%-44s %14.*f   %-40s %14.*f %8.2fx\n", name, decimals, value, reference, decimals, referenceValue,
                value / referenceValue);
}

/// Pairs are (framework benchmark name, reference benchmark name), as Google Benchmark names runs
/// ("BM_X/100"). A pair whose runs were filtered out is skipped.
class t_RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit t_RatioReporter(std::vector<std::pair<std::string, std::string>> pairs) : i_pairs(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        // Keyed by the run's own name: an aggregate's full name carries its suffix ("BM_X_median"), and
        // with repetitions the median must replace the last repetition's figure.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                i_times[run.run_name.str()] = run.GetAdjustedRealTime() * Scale(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        PrintRatioHeader("framework", "ns");
        for (const auto& [framework, reference] : i_pairs) {
            const auto f = i_times.find(framework);
            const auto r = i_times.find(reference);
            if (f == i_times.end() || r == i_times.end())
                continue;
            PrintRatioRow(framework.c_str(), f->second, reference.c_str(), r->second);
        }
    }

private:
    static double Scale(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kSecond: return 1e9;
        case benchmark::kMillisecond: return 1e6;
        case benchmark::kMicrosecond: return 1e3;
        default: return 1.0;
        }
    }

    std::vector<std::pair<std::string, std::string>> i_pairs;
    std::map<std::string, double> i_times;
};
