#include "model/population.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/fixed_metrics_tank.h"
#include "script.h"

namespace kelvor {
namespace {

using test::TScript;

const std::string kTarget = "Zuppel was wrong.";

TEST(AddCritter, PlacesBySizeInTheTanksFontThenTakesItsOwn) {
    TFixedMetricsTank Tank(643, 344);
    const TTargetScorer Scorer(kTarget);
    // "a" in the tank's font is 7 x 14: Top from RandomPos(344 - 14), then Left from
    // RandomPos(643 - 7). The spans differ, so drawing them the other way round shows.
    TRandom Source = TScript().Int(100, 320).Int(200, 626).Source();
    TPop Pop;
    const TCritter& C = Pop.AddCritter("a", 2.5, {Source, Tank, Scorer});
    EXPECT_EQ(C.Label.Top, 105);
    EXPECT_EQ(C.Label.Left, 205);
    EXPECT_EQ(C.Label.Font, kCritterFont);
    EXPECT_EQ(C.Label.Width, 8);
    EXPECT_EQ(C.Label.Height, 15);
    EXPECT_EQ(C.Fitness, 1.0);
    EXPECT_EQ(C.Energy, 2.5);
    EXPECT_EQ(C.Age, 0);
    EXPECT_EQ(C.DX, 0);
    EXPECT_EQ(C.DY, 0);
    EXPECT_TRUE(Source.ScriptExhausted());
}

class BreedTest : public ::testing::Test {
protected:
    TCritter& AddParent(int32_t Top) {
        TRandom Setup(1);
        TCritter& P = Pop.AddCritter("Zuppel", 6.0, {Setup, Tank, Scorer});
        P.Label.Top = Top;
        P.Label.Left = 40;
        P.DX = -2;
        P.DY = 3;
        return P;
    }
    const TCritter& BreedWithColourDraws(int32_t Red, int32_t Green, int32_t Blue) {
        Source = TScript().Real(0.5).Int(Red, 33).Int(Green, 33).Int(Blue, 33).Source();
        return Pop.Breed(0, {Source, Tank, Scorer});
    }

    TFixedMetricsTank Tank{643, 344};
    TTargetScorer Scorer{kTarget};
    TRandom Source{0};
    TPop Pop;
};

TEST_F(BreedTest, ChildGoesJustBelowAParentHighInTheTank) {
    // Below while the parent's Top < 344 - (2 * 15 + 5) = 309.
    AddParent(308);
    const TCritter& Child = BreedWithColourDraws(0, 16, 32);
    EXPECT_EQ(Child.Label.Top, 323);
    EXPECT_EQ(Child.Label.Left, 40);
    EXPECT_EQ(Child.Label.Font, (TLabelFont{255u * 65536 + 202u * 256 + 150u, 10, true, true}));
    EXPECT_EQ(Child.Genome, Pop.Items(0).Genome);
    EXPECT_EQ(Child.Fitness, Pop.Items(0).Fitness);
    EXPECT_EQ(Child.Energy, 6.0);
    EXPECT_EQ(Child.Age, 0);
    EXPECT_EQ(Child.DX, -2);
    EXPECT_EQ(Child.DY, 3);
    EXPECT_TRUE(Source.ScriptExhausted());
}

TEST_F(BreedTest, ChildGoesJustAboveAParentNearTheBottom) {
    AddParent(309);
    EXPECT_EQ(BreedWithColourDraws(16, 16, 16).Label.Top, 294);
}

TEST_F(BreedTest, AMutatedChildIsScoredAndMeasuredForItsOwnGenome) {
    AddParent(100);
    // Mutation: insert "p" after the first three bytes: "Zupppel".
    Source = TScript()
                 .Real(0.0)
                 .Int(0, 4)
                 .Int(3, 7)
                 .Int('p' - 32, 95)
                 .Int(16, 33)
                 .Int(16, 33)
                 .Int(16, 33)
                 .Source();
    const TCritter& Child = Pop.Breed(0, {Source, Tank, Scorer});
    EXPECT_EQ(Child.Genome, "Zupppel");
    EXPECT_EQ(Child.Label.Width, 8 * 7);
    EXPECT_EQ(Child.Fitness, Scorer.Fitness("Zupppel"));
    EXPECT_EQ(Child.Label.Font.Color, clSkyBlue);
}

TEST(Pop, AverageAfterAppendIsTheMeanSummedFromIndexZero) {
    TFixedMetricsTank Tank;
    const TTargetScorer Scorer(kTarget);
    TRandom Source(11);
    TPop Pop;
    for (const char* G : {"a", "Zup", "Zuppel w", "x y", "Zuppel was wrong."}) {
        Pop.AddCritter(G, 12.0, {Source, Tank, Scorer});
    }
    Pop.UpdateFitness();
    for (int I = 0; I < 300; ++I) {
        Pop.Breed(static_cast<size_t>(I) % Pop.Count(), {Source, Tank, Scorer});
        Pop.UpdateFitnessAfterAppend();
        const double Running = Pop.AveFitness;
        Pop.UpdateFitness();
        ASSERT_EQ(Running, Pop.AveFitness) << "after birth " << I;
    }
}

// A population of critters named g0, g1, ... with the given energies.
TPop Named(std::initializer_list<double> Energies) {
    TFixedMetricsTank Tank;
    const TTargetScorer Scorer(kTarget);
    TRandom Source(2);
    TPop Pop;
    int Next = 0;
    for (const double Energy : Energies) {
        Pop.AddCritter(std::string("g").append(std::to_string(Next++)), Energy,
                       {Source, Tank, Scorer});
    }
    return Pop;
}

std::vector<std::string> GenomesOf(const TPop& Pop) {
    std::vector<std::string> Genomes;
    for (const TCritter& C : Pop.All()) {
        Genomes.push_back(C.Genome.Str());
    }
    return Genomes;
}

double SumInOrder(const TPop& Pop) {
    double Sum = 0.0;
    for (const TCritter& C : Pop.All()) {
        Sum += C.Fitness;
    }
    return Sum;
}

TEST(Pop, SweepVisitsNewestFirstAndKeepsTheOrderOfTheSurvivors) {
    TPop Pop = Named({1.0, 1.0, 1.0, 12.0, 1.0, 10.0});
    std::vector<size_t> Visited, DeadBefore;
    TSurvey Survey;
    Pop.Sweep(
        [&](TCritter& C, size_t Index, size_t DeadSoFar) {
            Visited.push_back(Index);
            DeadBefore.push_back(DeadSoFar);
            C.Age = 7;
            return Index != 0 && Index != 2 && Index != 4;
        },
        10.0, Survey);
    EXPECT_EQ(Visited, (std::vector<size_t>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(DeadBefore, (std::vector<size_t>{0, 0, 1, 1, 2, 2}));
    EXPECT_EQ(GenomesOf(Pop), (std::vector<std::string>{"g1", "g3", "g5"}));
    EXPECT_EQ(Pop.Items(2).Age, 7);
    // The survey is of the survivors, at their new indices, summed as if in index order.
    EXPECT_EQ(Survey.Breeders, (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(Survey.FitnessSum, SumInOrder(Pop));
}

TEST(Pop, SweepSumsFitnessOfAnyKindAsInIndexOrder) {
    // Values that are no multiples of one half, or too large to add exactly in any order:
    // the sum must still be the one taken from index 0 up.
    for (const double Odd : {0.1, 1e300, std::nan(""), 3.0e9}) {
        TPop Pop = Named({1.0, 1.0, 1.0, 1.0});
        Pop.Items(0).Fitness = 1.0e16;
        Pop.Items(1).Fitness = Odd;
        Pop.Items(2).Fitness = -1.0e16;
        Pop.Items(3).Fitness = 0.3;
        TSurvey Survey;
        Pop.Sweep([](TCritter&, size_t, size_t) { return true; }, 10.0, Survey);
        const double Expected = SumInOrder(Pop);
        if (std::isnan(Expected)) {
            EXPECT_TRUE(std::isnan(Survey.FitnessSum));
        } else {
            EXPECT_EQ(Survey.FitnessSum, Expected) << Odd;
        }
    }
}

TEST(Pop, ASweepThatFailsLeavesTheCrittersItHadNotDeletedInOrder) {
    TPop Pop = Named({1.0, 1.0, 1.0, 1.0, 1.0});
    TSurvey Survey;
    EXPECT_THROW(Pop.Sweep(
                     [](TCritter&, size_t Index, size_t) {
                         if (Index == 2) {
                             throw std::runtime_error("out of draws");
                         }
                         return Index != 3;
                     },
                     10.0, Survey),
                 std::runtime_error);
    EXPECT_EQ(GenomesOf(Pop), (std::vector<std::string>{"g0", "g1", "g2", "g4"}));
}

TEST(Pop, SlotsFreedByDeathsAreReusedWithoutDisturbingTheOrder) {
    TFixedMetricsTank Tank;
    const TTargetScorer Scorer(kTarget);
    TRandom Source(3);
    TPop Pop;
    std::vector<std::string> Expected;
    for (int Round = 0; Round < 40; ++Round) {
        // Every third critter dies; then two more are born than died.
        const size_t Before = Pop.Count();
        TSurvey Survey;
        Pop.Sweep([](TCritter&, size_t Index, size_t) { return Index % 3 != 1; }, 10.0, Survey);
        std::vector<std::string> Survivors;
        for (size_t I = 0; I < Expected.size(); ++I) {
            if (I % 3 != 1) {
                Survivors.push_back(Expected[I]);
            }
        }
        Expected = Survivors;
        for (size_t I = 0; I < Before - Survivors.size() + 2; ++I) {
            const std::string Genome = std::to_string(Round).append(".").append(std::to_string(I));
            Pop.AddCritter(Genome, 1.0, {Source, Tank, Scorer});
            Expected.push_back(Genome);
        }
        ASSERT_EQ(GenomesOf(Pop), Expected) << "round " << Round;
    }
    Pop.DeleteOldest(Pop.Count() - 2);
    EXPECT_EQ(GenomesOf(Pop), (std::vector<std::string>(Expected.end() - 2, Expected.end())));
}

}  // namespace
}  // namespace kelvor
