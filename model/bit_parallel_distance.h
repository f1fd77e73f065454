#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kelvor {

// Levenshtein distances of texts from one pattern, by Myers' bit-vector method in Hyyro's
// block form: the pattern's rows are bits of 64-bit words, so a text byte costs one step per
// 64 pattern bytes instead of one per pattern byte. Every step serves both distances at once,
// the exact one and the one with the 26 ASCII letters folded to upper case, as the two lanes
// of one 128-bit word.
class TPatternTable {
public:
    explicit TPatternTable(std::string_view Pattern);

    struct TDistances {
        int32_t Exact;
        int32_t Folded;
    };

    // Const and on the stack up to kStackWords words of pattern: any number of threads may
    // share one table, and a call allocates nothing.
    TDistances Distances(std::string_view Text) const;

    int32_t PatternLength() const { return Length; }

    // 131,072 pattern bytes, every target the windows or kelvor-sim can be given, at 64 KiB
    // of stack. A longer pattern's blocks go on the heap, which its steps far outweigh.
    static constexpr int32_t kStackWords = 2048;

private:
    // One 64-row word of the pattern: the rows that equal a text byte, and those that equal
    // it once both are folded.
    struct alignas(16) TWordPair {
        uint64_t Exact;
        uint64_t Folded;
    };

    const TWordPair* Row(char Text) const {
        return Match.data() + RowStart[static_cast<unsigned char>(Text)];
    }

    int32_t Length = 0;
    int32_t Words = 0;
    // A row of Words pairs for each text byte that matches some pattern byte either way, and
    // one empty row shared by all the others: a long pattern of few distinct bytes stays small,
    // and texts are scanned as they are, never folded or copied.
    std::array<size_t, 256> RowStart{};
    std::vector<TWordPair> Match;
};

}  // namespace kelvor
