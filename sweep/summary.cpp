/*
 * Turns runs into the records of --summary, in csv or jsonl. TTally gathers each condition's
 * numbers as runs are added, and TSummaryWriter writes a record for a run when given one and the
 * condition records from a finished tally. Fields are written by position, so the name lists at
 * the top and the writes in Run and Conditions must keep the same order and number. A sweep with
 * --until has more columns, and in csv each kind of record fills the other kind's columns with
 * blanks.
 */
#include "summary.h"

#include <optional>

#include "describe.h"
#include "provenance.h"

namespace kelvor::sweep {
namespace {

// cycles_run, not cycles: a sweep that varies the cycles has a column of that name already.
const std::vector<std::string> kRunFields = {"cycles_run",   "reached",    "avg_fitness",
                                             "best_fitness", "population", "births"};
// Conditions writes its values in this order. Here runs counts the condition's runs and n the
// values behind the mean, which differ for until_cycle when some runs never met the condition.
const std::vector<std::string> kConditionFields = {"measure", "runs",     "n",         "mean",
                                                   "sd",      "ci95_low", "ci95_high", "median"};

// WriteSurvival writes these four in this order, or as many blanks.
const std::vector<std::string> kSurvivalFields = {"censored", "km_median", "km_ci95_low",
                                                  "km_ci95_high"};

std::vector<std::string> ConditionFields(bool Until) {
    std::vector<std::string> Fields = kConditionFields;
    if (Until) {
        Fields.insert(Fields.end(), kSurvivalFields.begin(), kSurvivalFields.end());
    }
    return Fields;
}

std::vector<std::string> RunFields(bool Until) {
    std::vector<std::string> Fields = kRunFields;
    if (!Until) {
        // Removes by position, so reached must stay second in kRunFields; Run leaves out its value
        // under the same condition.
        Fields.erase(Fields.begin() + 1);  // reached
    }
    return Fields;
}

void Append(std::vector<std::string>& To, const std::vector<std::string>& More) {
    To.insert(To.end(), More.begin(), More.end());
}

// The shared csv header. Besides the grid's columns it has 3 + 6 + 12 = 21 names with --until and
// 3 + 5 + 8 = 16 without, and both kinds of record must fill them all.
std::vector<std::string> CsvNames(const TSweep& Sweep, bool Until) {
    std::vector<std::string> Names = {"record", "run", "seed"};
    Append(Names, Sweep.Grid().ColumnNames());
    Append(Names, RunFields(Until));
    Append(Names, ConditionFields(Until));
    return Names;
}

std::vector<std::string> RunNames(const TSweep& Sweep, bool Until) {
    std::vector<std::string> Names = {"run", "seed"};
    Append(Names, Sweep.Grid().ColumnNames());
    Append(Names, RunFields(Until));
    return Names;
}

std::vector<std::string> ConditionNames(const TSweep& Sweep, bool Until) {
    std::vector<std::string> Names = Sweep.Grid().ColumnNames();
    Append(Names, ConditionFields(Until));
    return Names;
}

void Blanks(sim::TRecordWriter& Writer, size_t Count) {
    for (size_t I = 0; I < Count; ++I) {
        Writer.Missing();
    }
}

// A statistic that does not exist is written as missing, not as a zero that could be taken for a
// result.
void Maybe(sim::TRecordWriter& Writer, const std::optional<double>& Value) {
    if (Value) {
        Writer.Real(*Value);
    } else {
        Writer.Missing();
    }
}

// The runs that never met --until and the Kaplan-Meier median over all of them, for the
// until cycle; nothing for the other measures.
void WriteSurvival(sim::TRecordWriter& Writer, EMeasure Measure,
                   const std::vector<TTimeToEvent>& Times) {
    // The blanks keep the records of the other measures as wide as those of the until cycle.
    if (Measure != EMeasure::UntilCycle) {
        Blanks(Writer, kSurvivalFields.size());
        return;
    }
    const TSurvivalMedian S = KaplanMeierMedian(Times);
    Writer.Int(static_cast<int64_t>(S.Censored));
    Maybe(Writer, S.Median);
    Maybe(Writer, S.Low);
    Maybe(Writer, S.High);
}

}  // namespace

std::string_view MeasureName(EMeasure Measure) {
    switch (Measure) {
        case EMeasure::AveFitness:
            return "avg_fitness";
        case EMeasure::BestFitness:
            return "best_fitness";
        case EMeasure::Population:
            return "population";
        case EMeasure::Births:
            return "births";
        case EMeasure::UntilCycle:
            return "until_cycle";
    }
    return "";
}

// The running statistics take each value; the value itself is stored only where Keeping asks for
// it, as that is what makes memory grow with the runs.
void TTally::Take(size_t Condition, EMeasure Measure, double Value) {
    const auto M = static_cast<size_t>(Measure);
    Stats[Condition][M].Add(Value);
    if (Keeping == EKept::Everything ||
        (Keeping == EKept::UntilCycles && Measure == EMeasure::UntilCycle)) {
        KeptValues[Condition][M].push_back(Value);
    }
}

void TTally::Add(size_t Condition, const TRunSummary& Run) {
    ++RunCount[Condition];
    Take(Condition, EMeasure::AveFitness, Run.AveFitness);
    Take(Condition, EMeasure::BestFitness, Run.BestFitness);
    Take(Condition, EMeasure::Population, static_cast<double>(Run.Population));
    Take(Condition, EMeasure::Births, static_cast<double>(Run.Births));
    // A run that never met the condition has no until cycle, so it stays out of that measure's
    // mean. Times below still takes it, marked as not reached: with one run that met it at 500 and
    // one stopped at 1000, the mean is 500 from one value, while the survival median sees both.
    if (Run.Reached) {
        Take(Condition, EMeasure::UntilCycle, static_cast<double>(Run.Cycles));
    }
    if (Keeping == EKept::Everything) {
        Times[Condition].push_back({static_cast<double>(Run.Cycles), Run.Reached});
    }
}

// The writers' names depend on Csv and Until, so those two must stay declared before the writers.
// In csv both writers get the same names.
TSummaryWriter::TSummaryWriter(const TSweep& Sweep, sim::TOutput& Out, sim::EDialect Dialect)
    : Sweep(Sweep),
      Out(Out),
      Csv(Dialect == sim::EDialect::Csv),
      Until(Sweep.Plan().Until.has_value()),
      RunWriter(Out, Dialect, "run_summary", Csv ? CsvNames(Sweep, Until) : RunNames(Sweep, Until)),
      ConditionWriter(Out, Dialect, "condition_summary",
                      Csv ? CsvNames(Sweep, Until) : ConditionNames(Sweep, Until)) {}

void TSummaryWriter::Header() {
    if (!Csv) {
        Out << "{\"record\":\"provenance\"," << ProvenanceMembers(Sweep) << "}\n";
        Out.EndRecord();
    }
    // One header serves both kinds in csv, so ConditionWriter's is not asked for.
    RunWriter.Header();
}

void TSummaryWriter::Run(const TRunResult& Result) {
    RunWriter.Begin();
    if (Csv) {
        RunWriter.Text("run_summary");
    }
    // Runs count from 0 inside and from 1 in the output; Seed and Condition are given the inner
    // number.
    RunWriter.Int(static_cast<int64_t>(Result.Run + 1)).Int(Sweep.Seed(Result.Run));
    Sweep.Grid().WriteFields(RunWriter, Sweep.Condition(Result.Run));
    const TRunSummary& S = Result.Summary;
    RunWriter.Int(S.Cycles);
    if (Until) {
        RunWriter.Bool(S.Reached);
    }
    RunWriter.Real(S.AveFitness).Real(S.BestFitness).Int(S.Population).Int(S.Births);
    if (Csv) {
        Blanks(RunWriter, ConditionFields(Until).size());
    }
    RunWriter.End();
}

// Needs a tally that already has the sweep's runs. Each condition gives one record for each
// measure, even where no value was counted.
void TSummaryWriter::Conditions(const TTally& Tally) {
    // UntilCycle is the last of EMeasure, so one measure fewer leaves out just that one; a new
    // measure has to go before it.
    const size_t Measures = Until ? kMeasures : kMeasures - 1;
    for (size_t C = 0; C < Sweep.Grid().Conditions(); ++C) {
        for (size_t M = 0; M < Measures; ++M) {
            const auto Measure = static_cast<EMeasure>(M);
            // The statistics and the kept values come from the same measure; Values is empty
            // unless the tally kept them.
            const TDescription D = Describe(Tally.Statistics(C, Measure), Tally.Values(C, Measure));
            ConditionWriter.Begin();
            if (Csv) {
                // The two blanks stand for run and seed, which a condition does not have.
                ConditionWriter.Text("condition_summary").Missing().Missing();
            }
            Sweep.Grid().WriteFields(ConditionWriter, C);
            if (Csv) {
                Blanks(ConditionWriter, RunFields(Until).size());
            }
            ConditionWriter.Text(MeasureName(Measure))
                .Int(static_cast<int64_t>(Tally.Runs(C)))
                .Int(static_cast<int64_t>(D.N));
            Maybe(ConditionWriter, D.Mean);
            Maybe(ConditionWriter, D.Sd);
            Maybe(ConditionWriter, D.Low);
            Maybe(ConditionWriter, D.High);
            Maybe(ConditionWriter, D.Median);
            // Asked for each measure, not just the until cycle, because the columns are there in
            // each of these records.
            if (Until) {
                WriteSurvival(ConditionWriter, Measure, Tally.TimesToEvent(C));
            }
            ConditionWriter.End();
        }
    }
}

}  // namespace kelvor::sweep
