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
    return FitnessFromDistances(TargetBytes.size(), D.Exact, D.Folded);
}

}  // namespace kelvor
