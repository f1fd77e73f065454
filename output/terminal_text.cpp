/*
 * Turns bytes into text that prints on one terminal line, by two routes that share one escaper.
 * TerminalText reads its input as Latin-1, so each byte stands alone and is copied, widened to two
 * bytes of UTF-8 or escaped. QuotedArgument reads its input as UTF-8, so it checks whole sequences
 * and falls back to escaping a single byte where none is well formed.
 */
#include "terminal_text.h"

#include <cstdint>

namespace kelvor::sim {
namespace {

// Quoted values are cut here: enough to recognise what was typed, short enough for one line.
constexpr size_t kLongestQuoted = 60;

void AppendEscaped(std::string& Out, uint8_t Byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (Byte) {
        case '\n':
            Out += "\\n";
            break;
        case '\t':
            Out += "\\t";
            break;
        case '\r':
            Out += "\\r";
            break;
        default:
            Out += "\\x";
            Out += kHex[Byte >> 4];
            Out += kHex[Byte & 0xF];
    }
}

bool IsPrintableAscii(uint8_t Byte) {
    return Byte >= 0x20 && Byte < 0x7F;
}

// The length of the UTF-8 sequence at Pos when it is well formed and codes a character past the
// C1 controls (U+00A0 or above), else 0. Overlong forms, surrogates and values past U+10FFFF
// are not well formed.
size_t PrintableSequence(std::string_view S, size_t Pos) {
    const auto Byte = [&](size_t I) { return static_cast<uint8_t>(S[I]); };
    const uint8_t Lead = Byte(Pos);
    size_t Length = 0;
    char32_t Point = 0;
    // 0x80-0xBF only continue a sequence, 0xC0 and 0xC1 could only begin overlong forms, and 0xF5
    // upwards would pass U+10FFFF.
    if (Lead >= 0xC2 && Lead <= 0xDF) {
        Length = 2, Point = Lead & 0x1F;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
        Length = 3, Point = Lead & 0x0F;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        Length = 4, Point = Lead & 0x07;
    } else {
        return 0;
    }
    if (Pos + Length > S.size()) {
        return 0;
    }
    for (size_t I = 1; I < Length; ++I) {
        if ((Byte(Pos + I) & 0xC0) != 0x80) {
            return 0;
        }
        Point = (Point << 6) | (Byte(Pos + I) & 0x3F);
    }
    // Indexed by Length. Two bytes start at 0xA0 rather than 0x80 to keep the C1 controls out: C2
    // 85 decodes to 0x85 and is refused.
    constexpr char32_t Smallest[] = {0, 0, 0xA0, 0x800, 0x10000};
    if (Point < Smallest[Length] || Point > 0x10FFFF || (Point >= 0xD800 && Point <= 0xDFFF)) {
        return 0;
    }
    return Length;
}

}  // namespace

std::string TerminalText(std::string_view Latin1) {
    std::string Out;
    Out.reserve(Latin1.size());
    for (char Ch : Latin1) {
        const auto Byte = static_cast<uint8_t>(Ch);
        if (IsPrintableAscii(Byte)) {
            Out += Ch;
        } else if (Byte >= 0xA0) {
            // 0xE9 becomes C3 A9: the top two bits go in the first byte, the low six in the
            // second.
            Out += static_cast<char>(0xC0 | (Byte >> 6));
            Out += static_cast<char>(0x80 | (Byte & 0x3F));
        } else {
            AppendEscaped(Out, Byte);
        }
    }
    return Out;
}

size_t TerminalWidth(std::string_view Utf8) {
    size_t Width = 0;
    for (char Ch : Utf8) {
        // Continuation bytes (10xxxxxx) add nothing, so C3 A9 counts as one column.
        Width += (static_cast<uint8_t>(Ch) & 0xC0) != 0x80;
    }
    return Width;
}

std::string QuotedArgument(std::string_view Bytes) {
    std::string Shown;
    size_t Pos = 0;
    // The limit is on shown bytes and is tested between whole steps, so no escape or sequence is
    // split; a step adds at most four bytes, so Shown ends at 63 or fewer.
    while (Pos < Bytes.size() && Shown.size() < kLongestQuoted) {
        const auto Byte = static_cast<uint8_t>(Bytes[Pos]);
        if (IsPrintableAscii(Byte) && Byte != '\\' && Byte != '\'') {
            Shown += Bytes[Pos++];
        } else if (Byte == '\\' || Byte == '\'') {
            Shown += '\\';
            Shown += Bytes[Pos++];
        } else if (const size_t Length = PrintableSequence(Bytes, Pos); Length > 0) {
            Shown.append(Bytes.substr(Pos, Length));
            Pos += Length;
        } else {
            AppendEscaped(Shown, Byte);
            ++Pos;
        }
    }
    std::string Out = "'" + Shown + "'";
    if (Pos < Bytes.size()) {
        Out += "... (" + std::to_string(Bytes.size()) + " bytes)";
    }
    return Out;
}

}  // namespace kelvor::sim
