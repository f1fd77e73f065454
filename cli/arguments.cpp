/*
 * Walks a command line one argument at a time. Next takes a name, and the caller then asks Value,
 * Flag or OptionalValue about what follows it. They share the cursor Following and the text after
 * an equals sign, so a value must be read before Next is called again.
 */
#include "arguments.h"

#include <limits>

namespace kelvor::sim {

bool TArguments::Next() {
    if (Following >= Args.size()) {
        return false;
    }
    Start = Following++;
    CurrentName = Args[Start];
    Inline.reset();
    if (const size_t Equals = CurrentName.find('=');
        CurrentName.starts_with("--") && Equals != CurrentName.npos) {
        // Cut before CurrentName is shortened, since both come from the same view. Only the first
        // equals sign splits: --a=b=c gives --a and b=c.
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
    // A refused argument is left in place, and Next returns it as a name.
    if (Following < Args.size() && IsValue(Args[Following])) {
        return Args[Following++];
    }
    return std::nullopt;
}

bool IsWhole(std::string_view Text) {
    // The search also finds nothing in an empty text, hence the separate test.
    return !Text.empty() && Text.find_first_not_of("0123456789") == std::string_view::npos;
}

void ReadSize(std::string_view Text, int32_t& Width, int32_t& Height, std::string_view What) {
    const size_t Cross = Text.find('x');
    if (Cross == std::string_view::npos) {
        throw TUsageError(std::string(What) + " must be WIDTHxHEIGHT, not " + QuotedArgument(Text));
    }
    constexpr int32_t Largest = std::numeric_limits<int32_t>::max();
    Width = ReadWhole<int32_t>(Text.substr(0, Cross), 1, Largest, std::string(What) + " width");
    Height = ReadWhole<int32_t>(Text.substr(Cross + 1), 1, Largest, std::string(What) + " height");
}

}  // namespace kelvor::sim
