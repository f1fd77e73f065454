/*
 * Compares the ByPrintf and ByStrtod conversions with std::to_chars and std::from_chars, which
 * serve as the reference. Small wrappers turn a call into a string, or into a record of how far it
 * read, the error and the value. Both comparisons draw on the same set of doubles, and the reading
 * test adds texts written by hand. The last tests check the refusal of a short buffer and the step
 * to a neighbouring decimal with the same number of digits.
 */
#include "model/real_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace kelvor {
namespace {

std::string Standard(double Value) {
    char Text[64];
    const auto Result = std::to_chars(Text, Text + sizeof Text, Value);
    return std::string(Text, Result.ptr);
}

std::string StandardFixed(double Value, int Precision) {
    // Room for the longest fixed form: the largest double has 309 digits before the point, and a
    // sign, the point and two decimals make 313.
    char Text[400];
    const auto Result =
        std::to_chars(Text, Text + sizeof Text, Value, std::chars_format::fixed, Precision);
    return std::string(Text, Result.ptr);
}

std::string ByPrintf(double Value) {
    char Text[64];
    const auto Result = RealToCharsByPrintf(Text, Text + sizeof Text, Value);
    EXPECT_EQ(Result.ec, std::errc());
    return std::string(Text, Result.ptr);
}

std::string ByPrintfFixed(double Value, int Precision) {
    char Text[400];
    const auto Result = RealToCharsFixedByPrintf(Text, Text + sizeof Text, Value, Precision);
    EXPECT_EQ(Result.ec, std::errc());
    return std::string(Text, Result.ptr);
}

// The values a run writes (energies, fitness, averages: sums of a few terms and quotients),
// the awkward ones (powers of two, where the doubles below lie closer than those above;
// subnormals; the extremes; values at the switch between fixed and scientific), and random
// bit patterns over the whole range.
std::vector<double> Values() {
    std::vector<double> V = {0.0,
                             -0.0,
                             1.0,
                             0.1,
                             2.5,
                             -7.25,
                             1e-5,
                             1e-4,
                             123456.0,
                             1e15,
                             1e16,
                             1e17,
                             1e21,
                             1e22,
                             1e23,
                             9007199254740993.0,
                             5e-324,
                             2.2250738585072014e-308,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    // -1074 is the exponent of the smallest subnormal and 1023 that of the largest power of two,
    // so all the powers of two a double can hold are here.
    for (int E = -1074; E <= 1023; ++E) {
        V.push_back(std::ldexp(1.0, E));
    }
    std::mt19937_64 Bits(20261225);
    for (int I = 0; I < 30000; ++I) {
        // Random bits spread over all exponents, which evenly spread reals would not do. An
        // exponent field of all ones is an infinity or a NaN, and is left out.
        const double X = std::bit_cast<double>(Bits());
        if (std::isfinite(X)) {
            V.push_back(X);
        }
    }
    std::mt19937 Runs(7);
    std::uniform_int_distribution<int> Small(-2000, 2000);
    for (int I = 0; I < 30000; ++I) {
        V.push_back(Small(Runs) / 100.0 + Small(Runs) / 7.0 - 2.5 * (Small(Runs) % 3));
    }
    return V;
}

TEST(RealToChars, ByPrintfWritesWhatTheStandardLibraryWrites) {
    size_t Differences = 0;
    for (const double X : Values()) {
        // The count goes up only after a mismatch, by the order of the &&. It is shared with the
        // fixed forms, so at most five failures are printed while the total still counts them all.
        if (ByPrintf(X) != Standard(X) && ++Differences <= 5) {
            ADD_FAILURE() << "shortest form of " << Standard(X) << ": " << ByPrintf(X);
        }
        for (const int Precision : {1, 2}) {
            if (ByPrintfFixed(X, Precision) != StandardFixed(X, Precision) && ++Differences <= 5) {
                ADD_FAILURE() << "fixed form (" << Precision << ") of " << Standard(X) << ": "
                              << ByPrintfFixed(X, Precision);
            }
        }
    }
    EXPECT_EQ(Differences, 0u);
}

// What each reading made of Text: how far it read, its error, and the value it gave.
struct TRead {
    ptrdiff_t Used;
    std::errc Error;
    double Value;
};

TRead StandardRead(const std::string& Text) {
    double Value = -12345.0;
    const auto Result = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    return {Result.ptr - Text.data(), Result.ec, Value};
}

TRead ReadByStrtod(const std::string& Text) {
    double Value = -12345.0;
    const auto Result = RealFromCharsByStrtod(Text.data(), Text.data() + Text.size(), Value);
    return {Result.ptr - Text.data(), Result.ec, Value};
}

TEST(RealFromChars, ByStrtodReadsWhatTheStandardLibraryReads) {
    // Some of these part strtod from from_chars: strtod takes a leading plus, leading blanks and
    // hexadecimal, while from_chars refuses "+1" and " 1" and reads just the 0 of "0x1p3". "1e"
    // and "1e+" must stop after the 1, as the exponent has no digits.
    std::vector<std::string> Texts = {
        "0",      "-0",    "1",     "1.5",    ".5",    "5.",     "-.5",    "1e5",
        "1E-5",   "1e+5",  "1e",    "1e+",    "1.5e-", "2.5x",   "-",      ".",
        "",       "+1",    " 1",    "e5",     "1e400", "-1e400", "1e-400", "4e-324",
        "2e-324", "0.1e1", "00012", "1..2",   "0x1p3", "inf",    "-INF",   "infinity",
        "nan",    "NaN",   "12abc", "1e-5e5", "9.5-3"};
    for (const double X : Values()) {
        char Text[64];
        Texts.emplace_back(Text, RealToCharsByPrintf(Text, Text + sizeof Text, X).ptr);
        // The list stops at 20001 texts, which takes in the constants, the powers of two and part
        // of the random bit patterns.
        if (Texts.size() > 20000) {
            break;
        }
    }
    for (const std::string& Text : Texts) {
        const TRead Standard = StandardRead(Text);
        const TRead Ours = ReadByStrtod(Text);
        EXPECT_EQ(Ours.Used, Standard.Used) << '"' << Text << '"';
        EXPECT_EQ(Ours.Error, Standard.Error) << '"' << Text << '"';
        // After an error the value does not count, and two NaNs may differ in their bits.
        // Otherwise bits are compared rather than numbers, since 0 == -0 would hide a lost sign.
        if (Standard.Error == std::errc() && !std::isnan(Standard.Value)) {
            EXPECT_EQ(std::bit_cast<uint64_t>(Ours.Value), std::bit_cast<uint64_t>(Standard.Value))
                << '"' << Text << '"';
        }
    }
}

TEST(RealToChars, RefusesARoomTooSmall) {
    char Text[4];
    // 0.125 and 12.50 both take five characters, one more than there is room for.
    EXPECT_EQ(RealToCharsByPrintf(Text, Text + sizeof Text, 0.125).ec, std::errc::value_too_large);
    EXPECT_EQ(RealToCharsFixedByPrintf(Text, Text + sizeof Text, 12.5, 2).ec,
              std::errc::value_too_large);
}

TEST(RealToChars, ANeighbourIsOneUnitInTheLastPlaceAway) {
    struct TCase {
        const char* Text;
        int Precision;
        int Step;
        const char* Neighbour;
    };
    // The step is one in the last digit shown and carries into the exponent: 9.99e+15 up gives
    // 1.00e+16. Going down from a power of ten the last digit becomes ten times finer, so 1.0e+05
    // gives 9.9e+04 and not 9.0e+04, with the number of digits kept.
    const TCase Cases[] = {
        {"2.5e-07", 1, 1, "2.6e-07"},
        {"2.5e-07", 1, -1, "2.4e-07"},
        {"9.99e+15", 2, 1, "1.00e+16"},
        {"9.9e-01", 1, 1, "1.0e+00"},
        {"9.9e-10", 1, 1, "1.0e-09"},
        {"9e+15", 0, 1, "1e+16"},
        {"1.20e+00", 2, -1, "1.19e+00"},
        {"1.0e+05", 1, -1, "9.9e+04"},
        {"1e+05", 0, -1, "9e+04"},
        {"1.000e+00", 3, -1, "9.999e-01"},
        {"1.00e-09", 2, -1, "9.99e-10"},
        {"1.0e+05", 1, 1, "1.1e+05"},
        {"2.000e-05", 3, 1, "2.001e-05"},
        {"1.5e+300", 1, -1, "1.4e+300"},
        {"5e-324", 0, -1, "4e-324"},
        {"4.9406564584124654e-324", 16, 1, "4.9406564584124655e-324"},
    };
    for (const TCase& C : Cases) {
        EXPECT_EQ(ScientificNeighbour(C.Text, C.Precision, C.Step), C.Neighbour)
            << C.Text << " " << C.Step;
    }
}

}  // namespace
}  // namespace kelvor
