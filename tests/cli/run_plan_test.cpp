/*
 * Feeds argument lists straight to ParseCommandLine and looks at the plan or the error that comes
 * back, without running a simulation. Accepted lists are checked field by field, from the defaults
 * to every event, and refused ones by the words their TUsageError must contain.
 */
#include "cli/run_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvor::sim {
namespace {

TRunPlan Parse(std::vector<std::string_view> Args) {
    return ParseCommandLine(Args);
}

TEST(ParseCommandLine, DefaultsWithNoArguments) {
    const TRunPlan Plan = Parse({});
    EXPECT_FALSE(Plan.SeedGiven);
    // The defaults are written out as literals here, so changing one in TRunPlan needs a matching
    // change in this test.
    EXPECT_EQ(Plan.Cycles, 1000);
    EXPECT_EQ(Plan.Recipe.Target, "Zuppel was wrong.");
    EXPECT_EQ(Plan.Recipe.FoodText, "80");
    EXPECT_EQ(Plan.Recipe.TankWidth, 643);
    EXPECT_EQ(Plan.Recipe.TankHeight, 344);
    EXPECT_EQ(Plan.Every, 1);
    EXPECT_EQ(Plan.Format, EFormat::Table);
    EXPECT_FALSE(Plan.Dump);
}

TEST(ParseCommandLine, ReadsEveryOptionInBothSpellings) {
    // A value may follow as the next argument or after "=". Only the first "=" splits, so
    // "--at=1:food=abc" leaves "1:food=abc", and "target=x=y" leaves the text "x=y".
    const TRunPlan Plan =
        Parse({"--seed",          "4294967295", "--cycles=0", "--target", "caf\xC3\xA9",
               "--food",          "$20",        "--tank=1x2", "--every",  "7",
               "--format",        "jsonl",      "--dump",     "--at",     "3:target=x=y",
               "--at=1:food=abc", "--at",       "2:plague",   "--at",     "9:tank=10x20"});
    EXPECT_EQ(Plan.Recipe.Seed, 4294967295u);
    EXPECT_EQ(Plan.Cycles, 0);
    EXPECT_EQ(Plan.Recipe.Target,
              "caf\xC3\xA9");                // as typed: the simulation reads it as the edit does
    EXPECT_EQ(Plan.Recipe.FoodText, "$20");  // read later, exactly as the food edit reads it
    EXPECT_EQ(Plan.Recipe.TankWidth, 1);
    EXPECT_EQ(Plan.Recipe.TankHeight, 2);
    EXPECT_EQ(Plan.Every, 7);
    EXPECT_EQ(Plan.Format, EFormat::Jsonl);
    EXPECT_TRUE(Plan.Dump);
    ASSERT_EQ(Plan.Recipe.Events.size(), 4u);
    // Events stay in the order typed, here cycles 3, 1, 2 and 9; the parser does not sort them,
    // and a run file would refuse this order.
    EXPECT_EQ(Plan.Recipe.Events[0].Cycle, 3);
    EXPECT_EQ(Plan.Recipe.Events[0].Kind, TRunEvent::EKind::Target);
    EXPECT_EQ(Plan.Recipe.Events[0].Text, "x=y");
    EXPECT_EQ(Plan.Recipe.Events[1].Kind, TRunEvent::EKind::Food);
    EXPECT_EQ(Plan.Recipe.Events[1].Text, "abc");
    EXPECT_EQ(Plan.Recipe.Events[2].Kind, TRunEvent::EKind::Plague);
    EXPECT_EQ(Plan.Recipe.Events[3].Kind, TRunEvent::EKind::Tank);
    EXPECT_EQ(Plan.Recipe.Events[3].Width, 10);
    EXPECT_EQ(Plan.Recipe.Events[3].Height, 20);
}

TEST(ParseCommandLine, RefusesBadArgumentsByName) {
    struct TCase {
        std::vector<std::string_view> Args;
        std::string Names;
    };
    // Several numbers sit one past a limit: 4294967296 for 32 unsigned bits, 9223372036854775808
    // for 64 signed and 2147483648 for 32 signed. "0x10" splits at the x into width 0 and height
    // 10, so the width is blamed; a run file does take a width of 0.
    const TCase Cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"extra"}, "extra"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "+1"}, "--seed"},
        {{"--seed", " 1"}, "--seed"},
        {{"--cycles", "1.5"}, "--cycles"},
        {{"--cycles", "9223372036854775808"}, "--cycles"},
        {{"--cycles", ""}, "--cycles"},
        {{"--every", "0"}, "--every"},
        {{"--tank", "0x10"}, "--tank width"},
        {{"--tank", "10x"}, "--tank height"},
        {{"--tank", "10"}, "WIDTHxHEIGHT"},
        {{"--tank", "10x2147483648"}, "--tank height"},
        {{"--format", "xml"}, "--format"},
        {{"--at", "plague"}, "CYCLE:ACTION"},
        {{"--at", "0:plague"}, "--at's cycle"},
        {{"--at", "1:explode"}, "explode"},
        {{"--at", "1:tank=3by4"}, "--at's tank"},
        {{"--dump=yes"}, "--dump takes no value"},
    };
    for (const TCase& C : Cases) {
        try {
            ParseCommandLine(C.Args);
            ADD_FAILURE() << "accepted: " << C.Args[0];
        } catch (const TUsageError& Error) {
            // Only a part of the message is matched, so its wording can change as long as it still
            // names the argument at fault.
            EXPECT_NE(std::string(Error.what()).find(C.Names), std::string::npos)
                << Error.what() << " should name " << C.Names;
        }
    }
}

}  // namespace
}  // namespace kelvor::sim
