#pragma once

#include <algorithm>
#include <vector>

namespace kelvor::bench {

// The fastest repetition, reported beside the median: on a shared machine other work only
// ever slows a repetition down, so the fastest is the one least disturbed.
inline double Fastest(const std::vector<double>& Repetitions) {
    return *std::min_element(Repetitions.begin(), Repetitions.end());
}

}  // namespace kelvor::bench
