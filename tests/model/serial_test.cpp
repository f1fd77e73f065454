#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "model/fixed_metrics_tank.h"
#include "model/simulation.h"

namespace kelvor {
namespace {

// A critter's serial number is who it is: it must stay with the critter through every move the
// population makes (the fast engine's sweep, the storage's compaction, deaths and plagues), be
// unique within a run, and rise with the index, so that a follower finds it by binary search.

// What a critter was before a cycle, to know it again after.
struct TBefore {
    int32_t Age;
    uint64_t GenomeKey;
};

class Serials : public ::testing::TestWithParam<ECycleForm> {
protected:
    Serials() : Sim(TRandom(5), kDefaultTarget, TSimulationOptions{GetParam(), 2}) {
        Sim.AttachTank(Tank);
        Sim.AddSeedCritter();
    }

    std::map<uint64_t, TBefore> Snapshot() const {
        std::map<uint64_t, TBefore> All;
        for (const TCritter& C : Sim.Pop().All()) {
            All[C.Serial] = {C.Age, C.Genome.Key()};
        }
        return All;
    }

    // Serials rise strictly with the index, and each one finds its critter.
    void ExpectInOrder() const {
        const TPop& Pop = Sim.Pop();
        for (size_t I = 0; I < Pop.Count(); ++I) {
            if (I > 0) {
                ASSERT_LT(Pop.Items(I - 1).Serial, Pop.Items(I).Serial) << "index " << I;
            }
            ASSERT_EQ(Pop.IndexOfSerial(Pop.Items(I).Serial), I);
        }
    }

    TFixedMetricsTank Tank;
    TSimulation Sim;
};

TEST_P(Serials, StayWithTheirCrittersThroughCyclesAndPlagues) {
    Sim.ChangeFoodText("2500");
    for (int Cycle = 1; Cycle <= 300; ++Cycle) {
        if (Cycle % 70 == 0) {
            const std::map<uint64_t, TBefore> Before = Snapshot();
            ASSERT_TRUE(Sim.Plague());
            // The five newest live on, under the numbers they had.
            ASSERT_EQ(Sim.Pop().Count(), 5u);
            auto Survivor = Before.rbegin();
            for (size_t I = 5; I-- > 0; ++Survivor) {
                ASSERT_EQ(Sim.Pop().Items(I).Serial, Survivor->first);
            }
            EXPECT_EQ(Sim.Pop().IndexOfSerial(Before.begin()->first), std::nullopt);
        }
        const std::map<uint64_t, TBefore> Before = Snapshot();
        // The seed is number 1, and every birth takes the next number.
        const uint64_t NewestBefore = 1 + static_cast<uint64_t>(Sim.Births());
        Sim.Tick();
        const uint64_t Newest = 1 + static_cast<uint64_t>(Sim.Births());
        for (const TCritter& C : Sim.Pop().All()) {
            const auto Was = Before.find(C.Serial);
            if (Was == Before.end()) {
                // A newborn of this cycle, fed once.
                ASSERT_GT(C.Serial, NewestBefore);
                ASSERT_LE(C.Serial, Newest);
                ASSERT_EQ(C.Age, 1);
            } else {
                // The same critter: a cycle older, with the genome it was born with.
                ASSERT_EQ(C.Age, Was->second.Age + 1) << "serial " << C.Serial;
                ASSERT_EQ(C.Genome.Key(), Was->second.GenomeKey) << "serial " << C.Serial;
            }
        }
        ASSERT_NO_FATAL_FAILURE(ExpectInOrder());
    }
    EXPECT_GT(Sim.Births(), 5000);
}

INSTANTIATE_TEST_SUITE_P(BothForms, Serials, ::testing::Values(ECycleForm::Fast, ECycleForm::Rules),
                         [](const auto& Info) {
                             return std::string(Info.param == ECycleForm::Fast ? "Fast" : "Rules");
                         });

TEST(IndexOfSerial, FindsOnlyTheLiving) {
    TFixedMetricsTank Tank;
    TRandom Random(3);
    const TTargetScorer Scorer("a");
    TPop Pop;
    EXPECT_EQ(Pop.IndexOfSerial(1), std::nullopt);
    for (int I = 0; I < 8; ++I) {
        Pop.AddCritter("a", 1.0, {Random, Tank, Scorer});
    }
    // Numbered from 1 in the order they were added.
    for (size_t I = 0; I < 8; ++I) {
        EXPECT_EQ(Pop.Items(I).Serial, I + 1);
    }
    Pop.DeleteOldest(2);
    const uint32_t Dead[] = {1, 4};  // serials 4 and 7
    Pop.DeleteAt(Dead);
    struct TCase {
        uint64_t Serial;
        std::optional<size_t> Index;
    };
    for (const TCase& C : {TCase{0, std::nullopt}, TCase{1, std::nullopt}, TCase{2, std::nullopt},
                           TCase{3, 0}, TCase{4, std::nullopt}, TCase{5, 1}, TCase{6, 2},
                           TCase{7, std::nullopt}, TCase{8, 3}, TCase{9, std::nullopt}}) {
        EXPECT_EQ(Pop.IndexOfSerial(C.Serial), C.Index) << "serial " << C.Serial;
    }
    // A critter added after deaths takes the next number, never one of the dead.
    EXPECT_EQ(Pop.AddCritter("a", 1.0, {Random, Tank, Scorer}).Serial, 9u);
}

}  // namespace
}  // namespace kelvor
