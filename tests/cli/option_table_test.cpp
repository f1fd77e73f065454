/*
 * Holds the command-line option table to the help text, the bash completion and the parser that
 * have to agree with it. The first tests build small tables by hand and pin exact output, name
 * lookup and the refusal of words the script can't carry. The later ones take the real
 * SimOptionTable and pass it, mostly with ParseCommandLine behind one shared callable, to common
 * checks, so that a table and a parser that drift apart show up as failures. The last test
 * compares the defaults printed in the help with those of a fresh TRunPlan.
 */
#include "cmdline/option_table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "cli/run_plan.h"
#include "cmdline/bash_completion.h"
#include "option_table_checks.h"

namespace kelvor::sim {
namespace {

TEST(HelpText, LaysOutTheTableAsGnuProgramsDo) {
    // The entries differ so that each brings out a layout case: a plain row, a name too long for
    // its column, a short spelling and an optional value.
    const TOptionTable Table{
        .Program = "prog",
        .Usages = {"[OPTION]...", "--again FILE"},
        .Summary =
            "Does one thing, and says so in a sentence long enough to be wrapped once at "
            "the help's width.",
        .Groups = {{.Title = "Some",
                    .Options = {{.Name = "--count", .Value = "N", .Help = "how many"},
                                {.Name = "--a-rather-long-name",
                                 .Value = "VALUE",
                                 .Help = "a description on a line of its own, wrapped at the "
                                         "help's width and indented as far as the others"}}},
                   {.Title = "Others",
                    .Options = {{.Name = "--help", .Short = "-h", .Help = "this"},
                                {.Name = "--pick",
                                 .Value = "a|b",
                                 .ValueOptional = true,
                                 .Help = "pick one"}}}},
        .Closing = "Said last."};
    // Descriptions start after 22 characters. "  --count N" takes 11 and is padded with 11 spaces,
    // but "  --a-rather-long-name VALUE" takes 28, so its description drops to the next line. That
    // line fills 79 characters up to "help's"; "width" would bring it to 85, so it wraps.
    EXPECT_EQ(HelpText(Table),
              "Usage: prog [OPTION]...\n"
              "  or:  prog --again FILE\n"
              "Does one thing, and says so in a sentence long enough to be wrapped once at the\n"
              "help's width.\n"
              "\n"
              "Options:\n"
              "\n"
              "Some:\n"
              "  --count N           how many\n"
              "  --a-rather-long-name VALUE\n"
              "                      a description on a line of its own, wrapped at the help's\n"
              "                      width and indented as far as the others\n"
              "\n"
              "Others:\n"
              "  -h, --help          this\n"
              "  --pick [a|b]        pick one\n"
              "\n"
              "Said last.\n");
    // Find returns a pointer into the table's own groups, so the addresses are compared and the
    // result is good only while the table lives.
    EXPECT_EQ(Table.Find("-h"), &Table.Groups[1].Options[0]);
    EXPECT_EQ(Table.Find("--pick"), &Table.Groups[1].Options[1]);
    // Lookup needs the whole name: a prefix or a lone dash gives null, not the nearest option.
    EXPECT_EQ(Table.Find("--coun"), nullptr);
    EXPECT_EQ(Table.Find("-"), nullptr);
    EXPECT_EQ(Table.All().size(), 4u);
}

TEST(ListInWords, JoinsWithCommasAndTheLastWord) {
    // The joining word is "or" unless another is passed, and no comma goes before it. An empty
    // list gives empty text.
    EXPECT_EQ(ListInWords({}), "");
    EXPECT_EQ(ListInWords({"csv"}), "csv");
    EXPECT_EQ(ListInWords({"csv", "jsonl"}), "csv or jsonl");
    EXPECT_EQ(ListInWords({"table", "csv", "jsonl"}, "and"), "table, csv and jsonl");
}

TEST(BashCompletion, RefusesAWordTheScriptCouldNotHoldAsItIs) {
    for (const char* Word : {"two words", "quote'", "$(x)", "a;b", "back\\slash"}) {
        // "fine" stands before the bad word, so a check of the first word alone would not throw.
        const TOptionTable Table{.Program = "prog",
                                 .Groups = {{.Title = "All",
                                             .Options = {{.Name = "--pick",
                                                          .Value = "W",
                                                          .Help = "pick",
                                                          .Hint = {.Kind = TValueHint::EKind::Words,
                                                                   .Words = {"fine", Word}}}}}}};
        EXPECT_THROW(BashCompletion(Table), std::logic_error) << Word;
    }
}

const checks::TParse<TRunPlan> Parse = [](const std::vector<std::string_view>& Args) {
    return ParseCommandLine(Args);
};

TEST(SimOptionTable, EveryOptionIsReadAsTheTableWritesIt) {
    using EKind = TRunEvent::EKind;
    // Each probe pairs a value to pass with a test of the field it must reach; the value is empty
    // for options given bare. Choose a value unlike the default, or an ignored option would still
    // pass: 5 cycles against 1000, for example. 3x4 also shows up a swap of width and height, and
    // 0.25 and 8.5 are exact in binary, so == works on them.
    const std::map<std::string, checks::TProbe<TRunPlan>> Probes = {
        {"--seed", {"7", [](const TRunPlan& P) { return P.SeedGiven && P.Recipe.Seed == 7u; }}},
        {"--cycles", {"5", [](const TRunPlan& P) { return P.Cycles == 5; }}},
        {"--target", {"Hi", [](const TRunPlan& P) { return P.Recipe.Target == "Hi"; }}},
        {"--food", {"$20", [](const TRunPlan& P) { return P.Recipe.FoodText == "$20"; }}},
        {"--tank",
         {"3x4",
          [](const TRunPlan& P) { return P.Recipe.TankWidth == 3 && P.Recipe.TankHeight == 4; }}},
        {"--at",
         {"2:plague",
          [](const TRunPlan& P) {
              return P.Recipe.Events.size() == 1 && P.Recipe.Events[0].Cycle == 2 &&
                     P.Recipe.Events[0].Kind == EKind::Plague;
          }}},
        {"--no-selection", {"", [](const TRunPlan& P) { return !P.Recipe.Selection; }}},
        {"--mutation",
         {"0.25", [](const TRunPlan& P) { return P.Recipe.Knobs.MutationChance == 0.25; }}},
        {"--birth-energy",
         {"8.5", [](const TRunPlan& P) { return P.Recipe.Knobs.BirthEnergy == 8.5; }}},
        {"--survivors",
         {"3", [](const TRunPlan& P) { return P.Recipe.Knobs.PlagueSurvivors == 3u; }}},
        {"--case",
         {"ignore", [](const TRunPlan& P) { return P.Recipe.Knobs.Case == ECaseRule::Ignore; }}},
        {"--replay",
         {"r.kelvor-run", [](const TRunPlan& P) { return P.ReplayFile == "r.kelvor-run"; }}},
        {"--every", {"3", [](const TRunPlan& P) { return P.Every == 3; }}},
        {"--format", {"jsonl", [](const TRunPlan& P) { return P.Format == EFormat::Jsonl; }}},
        {"--dump", {"", [](const TRunPlan& P) { return P.Dump; }}},
        {"--measures", {"", [](const TRunPlan& P) { return P.Measures; }}},
        {"--lineage", {"4", [](const TRunPlan& P) { return P.Lineage == "4"; }}},
        {"--plot", {"c.svg", [](const TRunPlan& P) { return P.PlotFile == "c.svg"; }}},
        {"--help", {"", [](const TRunPlan& P) { return P.Help; }}},
        {"--version", {"", [](const TRunPlan& P) { return P.Version; }}},
    };
    checks::CheckEveryOptionIsRead(SimOptionTable(), Parse, Probes);
    // The probe above gives --lineage a value; this covers the bare form, which reads as "best".
    EXPECT_EQ(ParseCommandLine({"--lineage"}).Lineage, "best");
}

TEST(SimOptionTable, TheCompletionOffersOnlyValuesTheParserTakes) {
    checks::CheckCompletionWordsAreTaken(SimOptionTable(), Parse);
}

TEST(SimOptionTable, TheHelpShowsEveryOptionInItsGroup) {
    checks::CheckHelpLayout(SimOptionTable(), UsageText());
}

TEST(SimOptionTable, NamesTheTableLacksAreUnknownWhateverTheyLookLike) {
    // Near misses: a shortened name, another case, a single dash, an added letter. "--" is refused
    // too, so it does not work as an end-of-options mark.
    for (const std::string_view Name :
         {"--cycle", "--Cycles", "-cycles", "--seeds", "--vary", "--jobs", "-v", "--", "-"}) {
        checks::Refuses(Parse, {std::string(Name)}, "unknown option '" + std::string(Name) + "'");
        checks::Refuses(Parse, {std::string(Name) + "=1"}, "unknown option");
    }
}

TEST(SimOptionTable, TheHelpShowsTheDefaultsTheParserStartsFrom) {
    // The help's words, whatever its line breaks.
    std::string Help;
    // Runs of spaces and line breaks shrink to one space, so padding and wrapping can change
    // without breaking the searches below.
    for (const char C : UsageText()) {
        if (C != ' ' && C != '\n') {
            Help += C;
        } else if (!Help.ends_with(' ')) {
            Help += ' ';
        }
    }
    // The expected words are built from a default plan, so a changed default must also change the
    // help. "(default table)" is spelled out and needs editing by hand if the default format
    // changes. The closing bracket matters: without it "(default 1" would also match "(default
    // 1000)".
    const TRunPlan Defaults;
    for (const std::string& Shown :
         {"--cycles N cycles to run (default " + std::to_string(Defaults.Cycles) + ")",
          "(default \"" + Defaults.Recipe.Target + "\")",
          "(default " + Defaults.Recipe.FoodText + ")",
          "(default " + std::to_string(Defaults.Recipe.TankWidth) + "x" +
              std::to_string(Defaults.Recipe.TankHeight) + ")",
          "(default " + std::to_string(Defaults.Every) + ")", std::string("(default table)")}) {
        EXPECT_NE(Help.find(Shown), std::string::npos) << Shown;
    }
}

}  // namespace
}  // namespace kelvor::sim
