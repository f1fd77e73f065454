/*
 * Checks that the sweep program's option table, its parser, its help text and its completion words
 * agree. The work is done by shared checks, which get the table and a parser to call; this code
 * supplies the sweep's parser and a probe for each option, a sample value with a test of the plan
 * that must come out of it. The last two tests compare the table with that of kelvor-sim: shared
 * options must read the same there, and kelvor-sim's own must be unknown here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "cli/run_plan.h"
#include "option_table_checks.h"
#include "sweep_plan.h"

namespace kelvor::sweep {
namespace {

// The shared checks know nothing of sweeps, so they reach the parser through this wrapper, which
// fixes the plan type for them.
const sim::checks::TParse<TSweepPlan> Parse = [](const std::vector<std::string_view>& Args) {
    return ParseSweepCommandLine(Args);
};

TEST(SweepOptionTable, EveryOptionIsReadAsTheTableWritesIt) {
    const std::string Study = ::testing::TempDir() + "sweep_option_table_study.json";
    // The study must be on disk before the probes run, because --experiment reads it. The
    // temporary stream closes, and so flushes, at the end of this statement. Its 7 runs differ
    // from the default of 10, so the probe can tell that the file was read.
    std::ofstream(Study) << R"({"runs": 7})";
    // A probe should pick a value that differs from the default, or it would pass even if the
    // option were ignored. Where one option sets several fields, the probe tests them together:
    // --seeds 3..5 must give first seed 3 and, as both ends count, 3 seeds.
    const std::map<std::string, sim::checks::TProbe<TSweepPlan>> Probes = {
        {"--experiment", {Study, [](const TSweepPlan& P) { return P.Seeds == 7u; }}},
        {"--seeds",
         {"3..5", [](const TSweepPlan& P) { return P.FirstSeed == 3u && P.Seeds == 3u; }}},
        {"--runs", {"4", [](const TSweepPlan& P) { return P.Seeds == 4u; }}},
        {"--base-seed", {"9", [](const TSweepPlan& P) { return P.FirstSeed == 9u; }}},
        {"--vary",
         {"food=1,2",
          [](const TSweepPlan& P) {
              // The size is tested first so that Varied[0] is read only when it exists.
              return P.Varied.size() == 1 && P.Varied[0].Parameter == EParameter::Food &&
                     P.Varied[0].Values.size() == 2;
          }}},
        {"--until",
         {"avg>=2.5",
          [](const TSweepPlan& P) { return P.Until && P.Until->Text() == "avg>=2.5"; }}},
        {"--jobs", {"3", [](const TSweepPlan& P) { return P.Jobs == 3u; }}},
        {"--cycles", {"5", [](const TSweepPlan& P) { return P.Run.Cycles == 5; }}},
        {"--target", {"Hi", [](const TSweepPlan& P) { return P.Run.Recipe.Target == "Hi"; }}},
        {"--food", {"$20", [](const TSweepPlan& P) { return P.Run.Recipe.FoodText == "$20"; }}},
        {"--tank",
         {"3x4",
          [](const TSweepPlan& P) {
              return P.Run.Recipe.TankWidth == 3 && P.Run.Recipe.TankHeight == 4;
          }}},
        {"--at",
         {"2:food=9",
          [](const TSweepPlan& P) {
              // The event's text is what follows "food=", without the action or the cycle.
              return P.Run.Recipe.Events.size() == 1 && P.Run.Recipe.Events[0].Text == "9";
          }}},
        {"--no-selection", {"", [](const TSweepPlan& P) { return !P.Run.Recipe.Selection; }}},
        {"--mutation",
         {"0.25", [](const TSweepPlan& P) { return P.Run.Recipe.Knobs.MutationChance == 0.25; }}},
        {"--birth-energy",
         {"8.5", [](const TSweepPlan& P) { return P.Run.Recipe.Knobs.BirthEnergy == 8.5; }}},
        {"--survivors",
         {"3", [](const TSweepPlan& P) { return P.Run.Recipe.Knobs.PlagueSurvivors == 3u; }}},
        {"--case",
         {"full", [](const TSweepPlan& P) { return P.Run.Recipe.Knobs.Case == ECaseRule::Full; }}},
        {"--every", {"3", [](const TSweepPlan& P) { return P.Run.Every == 3; }}},
        {"--measures", {"", [](const TSweepPlan& P) { return P.Measures; }}},
        {"--shard", {"2/5", [](const TSweepPlan& P) { return P.Shard == 2u && P.Shards == 5u; }}},
        {"--progress", {"", [](const TSweepPlan& P) { return P.Progress == true; }}},
        {"--no-progress", {"", [](const TSweepPlan& P) { return P.Progress == false; }}},
        {"--format",
         {"jsonl", [](const TSweepPlan& P) { return P.Format == sim::EDialect::Jsonl; }}},
        {"--summary",
         {"s.jsonl",
          [](const TSweepPlan& P) {
              // The format is never given here; it comes from the file's extension.
              return P.SummaryFile == "s.jsonl" && P.SummaryFormat == sim::EDialect::Jsonl;
          }}},
        {"--plot", {"c.svg", [](const TSweepPlan& P) { return P.PlotFile == "c.svg"; }}},
        {"--store", {"s.sqlite", [](const TSweepPlan& P) { return P.StoreFile == "s.sqlite"; }}},
        {"--merge", {"m.sqlite", [](const TSweepPlan& P) { return P.MergeInto == "m.sqlite"; }}},
        {"--help", {"", [](const TSweepPlan& P) { return P.Help; }}},
        {"--version", {"", [](const TSweepPlan& P) { return P.Version; }}},
    };
    sim::checks::CheckEveryOptionIsRead(SweepOptionTable(), Parse, Probes);
}

TEST(SweepOptionTable, TheCompletionOffersOnlyValuesTheParserTakes) {
    sim::checks::CheckCompletionWordsAreTaken(SweepOptionTable(), Parse);
}

TEST(SweepOptionTable, TheHelpShowsEveryOptionInItsGroup) {
    sim::checks::CheckHelpLayout(SweepOptionTable(), SweepUsageText());
}

// The run options are kelvor-sim's own entries, the same words in both programs' help.
TEST(SweepOptionTable, SharesKelvorSimsRunOptions) {
    for (const sim::TOption& Shared : sim::RunOptionEntries()) {
        // Both tables are searched by name, so the order of their entries may differ.
        const sim::TOption* Sim = sim::SimOptionTable().Find(Shared.Name);
        const sim::TOption* Sweep = SweepOptionTable().Find(Shared.Name);
        // ASSERT rather than EXPECT: a missing entry must end the test before the pointer is used
        // below.
        ASSERT_NE(Sim, nullptr) << Shared.Name;
        ASSERT_NE(Sweep, nullptr) << Shared.Name;
        EXPECT_EQ(Sim->Help, Sweep->Help) << Shared.Name;
        EXPECT_EQ(Sim->Value, Sweep->Value) << Shared.Name;
    }
    // --every is compared apart from the loop, and only by its help text.
    EXPECT_EQ(sim::SimOptionTable().Find("--every")->Help,
              SweepOptionTable().Find("--every")->Help);
}

TEST(SweepOptionTable, KelvorSimsOwnOptionsAreUnknownHere) {
    // Some of these are beginnings of options that do exist, such as --seed of --seeds and --cycle
    // of --cycles, so this also holds the parser to full names. They are given without a value,
    // and the complaint must still be that the name is unknown.
    for (const std::string Name : {"--seed", "--dump", "--lineage", "--replay", "--cycle"}) {
        sim::checks::Refuses(Parse, {Name}, "unknown option '" + Name + "'");
    }
}

}  // namespace
}  // namespace kelvor::sweep
