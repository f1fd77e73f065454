#include "food_text.h"

#include "kelvor/defaults.h"

namespace kelvor {
namespace {

int DigitValue(char C, int Base) {
    int Value = 99;
    if (C >= '0' && C <= '9') {
        Value = C - '0';
    } else if (C >= 'a' && C <= 'f') {
        Value = C - 'a' + 10;
    } else if (C >= 'A' && C <= 'F') {
        Value = C - 'A' + 10;
    }
    return Value < Base ? Value : -1;
}

// The base the digits are in, with Pos moved past any hexadecimal prefix.
int ReadBase(std::string_view Text, size_t& Pos) {
    if (Pos < Text.size() && (Text[Pos] == '$' || Text[Pos] == 'x' || Text[Pos] == 'X')) {
        ++Pos;
        return 16;
    }
    if (Pos + 1 < Text.size() && Text[Pos] == '0' &&
        (Text[Pos + 1] == 'x' || Text[Pos + 1] == 'X')) {
        Pos += 2;
        return 16;
    }
    return 10;
}

}  // namespace

std::optional<int32_t> ReadInteger(std::string_view Text) {
    size_t Pos = 0;
    while (Pos < Text.size() && Text[Pos] == ' ') {
        ++Pos;
    }
    bool Negative = false;
    if (Pos < Text.size() && (Text[Pos] == '+' || Text[Pos] == '-')) {
        Negative = Text[Pos] == '-';
        ++Pos;
    }
    const int Base = ReadBase(Text, Pos);
    if (Pos == Text.size()) {
        return std::nullopt;
    }
    // The magnitude is held in 64 bits and refused as soon as it leaves the 32-bit range, so
    // any number of digits is safe.
    const int64_t Limit = Negative ? int64_t{2147483648} : int64_t{2147483647};
    int64_t Magnitude = 0;
    for (; Pos < Text.size(); ++Pos) {
        const int Digit = DigitValue(Text[Pos], Base);
        if (Digit < 0) {
            return std::nullopt;
        }
        Magnitude = Magnitude * Base + Digit;
        if (Magnitude > Limit) {
            return std::nullopt;
        }
    }
    return static_cast<int32_t>(Negative ? -Magnitude : Magnitude);
}

int32_t ReadFoodText(std::string_view Text) {
    return ReadInteger(Text).value_or(kDefaultFood);
}

}  // namespace kelvor
