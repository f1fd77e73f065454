/*
 * Walks over command-line arguments and turns their text into checked values. Next moves to one
 * option and splits off an inline =value; then Value, OptionalValue or Flag settles whether a
 * value belongs to it. Following, the shared position, moves past whatever is used up, so the next
 * call of Next starts at the right place. ReadReal and ReadSize refuse malformed or out-of-range
 * text with a TUsageError.
 */
#include "arguments.h"

#include <cmath>
#include <limits>

#include "model/real_chars.h"

namespace kelvor::sim {
namespace {

// A bound as a person writes it: 0, 1, 0.5.
std::string BoundText(double Bound) {
    char Text[32];
    const auto Result = RealToChars(Text, Text + sizeof Text, Bound);
    return std::string(Text, Result.ptr);
}

}  // namespace

bool TArguments::Next() {
    if (Following >= Args.size()) {
        return false;
    }
    Start = Following++;
    CurrentName = Args[Start];
    Inline.reset();
    // Splits at the first =, so --at=5:target=x has the value 5:target=x. --plot= leaves Inline
    // set but empty, which is not the same as having none. A single-dash argument is never split.
    if (const size_t Equals = CurrentName.find('=');
        CurrentName.starts_with("--") && Equals != CurrentName.npos) {
        Inline = CurrentName.substr(Equals + 1);
        CurrentName = CurrentName.substr(0, Equals);
    }
    return true;
}

std::string_view TArguments::Value() {
    if (Inline) {
        return *Inline;
    }
    if (Following >= Args.size()) {
        throw TUsageError(std::string(CurrentName) + " needs a value");
    }
    // The next argument is taken whatever it looks like, so --target --dump makes --dump the
    // target.
    return Args[Following++];
}

void TArguments::Flag() const {
    if (Inline) {
        throw TUsageError(std::string(CurrentName) + " takes no value");
    }
}

std::optional<std::string_view> TArguments::OptionalValue(
    const std::function<bool(std::string_view)>& IsValue) {
    if (Inline) {
        return Inline;
    }
    if (Following < Args.size() && IsValue(Args[Following])) {
        return Args[Following++];
    }
    return std::nullopt;
}

std::vector<std::string_view> TArguments::Rest() {
    std::vector<std::string_view> Operands(Args.begin() + static_cast<ptrdiff_t>(Following),
                                           Args.end());
    // Marks everything as used, so Next returns false afterwards.
    Following = Args.size();
    return Operands;
}

bool IsWhole(std::string_view Text) {
    return !Text.empty() && Text.find_first_not_of("0123456789") == std::string_view::npos;
}

double ReadReal(std::string_view Text, double Min, double Max, std::string_view What,
                bool MinExcluded) {
    double Value = 0.0;
    const char* const End = Text.data() + Text.size();
    // Plain decimal or exponent notation: from_chars reads no sign "+", and hexadecimal,
    // "inf" and "nan" are refused below.
    const bool Plain = !Text.empty() && Text.find_first_not_of("0123456789.-eE+") == Text.npos;
    const auto [Stop, Error] = RealFromChars(Text.data(), End, Value);
    // Stop must reach End: 1-2 has only plain characters but is refused, because reading stops
    // after the 1.
    if (!Plain || Error != std::errc() || Stop != End || !std::isfinite(Value) || Value < Min ||
        (MinExcluded && Value == Min) || Value > Max) {
        throw TUsageError(std::string(What) + " must be a number " +
                          (MinExcluded ? "above " : "from ") + BoundText(Min) + " to " +
                          BoundText(Max) + ", not " + QuotedArgument(Text));
    }
    return Value;
}

void ReadSize(std::string_view Text, int32_t& Width, int32_t& Height, std::string_view What) {
    const size_t Cross = Text.find('x');
    if (Cross == std::string_view::npos) {
        throw TUsageError(std::string(What) + " must be WIDTHxHEIGHT, not " + QuotedArgument(Text));
    }
    constexpr int32_t Largest = std::numeric_limits<int32_t>::max();
    // Width is set before the height is read, so it may have changed when a bad height throws.
    Width = ReadWhole<int32_t>(Text.substr(0, Cross), 1, Largest, std::string(What) + " width");
    Height = ReadWhole<int32_t>(Text.substr(Cross + 1), 1, Largest, std::string(What) + " height");
}

}  // namespace kelvor::sim
