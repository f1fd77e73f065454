#pragma once

#include <string>
#include <string_view>

namespace kelvor {

// Typed text (UTF-8) as target bytes: a character in Latin-1 becomes its one byte; any other
// character, and every byte that is not part of a valid UTF-8 sequence, becomes "?".
std::string TextToTargetBytes(std::string_view Utf8);

}  // namespace kelvor
