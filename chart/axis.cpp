/*
 * Picks round steps for a range of values and maps values linearly onto pixels. NiceAxis builds
 * the range, Ticks lists the values to mark on it, and TPanel places ticks and data alike through
 * XAt and YAt.
 */
#include "axis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace kelvor::chart {

std::vector<double> TAxis::Ticks() const {
    std::vector<double> Out;
    constexpr double kMostTicks = 1000;  // past this an axis is broken, not dense
    // The comparisons are negated so that a NaN step also ends here, with no ticks.
    if (!(Step > 0) || !std::isfinite(From) || !std::isfinite(To) ||
        !((To - From) / Step < kMostTicks)) {
        return Out;
    }
    // Counted as multiples of the step, so that no sum of steps drifts off a round value.
    const auto First = static_cast<int64_t>(std::ceil(From / Step - 1e-9));
    // 0.3 / 0.1 comes out just under 3, and without the 1e-9 the last tick would be lost.
    const auto Last = static_cast<int64_t>(std::floor(To / Step + 1e-9));
    for (int64_t K = First; K <= Last; ++K) {
        Out.push_back(static_cast<double>(K) * Step);
    }
    return Out;
}

TAxis NiceAxis(double Low, double High, int About, double LeastStep) {
    if (High < Low) {
        std::swap(Low, High);
    }
    const double Span = High - Low;
    if (!(Span > 0)) {
        const double Step = LeastStep > 0 ? LeastStep : 1;
        return {Low, Low + Step, Step};
    }
    const double Raw = Span / std::max(1, About);
    const double Power = std::pow(10.0, std::floor(std::log10(Raw)));
    // Stands when Raw is over 5 powers: 0 to 17 with About 5 gives Raw 3.4 and step 5, but Raw 7
    // gives 10.
    double Step = 10 * Power;
    for (const double M : {1.0, 2.0, 5.0}) {
        if (Raw <= M * Power) {
            Step = M * Power;
            break;
        }
    }
    Step = std::max(Step, LeastStep);
    return {std::floor(Low / Step) * Step, std::ceil(High / Step) * Step, Step};
}

double TPanel::XAt(double Value) const {
    return X.To == X.From ? Box.Left : Box.Left + (Value - X.From) / (X.To - X.From) * Box.Width();
}

double TPanel::YAt(double Value) const {
    return Y.To == Y.From ? Box.Bottom
                          : Box.Bottom - (Value - Y.From) / (Y.To - Y.From) * Box.Height();
}

}  // namespace kelvor::chart
