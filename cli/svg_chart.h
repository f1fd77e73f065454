#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelvor::sim {

// A run as a chart: average and best fitness on the left axis, population on the right, the
// target's length as a guide line (it steps when the target changes) and a marker at every
// event.
struct TChart {
    struct TSample {
        int64_t Cycle = 0;
        double AvgFitness = 0.0;
        double BestFitness = 0.0;
        int64_t Population = 0;
        double TargetLength = 0.0;  // the fitness of a perfect genome at that moment
    };
    struct TMarker {
        int64_t Cycle = 0;
        std::string Label;
    };
    std::string Title;
    std::vector<TSample> Samples;
    std::vector<TMarker> Markers;
};

// The chart as a standalone SVG document. Text is taken as Latin-1 bytes.
std::string RenderSvg(const TChart& Chart);

}  // namespace kelvor::sim
