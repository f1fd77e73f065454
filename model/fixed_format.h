#pragma once

#include <string>
#include <string_view>

namespace kelvor {

// A double in fixed point with exactly two decimals, Separator between whole and fraction, a
// leading "-" when the shown value is below zero, and no thousands separator.
std::string FormatFixed2(double Value, std::string_view Separator = ".");

}  // namespace kelvor
