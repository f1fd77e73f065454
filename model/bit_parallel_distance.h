#pragma once

#include <cstdint>
#include <span>
#include <string_view>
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

private:
    int32_t Length = 0;
    int32_t Words = 0;
    bool Fold = false;
    std::vector<uint64_t> Match;  // Match[Byte * Words + Block]: the rows that hold Byte
};

}  // namespace kelvor
