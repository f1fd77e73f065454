/*
 * Two ways of making bytes fit to print on a terminal: one takes Latin-1 and recodes it as UTF-8,
 * the other takes an argument that may already be UTF-8 and quotes it for a message. Both turn
 * control characters into visible escapes, so that the text can't move the cursor or change
 * colours.
 */
#include "output/terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvor::sim {
namespace {

TEST(TerminalText, ShowsLatin1PrintablyAndEscapesControls) {
    struct TCase {
        std::string Latin1;
        std::string Shown;
        size_t Width;
    };
    // Width counts columns, not bytes: the accented letter is two bytes but one column, and an
    // escape such as \x1b takes four, which makes the third row from the end ten and the next one
    // seven.
    const TCase Cases[] = {
        {"Zuppel was wrong.", "Zuppel was wrong.", 17},
        {"a\\b\"c", "a\\b\"c", 5},
        {"caf\xE9", "caf\xC3\xA9", 4},
        {"\xA0\xFF", "\xC2\xA0\xC3\xBF", 2},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd", 10},
        {"\x1b[2J", "\\x1b[2J", 7},
        {std::string("\0\x7f\x80\x9b", 4), "\\x00\\x7f\\x80\\x9b", 16},
    };
    for (const TCase& C : Cases) {
        EXPECT_EQ(TerminalText(C.Latin1), C.Shown);
        EXPECT_EQ(TerminalWidth(TerminalText(C.Latin1)), C.Width) << C.Shown;
    }
}

TEST(QuotedArgument, IsOneShortPrintableLine) {
    struct TCase {
        std::string Bytes;
        std::string Quoted;
    };
    // Here the quote and the backslash are escaped as well, since the quotes mark where the
    // argument ends. Valid UTF-8 passes through, but a C1 control is escaped even when well
    // encoded. The long row keeps 60 bytes and states the full size.
    const TCase Cases[] = {
        {"12x", "'12x'"},
        {"", "''"},
        {"1\n2", "'1\\n2'"},
        {"\x1b[31mred", "'\\x1b[31mred'"},
        {"it's a \\", "'it\\'s a \\\\'"},
        {"caf\xC3\xA9 \xE2\x82\xAC", "'caf\xC3\xA9 \xE2\x82\xAC'"},  // UTF-8 as it is
        {"\xC2\x9B"
         "2J",
         "'\\xc2\\x9b2J'"},                                                // a C1 control in UTF-8
        {"\xE9\xC0\xAF\xED\xA0\x80", "'\\xe9\\xc0\\xaf\\xed\\xa0\\x80'"},  // not UTF-8
        {std::string(131000, 'x'), "'" + std::string(60, 'x') + "'... (131000 bytes)"},
    };
    for (const TCase& C : Cases) {
        EXPECT_EQ(QuotedArgument(C.Bytes), C.Quoted);
    }
}

}  // namespace
}  // namespace kelvor::sim
