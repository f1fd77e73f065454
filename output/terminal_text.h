#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvor::sim {

// Text for a terminal, where a control byte would move the cursor or start an escape sequence
// and a lone Latin-1 byte is not a character: such bytes are shown as \n, \t, \r or \xHH, so
// that what reaches the screen is printable, one line and unambiguous enough to read.

// Target bytes (Latin-1) as UTF-8: printable ASCII as it is, the printable Latin-1 characters
// (0xA0-0xFF) in UTF-8, every other byte escaped.
std::string TerminalText(std::string_view Latin1);

// The columns Utf8 takes on a terminal, for text that TerminalText made: one a character.
size_t TerminalWidth(std::string_view Utf8);

// A command-line value for a one-line message, in single quotes: well-formed UTF-8 that prints
// as it is, every control byte (C1 controls included) and every other byte escaped, and a long
// value cut to its start with its length in bytes after it.
std::string QuotedArgument(std::string_view Bytes);

}  // namespace kelvor::sim
