/*
 * Tallies how many critters carry each distinct genome in one pass, then derives the entropy from
 * the sorted tallies and the mean length from the byte total.
 */
#include "diversity.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelvor {

TDiversity MeasureDiversity(const TPop& Pop) {
    TDiversity D;
    const size_t N = Pop.Count();
    // An empty population would make the mean length 0 / 0.
    if (N == 0) {
        return D;
    }
    // The keys are views, not copies, so the genomes must stay unchanged while the map is in use.
    std::unordered_map<std::string_view, size_t> Carriers;
    Carriers.reserve(N);
    size_t Bytes = 0;
    for (const TCritter& C : Pop.All()) {
        ++Carriers[C.Genome.View()];
        Bytes += C.Genome.View().size();
    }
    // The map's order depends on its hashing; the sorted counts do not.
    std::vector<size_t> Counts;
    Counts.reserve(Carriers.size());
    for (const auto& [Genome, Count] : Carriers) {
        Counts.push_back(Count);
    }
    std::sort(Counts.begin(), Counts.end());
    const double Total = static_cast<double>(N);
    double Entropy = 0.0;
    // Counts 1, 1 and 2 among 4 critters give 0.5 + 0.5 + 0.5 = 1.5 bits; no count is 0, so the
    // logarithm is finite.
    for (const size_t Count : Counts) {
        const double Share = static_cast<double>(Count) / Total;
        Entropy -= Share * std::log2(Share);
    }
    D.DistinctGenomes = Counts.size();
    D.GenomeEntropy = Entropy == 0.0 ? 0.0 : Entropy;  // never -0.0
    D.MeanLength = static_cast<double>(Bytes) / Total;
    return D;
}

}  // namespace kelvor
