#pragma once

// Checks that hold for the table of options of each program: the parser reads every option of
// the table as the table says it is written, the help shows every one of them where the GNU
// layout (and help2man) expects it, and every word the shell completion offers is a value the
// parser takes.

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline/arguments.h"
#include "cmdline/option_table.h"

namespace kelvor::sim::checks {

// How one option is tried: a value it takes (empty for an option without one), and what the
// plan then shows when the parser read it.
template <typename TPlan>
struct TProbe {
    std::string Value;
    std::function<bool(const TPlan&)> Read;
};

template <typename TPlan>
using TParse = std::function<TPlan(const std::vector<std::string_view>&)>;

// A word the completion offers as a value's start ("tank="), made a whole value.
inline std::string Completed(const std::string& Word) {
    static const std::map<std::string, std::string> Ends = {
        {"target=", "x"},       {"food=", "1"},           {"tank=", "2x3"},
        {"cycles=", "5"},       {"selection=", "on,off"}, {"mutation=", "0,0.5"},
        {"birth-energy=", "8"}, {"survivors=", "3"},      {"case=", "full,ignore"},
        {"at:", "plague=5,9"},
    };
    if (!Word.ends_with('=') && !Word.ends_with(':')) {
        return Word;
    }
    const auto End = Ends.find(Word);
    if (End == Ends.end()) {
        ADD_FAILURE() << "give the checks a value that completes '" << Word << "'";
        return Word;
    }
    return Word + End->second;
}

// Parses Args, failing the test with what was thrown when the parser does not take them.
template <typename TPlan>
bool Takes(const TParse<TPlan>& Parse, const std::vector<std::string>& Args,
           TPlan* Plan = nullptr) {
    const std::vector<std::string_view> Views(Args.begin(), Args.end());
    std::string Shown;
    for (const std::string& Arg : Args) {
        Shown += " '" + Arg + "'";
    }
    try {
        const TPlan Parsed = Parse(Views);
        if (Plan != nullptr) {
            *Plan = Parsed;
        }
        return true;
    } catch (const std::exception& Error) {
        ADD_FAILURE() << "refused" << Shown << ": " << Error.what();
        return false;
    }
}

// Throws TUsageError naming Problem.
template <typename TPlan>
void Refuses(const TParse<TPlan>& Parse, const std::vector<std::string>& Args,
             const std::string& Problem) {
    const std::vector<std::string_view> Views(Args.begin(), Args.end());
    try {
        Parse(Views);
        ADD_FAILURE() << "took '" << Args[0] << "', which should be refused with " << Problem;
    } catch (const TUsageError& Error) {
        EXPECT_NE(std::string(Error.what()).find(Problem), std::string::npos)
            << Error.what() << " should say " << Problem;
    } catch (const std::exception& Error) {
        ADD_FAILURE() << Args[0] << ": " << Error.what();
    }
}

// Every option of the table, in every spelling the help promises, is read by the parser, and
// takes a value exactly when the table says so; every option has a probe and every probe an
// option. A table entry the parser has no branch for throws std::logic_error, seen here.
template <typename TPlan>
void CheckEveryOptionIsRead(const TOptionTable& Table, const TParse<TPlan>& Parse,
                            const std::map<std::string, TProbe<TPlan>>& Probes) {
    std::map<std::string, bool> Probed;
    for (const auto& [Name, Probe] : Probes) {
        Probed[Name] = false;
    }
    for (const TOption* Option : Table.All()) {
        SCOPED_TRACE(Option->Name);
        const auto Probe = Probes.find(Option->Name);
        if (Probe == Probes.end()) {
            ADD_FAILURE() << "no probe for " << Option->Name << ": give it a value to try";
            continue;
        }
        Probed[Option->Name] = true;
        std::vector<std::string> Names = {Option->Name};
        if (!Option->Short.empty()) {
            Names.push_back(Option->Short);
        }
        ASSERT_EQ(Option->TakesValue(), !Probe->second.Value.empty());
        for (const std::string& Name : Names) {
            std::vector<std::vector<std::string>> Spellings;
            if (Option->TakesValue()) {
                Spellings = {{Name, Probe->second.Value}};
                if (Name.starts_with("--")) {
                    Spellings.push_back({Name + "=" + Probe->second.Value});
                }
            } else {
                Spellings = {{Name}};
            }
            for (const std::vector<std::string>& Args : Spellings) {
                TPlan Plan;
                if (Takes(Parse, Args, &Plan)) {
                    EXPECT_TRUE(Probe->second.Read(Plan)) << Args[0] << " was not read";
                }
            }
        }
        if (Option->TakesValue() && Option->ValueOptional) {
            Takes(Parse, {Option->Name});
        } else if (Option->TakesValue()) {
            Refuses(Parse, {Option->Name}, Option->Name + " needs a value");
        } else {
            Refuses(Parse, {Option->Name + "=x"}, Option->Name + " takes no value");
        }
    }
    for (const auto& [Name, Used] : Probed) {
        EXPECT_TRUE(Used) << "a probe for " << Name << ", which the table lacks";
    }
}

// Every word the completion offers for a value makes a value the parser takes.
template <typename TPlan>
void CheckCompletionWordsAreTaken(const TOptionTable& Table, const TParse<TPlan>& Parse) {
    for (const TOption* Option : Table.All()) {
        const bool AfterCycle = Option->Hint.Kind == TValueHint::EKind::CycleThenWords;
        if (Option->Hint.Kind != TValueHint::EKind::Words && !AfterCycle) {
            continue;
        }
        EXPECT_FALSE(Option->Hint.Words.empty()) << Option->Name;
        for (const std::string& Word : Option->Hint.Words) {
            Takes(Parse, {Option->Name, (AfterCycle ? "1:" : "") + Completed(Word)});
        }
    }
}

// The help is the GNU layout of the table: the usage lines, the summary, then under
// "Options:" each group's title and each of its options once, in the table's order, its
// description beside it at kHelpColumn (or on the next line there), nothing past kHelpWidth.
inline void CheckHelpLayout(const TOptionTable& Table, const std::string& Help) {
    ASSERT_TRUE(Help.starts_with("Usage: " + Table.Program + " ")) << Help;
    std::vector<std::string> Lines;
    std::istringstream In(Help);
    for (std::string Line; std::getline(In, Line);) {
        EXPECT_LE(Line.size(), kHelpWidth) << Line;
        Lines.push_back(Line);
    }
    size_t At = 0;
    const auto Seek = [&](const std::function<bool(const std::string&)>& Is) {
        while (At < Lines.size() && !Is(Lines[At])) {
            ++At;
        }
        return At < Lines.size();
    };
    ASSERT_TRUE(Seek([](const std::string& Line) { return Line == "Options:"; })) << Help;
    for (const TOptionGroup& Group : Table.Groups) {
        ASSERT_TRUE(Seek([&](const std::string& Line) { return Line == Group.Title + ":"; }))
            << "no title " << Group.Title << " after the groups before it";
        for (const TOption& Option : Group.Options) {
            EXPECT_FALSE(Option.Help.empty()) << Option.Name;
            EXPECT_FALSE(Option.Help.starts_with("-")) << Option.Name << ": help2man would "
                                                       << "take its help for an option";
            const std::string Label =
                "  " + (Option.Short.empty() ? "" : Option.Short + ", ") + Option.Name;
            ASSERT_TRUE(Seek([&](const std::string& Line) {
                return Line.starts_with(Label) &&
                       (Line.size() == Label.size() || Line[Label.size()] == ' ');
            })) << Option.Name
                << " is not in its group, in the table's order";
            const std::string& Line = Lines[At];
            const std::string Value = Option.ValueOptional  ? " [" + Option.Value + "]"
                                      : Option.TakesValue() ? " " + Option.Value
                                                            : "";
            EXPECT_TRUE(Line.starts_with(Label + Value)) << Line;
            const bool Beside = Label.size() + Value.size() + 2 <= kHelpColumn;
            const std::string& Described = Beside ? Line : Lines[At + 1];
            EXPECT_EQ(Described.find_first_not_of(' ', Beside ? Label.size() + Value.size() : 0),
                      kHelpColumn)
                << Described;
            EXPECT_EQ(Described.substr(kHelpColumn, 12), Option.Help.substr(0, 12)) << Described;
        }
    }
    size_t Labels = 0;
    for (const std::string& Line : Lines) {
        Labels += Line.starts_with("  -") ? 1 : 0;
    }
    EXPECT_EQ(Labels, Table.All().size()) << "an option shown twice, or one the table lacks";
}

}  // namespace kelvor::sim::checks
