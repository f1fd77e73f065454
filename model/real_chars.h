#pragma once

#include <charconv>
#include <string>

namespace kelvor {

// std::to_chars for a double, shortest round-trip form and fixed point with a precision, where
// the standard library has them, and the same bytes from the C library's exactly rounded printf
// and strtod where it lacks them (emscripten's libc++). Every run's output goes through these,
// so a seed gives the same bytes on the desktop and in a web page.
std::to_chars_result RealToChars(char* First, char* Last, double Value);
std::to_chars_result RealToCharsFixed(char* First, char* Last, double Value, int Precision);

// std::from_chars for a double, likewise: decimal or exponent notation, with no leading blank,
// "+" or hexadecimal; "inf" and "nan" read as their values.
std::from_chars_result RealFromChars(const char* First, const char* Last, double& Value);

// The C library's way, whatever the standard library has: what a test holds against
// std::to_chars and std::from_chars.
std::to_chars_result RealToCharsByPrintf(char* First, char* Last, double Value);
std::to_chars_result RealToCharsFixedByPrintf(char* First, char* Last, double Value, int Precision);
std::from_chars_result RealFromCharsByStrtod(const char* First, const char* Last, double& Value);

// The decimal of Precision + 1 digits one unit in the last place beside Text, which printf's
// %.*e wrote with Precision (D.DDDe+XX), up (Step 1) or down (Step -1), in the same form: the
// candidate the C library's way tries where the nearest decimal of a length does not read back.
std::string ScientificNeighbour(const char* Text, int Precision, int Step);

}  // namespace kelvor
