#include "target_scorer.h"

#include <tuple>

#include "fitness.h"

namespace kelvor {

TTargetScorer::TTargetScorer(std::string Target, uint64_t Stamp)
    : TargetBytes(std::move(Target)), StampValue(Stamp) {
    if (TargetBytes.size() <= kLongestPrepared) {
        Exact.emplace(TargetBytes, false);
        Folded.emplace(TargetBytes, true);
    }
}

double TTargetScorer::Fitness(std::string_view Genome) const {
    if (!Exact) {
        return kelvor::Fitness(Genome, TargetBytes);
    }
    const int64_t L = static_cast<int64_t>(TargetBytes.size());
    int64_t A = 0;
    int64_t B = 0;
    if (Exact->FitsOneWord()) {
        std::tie(A, B) = TPatternTable::DistancePair(*Exact, *Folded, Genome);
    } else {
        A = Exact->Distance(Genome);
        B = Folded->Distance(Genome);
    }
    return static_cast<double>(L) - static_cast<double>(A + B) / 2.0;
}

}  // namespace kelvor
