#pragma once

#include <cstddef>
#include <vector>

#include "run_result.h"
#include "summary.h"
#include "sweep.h"
#include "sweep_chart.h"

namespace kelvor::sweep {

// Each condition's mean average fitness at the chart's cycles, over the runs that reached
// each cycle (with --until, a run that met the condition has left the later ones), taken in
// the runs' order.
class TMeanCurves {
public:
    explicit TMeanCurves(const TSweep& Sweep);
    void Add(const TRunResult& Result);
    // The chart, with the --until cycles from Tally.
    TSweepChart Chart(const TTally& Tally) const;

private:
    // Welford's running mean and sum of squared deviations: one pass, and exact enough.
    struct TRunning {
        size_t N = 0;
        double Mean = 0.0;
        double Squares = 0.0;
    };
    const TSweep& Sweep;
    std::vector<std::vector<TRunning>> Points;  // by condition, then chart cycle
};

}  // namespace kelvor::sweep
