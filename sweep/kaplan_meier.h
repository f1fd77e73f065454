#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace kelvor::sweep {

// How long a run took to meet a condition: the cycle it met it, or, censored, the cycle it
// stopped at without having met it.
struct TTimeToEvent {
    double Time = 0.0;
    bool Met = false;
};

// The Kaplan-Meier median of times some of which are censored, with its 95% confidence
// interval: the times at which the pointwise interval of the survival curve (Greenwood's
// variance on the log-log scale) first reaches down to one half, its lower band for the low
// end and its upper band for the high end (Brookmeyer and Crowley). The median is the first
// time the curve is one half or less. None of them is there when the curve never gets so
// low, as when too few runs met the condition.
struct TSurvivalMedian {
    size_t Censored = 0;
    std::optional<double> Median;
    std::optional<double> Low;
    std::optional<double> High;
};

TSurvivalMedian KaplanMeierMedian(std::vector<TTimeToEvent> Times);

}  // namespace kelvor::sweep
