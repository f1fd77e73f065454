/*
 * Folds each run's fitness curve into running statistics for its condition, so that no curve has
 * to be kept, and turns them into chart data on request. Add finds the condition from the run's
 * index and updates one accumulator per chart step. Chart reads those, takes run counts and
 * --until cycles from the tally, and puts a 95% confidence interval around the means. The sweep is
 * held by reference and must outlive the object.
 */
#include "mean_curves.h"

#include <algorithm>
#include <cmath>

#include "model/target_text.h"
#include "student_t.h"

namespace kelvor::sweep {
namespace {

// The conditions are the legend's; the title says what they share.
std::string Title(const TSweep& Sweep) {
    const TSweepPlan& Plan = Sweep.Plan();
    std::string Title =
        "Kelvor sweep: " + std::to_string(Plan.Seeds) + (Plan.Seeds == 1 ? " seed" : " seeds");
    const auto& Varied = Plan.Varied;
    const bool TargetVaried = std::any_of(Varied.begin(), Varied.end(), [](const TVary& V) {
        return V.Parameter == EParameter::Target;
    });
    if (!TargetVaried) {
        Title += ", target \"" + TextToTargetBytes(Plan.Run.Recipe.Target) + "\"";
    }
    if (Plan.Until) {
        Title += ", until " + Plan.Until->Text();
    }
    return Title;
}

}  // namespace

TMeanCurves::TMeanCurves(const TSweep& Sweep) : Sweep(Sweep), Points(Sweep.Grid().Conditions()) {}

void TMeanCurves::Add(const TRunResult& Result) {
    std::vector<TRunning>& Curve = Points[Sweep.Condition(Result.Run)];
    // Grows to the longest curve seen; a shorter run leaves N at the later points as it was.
    if (Curve.size() < Result.Curve.size()) {
        Curve.resize(Result.Curve.size());
    }
    for (size_t I = 0; I < Result.Curve.size(); ++I) {
        TRunning& R = Curve[I];
        const double Value = Result.Curve[I];
        ++R.N;
        const double Before = R.Mean;
        R.Mean += (Value - Before) / static_cast<double>(R.N);
        // One factor takes the mean before this value, the other the mean after it. Values 2 then
        // 4 give means 2 and 3, and Squares 0 and (4 - 2) * (4 - 3) = 2.
        R.Squares += (Value - Before) * (Value - R.Mean);
    }
}

TSweepChart TMeanCurves::Chart(const TTally& Tally) const {
    TSweepChart Chart;
    Chart.Title = Title(Sweep);
    Chart.Until = Sweep.Plan().Until ? Sweep.Plan().Until->Text() : "";
    for (size_t C = 0; C < Points.size(); ++C) {
        Chart.Cycles = std::max(Chart.Cycles, Sweep.Cycles(C));
        TSweepChart::TCondition Condition;
        Condition.Label = Sweep.Grid().Label(C);
        Condition.Runs = Tally.Runs(C);
        Condition.UntilCycles = Tally.Values(C, EMeasure::UntilCycle);
        for (size_t I = 0; I < Points[C].size(); ++I) {
            const TRunning& R = Points[C][I];
            const auto Step = static_cast<int64_t>(I) * Sweep.ChartStep();
            // Capped at the condition's own length: with a step of 10 and 25 cycles, point 3 lies
            // at 25, not 30.
            TSweepChart::TPoint P{std::min(Step, Sweep.Cycles(C)), R.Mean, {}, {}};
            // One run has no spread, and N - 1 would divide by zero, so its bounds stay empty.
            if (R.N > 1) {
                const auto N = static_cast<double>(R.N);
                const double Half =
                    StudentTQuantile(0.975, N - 1) * std::sqrt(R.Squares / (N - 1)) / std::sqrt(N);
                P.Low = R.Mean - Half;
                P.High = R.Mean + Half;
            }
            Condition.Means.push_back(P);
        }
        Chart.Conditions.push_back(std::move(Condition));
    }
    return Chart;
}

}  // namespace kelvor::sweep
