#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/fixed_metrics_tank.h"
#include "model/simulation.h"

namespace kelvor {
namespace {

// The followed critter must be found again through every move the population makes (the fast
// engine's sweep, the storage's compaction, deaths and plagues), and only while it lives.
//
// The test knows the critter by its genome and its age: it follows the oldest critter that
// carries its genome object, one that no other carrier is as old as. Every carrier born later
// is younger, so while the followed critter lives it is the lowest index carrying that genome,
// a cycle older each cycle; once the lowest carrier is younger, it has died.
class Following : public ::testing::TestWithParam<ECycleForm> {
protected:
    Following() : Sim(TRandom(5), kDefaultTarget, TSimulationOptions{GetParam(), 2}) {
        Sim.AttachTank(Tank);
        Sim.AddSeedCritter();
    }

    const TPop& Pop() const { return Sim.Pop(); }

    // The lowest index carrying the genome with this key.
    std::optional<size_t> OldestCarrier(uint64_t Key) const {
        for (size_t I = 0; I < Pop().Count(); ++I) {
            if (Pop().Items(I).Genome.Key() == Key) {
                return I;
            }
        }
        return std::nullopt;
    }

    // Whether the critter at Index can be told from every other by its genome and age.
    bool Recognisable(size_t Index) const {
        const TCritter& C = Pop().Items(Index);
        if (OldestCarrier(C.Genome.Key()) != Index) {
            return false;
        }
        for (size_t I = Index + 1; I < Pop().Count(); ++I) {
            if (Pop().Items(I).Genome.Key() == C.Genome.Key() && Pop().Items(I).Age == C.Age) {
                return false;
            }
        }
        return true;
    }

    // Follows the first recognisable critter from index From on; whether there was one.
    bool FollowFrom(size_t From) {
        for (size_t I = From; I < Pop().Count(); ++I) {
            if (Recognisable(I)) {
                Sim.Pop().Follow(I);
                Key = Pop().Items(I).Genome.Key();
                Age = Pop().Items(I).Age;
                return true;
            }
        }
        return false;
    }

    // Checks that Followed finds the critter, or nothing once it has died; whether it lives.
    bool ExpectFound() {
        const std::optional<size_t> Carrier = OldestCarrier(Key);
        const bool Lives = Carrier && Pop().Items(*Carrier).Age == Age;
        EXPECT_EQ(Pop().Followed(), Lives ? Carrier : std::nullopt) << "cycle " << Sim.Cycles();
        size_t Marked = 0;
        for (const TCritter& C : Pop().All()) {
            Marked += C.Followed ? 1 : 0;
        }
        EXPECT_EQ(Marked, Lives ? 1u : 0u) << "cycle " << Sim.Cycles();
        return Lives;
    }

    TFixedMetricsTank Tank;
    TSimulation Sim;
    uint64_t Key = 0;
    int32_t Age = 0;
};

TEST_P(Following, FindsTheCritterThroughCyclesAndPlaguesUntilItDies) {
    Sim.ChangeFoodText("2500");
    bool Follows = false;
    int Deaths = 0;
    int PlaguesSurvived = 0;
    for (int Cycle = 1; Cycle <= 400; ++Cycle) {
        if (Cycle % 70 == 0) {
            // Among the five newest, which outlive a plague.
            Follows = Pop().Count() >= 5 && FollowFrom(Pop().Count() - 5);
            ASSERT_TRUE(Sim.Plague());
            ASSERT_EQ(Pop().Count(), 5u);
            if (Follows) {
                ASSERT_TRUE(ExpectFound());
                ++PlaguesSurvived;
            }
        }
        if (!Follows) {
            // Half-way along, where older critters die before it.
            Follows = FollowFrom(Pop().Count() / 2);
        }
        Sim.Tick();
        if (Follows) {
            ++Age;
            Follows = ExpectFound();
            Deaths += Follows ? 0 : 1;
        }
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_GT(Deaths, 3);
    EXPECT_GT(PlaguesSurvived, 3);
}

INSTANTIATE_TEST_SUITE_P(BothForms, Following,
                         ::testing::Values(ECycleForm::Fast, ECycleForm::Rules),
                         [](const auto& Info) {
                             return std::string(Info.param == ECycleForm::Fast ? "Fast" : "Rules");
                         });

TEST(Followed, IsOnlyTheLastCritterFollowedAndOnlyWhileItLives) {
    TFixedMetricsTank Tank;
    TRandom Random(3);
    const TTargetScorer Scorer("a");
    TPop Pop;
    EXPECT_EQ(Pop.Followed(), std::nullopt);
    for (const char* Genome : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
        Pop.AddCritter(Genome, 1.0, {Random, Tank, Scorer});
    }
    EXPECT_EQ(Pop.Followed(), std::nullopt);
    Pop.Follow(5);
    Pop.DeleteOldest(2);
    const uint32_t Dead[] = {1, 4};  // "d" and "g"
    Pop.DeleteAt(Dead);
    ASSERT_EQ(Pop.Followed(), 2u);
    EXPECT_EQ(Pop.Items(2).Genome.View(), "f");

    // Following another leaves the first unmarked.
    Pop.Follow(0);
    EXPECT_FALSE(Pop.Items(2).Followed);
    const uint32_t First[] = {0};  // "c"
    Pop.DeleteAt(First);
    EXPECT_EQ(Pop.Followed(), std::nullopt);
    // A plague leaves the mark in a slot it frees; only the living are searched, and the
    // storage moves newcomers over that slot unmarked.
    Pop.AddCritter("i", 1.0, {Random, Tank, Scorer});
    Pop.Follow(1);  // "f", of "e" "f" "h" "i"
    Pop.DeleteOldest(2);
    EXPECT_EQ(Pop.Followed(), std::nullopt);
    for (int I = 0; I < 20; ++I) {
        Pop.AddCritter("j", 1.0, {Random, Tank, Scorer});
    }
    EXPECT_EQ(Pop.Followed(), std::nullopt);
    for (const TCritter& C : Pop.All()) {
        EXPECT_FALSE(C.Followed) << C.Genome.View();
    }
}

}  // namespace
}  // namespace kelvor
