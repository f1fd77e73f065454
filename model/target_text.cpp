/*
 * Turns typed UTF-8 into one byte per character. TextToTargetBytes advances by the length
 * DecodeUtf8 returns; on 0 it writes "?" and steps one byte, so decoding picks up again at the
 * next valid lead byte.
 */
#include "target_text.h"

#include <cstdint>

namespace kelvor {

size_t DecodeUtf8(std::string_view S, size_t Pos, char32_t& Point) {
    const auto Byte = [&](size_t I) { return static_cast<uint8_t>(S[I]); };
    const uint8_t Lead = Byte(Pos);
    if (Lead < 0x80) {
        Point = Lead;
        return 1;
    }
    size_t Length = 0;
    char32_t Min = 0;
    if (Lead >= 0xC2 && Lead <= 0xDF) {
        Length = 2, Point = Lead & 0x1F, Min = 0x80;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
        Length = 3, Point = Lead & 0x0F, Min = 0x800;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        Length = 4, Point = Lead & 0x07, Min = 0x10000;
    } else {
        return 0;
    }
    if (Pos + Length > S.size()) {
        return 0;
    }
    for (size_t I = 1; I < Length; ++I) {
        const uint8_t Next = Byte(Pos + I);
        if ((Next & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        Point = (Point << 6) | (Next & 0x3F);
    }
    // E0 80 80 has a valid lead and continuations but decodes to 0, below its minimum of 0x800.
    if (Point < Min || Point > 0x10FFFF || (Point >= 0xD800 && Point <= 0xDFFF)) {
        return 0;
    }
    return Length;
}

std::string TextToTargetBytes(std::string_view Utf8) {
    std::string Bytes;
    // Each step consumes at least one byte and writes exactly one, so this is enough.
    Bytes.reserve(Utf8.size());
    size_t Pos = 0;
    while (Pos < Utf8.size()) {
        char32_t Point = 0;
        const size_t Length = DecodeUtf8(Utf8, Pos, Point);
        if (Length == 0) {
            Bytes.push_back('?');
            ++Pos;
            continue;
        }
        Bytes.push_back(Point <= 0xFF ? static_cast<char>(Point) : '?');
        Pos += Length;
    }
    return Bytes;
}

}  // namespace kelvor
