/*
 * Lays out a parsed plan as a sweep: the chart's step, each condition's cycle count and the
 * table's header in column order.
 */
#include "sweep.h"

#include <algorithm>

#include "output/report.h"

namespace kelvor::sweep {
namespace {

constexpr int64_t kChartPoints = 1000;

int64_t Longest(const TSweepPlan& Plan) {
    int64_t Most = Plan.Run.Cycles;
    for (const TVary& V : Plan.Varied) {
        if (V.Parameter == EParameter::Cycles) {
            // A varied cycle count replaces the run's own, so the maximum starts again from the
            // listed values alone.
            Most = 0;
            for (const TValue& Value : V.Values) {
                Most = std::max(Most, Value.Cycles);
            }
        }
    }
    return Most;
}

}  // namespace

// Settings is declared before Conditions and Step, so both can read it here. 25000 cycles give a
// step of 25; 300 give 0, raised to 1 because ChartPointAt divides by it.
TSweep::TSweep(TSweepPlan Plan)
    : Settings(std::move(Plan)),
      Conditions(Settings.Varied, Settings.Run),
      Step(std::max<int64_t>(1, Longest(Settings) / kChartPoints)) {}

int64_t TSweep::Cycles(size_t Condition) const {
    const std::vector<const TValue*> Values = Conditions.Values(Condition);
    for (size_t I = 0; I < Values.size(); ++I) {
        if (Conditions.Varied()[I].Parameter == EParameter::Cycles) {
            return Values[I]->Cycles;
        }
    }
    return Settings.Run.Cycles;
}

std::vector<std::string> TSweep::TableColumns() const {
    std::vector<std::string> Names = {"run", "seed"};
    for (std::string& Name : Conditions.ColumnNames()) {
        Names.push_back(std::move(Name));
    }
    for (const std::string& Name : sim::StatsFieldNames(Settings.Measures)) {
        Names.push_back(Name);
    }
    return Names;
}

}  // namespace kelvor::sweep
