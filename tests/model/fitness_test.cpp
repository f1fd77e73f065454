#include "model/fitness.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/target_scorer.h"

namespace kelvor {
namespace {

// The textbook full matrix, as plain as it gets: what every faster distance must agree with.
int32_t ReferenceDistance(const std::string& S, const std::string& T) {
    std::vector<std::vector<int32_t>> D(S.size() + 1, std::vector<int32_t>(T.size() + 1));
    for (size_t I = 0; I <= S.size(); ++I)
        D[I][0] = static_cast<int32_t>(I);
    for (size_t J = 0; J <= T.size(); ++J)
        D[0][J] = static_cast<int32_t>(J);
    for (size_t I = 1; I <= S.size(); ++I) {
        for (size_t J = 1; J <= T.size(); ++J) {
            const int32_t Cost = S[I - 1] == T[J - 1] ? 0 : 1;
            D[I][J] = Min3(D[I - 1][J] + 1, D[I][J - 1] + 1, D[I - 1][J - 1] + Cost);
        }
    }
    return D[S.size()][T.size()];
}

std::string RandomBytes(std::mt19937& Gen, size_t Length, int Alphabet) {
    std::string S(Length, ' ');
    for (char& C : S) {
        // A small alphabet makes matches, and so the carries between words, common.
        C = static_cast<char>(Alphabet == 256 ? Gen() % 256 : 'a' + Gen() % Alphabet);
    }
    return S;
}

TEST(EditDistance, KnownPairs) {
    struct TCase {
        std::string S, T;
        int32_t Distance;
    };
    const TCase Cases[] = {
        {"", "", 0},
        {"", "abc", 3},
        {"abc", "", 3},
        {"kitten", "sitting", 3},
        {"a", "Zuppel was wrong.", 16},
        {"A", "a", 1},
        {"flaw", "lawn", 2},
        {"abc", "abc", 0},
        {std::string("\xE9"), std::string("\xC9"), 1},
    };
    for (const TCase& C : Cases) {
        EXPECT_EQ(EditDistance(C.S, C.T), C.Distance) << C.S << " / " << C.T;
        EXPECT_EQ(EditDistance(C.T, C.S), C.Distance) << C.T << " / " << C.S;
    }
}

TEST(EditDistance, AgreesWithTheFullMatrixAcrossWordBoundaries) {
    std::mt19937 Gen(42);
    // Lengths around 64 and 128 cross the bit-vector's word edges.
    const size_t Lengths[] = {1, 2, 17, 63, 64, 65, 100, 127, 128, 129, 200};
    for (size_t A : Lengths) {
        for (size_t B : Lengths) {
            for (int Alphabet : {2, 4, 256}) {
                const std::string S = RandomBytes(Gen, A, Alphabet);
                const std::string T = RandomBytes(Gen, B, Alphabet);
                ASSERT_EQ(EditDistance(S, T), ReferenceDistance(S, T)) << A << "x" << B;
            }
        }
    }
}

TEST(Min3, TakesTheLeast) {
    EXPECT_EQ(Min3(3, 2, 1), 1);
    EXPECT_EQ(Min3(1, 2, 3), 1);
    EXPECT_EQ(Min3(2, 1, 3), 1);
    EXPECT_EQ(Min3(-5, -5, 7), -5);
}

TEST(FoldAsciiUpper, ChangesOnlyAsciiLetters) {
    EXPECT_EQ(FoldAsciiUpper("aZz{`@\xE9 1?"), std::string("AZZ{`@\xE9 1?"));
}

TEST(Fitness, ScoresByExactAndFoldedDistance) {
    struct TCase {
        std::string Genome, Target;
        double Fitness;
    };
    const TCase Cases[] = {
        {"Zuppel was wrong.", "Zuppel was wrong.", 17.0},
        {"a", "Zuppel was wrong.", 1.0},
        {"A", "a", 0.5},                                   // a case difference costs half a point
        {"Zuppel was wrong?", "Zuppel was wrong!", 16.0},  // a non-letter costs a full point
        {"abcd", "", -4.0},  // empty target: minus the genome's length
        {"", "abcde", 0.0},  // empty genome: both distances are the length
        {std::string("\xE9"), std::string("\xC9"), 0.0},  // bytes above 127 never fold
        {std::string("\xE9"), std::string("\xE9"), 1.0},
    };
    for (const TCase& C : Cases) {
        EXPECT_EQ(Fitness(C.Genome, C.Target), C.Fitness) << C.Genome << " / " << C.Target;
        EXPECT_EQ(TTargetScorer(C.Target).Fitness(C.Genome), C.Fitness) << C.Genome;
    }
}

TEST(TargetScorer, AgreesWithThePlainFormulaForShortAndLongTargets) {
    std::mt19937 Gen(7);
    for (size_t TargetLength : {0, 5, 17, 64, 100, 300, 5000}) {
        const std::string Target = RandomBytes(Gen, TargetLength, 4) + "aAbB";
        const TTargetScorer Scorer(Target);
        for (size_t GenomeLength : {1, 17, 100}) {
            std::string Genome = RandomBytes(Gen, GenomeLength, 4);
            Genome[0] = 'A';
            const double Expected =
                static_cast<double>(Target.size()) -
                (ReferenceDistance(Target, Genome) +
                 ReferenceDistance(FoldAsciiUpper(Target), FoldAsciiUpper(Genome))) /
                    2.0;
            ASSERT_EQ(Scorer.Fitness(Genome), Expected) << TargetLength << "/" << GenomeLength;
        }
    }
}

}  // namespace
}  // namespace kelvor
