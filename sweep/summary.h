#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "kaplan_meier.h"
#include "output/record_writer.h"
#include "output/text_output.h"
#include "run_result.h"
#include "sweep.h"

namespace kelvor::sweep {

// What the per-condition summary describes of each run: its final average and best fitness,
// population and births, and with --until the cycle it met the condition.
enum class EMeasure { AvgFitness, BestFitness, Population, Births, UntilCycle };
constexpr size_t kMeasures = 5;
std::string_view MeasureName(EMeasure Measure);

// Each condition's runs, as far as the summaries need them: a few numbers a run, in the order
// the runs came.
class TTally {
public:
    explicit TTally(size_t Conditions)
        : RunCount(Conditions), ByMeasure(Conditions), Times(Conditions) {}
    void Add(size_t Condition, const TRunSummary& Run);
    size_t Runs(size_t Condition) const { return RunCount[Condition]; }
    // The values of a measure; for the --until cycle only the runs that met the condition.
    const std::vector<double>& Values(size_t Condition, EMeasure Measure) const {
        return ByMeasure[Condition][static_cast<size_t>(Measure)];
    }
    // With --until, every run's cycle: when it met the condition, or when it stopped without.
    const std::vector<TTimeToEvent>& TimesToEvent(size_t Condition) const {
        return Times[Condition];
    }

private:
    std::vector<size_t> RunCount;
    std::vector<std::array<std::vector<double>, kMeasures>> ByMeasure;
    std::vector<std::vector<TTimeToEvent>> Times;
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
