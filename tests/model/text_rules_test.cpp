/*
 * Tables of input and expected output pin down how typed text becomes a food amount, how UTF-8
 * becomes one-byte target text, and how a number is written with two decimals. The three tests
 * share no state, so a rule can be changed by editing its own rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/fixed_format.h"
#include "model/food_text.h"
#include "model/target_text.h"

namespace kelvor {
namespace {

// Apart from the text 80 itself, a row expecting 80 is a refusal: unreadable text falls back to
// 80. Spaces may lead but not trail, a sign comes before the hex prefix, and hex keeps to the
// signed 32-bit range, so $7FFFFFFF is read while $80000000 falls back instead of wrapping
// negative.
TEST(ReadFoodText, FollowsTheEditsRules) {
    struct TCase {
        std::string Text;
        int32_t Food;
    };
    const TCase Cases[] = {
        {"80", 80},
        {"abc", 80},
        {"-10", -10},
        {" 42", 42},
        {"42 ", 80},
        {"$20", 32},
        {"x1F", 31},
        {"X1f", 31},
        {"0x10", 16},
        {"0X10", 16},
        {"-$10", -16},
        {"+7", 7},
        {"0", 0},
        {"", 80},
        {" ", 80},
        {"-", 80},
        {"$", 80},
        {"0x", 80},
        {"1", 1},
        {"12", 12},
        {"120", 120},
        {"2147483647", 2147483647},
        {"2147483648", 80},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", 80},
        {"$7FFFFFFF", 2147483647},
        {"$80000000", 80},
        {"$FFFFFFFF", 80},
        {"00000000000000000000012", 12},
        {"99999999999999999999", 80},
        {"+-1", 80},
        {"- 1", 80},
        {"1e3", 80},
        {"12abc", 80},
        {"\t5", 80},
        {"0x1G", 80},
        {"  -0x7f", -127},
        {"1.5", 80},
    };
    for (const TCase& C : Cases) {
        EXPECT_EQ(ReadFoodText(C.Text), C.Food) << "'" << C.Text << "'";
    }
}

// The number of question marks matters. A well-formed character past U+00FF gives one, however
// many bytes it took, while the overlong pair gives two and the surrogate's three bytes give
// three.
TEST(TextToTargetBytes, KeepsLatin1AndMarksTheRest) {
    struct TCase {
        std::string Utf8, Bytes;
    };
    const TCase Cases[] = {
        {"Zuppel was wrong.", "Zuppel was wrong."},
        {"caf\xC3\xA9", "caf\xE9"},   // U+00E9 is one Latin-1 byte
        {"\xC3\xBF", "\xFF"},         // U+00FF, the last one
        {"\xC4\x80", "?"},            // U+0100 is past Latin-1
        {"\xE2\x82\xAC 5", "? 5"},    // the euro sign
        {"\xF0\x9F\x98\x80!", "?!"},  // four bytes, one character
        {"a\xFF"
         "b",
         "a?b"},                  // not UTF-8 at all
        {"\xC3", "?"},            // cut short
        {"\xC0\x80", "??"},       // overlong
        {"\xED\xA0\x80", "???"},  // a surrogate
        {"", ""},
    };
    for (const TCase& C : Cases) {
        EXPECT_EQ(TextToTargetBytes(C.Utf8), C.Bytes) << C.Utf8;
    }
}

TEST(FormatFixed2, TwoDecimalsWithTheSeparatorGiven) {
    EXPECT_EQ(FormatFixed2(1.0), "1.00");
    EXPECT_EQ(FormatFixed2(3.5), "3.50");
    // 2.125 is exact in binary, so this is a true tie, and it goes to the even digit.
    EXPECT_EQ(FormatFixed2(-2.125), "-2.12");
    EXPECT_EQ(FormatFixed2(1234567.891), "1234567.89");
    EXPECT_EQ(FormatFixed2(0.999), "1.00");
    // A negative value that rounds to zero loses its sign.
    EXPECT_EQ(FormatFixed2(-0.001), "0.00");
    EXPECT_EQ(FormatFixed2(10.5, ","), "10,50");
}

}  // namespace
}  // namespace kelvor
