/*
 * Checks the summary a sweep writes, as CSV and as JSON lines, and the tally behind its condition
 * records. TFixture holds a small sweep with made-up results; its Written() passes each result
 * both to the writer, as a run record, and to the tally, which the writer then turns into one
 * record per condition and measure. The last test feeds the same runs to tallies that keep
 * different values and compares what Describe makes of them.
 */
#include "summary.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "kelvor/version.h"
#include "output/text_output.h"

namespace kelvor::sweep {
namespace {

// Splits at each comma without reading quotes, so it suits only text whose fields hold no comma,
// quote or line break. Text after the last CRLF is not returned as a row but fails the check at
// the end.
std::vector<std::vector<std::string>> CsvRows(const std::string& Text) {
    std::vector<std::vector<std::string>> Rows;
    size_t Start = 0;
    for (size_t End; (End = Text.find("\r\n", Start)) != std::string::npos; Start = End + 2) {
        // Starting with one empty field makes n commas give n + 1 fields, also when the line ends
        // in a comma, as run records do here.
        std::vector<std::string> Fields(1);
        for (const char C : Text.substr(Start, End - Start)) {
            if (C == ',') {
                Fields.emplace_back();
            } else {
                Fields.back().push_back(C);
            }
        }
        Rows.push_back(Fields);
    }
    EXPECT_EQ(Start, Text.size()) << "every line ends in CRLF";
    return Rows;
}

// Two conditions of two seeds; the second run of each met the condition.
struct TFixture {
    // Two foods times two seeds make four runs, the seeds varying fastest: runs 0 and 1 are
    // food=40 with seeds 7 and 8, runs 2 and 3 are food=80. Runs count from 0 here and from 1 in
    // the written records.
    TSweep Sweep{ParseSweepCommandLine(
        {"--seeds", "7..8", "--vary", "food=40,80", "--until", "best=target"})};
    std::vector<TRunResult> Results;
    TFixture() {
        for (uint64_t Run = 0; Run < 4; ++Run) {
            TRunResult R;
            R.Run = Run;
            // In order: cycles run, condition met, average fitness, best fitness, population,
            // births. Run 3 becomes 103, true, 4.5, 2.0, 13, 1000; best fitness and births are the
            // same for all runs, so their deviation is 0.
            R.Summary = {100 + static_cast<int64_t>(Run), Run % 2 == 1,
                         1.5 * static_cast<double>(Run),  2.0,
                         10 + static_cast<int64_t>(Run),  1000};
            Results.push_back(R);
        }
    }
    // The order of calls is the order of the records: header, runs, conditions. Conditions() comes
    // last because it reads the tally, which is complete only after the loop.
    std::string Written(sim::EDialect Dialect) {
        sim::TOutput Out;
        TSummaryWriter Writer(Sweep, Out, Dialect);
        // The values themselves must be kept, since a median cannot be had from running
        // statistics.
        TTally Tally(Sweep.Grid().Conditions(), EKept::Everything);
        Writer.Header();
        for (const TRunResult& R : Results) {
            Writer.Run(R);
            Tally.Add(Sweep.Condition(R.Run), R.Summary);
        }
        Writer.Conditions(Tally);
        return Out.TakeText();
    }
};

TEST(TSummaryWriter, CsvHoldsBothKindsUnderOneHeader) {
    TFixture F;
    const auto Rows = CsvRows(F.Written(sim::EDialect::Csv));
    const std::vector<std::string> Header = {
        "record",      "run",          "seed",        "food_text",   "cycles_run", "reached",
        "avg_fitness", "best_fitness", "population",  "births",      "measure",    "runs",
        "n",           "mean",         "sd",          "ci95_low",    "ci95_high",  "median",
        "censored",    "km_median",    "km_ci95_low", "km_ci95_high"};
    // One header, four runs, and five measures for each of the two conditions.
    ASSERT_EQ(Rows.size(), 1u + 4u + 2u * 5u);
    EXPECT_EQ(Rows[0], Header);
    for (const auto& Row : Rows) {
        EXPECT_EQ(Row.size(), Header.size());
    }
    // The second run, index 1, is written as run 2. The twelve columns that belong to condition
    // records stay empty, so that both kinds fit one header.
    EXPECT_EQ(Rows[2], (std::vector<std::string>{"run_summary",
                                                 "2",
                                                 "8",
                                                 "40",
                                                 "101",
                                                 "true",
                                                 "1.5",
                                                 "2.0",
                                                 "11",
                                                 "1000",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 ""}));
    // Condition food=80 (runs 3 and 4): births, then the --until cycle of the one that met it.
    const auto& Births = Rows[13];
    // Condition records start at row 5, five to a condition in the order average fitness, best
    // fitness, population, births, until cycle; food=80 therefore has rows 10 to 14, with births
    // at 13.
    EXPECT_EQ(std::vector<std::string>(Births.begin(), Births.begin() + 13),
              (std::vector<std::string>{"condition_summary", "", "", "80", "", "", "", "", "", "",
                                        "births", "2", "2"}));
    EXPECT_EQ(Births[13], "1000.0");
    EXPECT_EQ(Births[14], "0.0");
    EXPECT_EQ(std::vector<std::string>(Births.end() - 4, Births.end()),
              (std::vector<std::string>(4, "")))
        << "only the until cycle has a survival curve";
    // Run 3 stopped at 102 without meeting it, run 4 met it at 103: one censored, and the
    // curve falls to nothing at 103.
    const auto& Until = Rows[14];
    // Only one run gives a value, so n is 1 against 2 runs, and the deviation and interval are
    // empty.
    EXPECT_EQ(std::vector<std::string>(Until.begin() + 10, Until.end()),
              (std::vector<std::string>{"until_cycle", "2", "1", "103.0", "", "", "", "103.0", "1",
                                        "103.0", "103.0", "103.0"}));
}

TEST(TSummaryWriter, JsonlGivesEachKindItsOwnFields) {
    TFixture F;
    std::istringstream In(F.Written(sim::EDialect::Jsonl));
    std::vector<std::string> Lines;
    for (std::string Line; std::getline(In, Line);) {
        Lines.push_back(Line);
    }
    // A provenance record stands where CSV has its header, so the count is the same.
    ASSERT_EQ(Lines.size(), 1u + 4u + 10u);
    EXPECT_EQ(Lines[0],
              "{\"record\":\"provenance\",\"version\":\"" KELVOR_VERSION
              "\",\"command\":[\"kelvor-sweep\",\"--seeds\",\"7..8\",\"--vary\",\"food=40,80\","
              "\"--until\",\"best=target\"],\"seeds\":{\"first\":7,\"count\":2},\"grid\":[{"
              "\"parameter\":\"food\",\"column\":\"food_text\",\"values\":[\"40\",\"80\"]}],"
              "\"conditions\":2,\"runs\":4}");
    Lines.erase(Lines.begin());
    EXPECT_EQ(
        Lines[0],
        "{\"record\":\"run_summary\",\"run\":1,\"seed\":7,\"food_text\":\"40\",\"cycles_run\":100,"
        "\"reached\":false,\"avg_fitness\":0.0,\"best_fitness\":2.0,\"population\":10,"
        "\"births\":1000}");
    // The last line, the until cycle of food=80. A statistic that one value cannot give is written
    // as null, where CSV leaves the field empty.
    EXPECT_EQ(Lines[13],
              "{\"record\":\"condition_summary\",\"food_text\":\"80\",\"measure\":\"until_cycle\","
              "\"runs\":2,\"n\":1,\"mean\":103.0,\"sd\":null,\"ci95_low\":null,\"ci95_high\":null,"
              "\"median\":103.0,\"censored\":1,\"km_median\":103.0,\"km_ci95_low\":103.0,"
              "\"km_ci95_high\":103.0}");
    // Population of food=40: 10 and 11, so mean 10.5 and t(0.975, 1) * sd / sqrt(2) around it.
    EXPECT_NE(Lines[6].find("\"measure\":\"population\",\"runs\":2,\"n\":2,\"mean\":10.5,"),
              std::string::npos)
        << Lines[6];
}

TEST(TSummaryWriter, WithoutUntilNeitherReachedNorItsCycle) {
    TSweep Sweep(ParseSweepCommandLine({"--seeds", "1..1"}));
    sim::TOutput Out;
    TSummaryWriter Writer(Sweep, Out, sim::EDialect::Csv);
    Writer.Header();
    // No run is ever added, so the condition is written with zero counts.
    TTally Tally(1, EKept::Everything);
    Writer.Conditions(Tally);
    const std::string Text = Out.TakeText();
    // Without --until, the header loses not only "reached" but also the censored count and the
    // three survival columns, which only the until cycle fills.
    EXPECT_EQ(
        Text.substr(0, Text.find('\r')),
        "record,run,seed,cycles_run,avg_fitness,best_fitness,population,births,measure,runs,n,"
        "mean,sd,ci95_low,ci95_high,median");
    EXPECT_EQ(Text.find("until_cycle"), std::string::npos);
    // Seven empty run columns come before the measure, then runs and n are 0 and the five
    // statistics are empty.
    EXPECT_NE(Text.find("condition_summary,,,,,,,,avg_fitness,0,0,,,,,\r\n"), std::string::npos)
        << "a condition without runs has nothing to describe";
}

TEST(TTally, KeepsValuesOnlyWhereAskedAndDescribesTheSameWithout) {
    const std::vector<TRunSummary> Runs = {{50, true, 1.25, 3.0, 40, 900},
                                           {60, false, 2.5, 3.5, 44, 950},
                                           {30, true, 0.75, 2.0, 38, 800}};
    TTally All(1, EKept::Everything), Until(1, EKept::UntilCycles), None(1, EKept::Nothing);
    for (const TRunSummary& Run : Runs) {
        for (TTally* T : {&All, &Until, &None}) {
            T->Add(0, Run);
        }
    }
    EXPECT_EQ(All.Values(0, EMeasure::AveFitness), (std::vector<double>{1.25, 2.5, 0.75}));
    // The second run did not meet the condition, so its 60 cycles are no until value; the others
    // keep the order in which they were added.
    EXPECT_EQ(Until.Values(0, EMeasure::UntilCycle), (std::vector<double>{50, 30}));
    EXPECT_TRUE(Until.Values(0, EMeasure::AveFitness).empty());
    for (size_t M = 0; M < kMeasures; ++M) {
        const auto Measure = static_cast<EMeasure>(M);
        EXPECT_TRUE(None.Values(0, Measure).empty());
        const TDescription Kept = Describe(All.Statistics(0, Measure), All.Values(0, Measure));
        // An empty value list leaves Describe with the running statistics alone: they give the
        // mean, deviation and interval, but no median.
        const TDescription Streamed = Describe(None.Statistics(0, Measure), {});
        // The comparison is exact on purpose: what a tally keeps must not change the statistics by
        // even a rounding error.
        EXPECT_EQ(Kept.N, Streamed.N);
        EXPECT_EQ(Kept.Mean, Streamed.Mean);
        EXPECT_EQ(Kept.Sd, Streamed.Sd);
        EXPECT_EQ(Kept.Low, Streamed.Low);
        EXPECT_TRUE(Kept.Median.has_value());
        EXPECT_FALSE(Streamed.Median.has_value());
    }
    // The median of 50 and 30; the unmet run would have made it 50.
    EXPECT_EQ(
        *Describe(All.Statistics(0, EMeasure::UntilCycle), All.Values(0, EMeasure::UntilCycle))
             .Median,
        40.0);
}

}  // namespace
}  // namespace kelvor::sweep
