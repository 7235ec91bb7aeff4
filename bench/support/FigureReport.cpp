#include "bench/support/FigureReport.h"

#include <utility>
#include <vector>

namespace bench {
namespace {

class FigureReporter : public benchmark::ConsoleReporter {
public:
    explicit FigureReporter(const FigureOf& figureOf) : m_FigureOf(figureOf) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (const std::optional<double> figure = m_FigureOf(run)) m_Figures[run.benchmark_name()] = *figure;
        }
    }

    const Figures& figures() const { return m_Figures; }

private:
    const FigureOf& m_FigureOf;
    Figures m_Figures;
};

}  // namespace

std::optional<double> RealTime(const Run& run) { return run.GetAdjustedRealTime(); }

std::optional<double> CpuTime(const Run& run) { return run.GetAdjustedCPUTime(); }

FigureOf Counter(std::string name, double scale) {
    return [name = std::move(name), scale](const Run& run) -> std::optional<double> {
        const auto counter = run.counters.find(name);
        if (counter == run.counters.end()) return std::nullopt;
        return counter->second.value * scale;
    };
}

std::optional<double> Find(const Figures& figures, const std::string& name) {
    const auto figure = figures.find(name);
    if (figure == figures.end()) return std::nullopt;
    return figure->second;
}

std::optional<Comparison> Compare(const Figures& figures, const std::string& name, const std::string& baseline) {
    const std::optional<double> figure = Find(figures, name);
    const std::optional<double> base = Find(figures, baseline);
    if (!figure || !base || *base <= 0) return std::nullopt;
    return Comparison{*figure, *base, *figure / *base};
}

int RunWithSummary(int argc, char** argv, const FigureOf& figureOf,
                   const std::function<void(const Figures& figures)>& summary) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FigureReporter reporter(figureOf);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter.figures());
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
