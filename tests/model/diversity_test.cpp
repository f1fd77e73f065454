#include "model/diversity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/fixed_metrics_tank.h"

namespace kelvor {
namespace {

TPop PopulationOf(const std::vector<std::string>& Genomes) {
    TFixedMetricsTank Tank(643, 344);
    const TTargetScorer Scorer("x");
    TRandom Source(1);
    TPop Pop;
    for (const std::string& G : Genomes) {
        Pop.AddCritter(G, 1.0, {Source, Tank, Scorer});
    }
    return Pop;
}

TEST(MeasureDiversity, CountsEntropyAndLengthOverTheGenomes) {
    struct TCase {
        std::vector<std::string> Genomes;
        size_t Distinct;
        double Entropy;
        double MeanLength;
    };
    const TCase Cases[] = {
        {{}, 0, 0.0, 0.0},
        {{"abc", "abc", "abc"}, 1, 0.0, 3.0},
        {{"a", "b"}, 2, 1.0, 1.0},
        // Shares 1/2, 1/4, 1/4: half a bit from the first, half from each of the others.
        {{"a", "cc", "a", "b"}, 3, 1.5, 1.25},
        // Case and length tell genomes apart; only the bytes make two the same.
        {{"a", "A", "a ", "A"}, 3, 1.5, 1.25},
        {{"p", "q", "r", "s", "t", "u", "v", "w"}, 8, 3.0, 1.0},
    };
    for (const TCase& C : Cases) {
        const TDiversity D = MeasureDiversity(PopulationOf(C.Genomes));
        EXPECT_EQ(D.DistinctGenomes, C.Distinct) << C.Genomes.size();
        EXPECT_EQ(D.GenomeEntropy, C.Entropy) << C.Genomes.size();
        EXPECT_FALSE(std::signbit(D.GenomeEntropy));
        EXPECT_EQ(D.MeanLength, C.MeanLength) << C.Genomes.size();
    }
}

TEST(MeasureDiversity, TheOrderOfTheCrittersDoesNotMoveABit) {
    // Sums of shares in another order can differ in the last bit; the measure must not.
    std::vector<std::string> Genomes;
    for (int I = 0; I < 300; ++I) {
        Genomes.push_back(std::string(1 + I % 7, static_cast<char>('a' + (I * I) % 23)));
    }
    const TDiversity Forward = MeasureDiversity(PopulationOf(Genomes));
    std::vector<std::string> Backward(Genomes.rbegin(), Genomes.rend());
    const TDiversity Reversed = MeasureDiversity(PopulationOf(Backward));
    EXPECT_EQ(Forward.GenomeEntropy, Reversed.GenomeEntropy);
    EXPECT_EQ(Forward.DistinctGenomes, Reversed.DistinctGenomes);
    EXPECT_GT(Forward.GenomeEntropy, 0.0);
}

}  // namespace
}  // namespace kelvor
