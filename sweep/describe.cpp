/*
 * Turns a sample into its count, mean, median, deviation and confidence interval. The overload
 * that takes only values feeds them to TRunningStats in order and passes on to the other, which
 * sorts a copy for Quantile.
 */
#include "describe.h"

#include <algorithm>
#include <cmath>

#include "student_t.h"

namespace kelvor::sweep {

TDescription Describe(const std::vector<double>& Values) {
    TRunningStats Stats;
    for (const double V : Values) {
        Stats.Add(V);
    }
    return Describe(Stats, Values);
}

TDescription Describe(const TRunningStats& Stats, const std::vector<double>& Values) {
    TDescription D;
    D.N = Stats.N();
    if (D.N == 0) {
        return D;
    }
    const auto N = static_cast<double>(D.N);
    const double Mean = Stats.Mean();
    D.Mean = Mean;
    if (Values.size() == D.N) {
        std::vector<double> Sorted = Values;
        std::sort(Sorted.begin(), Sorted.end());
        D.Median = Quantile(Sorted, 0.5);
    }
    if (D.N < 2) {
        return D;
    }
    const double Sd = std::sqrt(Stats.SampleVariance());
    // The 0.975 point leaves 2.5% in each tail. For 2, 4, 6, Sd is 2, t is about 4.303 and the
    // half width about 4.97.
    const double HalfWidth = StudentTQuantile(0.975, N - 1) * Sd / std::sqrt(N);
    D.Sd = Sd;
    D.Low = Mean - HalfWidth;
    D.High = Mean + HalfWidth;
    return D;
}

double Quantile(const std::vector<double>& Sorted, double P) {
    if (Sorted.empty()) {
        return std::nan("");
    }
    const double At = P * static_cast<double>(Sorted.size() - 1);
    const auto Below = static_cast<size_t>(std::floor(At));
    // Four values at P = 0.5 give At 1.5, halfway between the second and third. At P = 1 the clamp
    // keeps Above in range.
    const size_t Above = std::min(Below + 1, Sorted.size() - 1);
    const double Share = At - static_cast<double>(Below);
    return Sorted[Below] + Share * (Sorted[Above] - Sorted[Below]);
}

}  // namespace kelvor::sweep
