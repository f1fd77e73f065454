/*
 * Estimates a median time and its confidence limits from runs of which some stopped before meeting
 * the condition. KaplanMeierMedian sorts the times and walks them once, lowering the survival
 * curve at each time a run met the condition, and asks LogLogBand for the interval there.
 */
#include "kaplan_meier.h"

#include <algorithm>
#include <cmath>

namespace kelvor::sweep {
namespace {

// The normal distribution's 97.5% quantile.
constexpr double kZ = 1.959963984540054;

struct TBand {
    double Lower = 0.0;
    double Upper = 0.0;
};

// The pointwise 95% interval of a survival S below 1 whose Greenwood sum is Greenwood.
TBand LogLogBand(double S, double Greenwood) {
    // The logarithms below need S strictly between 0 and 1.
    if (S <= 0.0) {
        return {0.0, 0.0};
    }
    const double LogS = std::log(S);
    const double Theta = std::log(-LogS);
    const double Se = std::sqrt(Greenwood) / -LogS;
    return {std::exp(-std::exp(Theta + kZ * Se)), std::exp(-std::exp(Theta - kZ * Se))};
}

}  // namespace

TSurvivalMedian KaplanMeierMedian(std::vector<TTimeToEvent> Times) {
    TSurvivalMedian Result;
    // A run censored at a time was still at risk of meeting the condition then.
    std::sort(Times.begin(), Times.end(), [](const TTimeToEvent& A, const TTimeToEvent& B) {
        return A.Time < B.Time || (A.Time == B.Time && A.Met && !B.Met);
    });
    double Survival = 1.0;
    double Greenwood = 0.0;
    size_t AtRisk = Times.size();
    for (size_t I = 0; I < Times.size();) {
        const double Time = Times[I].Time;
        size_t Met = 0;
        size_t Leaving = 0;
        // Equal times form one step, so they share the same number at risk.
        for (; I < Times.size() && Times[I].Time == Time; ++I, ++Leaving) {
            Met += Times[I].Met ? 1 : 0;
        }
        Result.Censored += Leaving - Met;
        if (Met > 0) {
            const auto N = static_cast<double>(AtRisk);
            const auto D = static_cast<double>(Met);
            Survival *= 1.0 - D / N;
            // When all the runs left meet the condition, N - D is 0 and the term would divide by
            // zero.
            if (AtRisk > Met) {
                Greenwood += D / (N * (N - D));
            }
            const TBand Band = LogLogBand(Survival, Greenwood);
            if (!Result.Median && Survival <= 0.5) {
                Result.Median = Time;
            }
            if (!Result.Low && Band.Lower <= 0.5) {
                Result.Low = Time;
            }
            if (!Result.High && Band.Upper <= 0.5) {
                Result.High = Time;
            }
        }
        // Censored runs lower only the later counts: with 10 met, 20 censored and 30 met, survival
        // goes 2/3, then 0, so the median is 30.
        AtRisk -= Leaving;
    }
    return Result;
}

}  // namespace kelvor::sweep
