/*
 * Plays one run of a sweep and turns it into a result: table rows as text, a summary, and samples
 * and chart points where the sweep needs them. RunOne builds the options for the run's condition
 * and seed, then plays the simulation with a watcher that fills the result as cycles pass. The
 * summary's figures are read after play ends. TableRows makes the same rows again from kept
 * samples; both paths write through WriteRow, which keeps their bytes alike.
 */
#include "sweep_run.h"

#include <exception>
#include <new>
#include <optional>

#include "model/scripted_run.h"
#include "output/record_writer.h"
#include "output/report.h"
#include "output/text_output.h"

namespace kelvor::sweep {
namespace {

// Run counts from 0 inside the program and from 1 in the table: run 0 is written as 1, while its
// seed is looked up with the 0. The order of fields here must match Sweep.TableColumns().
void WriteRow(sim::TRecordWriter& Writer, const TSweep& Sweep, uint64_t Run,
              const TGrid::TFields& Fields, const TRunSample& Sample) {
    Writer.Begin().Int(static_cast<int64_t>(Run + 1)).Int(Sweep.Seed(Run));
    Fields.Write(Writer);
    sim::WriteStatsFields(Writer, Sample);
    Writer.End();
}

class TSweepWatcher : public TRunWatcher {
public:
    // Members are initialised in the order they are declared: Condition must stay ahead of Cycles
    // and Fields, and Rows ahead of Writer, since the later ones are built from them.
    TSweepWatcher(const TSweep& Sweep, uint64_t Run, TRunResult& Result)
        : Sweep(Sweep),
          Run(Run),
          Condition(Sweep.Condition(Run)),
          Cycles(Sweep.Cycles(Condition)),
          Fields(Sweep.Grid().Fields(Condition)),
          Until(Sweep.Plan().Until),
          Charting(Sweep.ChartsRuns()),
          Storing(!Sweep.Plan().StoreFile.empty()),
          Writer(Rows, Sweep.Plan().Format, "statistics", Sweep.TableColumns()),
          Result(Result) {}

    // Returning false ends the run. A cycle that meets the condition gets a row even when none is
    // due, and just one when both hold.
    bool Watch(const TSimulation& Sim, bool RowDue) override {
        const bool Met = Until && Until->MetBy(Sim);
        if (RowDue || Met) {
            Row(Sim);
        }
        if (Charting && Sweep.ChartPointAt(Sim.Cycles(), Cycles)) {
            // The average alone, as a sample has it: a chart's point is taken every few
            // cycles, and the rest of a sample (the best genome's copy) would cost more.
            const TPopSurvey Survey = Sim.Survey();
            Result.Curve.push_back(Survey.Count > 0 ? Survey.AveFitness() : 0.0);
        }
        // Overwritten at each call, so the value left is that of the last cycle watched.
        Result.Summary.Reached = Met;
        return !Met;
    }
    std::string TakeRows() { return Rows.TakeText(); }

private:
    void Row(const TSimulation& Sim) {
        TRunSample Sample = SampleOf(Sim, Sweep.Plan().Measures);
        // The row is written before the sample is moved into the result; after the move its
        // contents are gone.
        WriteRow(Writer, Sweep, Run, Fields, Sample);
        if (Storing) {
            Result.Samples.push_back(std::move(Sample));
        }
    }

    const TSweep& Sweep;
    uint64_t Run;
    size_t Condition;
    int64_t Cycles;  // the condition's
    TGrid::TFields Fields;
    const std::optional<TUntil>& Until;
    bool Charting;
    bool Storing;
    sim::TOutput Rows;
    sim::TRecordWriter Writer;
    TRunResult& Result;
};

}  // namespace

std::string TableRows(const TSweep& Sweep, uint64_t Run, const std::vector<TRunSample>& Samples) {
    sim::TOutput Rows;
    sim::TRecordWriter Writer(Rows, Sweep.Plan().Format, "statistics", Sweep.TableColumns());
    const TGrid::TFields Fields = Sweep.Grid().Fields(Sweep.Condition(Run));
    for (const TRunSample& Sample : Samples) {
        WriteRow(Writer, Sweep, Run, Fields, Sample);
    }
    return Rows.TakeText();
}

TRunResult RunOne(const TSweep& Sweep, uint64_t Run, const std::stop_token& Abandon,
                  const std::stop_token& BeginNoMore) {
    TRunResult Result;
    Result.Run = Run;
    // Looked at once, before the run begins: a run begun is finished, so that a stopped sweep
    // still writes every run it had under way.
    if (BeginNoMore.stop_requested() || Abandon.stop_requested()) {
        return {Run, ERunOutcome::Interrupted, {}, {}, {}, {}, {}};
    }
    try {
        sim::TRunOptions Options = Sweep.Grid().Options(Sweep.Condition(Run));
        Options.Recipe.Seed = Sweep.Seed(Run);
        TScriptedRun Simulation(Options.Recipe, {.Threads = 1});
        TSweepWatcher Watcher(Sweep, Run, Result);
        // The watcher may already have put samples and curve points into Result, so an abandoned
        // run returns a fresh result without them.
        if (Simulation.Play(Options.Cycles, Options.Every, Watcher, Abandon) ==
            ERunEnd::Interrupted) {
            return {Run, ERunOutcome::Interrupted, {}, {}, {}, {}, {}};
        }
        Result.Rows = Watcher.TakeRows();
        // Taken where play stopped, so a run ended early by its condition reports that cycle, not
        // the planned last one.
        const TRunSample End = SampleOf(Simulation.Simulation());
        Result.Summary.Cycles = End.Cycle;
        Result.Summary.AveFitness = End.AveFitness;
        Result.Summary.BestFitness = End.BestFitness;
        Result.Summary.Population = End.Population;
        Result.Summary.Births = End.Births;
    } catch (const std::bad_alloc&) {
        // Must precede the std::exception handler, which would otherwise catch it as its base
        // class.
        return {Run, ERunOutcome::Failed, {}, "out of memory", {}, {}, {}};
    } catch (const std::exception& Error) {
        return {Run, ERunOutcome::Failed, {}, Error.what(), {}, {}, {}};
    }
    return Result;
}

}  // namespace kelvor::sweep
