// The food text reader against a plain reading of the same rules, on any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "model/food_text.h"

namespace {

// The rules read the slow, obvious way: find the parts, check them, then let strtoll convert a
// digit string short enough that it cannot overflow.
std::optional<int32_t> PlainReading(const std::string& Text) {
    size_t Pos = Text.find_first_not_of(' ');
    if (Pos == std::string::npos) {
        return std::nullopt;
    }
    std::string Rest = Text.substr(Pos);
    bool Negative = false;
    if (!Rest.empty() && (Rest[0] == '+' || Rest[0] == '-')) {
        Negative = Rest[0] == '-';
        Rest.erase(0, 1);
    }
    int Base = 10;
    if (Rest.rfind("0x", 0) == 0 || Rest.rfind("0X", 0) == 0) {
        Base = 16;
        Rest.erase(0, 2);
    } else if (!Rest.empty() && (Rest[0] == '$' || Rest[0] == 'x' || Rest[0] == 'X')) {
        Base = 16;
        Rest.erase(0, 1);
    }
    const char* Digits = Base == 10 ? "0123456789" : "0123456789abcdefABCDEF";
    if (Rest.empty() || Rest.find_first_not_of(Digits) != std::string::npos) {
        return std::nullopt;
    }
    Rest.erase(0, std::min(Rest.find_first_not_of('0'), Rest.size() - 1));
    if (Rest.size() > 12) {
        return std::nullopt;  // past 32 bits in either base
    }
    long long Value = std::strtoll(Rest.c_str(), nullptr, Base);
    if (Negative) {
        Value = -Value;
    }
    if (Value < INT32_MIN || Value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int32_t>(Value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    const std::optional<int32_t> Read = kelvor::ReadInteger(Text);
    if (Read != PlainReading(Text)) {
        std::abort();
    }
    if (kelvor::ReadFoodText(Text) != Read.value_or(80)) {
        std::abort();
    }
    return 0;
}
