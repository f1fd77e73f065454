#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "describe.h"
#include "kaplan_meier.h"
#include "output/record_writer.h"
#include "output/text_output.h"
#include "run_result.h"
#include "sweep.h"

namespace kelvor::sweep {

// What the per-condition summary describes of each run: its final average and best fitness,
// population and births, and with --until the cycle it met the condition.
enum class EMeasure { AveFitness, BestFitness, Population, Births, UntilCycle };
constexpr size_t kMeasures = 5;
std::string_view MeasureName(EMeasure Measure);

// What a tally keeps of each run besides its running statistics: the medians of the summary
// need every value of every measure, the chart's boxes the --until cycles; without either a
// sweep's memory stays the same however many runs it has.
enum class EKept { Nothing, UntilCycles, Everything };

// Each condition's runs, as far as the summaries need them, in the order the runs came.
class TTally {
public:
    TTally(size_t Conditions, EKept Kept)
        : Keeping(Kept),
          RunCount(Conditions),
          Stats(Conditions),
          KeptValues(Conditions),
          Times(Conditions) {}
    void Add(size_t Condition, const TRunSummary& Run);
    size_t Runs(size_t Condition) const { return RunCount[Condition]; }
    // A measure's running statistics; for the --until cycle only the runs that met the
    // condition.
    const TRunningStats& Statistics(size_t Condition, EMeasure Measure) const {
        return Stats[Condition][static_cast<size_t>(Measure)];
    }
    // A measure's values where they are kept, in the order they came; else none.
    const std::vector<double>& Values(size_t Condition, EMeasure Measure) const {
        return KeptValues[Condition][static_cast<size_t>(Measure)];
    }
    // Where everything is kept, every run's cycle: when it met the condition, or when it
    // stopped without (for --until's Kaplan-Meier median); else none.
    const std::vector<TTimeToEvent>& TimesToEvent(size_t Condition) const {
        return Times[Condition];
    }

private:
    void Take(size_t Condition, EMeasure Measure, double Value);

    EKept Keeping;
    std::vector<size_t> RunCount;
    std::vector<std::array<TRunningStats, kMeasures>> Stats;
    std::vector<std::array<std::vector<double>, kMeasures>> KeptValues;
    std::vector<std::vector<TTimeToEvent>> Times;  // kept with everything else
};

// Writes --summary: a record for each run as it comes (kind run_summary), then one for each
// condition and measure (kind condition_summary). In jsonl each kind has its own fields; in
// csv they share one header, each record leaving the other kind's columns empty, and the
// first column, record, says which it is. The jsonl's first record (kind provenance) says
// where the results came from (see provenance.h). With --until the condition records also count the
// runs that never met it (censored) and give the Kaplan-Meier median of the until cycle over
// all runs, with its 95% interval; the other measures leave these empty.
class TSummaryWriter {
public:
    TSummaryWriter(const TSweep& Sweep, sim::TOutput& Out, sim::EDialect Dialect);
    void Header();
    void Run(const TRunResult& Result);
    void Conditions(const TTally& Tally);

private:
    const TSweep& Sweep;
    sim::TOutput& Out;
    bool Csv;
    bool Until;
    sim::TRecordWriter RunWriter;
    sim::TRecordWriter ConditionWriter;
};

}  // namespace kelvor::sweep
