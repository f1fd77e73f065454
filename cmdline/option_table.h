#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvor::sim {

// What a shell may offer for an option's value when completing a command line.
struct TValueHint {
    enum class EKind {
        Anything,        // a number or a text: nothing to offer
        Files,           // a file name
        Words,           // one of Words; a word ending in '=' is the start of a value
        CycleThenWords,  // a cycle, a colon, then one of Words (--at's C:ACTION)
    };
    EKind Kind = EKind::Anything;
    std::vector<std::string> Words{};
    // Files: the extensions offered, as "svg" or "csv|jsonl"; empty for any file.
    std::string Extensions{};
};

// One option of a program, as its help, its manual page and its shell completion show it and
// as its parser knows it: the parser refuses any name its table lacks.
struct TOption {
    std::string Name{};   // "--seed"
    std::string Short{};  // "-h", or empty
    // The value as the help names it ("N", "FILE.svg"); empty for an option that takes none.
    std::string Value{};
    bool ValueOptional = false;  // shown in brackets: "--lineage [best|I]"
    std::string Help{};          // one paragraph; the help wraps it
    TValueHint Hint{};

    bool TakesValue() const { return !Value.empty(); }
};

struct TOptionGroup {
    std::string Title{};
    std::vector<TOption> Options{};
};

// A program's command line: its usage lines, its options in the groups its help shows, and
// what the help says before and after them.
struct TOptionTable {
    std::string Program{};              // "kelvor-sim"
    std::vector<std::string> Usages{};  // what follows the program's name, one a usage line
    std::string Summary{};              // what the program does, under the usage lines
    std::vector<TOptionGroup> Groups{};
    std::string Closing{};  // after the options

    // The option named Name, long or short, or nullptr when the program has none of that name.
    const TOption* Find(std::string_view Name) const;
    std::vector<const TOption*> All() const;
};

// The column where the help's descriptions start; an option with a longer name and value
// has its description on the next line.
constexpr size_t kHelpColumn = 22;
// The help fits an 80-column terminal.
constexpr size_t kHelpWidth = 79;

// The help as GNU programs lay it out (and as help2man reads it to make the manual page):
// "Usage:" and "  or:" lines, the summary, "Options:", then each group under its title with
// one option a line and its description aligned beside it, wrapped to kHelpWidth.
std::string HelpText(const TOptionTable& Table);

// "table, csv or jsonl".
std::string ListInWords(const std::vector<std::string>& Words, std::string_view Last = "or");

}  // namespace kelvor::sim
