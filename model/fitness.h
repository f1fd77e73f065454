#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model_knobs.h"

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
// costs half a point. Every score of the model is this one formula. An experiment may make a
// case difference cost a full point (the exact distance alone) or nothing (the folded one).
inline double FitnessFromDistances(size_t TargetLength, int32_t Exact, int32_t Folded,
                                   ECaseRule Case = ECaseRule::Half) {
    const auto L = static_cast<int64_t>(TargetLength);
    switch (Case) {
        case ECaseRule::Full:
            return static_cast<double>(L - Exact);
        case ECaseRule::Ignore:
            return static_cast<double>(L - Folded);
        case ECaseRule::Half:
            break;
    }
    return static_cast<double>(L) - static_cast<double>(int64_t{Exact} + Folded) / 2.0;
}

// How close Genome is to Target (FitnessFromDistances).
double Fitness(std::string_view Genome, std::string_view Target);
// The same with another cost of a case difference: a full point, or none.
double Fitness(std::string_view Genome, std::string_view Target, ECaseRule Case);

}  // namespace kelvor
