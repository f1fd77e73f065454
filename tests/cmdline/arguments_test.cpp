/*
 * Drives the option reader over short argument lists and checks what it yields, what it refuses
 * and how it reports an option as typed. The local helper runs the usual loop: step to an option,
 * look at its name, then ask for the kind of value that name calls for. The last test puts the run
 * options' reader in the same loop, where an option it does not know falls through to the caller.
 */
#include "cmdline/arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmdline/run_options.h"

namespace kelvor::sim {
namespace {

// Each option as "name=value", "name" for a flag, read the way both programs read theirs.
std::vector<std::string> Read(const std::vector<std::string_view>& Given) {
    TArguments Args(Given);
    std::vector<std::string> Seen;
    while (Args.Next()) {
        const std::string Name(Args.Name());
        if (Name == "--flag") {
            // Nothing is returned to record, but this call is what refuses "--flag=1": stepping
            // onto an option with an attached value and reading its name do not throw by
            // themselves.
            Args.Flag();
            Seen.push_back(Name);
        } else if (Name == "--maybe") {
            // The test on the next argument decides whether it belongs to this option. "7" is
            // whole and is consumed, while "--flag" is not and stays to be read as an option of
            // its own. An attached value skips the test, so "--maybe=z" gives "z".
            const auto Value =
                Args.OptionalValue([](std::string_view Next) { return IsWhole(Next); });
            Seen.push_back(Name + "=" + std::string(Value.value_or("(none)")));
        } else {
            Seen.push_back(Name + "=" + std::string(Args.Value()));
        }
    }
    return Seen;
}

// The name ends at the first equals sign, so "--b=x=y" has the value "x=y", and "--c=" has an
// empty value, not a missing one.
TEST(TArguments, ReadsValuesInBothFormsAndOptionalOnes) {
    EXPECT_EQ(
        Read({"--a", "1", "--b=x=y", "--flag", "--c=", "--maybe", "7", "--maybe", "--flag",
              "--maybe=z", "--maybe"}),
        (std::vector<std::string>{"--a=1", "--b=x=y", "--flag", "--c=", "--maybe=7",
                                  "--maybe=(none)", "--flag", "--maybe=z", "--maybe=(none)"}));
    // A value is taken as it comes, even when it looks like an option.
    EXPECT_EQ(Read({"--a", "--flag"}), (std::vector<std::string>{"--a=--flag"}));
    // Only a long option has the = form.
    EXPECT_EQ(Read({"-x=1", "2"}), (std::vector<std::string>{"-x=1=2"}));
}

TEST(TArguments, RefusesAMissingValueAndAValueForAFlag) {
    // "--flag=" is refused too: the equals sign alone counts as giving a value, even with nothing
    // after it.
    const std::pair<std::vector<std::string_view>, std::string> Cases[] = {
        {{"--a"}, "--a needs a value"},
        {{"--flag=1"}, "--flag takes no value"},
        {{"--flag="}, "--flag takes no value"},
    };
    for (const auto& [Given, Message] : Cases) {
        try {
            Read(Given);
            ADD_FAILURE() << "accepted " << Given[0];
        } catch (const TUsageError& Error) {
            EXPECT_EQ(Error.what(), Message);
        }
    }
}

TEST(TArguments, GivenIsTheOptionAsTyped) {
    const std::vector<std::string_view> Given = {"--bogus=1", "--a", "2"};
    TArguments Args(Given);
    ASSERT_TRUE(Args.Next());
    EXPECT_EQ(Args.Name(), "--bogus");
    EXPECT_EQ(Args.Given(), "--bogus=1");
    // The value of "--bogus" was never asked for, and stepping on still reaches "--a".
    ASSERT_TRUE(Args.Next());
    EXPECT_EQ(Args.Value(), "2");
    EXPECT_EQ(Args.Given(), "--a") << "after its value was read";
    EXPECT_FALSE(Args.Next());
}

// The run options as a second program would read them: its own options around them.
TEST(ReadRunOption, TakesTheRunOptionsAndLeavesTheRest) {
    const std::vector<std::string_view> Given = {
        "--cycles", "50",   "--mine",   "--target=Hi", "--food", "$20",           "--tank",
        "10x20",    "--at", "3:plague", "--every",     "5",      "--no-selection"};
    TArguments Args(Given);
    TRunOptions Options;
    std::vector<std::string> Others;
    while (Args.Next()) {
        // A false result leaves the reader on the same option, so its name can still be taken
        // below.
        if (!ReadRunOption(Args, Options)) {
            Others.emplace_back(Args.Name());
        }
    }
    EXPECT_EQ(Others, std::vector<std::string>{"--mine"});
    EXPECT_EQ(Options.Cycles, 50);
    EXPECT_EQ(Options.Recipe.Target, "Hi");
    EXPECT_EQ(Options.Recipe.FoodText, "$20");
    EXPECT_EQ(Options.Recipe.TankWidth, 10);
    EXPECT_EQ(Options.Recipe.TankHeight, 20);
    // Fatal on a mismatch, because the next check indexes the first event.
    ASSERT_EQ(Options.Recipe.Events.size(), 1u);
    EXPECT_EQ(Options.Recipe.Events[0].Kind, TRunEvent::EKind::Plague);
    EXPECT_EQ(Options.Every, 5);
    EXPECT_FALSE(Options.Recipe.Selection);
}

}  // namespace
}  // namespace kelvor::sim
