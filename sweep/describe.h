#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace kelvor::sweep {

// A sample as the summaries give it. What a sample too small for it lacks is missing: the
// mean and median without values, the deviation and interval with fewer than two.
struct TDescription {
    size_t N = 0;
    std::optional<double> Mean;
    std::optional<double> Sd;   // the sample standard deviation (n - 1 in the denominator)
    std::optional<double> Low;  // the 95% confidence interval of the mean, by Student's t
    std::optional<double> High;
    std::optional<double> Median;
};

// Values in the order they came, which fixes the rounding of the sums.
TDescription Describe(const std::vector<double>& Values);

// The P-quantile of sorted values by linear interpolation between order statistics (the
// definition R and NumPy take by default); the median at P = 0.5.
double Quantile(const std::vector<double>& Sorted, double P);

}  // namespace kelvor::sweep
