#include "model/random.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/twister.h"

namespace kelvor {
namespace {

TEST(Random, TheTwisterGivesTheStandardGeneratorsOutputs) {
    // Seeds at the ends of the range and the standard's default; over many refills of the
    // 624-word state, and after the outputs are skipped rather than made.
    for (const uint32_t Seed : {0u, 1u, 5489u, 19650218u, 0x80000000u, 0xFFFFFFFFu}) {
        TTwister Twister(Seed);
        std::mt19937 Reference(Seed);
        for (int I = 0; I < 1'000'000; ++I) {
            ASSERT_EQ(Twister(), Reference()) << "output " << I << " of seed " << Seed;
        }
        Twister.discard(10'001);
        Reference.discard(10'001);
        ASSERT_EQ(Twister(), Reference()) << "after skipping, seed " << Seed;
    }
    // The ten thousandth output of a default-made generator, as the standard gives it.
    TTwister Default;
    Default.discard(9'999);
    EXPECT_EQ(Default(), 4'123'659'995u);
    // The random source takes the same outputs, one by one and in blocks.
    TRandom Source(77);
    std::mt19937 Reference(77);
    std::vector<uint32_t> Block(5000);
    Source.NextOutputs(Block);
    for (const uint32_t X : Block) {
        ASSERT_EQ(X, Reference());
    }
    EXPECT_EQ(Source.RandomReal(), static_cast<double>(Reference()) / 4294967296.0);
}

TEST(Random, MapsEachOutputOfTheStandardGeneratorOnce) {
    TRandom Source(1);
    std::mt19937 Reference(1);
    for (int32_t N : {1, 3, 95, 100, 2147483647}) {
        const uint64_t X = Reference();
        EXPECT_EQ(Source.Random(N), static_cast<int32_t>((X * static_cast<uint64_t>(N)) >> 32));
    }
    EXPECT_EQ(Source.RandomReal(), static_cast<double>(Reference()) / 4294967296.0);
    // Random(0) and a negative span give 0 but still use up an output.
    EXPECT_EQ(Source.Random(0), 0);
    EXPECT_EQ(Source.Random(-7), 0);
    Reference.discard(2);
    EXPECT_EQ(Source.RandomReal(), static_cast<double>(Reference()) / 4294967296.0);
    EXPECT_EQ(Source.DrawCount(), 9u);
}

TEST(Random, ABlockOfOutputsIsWhatDrawingThemOneByOneGives) {
    // 700 outputs cross the generator's refill at 624.
    TRandom Blocks(5), OneByOne(5);
    std::vector<uint32_t> Outputs(700);
    Blocks.Random(3);
    OneByOne.Random(3);
    Blocks.NextOutputs(Outputs);
    for (const uint32_t X : Outputs) {
        ASSERT_EQ(TRandom::IntegerOf(X, 3), OneByOne.Random(3));
    }
    EXPECT_EQ(Blocks.RandomReal(), OneByOne.RandomReal());
    EXPECT_EQ(Blocks.DrawCount(), OneByOne.DrawCount());

    TRandom Script = TRandom::Scripted({4, 5, 6});
    uint32_t Two[2];
    Script.NextOutputs(Two);
    EXPECT_EQ(Two[0], 4u);
    EXPECT_EQ(Two[1], 5u);
    EXPECT_THROW(Script.NextOutputs(Two), std::logic_error);
}

TEST(Random, OutputsMadeAheadAreTheOnesMadeInPlace) {
    // Blocks made ahead of every size, taken whole, in part (the rest carried into the next),
    // or overrun, by draws one by one and in runs of every length.
    TRandom InPlace(9), Ahead(9);
    std::vector<uint32_t> A, B;
    size_t Run = 1;
    for (size_t Block : {1000, 5000, 1, 700000, 3, 0, 250000, 64}) {
        Ahead.DrawAhead(Block);
        for (int Round = 0; Round < 3; ++Round, Run = Run * 7 % 90001 + 1) {
            A.resize(Run);
            B.resize(Run);
            InPlace.NextOutputs(A);
            Ahead.NextOutputs(B);
            ASSERT_EQ(A, B) << "a run of " << Run << " after a block of " << Block;
            for (int I = 0; I < 50; ++I) {
                ASSERT_EQ(InPlace.Random(1000), Ahead.Random(1000));
            }
        }
    }
    EXPECT_EQ(InPlace.DrawCount(), Ahead.DrawCount());
    EXPECT_THROW(TRandom Copy(Ahead), std::logic_error);
    EXPECT_THROW(TRandom::Scripted({1}).DrawAhead(5), std::logic_error);
}

TEST(Random, RealStaysBelowOne) {
    TRandom Source = TRandom::Scripted({0xFFFFFFFFu, 0u});
    EXPECT_LT(Source.RandomReal(), 1.0);
    EXPECT_EQ(Source.RandomReal(), 0.0);
}

TEST(Random, ScriptedOutputsForceTheValuesAskedFor) {
    for (int32_t N : {1, 3, 4, 33, 95, 101, 623}) {
        for (int32_t K : {0, N / 2, N - 1}) {
            TRandom Source = TRandom::Scripted({OutputForRandom(K, N)});
            EXPECT_EQ(Source.Random(N), K) << K << " of " << N;
        }
    }
    for (double R : {0.0, 0.0999999, 0.1, 0.5, 0.75, 0.7500001, 0.999}) {
        TRandom Source = TRandom::Scripted({OutputForReal(R)});
        const double Drawn = Source.RandomReal();
        EXPECT_GE(Drawn, R);
        EXPECT_LT(Drawn, R + 1e-9);
    }
}

TEST(Random, ScriptRefusesADrawItDoesNotHold) {
    TRandom Source = TRandom::Scripted({7});
    Source.Random(3);
    EXPECT_TRUE(Source.ScriptExhausted());
    EXPECT_THROW(Source.Random(3), std::logic_error);
    TRandom Empty = TRandom::Scripted({});
    EXPECT_THROW(Empty.RandomReal(), std::logic_error);
}

}  // namespace
}  // namespace kelvor
