#include "real_chars.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

namespace kelvor {
namespace {

std::to_chars_result CopyOut(char* First, char* Last, const std::string& Text) {
    if (Text.size() > static_cast<size_t>(Last - First)) {
        return {Last, std::errc::value_too_large};
    }
    std::memcpy(First, Text.data(), Text.size());
    return {First + Text.size(), std::errc()};
}

// A positive finite value as Digits (no zeros at the end) times ten to the power of Exponent
// minus the number of digits after the first: 2.5e-07 is "25" and -7.
struct TDecimal {
    std::string Digits;
    int Exponent = 0;
};

// D.DDDe+XX, as printf writes it, with every digit it wrote: zeros at the end too, which
// a neighbour of as many digits counts.
TDecimal ParseScientific(const char* Text) {
    TDecimal D;
    const char* P = Text;
    for (; *P != 'e'; ++P) {
        if (*P != '.') {
            D.Digits += *P;
        }
    }
    D.Exponent = std::atoi(P + 1);
    return D;
}

// D.DDDe+XX, as printf writes it, without the zeros at the end.
TDecimal ReadScientific(const char* Text) {
    TDecimal D = ParseScientific(Text);
    while (D.Digits.size() > 1 && D.Digits.back() == '0') {
        D.Digits.pop_back();
    }
    return D;
}

std::string ScientificText(const TDecimal& D) {
    char Text[48];
    std::snprintf(Text, sizeof Text, "%c%s%se%c%02d", D.Digits[0], D.Digits.size() > 1 ? "." : "",
                  D.Digits.c_str() + 1, D.Exponent < 0 ? '-' : '+', std::abs(D.Exponent));
    return Text;
}

bool ReadsBackAs(const std::string& Text, double Value) {
    return std::strtod(Text.c_str(), nullptr) == Value;
}

}  // namespace

// Where the value is a power of two, the doubles around it are closer below than above, and
// the nearest decimal of a length may miss while its neighbour reads back.
std::string ScientificNeighbour(const char* Text, int Precision, int Step) {
    TDecimal D = ParseScientific(Text);
    const uint64_t Mantissa = std::strtoull(D.Digits.c_str(), nullptr, 10);
    const auto Width = static_cast<size_t>(Precision) + 1;
    if (Step > 0) {
        // A carry out of the leading digit (9.99 up) gives 1.00 at the next power of ten.
        D.Digits = std::to_string(Mantissa + 1);
        if (D.Digits.size() > Width) {
            D.Digits.pop_back();
            ++D.Exponent;
        }
    } else if (D.Digits[0] == '1' && D.Digits.find_first_not_of('0', 1) == std::string::npos) {
        // A borrow out of the leading digit (1.00 down): below the power of ten the last place
        // is worth a tenth as much, so the neighbour is 9.99 at the power below.
        D.Digits = std::string(Width, '9');
        --D.Exponent;
    } else {
        D.Digits = std::to_string(Mantissa - 1);
    }
    return ScientificText(D);
}

namespace {

TDecimal ShortestDecimal(double Value) {
    char Text[48];
    for (int Precision = 0; Precision < 17; ++Precision) {
        std::snprintf(Text, sizeof Text, "%.*e", Precision, Value);
        if (ReadsBackAs(Text, Value)) {
            return ReadScientific(Text);
        }
        for (const int Step : {1, -1}) {
            const std::string Other = ScientificNeighbour(Text, Precision, Step);
            if (ReadsBackAs(Other, Value)) {
                return ReadScientific(Other.c_str());
            }
        }
    }
    std::snprintf(Text, sizeof Text, "%.16e", Value);
    return ReadScientific(Text);
}

// A whole number is written with every digit of its exact value, as printf's %f does, not
// with the shortest digits padded with zeros.
std::string FixedText(const TDecimal& D, double Value) {
    const int Count = static_cast<int>(D.Digits.size());
    if (D.Exponent >= Count - 1) {
        const int Length = std::snprintf(nullptr, 0, "%.0f", Value);
        std::string Text(static_cast<size_t>(Length) + 1, '\0');
        std::snprintf(Text.data(), Text.size(), "%.0f", Value);
        Text.pop_back();
        return Text;
    }
    if (D.Exponent >= 0) {
        const auto Whole = static_cast<size_t>(D.Exponent + 1);
        return D.Digits.substr(0, Whole) + "." + D.Digits.substr(Whole);
    }
    return "0." + std::string(static_cast<size_t>(-D.Exponent - 1), '0') + D.Digits;
}

}  // namespace

std::to_chars_result RealToCharsByPrintf(char* First, char* Last, double Value) {
    const std::string Sign = std::signbit(Value) ? "-" : "";
    if (std::isnan(Value)) {
        return CopyOut(First, Last, Sign + "nan");
    }
    if (std::isinf(Value)) {
        return CopyOut(First, Last, Sign + "inf");
    }
    if (Value == 0) {
        return CopyOut(First, Last, Sign + "0");
    }
    const TDecimal D = ShortestDecimal(std::fabs(Value));
    const std::string Fixed = FixedText(D, std::fabs(Value));
    const std::string Scientific = ScientificText(D);
    // The shorter form, fixed point where both are as long, as std::to_chars chooses.
    return CopyOut(First, Last, Sign + (Scientific.size() < Fixed.size() ? Scientific : Fixed));
}

std::to_chars_result RealToCharsFixedByPrintf(char* First, char* Last, double Value,
                                              int Precision) {
    if (!std::isfinite(Value)) {
        return RealToCharsByPrintf(First, Last, Value);
    }
    const int Length = std::snprintf(nullptr, 0, "%.*f", Precision, Value);
    std::string Text(static_cast<size_t>(Length) + 1, '\0');
    std::snprintf(Text.data(), Text.size(), "%.*f", Precision, Value);
    Text.pop_back();
    return CopyOut(First, Last, Text);
}

std::from_chars_result RealFromCharsByStrtod(const char* First, const char* Last, double& Value) {
    // The longest start of the text in from_chars' form: a "-", digits with at most one point
    // among them, then an exponent if one with digits follows; or inf, infinity or nan.
    const char* P = First;
    if (P != Last && *P == '-') {
        ++P;
    }
    const auto IsDigit = [](char C) { return C >= '0' && C <= '9'; };
    const auto StartsWithWord = [&](std::string_view Word) {
        if (static_cast<size_t>(Last - P) < Word.size()) {
            return false;
        }
        for (size_t I = 0; I < Word.size(); ++I) {
            if ((P[I] | 0x20) != Word[I]) {
                return false;
            }
        }
        return true;
    };
    const char* End = P;
    if (StartsWithWord("infinity")) {
        End = P + 8;
    } else if (StartsWithWord("inf") || StartsWithWord("nan")) {
        End = P + 3;
    } else {
        size_t Digits = 0;
        for (; End != Last && IsDigit(*End); ++End) {
            ++Digits;
        }
        if (End != Last && *End == '.') {
            for (++End; End != Last && IsDigit(*End); ++End) {
                ++Digits;
            }
        }
        if (Digits == 0) {
            return {First, std::errc::invalid_argument};
        }
        if (End != Last && (*End == 'e' || *End == 'E')) {
            const char* E = End + 1;
            if (E != Last && (*E == '+' || *E == '-')) {
                ++E;
            }
            if (E != Last && IsDigit(*E)) {
                for (End = E; End != Last && IsDigit(*End); ++End) {
                }
            }
        }
    }
    const std::string Text(First, End);
    errno = 0;
    const double Read = std::strtod(Text.c_str(), nullptr);
    if (errno == ERANGE && (std::isinf(Read) || Read == 0.0)) {
        return {End, std::errc::result_out_of_range};
    }
    Value = Read;
    return {End, std::errc()};
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::to_chars_result RealToChars(char* First, char* Last, double Value) {
    return std::to_chars(First, Last, Value);
}

std::to_chars_result RealToCharsFixed(char* First, char* Last, double Value, int Precision) {
    return std::to_chars(First, Last, Value, std::chars_format::fixed, Precision);
}

std::from_chars_result RealFromChars(const char* First, const char* Last, double& Value) {
    return std::from_chars(First, Last, Value);
}

#else

std::to_chars_result RealToChars(char* First, char* Last, double Value) {
    return RealToCharsByPrintf(First, Last, Value);
}

std::to_chars_result RealToCharsFixed(char* First, char* Last, double Value, int Precision) {
    return RealToCharsFixedByPrintf(First, Last, Value, Precision);
}

std::from_chars_result RealFromChars(const char* First, const char* Last, double& Value) {
    return RealFromCharsByStrtod(First, Last, Value);
}

#endif

}  // namespace kelvor
