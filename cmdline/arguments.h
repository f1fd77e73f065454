#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "output/terminal_text.h"

namespace kelvor::sim {

// A command line that cannot be run; the message names the problem.
class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A command line read an option at a time, the way both programs read theirs: an option's
// value is the argument after it, or follows "=" in the --name=value form.
class TArguments {
public:
    explicit TArguments(const std::vector<std::string_view>& Args) : Args(Args) {}

    // Moves to the next option; false once past the last.
    bool Next();
    // The option's name, "--cycles" for "--cycles=5" too.
    std::string_view Name() const { return CurrentName; }
    // The option as it was given, for a message about it.
    std::string_view Given() const { return Args[Start]; }
    // The option's value. Throws TUsageError when it has none.
    std::string_view Value();
    // For an option that takes no value: throws TUsageError when it was given one.
    void Flag() const;
    // A value that may be left out: the one after "=", or else the next argument when IsValue
    // takes it for one.
    std::optional<std::string_view> OptionalValue(
        const std::function<bool(std::string_view)>& IsValue);
    // Every argument after the current option and its value, as operands: the last option
    // takes the rest of the command line.
    std::vector<std::string_view> Rest();

private:
    const std::vector<std::string_view>& Args;
    size_t Start = 0;      // of the current option
    size_t Following = 0;  // the first argument not yet read
    std::string_view CurrentName;
    std::optional<std::string_view> Inline;
};

// Plain decimal digits and nothing else.
bool IsWhole(std::string_view Text);

// A whole number of plain decimal digits within Min..Max. Throws TUsageError naming What.
template <typename T>
T ReadWhole(std::string_view Text, T Min, T Max, std::string_view What) {
    T Value{};
    const bool AllDigits = IsWhole(Text);
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (!AllDigits || Error != std::errc() || End != Text.data() + Text.size() || Value < Min ||
        Value > Max) {
        throw TUsageError(std::string(What) + " must be a whole number from " +
                          std::to_string(Min) + " to " + std::to_string(Max) + ", not " +
                          QuotedArgument(Text));
    }
    return Value;
}

// A finite decimal number within Min..Max ("0.25", "1e-3"), and above Min when MinExcluded.
// Throws TUsageError naming What.
double ReadReal(std::string_view Text, double Min, double Max, std::string_view What,
                bool MinExcluded = false);

// WIDTHxHEIGHT, each 1 or more. Throws TUsageError naming What.
void ReadSize(std::string_view Text, int32_t& Width, int32_t& Height, std::string_view What);

}  // namespace kelvor::sim
