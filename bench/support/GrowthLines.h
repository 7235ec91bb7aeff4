#pragma once

// The lines of a series of runs at growing sizes: each size's time per step, and the
// growth exponent of that time to the next size (log of the time ratio over log of the
// size ratio; 1 is linear).

#include <string>
#include <vector>

#include "bench/support/FigureReport.h"

namespace bench {

struct SeriesPoint {
    int size = 0;
    // The run's name as the figures hold it.
    std::string run;
};

// `what` names the series ("crowded room"), `sizeNoun` what a size counts ("fleets"),
// `stepNoun` what a rate counts ("frame"). A size whose rate is missing gives no line,
// and no exponent is drawn to it.
std::vector<std::string> GrowthLines(const Figures& rates, const std::string& what, const std::string& sizeNoun,
                                     const std::string& stepNoun, const std::vector<SeriesPoint>& points);

}  // namespace bench
