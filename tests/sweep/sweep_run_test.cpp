/*
 * Plays single runs of parsed sweeps through RunOne and checks their rows, summary, chart points
 * and kept samples. SimRows supplies the expected rows by playing the same recipe and seed through
 * TScriptedRun and a csv report, and Without strips the fields a sweep puts in front so that the
 * two can be compared as text. The later tests cover a stop request, rows written again from
 * samples, which options make a run take chart points, and the byte form of a result.
 */
#include "sweep_run.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/scripted_run.h"
#include "output/report.h"
#include "output/text_output.h"

namespace kelvor::sweep {
namespace {

// Splits at '\n' only, so a '\r' before it stays on the line; the searches for ",Hi\r" below rely
// on that. A final newline adds no empty last line.
std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> Out;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);) {
        Out.push_back(Line);
    }
    return Out;
}

// kelvor-sim's csv rows for a seed and options, its header left off.
std::vector<std::string> SimRows(const sim::TRunOptions& Options, uint32_t Seed) {
    class TRows : public TRunWatcher {
    public:
        explicit TRows(sim::TOutput& Out) : Report(Out, sim::EFormat::Csv, false) {}
        bool Watch(const TSimulation& Sim, bool RowDue) override {
            if (RowDue) {
                Report.Row(Sim);
            }
            return true;
        }
        sim::TReport Report;
    };
    sim::TOutput Out;
    // The options are const and shared by the runs compared, so the seed goes into a copy of the
    // recipe.
    TRunRecipe Recipe = Options.Recipe;
    Recipe.Seed = Seed;
    TScriptedRun Run(Recipe);
    TRows Rows(Out);
    Run.Play(Options.Cycles, Options.Every, Rows);
    return Lines(Out.TakeText());
}

// The sweep's row without its first Drop fields: run, seed and the varied parameters.
std::string Without(const std::string& Row, size_t Drop) {
    // At moves just past each comma: for "4,4,on,200x150" and Drop 2 it goes 0, 2, 4 and leaves
    // "on,200x150". The dropped fields must hold no quoted comma, and the row needs at least Drop
    // commas, as npos + 1 wraps to 0 and the search would start over.
    size_t At = 0;
    for (size_t I = 0; I < Drop; ++I) {
        At = Row.find(',', At) + 1;
    }
    return Row.substr(At);
}

TSweep Sweep(std::vector<std::string_view> Args) {
    return TSweep(ParseSweepCommandLine(Args));
}

// Each run of a sweep is kelvor-sim's run of its seed and condition, row for row.
TEST(RunOne, GivesKelvorSimsRowsForItsSeedAndCondition) {
    // Two seeds, two selections and two tanks make the 2 * 2 * 2 = 8 runs asserted next.
    const TSweep S = Sweep({"--seeds", "3..4", "--cycles", "700", "--every", "50", "--vary",
                            "selection=on,off", "--vary", "tank=643x344,200x150", "--at",
                            "300:target=Hello", "--at", "500:plague", "--food", "200"});
    ASSERT_EQ(S.Runs(), 8u);
    for (uint64_t Run = 0; Run < S.Runs(); ++Run) {
        const TRunResult Result = RunOne(S, Run);
        ASSERT_EQ(Result.Outcome, ERunOutcome::Done);
        const std::vector<std::string> Rows = Lines(Result.Rows);
        const std::vector<std::string> Expected =
            SimRows(S.Grid().Options(S.Condition(Run)), S.Seed(Run));
        // The loop below indexes Expected by the size of Rows, so a difference has to end the test
        // here.
        ASSERT_EQ(Rows.size(), Expected.size()) << "run " << Run;
        const std::string Prefix =
            std::to_string(Run + 1) + "," + std::to_string(S.Seed(Run)) + ",";
        for (size_t I = 0; I < Rows.size(); ++I) {
            EXPECT_EQ(Rows[I].rfind(Prefix, 0), 0u) << Rows[I];
            // Four fields go: run, seed, selection and tank, the last two because they are varied
            // here.
            EXPECT_EQ(Without(Rows[I], 4), Expected[I]) << "run " << Run << ", row " << I;
        }
        EXPECT_EQ(Result.Summary.Cycles, 700);
        EXPECT_FALSE(Result.Summary.Reached);
    }
    EXPECT_NE(RunOne(S, 0).Rows, RunOne(S, 2).Rows) << "the conditions differ";
    // Seeds change fastest, then the last --vary. Runs 0 to 3 all have selection on, with seed and
    // tank 3 and 643x344, 4 and 643x344, 3 and 200x150, 4 and 200x150. Index 3 is therefore
    // printed as run 4 with seed 4.
    EXPECT_EQ(Lines(RunOne(S, 3).Rows)[1].substr(0, 12), "4,4,on,200x1");
}

// --until ends a run at the first cycle it holds, with a row there; kelvor-sim's run of that
// many cycles ends alike.
TEST(RunOne, EndsARunWhereTheUntilConditionIsFirstMet) {
    const TSweep S = Sweep({"--seeds", "1..6", "--cycles", "3000", "--every", "400", "--target",
                            "Hi", "--until", "best=target", "--plot", "x.svg"});
    // Runs that miss the condition skip the checks after the continue, so the count makes sure at
    // the end that at least three of the six went through them.
    int Reached = 0;
    for (uint64_t Run = 0; Run < S.Runs(); ++Run) {
        const TRunResult Result = RunOne(S, Run);
        const TRunSummary& End = Result.Summary;
        sim::TRunOptions Options = S.Grid().Options(0);
        // Cutting the plain run to the cycle where the sweep's run ended makes both finish with a
        // row for the same cycle.
        Options.Cycles = End.Cycles;
        const std::vector<std::string> Expected = SimRows(Options, S.Seed(Run));
        const std::vector<std::string> Rows = Lines(Result.Rows);
        ASSERT_EQ(Rows.size(), Expected.size());
        for (size_t I = 0; I < Rows.size(); ++I) {
            // Nothing is varied, so only run and seed stand in front.
            EXPECT_EQ(Without(Rows[I], 2), Expected[I]);
        }
        if (!End.Reached) {
            EXPECT_EQ(End.Cycles, 3000);
            continue;
        }
        ++Reached;
        // The comma before and the '\r' after pin the row's last field to exactly "Hi"; a longer
        // text ending in those letters does not match.
        EXPECT_NE(Rows.back().find(",Hi\r"), std::string::npos) << Rows.back();
        // A cycle earlier no critter was the target yet.
        Options.Cycles = End.Cycles - 1;
        EXPECT_EQ(SimRows(Options, S.Seed(Run)).back().find(",Hi\r"), std::string::npos);
        // The chart's points end where the run did.
        EXPECT_EQ(Result.Curve.size(), static_cast<size_t>(End.Cycles / S.ChartStep()) + 1);
    }
    EXPECT_GE(Reached, 3) << "a two-letter target is found within 3000 cycles";
}

TEST(RunOne, ThresholdOnTheAverage) {
    // With --every equal to --cycles, no periodic row falls between cycle 0 and 4000, so the
    // second row can only be the one where the run ended.
    const TSweep S =
        Sweep({"--runs", "3", "--cycles", "4000", "--every", "4000", "--until", "avg>=3"});
    for (uint64_t Run = 0; Run < S.Runs(); ++Run) {
        const TRunResult Result = RunOne(S, Run);
        ASSERT_TRUE(Result.Summary.Reached);
        EXPECT_GE(Result.Summary.AveFitness, 3.0);
        const std::vector<std::string> Rows = Lines(Result.Rows);
        ASSERT_EQ(Rows.size(), 2u) << "cycle 0 and the cycle it was met";
    }
}

TEST(RunOne, AStopRequestInterruptsTheRun) {
    const TSweep S = Sweep({"--runs", "1", "--cycles", "100000000"});
    std::stop_source Stop;
    // Requested before the run starts, the stop needs no second thread or timing. The cycle count
    // is far too large to play out in a test.
    Stop.request_stop();
    const TRunResult Result = RunOne(S, 0, Stop.get_token());
    EXPECT_EQ(Result.Outcome, ERunOutcome::Interrupted);
    EXPECT_TRUE(Result.Rows.empty());
}

TEST(RunOne, ForAStoreKeepsTheStatisticsItsRowsAreWrittenAgainFrom) {
    // The target's comma, quotes and non-ASCII byte need care in either format, so rows rebuilt
    // from samples match only if both paths write them alike.
    for (const char* Format : {"csv", "jsonl"}) {
        const TSweep S =
            Sweep({"--runs", "2", "--cycles", "300", "--every", "40", "--measures", "--target",
                   "H\xe9, \"you\"", "--format", Format, "--store", "x.sqlite"});
        const TRunResult Result = RunOne(S, 1);
        EXPECT_EQ(Result.Samples.size(), Lines(Result.Rows).size()) << Format;
        EXPECT_EQ(TableRows(S, 1, Result.Samples), Result.Rows) << Format;
        EXPECT_TRUE(Result.Curve.empty()) << "a sweep that does not plot takes no chart points";
    }
    EXPECT_TRUE(RunOne(Sweep({"--runs", "1", "--cycles", "30"}), 0).Samples.empty())
        << "without a store, nothing is kept twice";
}

TEST(RunOne, TakesTheChartsPointsForAPlotOrAShardsStore) {
    // A plot always takes the points. Without one, it needs both a store and a shard that is only
    // part of the sweep: 2/3 with a store counts, 1/1 or a missing store does not.
    const struct {
        std::vector<std::string_view> Options;
        bool Charted;
    } Cases[] = {
        {{}, false},
        {{"--store", "x.sqlite"}, false},
        {{"--shard", "2/3"}, false},
        {{"--plot", "x.svg"}, true},
        {{"--plot", "x.svg", "--store", "x.sqlite"}, true},
        {{"--shard", "2/3", "--store", "x.sqlite"}, true},
        {{"--shard", "1/1", "--store", "x.sqlite"}, false},
    };
    for (const auto& Case : Cases) {
        std::vector<std::string_view> Args = {"--runs", "3", "--cycles", "60"};
        Args.insert(Args.end(), Case.Options.begin(), Case.Options.end());
        const std::string Shown = testing::PrintToString(Case.Options);
        const TSweep S = Sweep(Args);
        EXPECT_EQ(S.ChartsRuns(), Case.Charted) << Shown;
        // FirstRun() instead of 0 asks for a run that belongs to the shard.
        EXPECT_EQ(RunOne(S, S.FirstRun()).Curve.empty(), !Case.Charted) << Shown;
    }
}

TEST(RunResult, TravelsAsBytesAndBack) {
    // The plot fills Curve and the store fills Samples, so neither makes the trip empty.
    const TSweep S = Sweep({"--runs", "2", "--cycles", "300", "--every", "7", "--plot", "x.svg",
                            "--until", "avg>=1.5", "--measures", "--store", "x.sqlite"});
    TRunResult Sent = RunOne(S, 1);
    // The length is given because a plain C string would end at the '\0' and keep 7 of the 15
    // characters.
    Sent.Failure = std::string("with a \0 inside", 15);
    const std::string Bytes = Encode(Sent);
    const TRunResult Got = Decode(Bytes);
    EXPECT_EQ(Got.Run, 1u);
    EXPECT_EQ(Got.Outcome, Sent.Outcome);
    EXPECT_EQ(Got.Rows, Sent.Rows);
    EXPECT_EQ(Got.Failure, Sent.Failure);
    EXPECT_EQ(Got.Summary.Cycles, Sent.Summary.Cycles);
    EXPECT_EQ(Got.Summary.Reached, Sent.Summary.Reached);
    // Compared exactly, with no tolerance: the encoding may not round the average.
    EXPECT_EQ(Got.Summary.AveFitness, Sent.Summary.AveFitness);
    EXPECT_EQ(Got.Summary.Births, Sent.Summary.Births);
    EXPECT_EQ(Got.Curve, Sent.Curve);
    EXPECT_FALSE(Got.Curve.empty());
    ASSERT_FALSE(Sent.Samples.empty());
    // Samples are compared through the rows they produce, which must equal those sent.
    EXPECT_EQ(TableRows(S, 1, Got.Samples), Sent.Rows);
    // Nothing at all, a few bytes, half, and all but the last byte: each has to throw instead of
    // giving a partly filled result.
    for (const size_t Cut : {size_t{0}, size_t{5}, Bytes.size() / 2, Bytes.size() - 1}) {
        EXPECT_THROW(Decode(std::string_view(Bytes).substr(0, Cut)), std::runtime_error) << Cut;
    }
    // Bytes left over after a complete result are refused as well.
    EXPECT_THROW(Decode(Bytes + "x"), std::runtime_error);
}

}  // namespace
}  // namespace kelvor::sweep
