/*
 * Takes run files through --replay, from the text on disk to the finished plan and, in one test,
 * to the simulation's output. The fixture writes a file into a folder of its own, and Load parses
 * the arguments first and then lets LoadReplay fill the plan from the file. Around that path the
 * tests fix which options may stand beside --replay, what a bad file's message says, and when the
 * file is left unread.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/run.h"
#include "cli/run_plan.h"
#include "output/text_output.h"

namespace kelvor::sim {
namespace {

class ReplayPlan : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder,
        // which TearDown deletes whole.
        Folder = std::filesystem::temp_directory_path() /
                 ("kelvor-replay-plan-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Folder);
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }

    std::string Write(const std::string& Name, const std::string& Text) {
        const std::string Path = (Folder / Name).string();
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the path is returned.
        std::ofstream(Path, std::ios::binary) << Text;
        return Path;
    }
    // Args holds views, so the strings behind them must outlive the call. A temporary such as
    // "--replay=" + Path does, as it lasts to the end of the caller's full expression.
    TRunPlan Load(std::vector<std::string_view> Args) {
        TRunPlan Plan = ParseCommandLine(Args);
        LoadReplay(Plan);
        return Plan;
    }

    std::filesystem::path Folder;
    // Ten lines, which the bad-file cases count on when they append an eleventh. The seed is above
    // the signed 32-bit range, and two events share cycle 5, which the order rule allows.
    const std::string Run =
        "kelvor-run 1\nseed 4000000000\ncycles 321\ntarget \"Caf\xC3\xA9\"\nfood \"$20\"\n"
        "tank 0x7\n5 target \"a\\nb\"\n5 plague\n9 tank 100x50\n400 food \"1\"\n";
};

TEST_F(ReplayPlan, TakesSeedStartEventsAndCyclesFromTheFile) {
    const std::string Path = Write("run.kelvor-run", Run);
    const TRunPlan Plan = Load({"--replay", Path, "--every", "10", "--format", "csv"});
    EXPECT_EQ(Plan.Recipe.Seed, 4000000000u);
    EXPECT_EQ(Plan.Cycles, 321);
    EXPECT_EQ(Plan.Recipe.Target, "Caf\xC3\xA9");
    EXPECT_EQ(Plan.Recipe.FoodText, "$20");
    // "0x7" is width 0 and height 7, not a hexadecimal number.
    EXPECT_EQ(Plan.Recipe.TankWidth, 0);
    EXPECT_EQ(Plan.Recipe.TankHeight, 7);
    ASSERT_EQ(Plan.Recipe.Events.size(), 4u);
    EXPECT_EQ(Plan.Recipe.Events[0].Text, "a\nb");
    EXPECT_EQ(Plan.Recipe.Events[1].Kind, TRunEvent::EKind::Plague);
    EXPECT_EQ(Plan.Recipe.Events[2].Width, 100);
    EXPECT_EQ(Plan.Recipe.Events[3].Cycle, 400);
    EXPECT_EQ(Plan.Every, 10);
    EXPECT_EQ(Plan.Format, EFormat::Csv);
    // --cycles, before or after --replay, runs the schedule for that long instead.
    EXPECT_EQ(Load({"--cycles", "500", "--replay", Path}).Cycles, 500);
    // A given 0 still counts as given: it replaces the file's 321 and is not taken for "unset".
    EXPECT_EQ(Load({"--replay=" + Path, "--cycles=0"}).Cycles, 0);
}

std::string Output(const TRunPlan& Plan) {
    TOutput Out;
    RunSimulation(Plan, Out);
    return Out.TakeText();
}

// A run file and the command line that says the same come down to one recipe, and kelvor-sim
// runs the two to the same bytes.
TEST_F(ReplayPlan, AFileAndTheCommandLineThatSaysTheSameAreOneRun) {
    const std::string Path =
        Write("same.kelvor-run",
              "kelvor-run 2\nseed 77\ncycles 60\ntarget \"Hi there\"\nfood \"300\"\ntank 400x200\n"
              "mutation 0.25\nsurvivors 3\n10 target \"Hello\"\n10 food \"$40\"\n20 plague\n"
              "25 tank 300x150\n25 target Hi\nend 5\n");
    const TRunPlan FromFile = Load({"--replay", Path, "--dump"});
    const TRunPlan FromOptions = Load({"--seed",      "77",
                                       "--cycles",    "60",
                                       "--target",    "Hi there",
                                       "--food",      "300",
                                       "--tank",      "400x200",
                                       "--mutation",  "0.25",
                                       "--survivors", "3",
                                       "--at",        "10:target=Hello",
                                       "--at",        "10:food=$40",
                                       "--at",        "20:plague",
                                       "--at",        "25:tank=300x150",
                                       "--at",        "25:target=Hi",
                                       "--dump"});
    // Recipe and Cycles are compared apart from the rest of the plan, since ReplayFile is set in
    // only one of the two.
    EXPECT_TRUE(FromFile.Recipe == FromOptions.Recipe);
    EXPECT_EQ(FromFile.Cycles, FromOptions.Cycles);
    const std::string Dump = Output(FromFile);
    EXPECT_EQ(Dump, Output(FromOptions));
    // Two runs that both stopped early would also be equal, so a row for cycle 60 is looked for as
    // well.
    EXPECT_NE(Dump.find("\n60\t"), std::string::npos) << "the file's cycles all ran";
}

TEST_F(ReplayPlan, RefusesWhatTheFileDecides) {
    // --cycles is not listed because it may override the file. The refusal comes from
    // ParseCommandLine alone, before LoadReplay is called.
    for (const std::string_view Other :
         {"--seed=1", "--target=x", "--food=1", "--tank=9x9", "--at=1:plague"}) {
        try {
            ParseCommandLine({"--replay", "run", Other});
            ADD_FAILURE() << Other << " accepted with --replay";
        } catch (const TUsageError& Error) {
            const std::string Message = Error.what();
            // Position 0 means the message opens with the option's name: "--seed=1" is cut at "="
            // to "--seed".
            EXPECT_EQ(Message.find(Other.substr(0, Other.find('='))), 0u) << Message;
            EXPECT_NE(Message.find("--replay"), std::string::npos) << Message;
        }
    }
    EXPECT_THROW(ParseCommandLine({"--replay"}), TUsageError);
    EXPECT_THROW(ParseCommandLine({"--replay="}), TUsageError);
}

TEST_F(ReplayPlan, ABadFileIsOneMessageNamingFileAndLine) {
    struct TCase {
        std::string Text;
        std::string Message;  // after the file's name
    };
    const TCase Cases[] = {
        {"kelvor-run 9\n",
         ", line 1: a run file of another version; this program reads versions "
         "1 and 2, not 'kelvor-run 9'"},
        {"kelvor-run 1\nseed x\n",
         ", line 2: the seed must be a whole number from 0 to "
         "4294967295, not 'x'"},
        {Run + "3 plague\n",
         ", line 11: events must be in the order of their cycles, but this "
         "one comes after cycle 400, not '3 plague'"},
        {Run + "999 target \"\x1B[2J\\\"\n",
         ", line 11: the text has no closing quote, not "
         "'\"\\x1b[2J\\\\\"'"},
    };
    int Number = 0;
    for (const TCase& C : Cases) {
        const std::string Path = Write("bad" + std::to_string(++Number), C.Text);
        try {
            Load({"--replay", Path});
            ADD_FAILURE() << C.Text;
        } catch (const TUsageError& Error) {
            EXPECT_EQ(std::string(Error.what()), "'" + Path + "'" + C.Message);
        }
    }
    try {
        Load({"--replay", (Folder / "missing").string()});
        ADD_FAILURE() << "a missing file was read";
    } catch (const TUsageError& Error) {
        // A file that can't be opened is also a TUsageError, carrying the system's own reason.
        EXPECT_NE(std::string(Error.what()).find("No such file"), std::string::npos);
    }
}

TEST_F(ReplayPlan, HelpAndVersionReadNoFile) {
    // The named file doesn't exist, so a Load without an exception shows that LoadReplay left it
    // alone, whichever option came first.
    EXPECT_NO_THROW(Load({"--replay", "no such file", "--help"}));
    EXPECT_NO_THROW(Load({"--version", "--replay", "no such file"}));
}

}  // namespace
}  // namespace kelvor::sim
