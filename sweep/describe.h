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

// The count, mean and spread of values taken one at a time, in constant memory: the sum in
// the order they came (which fixes its rounding) for the mean, and Welford's running sum of
// squared deviations for the spread, as exact as two passes and needing only one.
class TRunningStats {
public:
    void Add(double Value) {
        ++Count;
        Sum += Value;
        const double Before = Running;
        Running += (Value - Before) / static_cast<double>(Count);
        Squares += (Value - Before) * (Value - Running);
    }
    size_t N() const { return Count; }
    double Mean() const { return Sum / static_cast<double>(Count); }
    double SampleVariance() const { return Squares / static_cast<double>(Count - 1); }

private:
    size_t Count = 0;
    double Sum = 0.0;
    double Running = 0.0;  // Welford's mean, for the deviations only
    double Squares = 0.0;
};

// A sample from its running statistics, and the median from its values when they are kept
// (Values holds all of them); without them the median is missing.
TDescription Describe(const TRunningStats& Stats, const std::vector<double>& Values);
// Values in the order they came.
TDescription Describe(const std::vector<double>& Values);

// The P-quantile of sorted values by linear interpolation between order statistics (the
// definition R and NumPy take by default); the median at P = 0.5.
double Quantile(const std::vector<double>& Sorted, double P);

}  // namespace kelvor::sweep
