#include "model/fitness.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "model/bit_parallel_distance.h"
#include "model/target_scorer.h"

namespace kelvor {
namespace {

// The textbook matrix, as plain as it gets: what every faster distance must agree with. It
// is filled row by row and keeps the previous row only, so that targets of a quarter of a
// megabyte stay cheap to check.
int32_t ReferenceDistance(const std::string& S, const std::string& T) {
    std::vector<int32_t> Above(T.size() + 1);
    std::vector<int32_t> Row(T.size() + 1);
    for (size_t J = 0; J <= T.size(); ++J)
        Above[J] = static_cast<int32_t>(J);
    for (size_t I = 1; I <= S.size(); ++I) {
        Row[0] = static_cast<int32_t>(I);
        for (size_t J = 1; J <= T.size(); ++J) {
            const int32_t Cost = S[I - 1] == T[J - 1] ? 0 : 1;
            Row[J] = Min3(Above[J] + 1, Row[J - 1] + 1, Above[J - 1] + Cost);
        }
        std::swap(Above, Row);
    }
    return Above[T.size()];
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

// Only a..z fold: the other pairs 32 apart ('@' and '`', '[' and '{', Latin-1's É and é) are
// kept apart, as is every byte above 127.
std::string PlainFold(std::string S) {
    for (char& C : S) {
        if (C >= 'a' && C <= 'z')
            C = static_cast<char>(C - ('a' - 'A'));
    }
    return S;
}

double ReferenceFitness(const std::string& Genome, const std::string& Target) {
    const int32_t A = ReferenceDistance(Genome, Target);
    const int32_t B = ReferenceDistance(PlainFold(Genome), PlainFold(Target));
    return static_cast<double>(Target.size()) - (A + B) / 2.0;
}

std::string Draw(std::mt19937& Gen, size_t Length, std::string_view Alphabet) {
    std::string S(Length, ' ');
    for (char& C : S)
        C = Alphabet[Gen() % Alphabet.size()];
    return S;
}

// Letters in both cases, the look-alike pairs that must not fold, and Latin-1 letters.
constexpr std::string_view kTargetAlphabet = "qQzZ@`[{ !\xC9\xE9\xE0\xC0";
constexpr std::string_view kPrintable = "qQzZ@`[{ !?aA";

enum class EText { Mixed, OneLetter, EveryByte };

std::string MakeTarget(std::mt19937& Gen, size_t Length, EText Kind) {
    switch (Kind) {
        case EText::OneLetter:  // the reproduction: one letter, genomes of both cases
            return std::string(Length, 'Q');
        case EText::EveryByte: {  // a row of its own for every byte value
            std::string S(Length, ' ');
            for (size_t I = 0; I < Length; ++I)
                S[I] = static_cast<char>((I * 7) % 256);
            return S;
        }
        case EText::Mixed:
            break;
    }
    return Draw(Gen, Length, kTargetAlphabet);
}

// Half the genomes are drawn at random, half are a piece of the target with some bytes
// replaced or their case flipped, so that long runs of matches carry deltas across words.
std::string MakeGenome(std::mt19937& Gen, size_t Length, const std::string& Target) {
    if (Gen() % 2 == 0 || Target.size() < Length)
        return Draw(Gen, Length, kPrintable);
    std::string Genome = Target.substr(Gen() % (Target.size() - Length + 1), Length);
    for (char& C : Genome) {
        const auto Byte = static_cast<unsigned char>(C);
        if (Byte < 32 || Byte > 126 || Gen() % 8 == 0)
            C = kPrintable[Gen() % kPrintable.size()];
        else if (Gen() % 4 == 0 && (C == 'q' || C == 'Q'))
            C = static_cast<char>(C ^ 0x20);
    }
    return Genome;
}

std::vector<size_t> Lengths(size_t From, size_t To) {
    std::vector<size_t> All;
    for (size_t L = From; L <= To; ++L)
        All.push_back(L);
    return All;
}

TEST(Fitness, ACaseRuleSetsWhatADifferenceOfCaseCosts) {
    struct TCase {
        std::string Genome, Target;
        double Half, Full, Ignore;
    };
    const TCase Cases[] = {
        {"A", "a", 0.5, 0.0, 1.0},
        {"zUPPEL", "Zuppel", 3.0, 0.0, 6.0},
        {"Zuppel?", "zuppel!", 5.5, 5.0, 6.0},  // a non-letter costs a point under every rule
        {std::string("\xE9"), std::string("\xC9"), 0.0, 0.0, 0.0},  // nor do they fold above 127
        {"abcd", "", -4.0, -4.0, -4.0},
    };
    // The long target is scored without tables of its own, by the plain path.
    const std::string Long(TTargetScorer::kLongestPrepared + 1, 'q');
    const std::string LongUpper(Long.size(), 'Q');
    for (const TCase& C : Cases) {
        for (const auto& [Rule, Expected] :
             {std::pair{ECaseRule::Half, C.Half}, std::pair{ECaseRule::Full, C.Full},
              std::pair{ECaseRule::Ignore, C.Ignore}}) {
            EXPECT_EQ(TTargetScorer(C.Target, Rule).Fitness(C.Genome), Expected) << C.Genome;
            EXPECT_EQ(Fitness(C.Genome, C.Target, Rule), Expected) << C.Genome;
        }
    }
    EXPECT_EQ(TTargetScorer(Long, ECaseRule::Full).Fitness("Qq"), 1.0);
    EXPECT_EQ(TTargetScorer(Long, ECaseRule::Ignore).Fitness("Qq"), 2.0);
    EXPECT_EQ(TTargetScorer(Long, ECaseRule::Half).Fitness("Qq"), 1.5);
}

TEST(TargetScorer, AgreesWithThePlainMatrixForTargetsOfEveryLength) {
    struct TCase {
        size_t TargetLength;
        EText Kind;
        std::vector<size_t> GenomeLengths;
    };
    constexpr size_t kStackBytes = TPatternTable::kStackWords * 64;
    constexpr size_t kPrepared = TTargetScorer::kLongestPrepared;
    const std::vector<size_t> Edges = {1, 2, 63, 64, 65, 100};
    const TCase Cases[] = {
        {0, EText::Mixed, Lengths(1, 100)},
        {1, EText::Mixed, Lengths(1, 100)},
        {2, EText::OneLetter, Lengths(1, 100)},
        {17, EText::Mixed, Lengths(1, 100)},
        {63, EText::Mixed, Lengths(1, 100)},
        {64, EText::Mixed, Lengths(1, 100)},
        {65, EText::Mixed, Lengths(1, 100)},
        {127, EText::Mixed, Lengths(1, 100)},
        {128, EText::OneLetter, Lengths(1, 100)},
        {129, EText::EveryByte, Lengths(1, 100)},
        {4096, EText::Mixed, Lengths(1, 100)},
        {4097, EText::Mixed, Lengths(1, 100)},
        {4097, EText::OneLetter, Edges},
        {4097, EText::EveryByte, Edges},
        {32767, EText::Mixed, Edges},
        {32767, EText::OneLetter, Edges},
        {kStackBytes, EText::Mixed, {1, 65, 100}},      // the longest on the stack
        {kStackBytes + 1, EText::Mixed, {1, 65, 100}},  // blocks on the heap
        {kPrepared, EText::OneLetter, {1, 100}},        // the longest with tables of its own
        {kPrepared + 1, EText::Mixed, {1, 65, 100}},    // scanned against the genome's tables
    };
    std::mt19937 Gen(7);
    for (const TCase& C : Cases) {
        const std::string Target = MakeTarget(Gen, C.TargetLength, C.Kind);
        const TTargetScorer Scorer(Target);
        for (size_t GenomeLength : C.GenomeLengths) {
            const std::string Genome = MakeGenome(Gen, GenomeLength, Target);
            const double Expected = ReferenceFitness(Genome, Target);
            ASSERT_EQ(Scorer.Fitness(Genome), Expected)
                << "target " << C.TargetLength << ", genome " << Genome;
            ASSERT_EQ(Fitness(Genome, Target), Expected)
                << "target " << C.TargetLength << ", genome " << Genome;
        }
    }
}

TEST(TargetScorer, ScoresEmptyGenomesAndGenomesLongerThanTheTarget) {
    std::mt19937 Gen(3);
    for (size_t TargetLength : {0, 1, 64, 65, 4097}) {
        const std::string Target = MakeTarget(Gen, TargetLength, EText::Mixed);
        const TTargetScorer Scorer(Target);
        EXPECT_EQ(Scorer.Fitness(""), 0.0) << TargetLength;
        for (size_t GenomeLength : {TargetLength + 1, TargetLength + 64, 2 * TargetLength + 3}) {
            const std::string Genome = MakeGenome(Gen, GenomeLength, Target);
            EXPECT_EQ(Scorer.Fitness(Genome), ReferenceFitness(Genome, Target))
                << TargetLength << "/" << GenomeLength;
        }
    }
}

// The desktop program scores on several threads against one scorer: a scorer that kept its
// working blocks anywhere but on each call's stack would mix up the genomes' scores.
TEST(TargetScorer, ScoresTheSameOnManyThreadsAtOnce) {
    std::mt19937 Gen(11);
    const std::string Target = MakeTarget(Gen, 5000, EText::Mixed);
    const TTargetScorer Scorer(Target);
    std::vector<std::string> Genomes;
    std::vector<double> Alone;
    for (size_t I = 0; I < 64; ++I) {
        Genomes.push_back(MakeGenome(Gen, 1 + I % 100, Target));
        Alone.push_back(Scorer.Fitness(Genomes.back()));
    }
    constexpr size_t kThreads = 4;
    std::vector<std::vector<double>> Together(kThreads, std::vector<double>(Genomes.size()));
    {
        std::vector<std::jthread> Threads;
        for (size_t T = 0; T < kThreads; ++T) {
            Threads.emplace_back([&, T] {
                for (int Round = 0; Round < 20; ++Round) {
                    for (size_t I = 0; I < Genomes.size(); ++I) {
                        const size_t K =
                            (I * (T + 1) + static_cast<size_t>(Round)) % Genomes.size();
                        Together[T][K] = Scorer.Fitness(Genomes[K]);
                    }
                }
            });
        }
    }
    for (size_t T = 0; T < kThreads; ++T)
        EXPECT_EQ(Together[T], Alone) << "thread " << T;
}

}  // namespace
}  // namespace kelvor
