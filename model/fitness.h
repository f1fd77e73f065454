#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvor {

// The least of three integers; on a tie the later argument is taken, which changes nothing.
constexpr int32_t Min3(int32_t A, int32_t B, int32_t C) {
    int32_t R = A;
    if (B <= R) {
        R = B;
    }
    if (C <= R) {
        R = C;
    }
    return R;
}

// Levenshtein distance between two byte strings, bytes compared exactly.
int32_t EditDistance(std::string_view S, std::string_view T);

// A copy with the 26 ASCII letters a..z upper-cased; every other byte, those above 127
// included, stays as it is.
std::string FoldAsciiUpper(std::string_view S);

// How close Genome is to Target: the target's length less the mean of the exact and the
// case-folded distance, so that a difference in letter case costs half a point.
double Fitness(std::string_view Genome, std::string_view Target);

}  // namespace kelvor
