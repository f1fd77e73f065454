#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvor {

// Reads text as a 32-bit signed integer the way the food edit does: optional leading spaces,
// an optional sign, then decimal digits, or hexadecimal digits after "$", "x", "X", "0x" or
// "0X", and nothing after. Anything else, or a value out of range, is no integer.
std::optional<int32_t> ReadInteger(std::string_view Text);

// The food supply a text gives: its integer, or the default supply when it is none.
int32_t ReadFoodText(std::string_view Text);

}  // namespace kelvor
