#pragma once

// The main of a benchmark program that sets its figures side by side: the console
// table as usual, then a summary made from one figure per benchmark (a time or a
// counter), usually as ratios against a baseline measured in the same run.

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace bench {

using Run = benchmark::BenchmarkReporter::Run;
// By benchmark name, as the table shows it ("BM_Echo/real_time" for a real-time run).
using Figures = std::map<std::string, double>;
// The figure a run gives, or none; runs that ended in an error give none.
using FigureOf = std::function<std::optional<double>(const Run& run)>;

// The time per iteration in the run's unit.
std::optional<double> RealTime(const Run& run);
std::optional<double> CpuTime(const Run& run);
// A user counter (rates are per second), times `scale`.
FigureOf Counter(std::string name, double scale = 1.0);

// The figure of that benchmark, when it has one.
std::optional<double> Find(const Figures& figures, const std::string& name);
// A figure beside its baseline's, with their ratio.
struct Comparison {
    double figure;
    double baseline;
    double ratio;
};
// Only when both are there and the baseline is above 0.
std::optional<Comparison> Compare(const Figures& figures, const std::string& name, const std::string& baseline);

// Runs the benchmarks the command line selects (an unknown argument ends the program
// with 1), then hands the figures to `summary`; main's exit code.
int RunWithSummary(int argc, char** argv, const FigureOf& figureOf,
                   const std::function<void(const Figures& figures)>& summary);

}  // namespace bench
