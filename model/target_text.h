#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvor {

// The length of the well-formed UTF-8 sequence at Pos and its code point, or 0 when the bytes
// there are not one (overlong forms, surrogates and values past U+10FFFF included).
size_t DecodeUtf8(std::string_view S, size_t Pos, char32_t& Point);

// Typed text (UTF-8) as target bytes: a character in Latin-1 becomes its one byte; any other
// character, and every byte that is not part of a valid UTF-8 sequence, becomes "?".
std::string TextToTargetBytes(std::string_view Utf8);

}  // namespace kelvor
