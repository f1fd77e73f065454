#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvor {

// Levenshtein distance by Myers' bit-vector method, in Hyyro's block form: the pattern's
// rows are bits of 64-bit words, so a text byte costs one step per 64 pattern bytes instead of
// one step per pattern byte.
class TPatternTable {
public:
    // Prepares Pattern; with FoldCase, pattern and text are compared case-folded.
    TPatternTable(std::string_view Pattern, bool FoldCase);

    int32_t Distance(std::string_view Text) const;
    int32_t PatternLength() const { return Length; }

    // The distances of Text from Exact's pattern compared exactly and from Folded's compared
    // case-folded, in one pass: the two chains of steps are independent, so the processor
    // runs them side by side. Both tables must hold the same pattern in one word.
    static std::pair<int32_t, int32_t> DistancePair(const TPatternTable& Exact,
                                                    const TPatternTable& Folded,
                                                    std::string_view Text);
    bool FitsOneWord() const { return Words == 1; }

private:
    int32_t Length = 0;
    int32_t Words = 0;
    bool Fold = false;
    std::vector<uint64_t> Match;  // Match[Byte * Words + Block]: the rows that hold Byte
};

}  // namespace kelvor
