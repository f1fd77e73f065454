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
    return TPatternTable(SShorter ? S : T).Distances(SShorter ? T : S).Exact;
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
    return Fitness(Genome, Target, ECaseRule::Half);
}

double Fitness(std::string_view Genome, std::string_view Target, ECaseRule Case) {
    // The distance is symmetric, so the shorter string makes the table and the longer one is
    // scanned as it is: the table folds each byte it meets, so nothing is copied.
    const bool GenomeShorter = Genome.size() <= Target.size();
    const TPatternTable Table(GenomeShorter ? Genome : Target);
    const TPatternTable::TDistances D = Table.Distances(GenomeShorter ? Target : Genome);
    return FitnessFromDistances(Target.size(), D.Exact, D.Folded, Case);
}

}  // namespace kelvor
