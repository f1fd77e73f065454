#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvor::sweep {

// A sweep as a chart for a slide: each condition's mean average fitness over the cycles with
// its 95% confidence interval as a band, and, with --until, below it on the same cycle axis,
// when each condition's runs met the condition (a box of the quartiles with the median, the
// range, and a tick for every run), and how many did.
struct TSweepChart {
    struct TPoint {
        int64_t Cycle = 0;
        double Mean = 0.0;
        std::optional<double> Low;  // the interval, where two runs or more reached the cycle
        std::optional<double> High;
    };
    struct TCondition {
        std::string Label;  // "food=40"; empty with nothing varied
        std::vector<TPoint> Means;
        size_t Runs = 0;
        std::vector<double> UntilCycles;  // of the runs that met the condition
    };
    std::string Title;
    std::string Until;   // the condition as given; empty without --until
    int64_t Cycles = 0;  // of the longest condition
    std::vector<TCondition> Conditions;
};

// The chart as a standalone SVG document. Text is taken as Latin-1 bytes.
std::string RenderSweepSvg(const TSweepChart& Chart);

}  // namespace kelvor::sweep
