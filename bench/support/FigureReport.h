#pragma once

// The main of a benchmark program that sets its figures side by side: the console
// table as usual, then one line per figure: what is measured, our time (or rate),
// the yardstick's doing the same work in the same run, and their ratio.

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

using Run = benchmark::BenchmarkReporter::Run;
// By benchmark name, as the table shows it ("BM_Echo/real_time" for a real-time run).
// With repetitions the figure is the median of the repetitions.
using Figures = std::map<std::string, double>;
// The figure a run gives, or none; runs that ended in an error give none.
using FigureOf = std::function<std::optional<double>(const Run& run)>;

// The time per iteration in the run's unit.
std::optional<double> RealTime(const Run& run);
std::optional<double> CpuTime(const Run& run);
// A user counter (rates are per second), times `scale`.
FigureOf Counter(std::string name, double scale = 1.0);

// One line of the summary: our benchmark beside its yardstick.
struct Pairing {
    std::string what;
    std::string ours;
    std::string yardstick;
};

// The lines of the pairings whose two figures are there (and the yardstick's
// above 0): "what  ours <n> <unit>  yardstick <n> <unit>  ratio <r>".
std::vector<std::string> SummaryLines(const Figures& figures, const std::vector<Pairing>& pairings,
                                      const std::string& unit);

// Lines a program adds after the summary, made from the same figures.
using ExtraLines = std::function<std::vector<std::string>(const Figures& figures)>;

// Runs the benchmarks the command line selects (an unknown argument ends the program
// with 1), then prints the summary lines and the extra lines; main's exit code.
int RunPaired(int argc, char** argv, const FigureOf& figureOf, const std::string& unit,
              const std::vector<Pairing>& pairings, const ExtraLines& extraLines = {});

}  // namespace bench
