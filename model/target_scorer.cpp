/*
 * Scores genomes against one target, through a table built at construction or, for a target too
 * long for one, by scanning.
 */
#include "target_scorer.h"

#include "fitness.h"

namespace kelvor {

TTargetScorer::TTargetScorer(std::string Target, ECaseRule Case)
    : TargetBytes(std::move(Target)), CaseRule(Case) {
    if (TargetBytes.size() <= kLongestPrepared) {
        // Built from the member, as the parameter has been moved from.
        Table.emplace(TargetBytes);
    }
}

double TTargetScorer::Fitness(std::string_view Genome) const {
    if (!Table) {
        return kelvor::Fitness(Genome, TargetBytes, CaseRule);
    }
    const TPatternTable::TDistances D = Table->Distances(Genome);
    return FitnessFromDistances(TargetBytes.size(), D.Exact, D.Folded, CaseRule);
}

}  // namespace kelvor
