#include "target_scorer.h"

#include "fitness.h"

namespace kelvor {

TTargetScorer::TTargetScorer(std::string Target) : TargetBytes(std::move(Target)) {
    if (TargetBytes.size() <= kLongestPrepared) {
        Table.emplace(TargetBytes);
    }
}

double TTargetScorer::Fitness(std::string_view Genome) const {
    if (!Table) {
        return kelvor::Fitness(Genome, TargetBytes);
    }
    const TPatternTable::TDistances D = Table->Distances(Genome);
    const int64_t L = static_cast<int64_t>(TargetBytes.size());
    return static_cast<double>(L) - static_cast<double>(int64_t{D.Exact} + D.Folded) / 2.0;
}

}  // namespace kelvor
