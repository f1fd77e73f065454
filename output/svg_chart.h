#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvor::sim {

// A run as a chart for a slide: average and best fitness in an upper panel with the target's
// length as a labelled guide (it steps when the target changes), the population in a lower
// panel on the same cycle axis, and every event as a labelled marker across both.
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
        // For a target event: the target's length after the events of its cycle.
        std::optional<double> TargetLength;
    };
    std::string Title;
    std::vector<TSample> Samples;  // in cycle order
    std::vector<TMarker> Markers;
};

// The chart as a standalone SVG document. Text is taken as Latin-1 bytes.
std::string RenderSvg(const TChart& Chart);

}  // namespace kelvor::sim
