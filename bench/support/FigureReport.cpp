/*
 * Runs the registered benchmarks and sets chosen pairs of results side by side. A console reporter
 * prints the usual table and also stores one figure per benchmark name, taken from each run by a
 * caller's function. After the run, the stored figures are matched by name with the pairings and
 * printed as ratios, followed by lines the caller may add.
 */
#include "bench/support/FigureReport.h"

#include <cstdio>
#include <set>
#include <utility>

#include <fmt/format.h>

namespace bench {
namespace {

class FigureReporter : public benchmark::ConsoleReporter {
public:
    explicit FigureReporter(const FigureOf& figureOf) : m_FigureOf(figureOf) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            // The run name lacks the "_median" suffix, so a median lands on the same key as its
            // repetitions. Repetitions of 10, 11 and 15 leave 15 stored until the median replaces
            // it with 11.
            const std::string name = run.run_name.str();
            // A median, once there, stands for all the repetitions of its benchmark.
            if (!median && m_Medians.contains(name)) continue;
            if (const std::optional<double> figure = m_FigureOf(run)) {
                m_Figures[name] = *figure;
                if (median) m_Medians.insert(name);
            }
        }
    }

    const Figures& figures() const { return m_Figures; }

private:
    // Held by reference, so the function must outlive the reporter; in RunPaired it is the
    // caller's argument.
    const FigureOf& m_FigureOf;
    Figures m_Figures;
    std::set<std::string> m_Medians;
};

}  // namespace

std::optional<double> RealTime(const Run& run) { return run.GetAdjustedRealTime(); }

std::optional<double> CpuTime(const Run& run) { return run.GetAdjustedCPUTime(); }

FigureOf Counter(std::string name, double scale) {
    return [name = std::move(name), scale](const Run& run) -> std::optional<double> {
        const auto counter = run.counters.find(name);
        // No figure rather than 0, so a benchmark without this counter is left out of the summary.
        if (counter == run.counters.end()) return std::nullopt;
        return counter->second.value * scale;
    };
}

std::vector<std::string> SummaryLines(const Figures& figures, const std::vector<Pairing>& pairings,
                                      const std::string& unit) {
    std::vector<std::string> lines;
    for (const Pairing& pairing : pairings) {
        const auto ours = figures.find(pairing.ours);
        const auto yardstick = figures.find(pairing.yardstick);
        // A command-line filter can leave out either side, and a yardstick of 0 would break the
        // division below.
        if (ours == figures.end() || yardstick == figures.end() || yardstick->second <= 0) continue;
        // With 120 against 100 the ratio is 1.20: slower for times, faster for rates.
        lines.push_back(fmt::format("{:<56} ours {:>11.1f} {}  yardstick {:>11.1f} {}  ratio {:.2f}", pairing.what,
                                    ours->second, unit, yardstick->second, unit, ours->second / yardstick->second));
    }
    return lines;
}

int RunPaired(int argc, char** argv, const FigureOf& figureOf, const std::string& unit,
              const std::vector<Pairing>& pairings, const ExtraLines& extraLines) {
    // Removes the flags the library knows from argv, so whatever is left for the next check is
    // unknown.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FigureReporter reporter(figureOf);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::vector<std::string> lines = SummaryLines(reporter.figures(), pairings, unit);
    // An empty function must not be called: it would throw.
    if (extraLines) {
        for (std::string& line : extraLines(reporter.figures())) lines.push_back(std::move(line));
    }
    if (!lines.empty()) std::printf("\n");
    for (const std::string& line : lines) std::printf("%s\n", line.c_str());
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
