#pragma once

#include <cstddef>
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

// How close a text is to a target of TargetLength bytes, from its exact and its case-folded
// distance to it: the target's length less their mean, so that a difference in letter case
// costs half a point. Every score of the model is this one formula.
inline double FitnessFromDistances(size_t TargetLength, int32_t Exact, int32_t Folded) {
    return static_cast<double>(static_cast<int64_t>(TargetLength)) -
           static_cast<double>(int64_t{Exact} + Folded) / 2.0;
}

// How close Genome is to Target (FitnessFromDistances).
double Fitness(std::string_view Genome, std::string_view Target);

}  // namespace kelvor
