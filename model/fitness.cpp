#include "fitness.h"

#include "bit_parallel_distance.h"

namespace kelvor {

int32_t EditDistance(std::string_view S, std::string_view T) {
    if (S.empty()) {
        return static_cast<int32_t>(T.size());
    }
    if (T.empty()) {
        return static_cast<int32_t>(S.size());
    }
    // The distance is symmetric; the shorter string makes the smaller table.
    const bool SShorter = S.size() <= T.size();
    const TPatternTable Pattern(SShorter ? S : T, false);
    return Pattern.Distance(SShorter ? T : S);
}

std::string FoldAsciiUpper(std::string_view S) {
    std::string Folded(S);
    for (char& C : Folded) {
        if (C >= 'a' && C <= 'z') {
            C = static_cast<char>(C - 32);
        }
    }
    return Folded;
}

double Fitness(std::string_view Genome, std::string_view Target) {
    const int64_t L = static_cast<int64_t>(Target.size());
    const int64_t A = EditDistance(Target, Genome);
    const int64_t B = EditDistance(FoldAsciiUpper(Target), FoldAsciiUpper(Genome));
    return static_cast<double>(L) - static_cast<double>(A + B) / 2.0;
}

}  // namespace kelvor
