/*
 * Checks the path from command line to runs: ParseSweepCommandLine makes a plan, ReadVary reads
 * one varied parameter, TGrid crosses the varied values into numbered conditions, and TSweep cuts
 * the runs into shards. The parser tests cover defaults, accepted forms and the messages of
 * refusals. The grid tests turn a condition's number into options, a label and output fields, and
 * the shard test adds up the parts to show that they leave no gap.
 */
#include "sweep_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmdline/arguments.h"
#include "output/record_writer.h"
#include "output/text_output.h"
#include "sweep.h"

namespace kelvor::sweep {
namespace {

// Taking the vector by value lets tests pass a braced list of literals. The views do not own their
// text, so a string built at run time must outlive the call.
TSweepPlan Parse(std::vector<std::string_view> Args) {
    return ParseSweepCommandLine(Args);
}

TEST(ParseSweepCommandLine, DefaultsToTenSeedsOfOneCondition) {
    // With no arguments the plan is seeds 1 to 10 and one unvaried condition, which is valid as it
    // stands.
    const TSweepPlan Plan = Parse({});
    EXPECT_EQ(Plan.FirstSeed, 1u);
    EXPECT_EQ(Plan.Seeds, 10u);
    EXPECT_TRUE(Plan.Varied.empty());
    EXPECT_EQ(Plan.Run.Cycles, 1000);
    EXPECT_EQ(Plan.Run.Every, 1);
    EXPECT_FALSE(Plan.Until);
    EXPECT_FALSE(Plan.Jobs);
    EXPECT_EQ(Plan.Format, sim::EDialect::Csv);
}

TEST(ParseSweepCommandLine, ReadsItsOwnOptionsAndKelvorSimsRunOptions) {
    // Values are given both as the next argument and after "=". In --vary=tank=10x20,30x40 only
    // the first "=" ends the option's name; the rest is the value, with an "=" of its own.
    const TSweepPlan Plan =
        Parse({"--seeds",  "5..9",     "--vary",   "food=40,80", "--vary=tank=10x20,30x40",
               "--cycles", "300",      "--target", "Hi",         "--at",
               "9:plague", "--until",  "avg>=2.5", "--every=50", "--jobs",
               "3",        "--format", "jsonl",    "--summary",  "S.JSONL",
               "--plot",   "p.svg"});
    EXPECT_EQ(Plan.FirstSeed, 5u);
    EXPECT_EQ(Plan.Seeds, 5u);
    ASSERT_EQ(Plan.Varied.size(), 2u);
    EXPECT_EQ(Plan.Varied[1].Parameter, EParameter::Tank);
    EXPECT_EQ(Plan.Varied[1].Values[1].Height, 40);
    EXPECT_EQ(Plan.Run.Cycles, 300);
    EXPECT_EQ(Plan.Run.Recipe.Target, "Hi");
    EXPECT_EQ(Plan.Run.Recipe.Events.size(), 1u);
    EXPECT_EQ(Plan.Run.Every, 50);
    EXPECT_EQ(Plan.Until->Text(), "avg>=2.5");
    EXPECT_EQ(Plan.Jobs, 3u);
    EXPECT_EQ(Plan.Format, sim::EDialect::Jsonl);
    EXPECT_EQ(Plan.SummaryFormat, sim::EDialect::Jsonl) << "by its extension, in any case";
    EXPECT_EQ(Plan.PlotFile, "p.svg");

    // Four seeds from 4294967292 end at 4294967295, the last one there is; the refusals below show
    // that a fifth is too many.
    const TSweepPlan Runs = Parse({"--runs", "4", "--base-seed", "4294967292"});
    EXPECT_EQ(Runs.FirstSeed, 4294967292u);
    EXPECT_EQ(Runs.Seeds, 4u);
    // The full seed range holds one seed more than its highest number, so the count does not fit
    // in 32 bits.
    EXPECT_EQ(Parse({"--seeds", "0..4294967295"}).Seeds, 4294967296u);
}

TEST(ParseSweepCommandLine, RefusesBadArgumentsByName) {
    // Names is a part of the message, enough to show that the error points at the right option or
    // value and not merely that something was refused.
    struct TCase {
        std::vector<std::string_view> Args;
        std::string Names;
    };
    // Repeated values are found by what they mean, not how they are spelled: 5 and 05 clash, as do
    // 0.1 and .10, and the message quotes the second as typed. A parameter may be varied or fixed,
    // not both. Limits are tried just past their edge: 5 runs from seed 4294967292 would end at
    // 4294967296, and 7 foods times 2 selections make 14 conditions where a plot takes 12.
    const TCase Cases[] = {
        {{"--vary", "colour=red"}, "unknown --vary parameter 'colour'"},
        {{"--vary", "food"}, "NAME=VALUE"},
        {{"--vary", "food="}, "--vary food has no values"},
        {{"--vary", "food=40,,80"}, "empty value"},
        {{"--vary", "food=40,"}, "empty value"},
        {{"--vary", "food=40,40"}, "'40' twice"},
        {{"--vary", "cycles=5,05"}, "'05' twice"},
        {{"--vary", "tank=10x10,10by10"}, "--vary tank must be WIDTHxHEIGHT"},
        {{"--vary", "selection=yes"}, "takes on and off"},
        {{"--vary", "cycles=-1"}, "--vary cycles must be a whole number"},
        {{"--vary", "food=1", "--vary", "food=2"}, "--vary food is given twice"},
        {{"--vary", "food=1,2", "--food", "3"}, "--vary food and --food"},
        {{"--no-selection", "--vary", "selection=on,off"}, "--no-selection"},
        {{"--vary", "cycles=10", "--cycles", "3"}, "--cycles"},
        {{"--seeds", "9..5"}, "--seeds '9..5' is empty"},
        {{"--seeds", "5"}, "FIRST..LAST"},
        {{"--seeds", "1..4294967296"}, "--seeds' last"},
        {{"--seeds", "..3"}, "--seeds' first"},
        {{"--seeds", "1..3", "--runs", "2"}, "--seeds gives the seeds itself"},
        {{"--seeds", "1..3", "--base-seed", "2"}, "--seeds gives the seeds itself"},
        {{"--runs", "0"}, "--runs must be a whole number from 1"},
        {{"--runs", "5", "--base-seed", "4294967292"}, "past the last seed"},
        {{"--jobs", "0"}, "--jobs must be a whole number from 1 to 4096, not '0'"},
        {{"--jobs", "x"}, "--jobs"},
        {{"--until", "best=7"}, "--until must be best=target or avg>=NUMBER"},
        {{"--until", "avg>=nan"}, "--until"},
        {{"--until", "avg>="}, "--until"},
        {{"--format", "table"}, "--format must be csv or jsonl"},
        {{"--summary", "out.txt"}, "--summary must name a .csv or .jsonl file"},
        {{"--summary"}, "--summary needs a value"},
        {{"--plot", ""}, "--plot needs a file name"},
        {{"--vary", "food=1,2,3,4,5,6,7", "--vary", "selection=on,off", "--plot", "x.svg"},
         "--plot draws at most 12 conditions, and the grid has 14"},
        {{"--seed", "1"}, "unknown option '--seed'"},
        {{"--dump"}, "unknown option '--dump'"},
        {{"--cycles", "1.5"}, "--cycles"},
        {{"--at", "0:plague"}, "--at's cycle"},
        {{"--vary", "mutation=0.1,1.5"}, "--vary mutation must be a number from 0 to 1, not '1.5'"},
        {{"--vary", "mutation=0.1,.10"}, "'.10' twice"},
        {{"--vary", "birth-energy=0"}, "--vary birth-energy must be a number above 0"},
        {{"--vary", "birth-energy=inf"}, "--vary birth-energy"},
        {{"--vary", "survivors=0"}, "--vary survivors must be a whole number from 1"},
        {{"--vary", "case=half,upper"}, "--vary case must be half, full or ignore"},
        {{"--vary", "mutation=0.2", "--mutation", "0.3"}, "--vary mutation and --mutation"},
        {{"--vary", "case=full", "--case", "half"}, "--case"},
        {{"--mutation", "-0.1"}, "--mutation must be a number from 0 to 1"},
        {{"--birth-energy", "1e999"}, "--birth-energy"},
        {{"--survivors", "1000001"}, "--survivors"},
        {{"--vary", "at=5,6"}, "at:ACTION=C1,C2"},
        {{"--vary", "at:jump=5"}, "unknown --at action 'jump'"},
        {{"--vary", "at:plague=0"}, "--vary at must be a whole number from 1"},
        {{"--vary", "at:plague=5,05"}, "'05' twice"},
        {{"--vary", "at:plague=5", "--vary", "at:food=9=6"}, "one event's cycle"},
        {{"--shard", "3"}, "--shard must be I/N"},
        {{"--shard", "0/3"}, "--shard's I must be a whole number from 1 to 3"},
        {{"--shard", "4/3"}, "--shard's I"},
        {{"--shard", "1/0"}, "--shard's N"},
        {{"--shard", "1/2", "--summary", "s.csv"}, "need the whole sweep"},
        {{"--shard", "1/2", "--plot", "p.svg"}, "need the whole sweep"},
    };
    for (const TCase& C : Cases) {
        // Only a usage error counts as a refusal; an exception of another type leaves the loop and
        // fails the test.
        try {
            Parse(C.Args);
            // Some cases have a single argument, hence the test of the size before the second is
            // printed.
            ADD_FAILURE() << "accepted: " << C.Args[0] << " "
                          << (C.Args.size() > 1 ? C.Args[1] : "");
        } catch (const sim::TUsageError& Error) {
            EXPECT_NE(std::string(Error.what()).find(C.Names), std::string::npos)
                << Error.what() << " should name " << C.Names;
        }
    }
}

TEST(ParseSweepCommandLine, RefusesAGridTooLargeToHold) {
    std::vector<std::string> Lists;
    // Four lists of 40 values make 40^4 = 2,560,000 conditions. No list is too long by itself, so
    // the limit has to be applied to their product.
    for (const std::string Name : {"cycles=", "food=", "target=", "tank="}) {
        std::string List = Name;
        for (int I = 1; I <= 40; ++I) {
            List.append(I > 1 ? "," : "").append(std::to_string(I));
            // A tank needs a width and a height, so its values become 1x1, 2x1 and so on; plain
            // numbers would be refused for their form before the grid's size mattered.
            List.append(Name == "tank=" ? "x1" : "");
        }
        Lists.push_back(List);
    }
    // The views point into the strings of Lists, so they are taken only after that vector has
    // stopped growing: a reallocation could move the characters of short strings.
    std::vector<std::string_view> Args;
    for (const std::string& List : Lists) {
        Args.push_back("--vary");
        Args.push_back(List);
    }
    try {
        Parse(Args);
        ADD_FAILURE() << "accepted 40^4 conditions";
    } catch (const sim::TUsageError& Error) {
        EXPECT_STREQ(Error.what(), "the grid has more than 1000000 conditions");
    }
}

TEST(ReadVary, SplitsAtCommasThatAreNotEscaped) {
    // In the last value, the first two backslashes give one backslash and the third escapes the
    // comma, which leaves a backslash and a comma. Only the three unescaped commas split, so there
    // are four values.
    const TVary V = ReadVary(R"(target=a\,b,c\\,d\e,\\\,)");
    ASSERT_EQ(V.Values.size(), 4u);
    EXPECT_EQ(V.Values[0].Given, "a,b");
    EXPECT_EQ(V.Values[1].Given, "c\\");
    EXPECT_EQ(V.Values[2].Given, "d\\e") << "a backslash before anything else stays";
    EXPECT_EQ(V.Values[3].Given, "\\,");
}

TEST(TGrid, CrossesTheVariedValuesTheFirstSlowest) {
    sim::TRunOptions Base;
    Base.Cycles = 77;
    // A condition's number is food * 6 + selection * 3 + tank, each counted from 0. Number 7 is 6
    // + 0 + 1: the second food, selection on and the second tank.
    const TGrid Grid(
        {ReadVary("food=40,80"), ReadVary("selection=on,off"), ReadVary("tank=10x20,30x40,50x60")},
        Base);
    ASSERT_EQ(Grid.Conditions(), 12u);
    EXPECT_EQ(Grid.Label(0), "food=40, selection=on, tank=10x20");
    EXPECT_EQ(Grid.Label(1), "food=40, selection=on, tank=30x40");
    EXPECT_EQ(Grid.Label(3), "food=40, selection=off, tank=10x20");
    EXPECT_EQ(Grid.Label(11), "food=80, selection=off, tank=50x60");
    const sim::TRunOptions O = Grid.Options(7);  // food=80, selection=on, tank=30x40
    EXPECT_EQ(O.Recipe.FoodText, "80");
    EXPECT_TRUE(O.Recipe.Selection);
    EXPECT_EQ(O.Recipe.TankWidth, 30);
    EXPECT_EQ(O.Recipe.TankHeight, 40);
    EXPECT_EQ(O.Cycles, 77) << "what is not varied stays as given";
    EXPECT_FALSE(Grid.Options(10).Recipe.Selection);
    // A column's name need not be the parameter's: food is written as food_text.
    EXPECT_EQ(Grid.ColumnNames(), (std::vector<std::string>{"food_text", "selection", "tank"}));

    // With nothing varied there is still one condition, the base options themselves, with an empty
    // label.
    const TGrid Alone({}, Base);
    EXPECT_EQ(Alone.Conditions(), 1u);
    EXPECT_EQ(Alone.Label(0), "");
    EXPECT_EQ(Alone.Options(0).Cycles, 77);
}

TEST(TGrid, VariesTheModelsKnobsAndTheCycleOfAnEvent) {
    sim::TRunOptions Base;
    // This fixed event shares the list with the varied one, so the test can show that neither
    // replaces the other.
    Base.Recipe.Events = {sim::ReadAtEvent("300:plague")};
    // The event's text may hold "=" and commas; its cycles are after the last "=".
    const TGrid Grid({ReadVary("mutation=0.05,1"), ReadVary("at:target=a=b, c=100,200"),
                      ReadVary("case=full"), ReadVary("birth-energy=2.5"), ReadVary("survivors=9")},
                     Base);
    // Only mutation and the event have two values each; parameters with a single value add no
    // conditions but still appear in labels and columns.
    ASSERT_EQ(Grid.Conditions(), 4u);
    // The label puts the event's cycle before its action and text, in the form --at takes, and
    // writes the mutation given as 1 as 1.0.
    EXPECT_EQ(Grid.Label(3),
              "mutation=1.0, at=200:target=a=b, c, case=full, birth-energy=2.5, survivors=9");
    // Mutation changes slowest, so condition 1 has the first mutation, 0.05, and the second cycle,
    // 200.
    const sim::TRunOptions O = Grid.Options(1);
    EXPECT_EQ(O.Recipe.Knobs.MutationChance, 0.05);
    EXPECT_EQ(O.Recipe.Knobs.Case, ECaseRule::Full);
    EXPECT_EQ(O.Recipe.Knobs.BirthEnergy, 2.5);
    EXPECT_EQ(O.Recipe.Knobs.PlagueSurvivors, 9u);
    ASSERT_EQ(O.Recipe.Events.size(), 2u) << "the varied event comes on top of --at's";
    EXPECT_EQ(O.Recipe.Events[1].Cycle, 200);
    EXPECT_EQ(O.Recipe.Events[1].Text, "a=b, c");
    sim::TOutput Out;
    sim::TRecordWriter Writer(Out, sim::EDialect::Csv, "x", Grid.ColumnNames());
    // The header goes first, and each record's fields are written between Begin and End.
    Writer.Header();
    Writer.Begin();
    // Condition 2 is the second mutation with the first cycle. The column holds only the cycle,
    // since the action and text are the same in all conditions.
    Grid.WriteFields(Writer, 2);
    Writer.End();
    EXPECT_EQ(Out.TakeText(),
              "mutation,at_cycle,case,birth_energy,survivors\r\n1.0,100,full,2.5,9\r\n");
}

TEST(TGrid, WritesEachParameterAsItsColumnReadsIt) {
    const TGrid Grid({ReadVary("target=caf\xC3\xA9"), ReadVary("cycles=0012"),
                      ReadVary("tank=010x5"), ReadVary("food=$20")},
                     {});
    sim::TOutput Out;
    // JSON lines name the fields in each record, so no header is written here.
    sim::TRecordWriter Writer(Out, sim::EDialect::Jsonl, "x", Grid.ColumnNames());
    Writer.Begin();
    Grid.WriteFields(Writer, 0);
    Writer.End();
    // Numbers lose their leading zeros, 0012 to 12 and 010x5 to 10x5, while food stays text with
    // its dollar sign. The two UTF-8 bytes of the accented letter become one escape.
    EXPECT_EQ(Out.TakeText(),
              "{\"record\":\"x\",\"target\":\"caf\\u00e9\",\"cycles\":12,\"tank\":\"10x5\","
              "\"food_text\":\"$20\"}\n");
    EXPECT_EQ(Grid.Options(0).Recipe.Target, "caf\xC3\xA9") << "as typed, for the edit to read";
}

TEST(TSweep, ShardsAreConsecutiveBlocksThatMakeTheWhole) {
    struct TCase {
        const char* Seeds;
        uint64_t Shards;
        std::vector<uint64_t> Sizes;
    };
    // The sizes are those of parts that end at Runs * I / N, rounded down: 14 runs in 3 parts end
    // at 4, 9 and 14, which gives 4, 5 and 5. The sizes of two parts differ by at most one. The
    // last case has 4294967296 runs, so counts and bounds need more than 32 bits.
    const TCase Cases[] = {
        {"1..14", 3, {4, 5, 5}},
        {"1..3", 5, {0, 1, 0, 1, 1}},  // more parts than runs: some are empty
        {"1..1", 1, {1}},
        {"0..4294967295",
         7,
         {613566756, 613566757, 613566756, 613566757, 613566756, 613566757, 613566757}},
    };
    for (const TCase& C : Cases) {
        // Next is where the coming shard has to start, the sum of the sizes before it; a gap or an
        // overlap shows up as a wrong FirstRun.
        uint64_t Next = 0;
        for (uint64_t I = 1; I <= C.Shards; ++I) {
            // Shards count from 1, as on the command line, while Sizes counts from 0. The text is
            // a named variable because Parse is given only a view of it.
            const std::string Shard = std::to_string(I) + "/" + std::to_string(C.Shards);
            const TSweep Sweep(Parse({"--seeds", C.Seeds, "--shard", Shard}));
            EXPECT_EQ(Sweep.FirstRun(), Next) << C.Seeds << " " << Shard;
            EXPECT_EQ(Sweep.ShardRuns(), C.Sizes[I - 1]) << C.Seeds << " " << Shard;
            Next += Sweep.ShardRuns();
        }
        // The same seeds without --shard give the total that the parts must reach, so no run is
        // lost at the end.
        EXPECT_EQ(Next, TSweep(Parse({"--seeds", C.Seeds})).Runs()) << C.Seeds;
    }
}

}  // namespace
}  // namespace kelvor::sweep
