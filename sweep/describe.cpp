#include "describe.h"

#include <algorithm>
#include <cmath>

#include "student_t.h"

namespace kelvor::sweep {

TDescription Describe(const std::vector<double>& Values) {
    TDescription D;
    D.N = Values.size();
    if (Values.empty()) {
        return D;
    }
    const auto N = static_cast<double>(Values.size());
    double Sum = 0;
    for (const double V : Values) {
        Sum += V;
    }
    const double Mean = Sum / N;
    D.Mean = Mean;
    std::vector<double> Sorted = Values;
    std::sort(Sorted.begin(), Sorted.end());
    D.Median = Quantile(Sorted, 0.5);
    if (Values.size() < 2) {
        return D;
    }
    // Two passes: the squares of the deviations, rather than of the values, keep their digits.
    double Squares = 0;
    for (const double V : Values) {
        Squares += (V - Mean) * (V - Mean);
    }
    const double Sd = std::sqrt(Squares / (N - 1));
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
    const size_t Above = std::min(Below + 1, Sorted.size() - 1);
    const double Share = At - static_cast<double>(Below);
    return Sorted[Below] + Share * (Sorted[Above] - Sorted[Below]);
}

}  // namespace kelvor::sweep
