/*
 * Checks how the population places new critters, breeds them, averages their fitness and keeps
 * them in order of birth through deletions. Placing and breeding run on scripted draws, which fix
 * the order in which random numbers are used. The ordering tests tell critters apart by their
 * genomes and compare what is left after deaths with a list of the genomes expected.
 */
#include "model/population.h"

#include <gtest/gtest.h>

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
    // RandomPos draws from the span less 10 and adds 5: 344 - 14 = 330 gives a draw from 320, and
    // 100 + 5 = 105. For Left, 643 - 7 = 636 gives a draw from 626, and 200 + 5 = 205.
    EXPECT_EQ(C.Label.Top, 105);
    EXPECT_EQ(C.Label.Left, 205);
    EXPECT_EQ(C.Label.Font, kCritterFont);
    // A character is 8 x 15 in the critter's own font, against 7 x 14 in the tank's, so the stored
    // size is not the one used for placing.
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
    // The generator made here serves only to add the parent, whose position is then overwritten;
    // Source is left for the script of the breeding draws.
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
        // A real of 0.5 is above the mutation chance, so the child keeps the genome and the next
        // draws are the three colour channels. Source is a member so that a test can ask
        // afterwards whether the script was used up.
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
    // One label height of 15 below the parent: 308 + 15.
    EXPECT_EQ(Child.Label.Top, 323);
    EXPECT_EQ(Child.Label.Left, 40);
    // The draws of 0, 16 and 32 change the parent's sky blue by -16, 0 and +16: red goes from 166
    // to 150, green stays 202, and blue 240 + 16 = 256 is held at 255.
    EXPECT_EQ(Child.Label.Font, (TLabelFont{255u * 65536 + 202u * 256 + 150u, 10, true, true}));
    // Unmutated, it shares its parent's very genome, and so its score and its extent.
    EXPECT_TRUE(Child.Genome.SharesWith(Pop.Items(0).Genome));
    EXPECT_EQ(Child.Fitness, Pop.Items(0).Fitness);
    EXPECT_EQ(Child.Label.Width, Pop.Items(0).Label.Width);
    EXPECT_EQ(Child.Energy, 6.0);
    EXPECT_EQ(Child.Age, 0);
    EXPECT_EQ(Child.DX, -2);
    EXPECT_EQ(Child.DY, 3);
    EXPECT_TRUE(Source.ScriptExhausted());
}

TEST_F(BreedTest, ChildGoesJustAboveAParentNearTheBottom) {
    AddParent(309);
    // 309 is not below the limit of 309, so the child goes up by its height: 309 - 15 = 294.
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
        // Kept before the full recount overwrites it. The two must agree exactly, and since
        // floating-point sums depend on their order, the running sum has to add in index order
        // too.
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

TEST(Pop, DeleteAtKeepsTheOrderOfTheRest) {
    TPop Pop = Named({1.0, 1.0, 1.0, 1.0, 1.0, 1.0});
    // Ascending indexes, all counted before anything is deleted: 0, 2 and 3 name g0, g2 and g3.
    const std::vector<uint32_t> Dead{0, 2, 3};
    Pop.DeleteAt(Dead);
    EXPECT_EQ(GenomesOf(Pop), (std::vector<std::string>{"g1", "g4", "g5"}));
    Pop.DeleteAt(std::vector<uint32_t>{2});
    EXPECT_EQ(GenomesOf(Pop), (std::vector<std::string>{"g1", "g4"}));
}

TEST(Pop, SlotsFreedAtTheFrontAreReusedWithoutDisturbingTheOrder) {
    TFixedMetricsTank Tank;
    const TTargetScorer Scorer(kTarget);
    TRandom Source(3);
    TPop Pop;
    std::vector<std::string> Expected;
    for (int Round = 0; Round < 40; ++Round) {
        // The oldest third die, as a plague takes them, which frees slots at the front; every
        // third of the rest dies as the rules' deaths do; then two more are born than died.
        const size_t Before = Pop.Count();
        Pop.DeleteOldest(Pop.Count() / 3);
        Expected.erase(Expected.begin(),
                       Expected.begin() + static_cast<std::ptrdiff_t>(Before / 3));
        std::vector<uint32_t> Dead;
        std::vector<std::string> Survivors;
        for (size_t I = 0; I < Expected.size(); ++I) {
            if (I % 3 == 1) {
                Dead.push_back(static_cast<uint32_t>(I));
            } else {
                Survivors.push_back(Expected[I]);
            }
        }
        Pop.DeleteAt(Dead);
        Expected = Survivors;
        // Births make up for all of this round's deaths and add two, so the count grows by 2 a
        // round: from 0 to 80 over the 40 rounds.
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
