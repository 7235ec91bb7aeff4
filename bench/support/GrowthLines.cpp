/*
 * Turns measured rates into text lines, one per size that has a positive rate, each with its time
 * per step and the growth exponent to the next size. Sizes are right-aligned to the widest one,
 * skipped sizes included.
 */
#include "bench/support/GrowthLines.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace bench {

std::vector<std::string> GrowthLines(const Figures& rates, const std::string& what, const std::string& sizeNoun,
                                     const std::string& stepNoun, const std::vector<SeriesPoint>& points) {
    int largest = 0;
    for (const SeriesPoint& point : points) largest = std::max(largest, point.size);
    const int width = static_cast<int>(std::to_string(largest).size());
    // Gives 0 for an index past the end, a run with no figure and a rate that is not positive, so
    // one test covers all three.
    auto rateOf = [&](size_t i) {
        const auto found = i < points.size() ? rates.find(points[i].run) : rates.end();
        return found != rates.end() && found->second > 0 ? found->second : 0.0;
    };
    std::vector<std::string> lines;
    for (size_t i = 0; i < points.size(); ++i) {
        const double rate = rateOf(i);
        if (rate <= 0) continue;
        std::string line =
            fmt::format("{}, {:>{}} {}: {} {:>8.1f} us", what, points[i].size, width, sizeNoun, stepNoun, 1e6 / rate);
        if (const double next = rateOf(i + 1); next > 0) {
            // Rates are inverse to times, so rate / next is the later time over the earlier one:
            // sizes 100 and 400 at rates 1000 and 250 give log 4 / log 4 = 1.00.
            const double growth =
                std::log(rate / next) / std::log(static_cast<double>(points[i + 1].size) / points[i].size);
            line += fmt::format("  growth exponent to {} {} {:.2f}", points[i + 1].size, sizeNoun, growth);
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace bench
