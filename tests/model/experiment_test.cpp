/*
 * Drives whole simulations against a fixed-size tank to check feeding without selection and the
 * bookkeeping of ancestry, and checks text alignment on its own. The ancestry tests share a
 * fixture whose simulation starts from one seed critter. They walk the descent of the living
 * critters and compare the nodes found with the nodes the simulation still holds. Alignment is
 * tied to the same edit distance that measures each step of a descent.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/alignment.h"
#include "model/fitness.h"
#include "model/fixed_metrics_tank.h"
#include "model/simulation.h"
#include "script.h"

namespace kelvor {
namespace {

using test::TScript;

TEST(NoSelection, EveryCritterGetsItsFoodShareAloneWithTheSameDraws) {
    TFixedMetricsTank Tank;
    // One real and two integers are scripted for each of the two critters. Setting them up draws
    // from a separate source, so the script is left whole for the cycle.
    TScript Draws;
    for (int I = 0; I < 2; ++I)
        Draws.Real(0.5).Int(1, 3).Int(1, 3);
    TSimulation Sim(Draws.Source(), kDefaultTarget);
    Sim.AttachTank(Tank);
    Sim.SetSelection(false);
    TRandom Setup(3);
    const TTargetScorer Scorer(Sim.Target());
    Sim.Pop().AddCritter("Zuppel was wrong.", 5.0, {Setup, Tank, Scorer});
    Sim.Pop().AddCritter("a", 5.0, {Setup, Tank, Scorer});
    Sim.ChangeFoodText("5");  // a share of 2.5, held at 2.0
    Sim.RunCycle();
    // With selection the fitter critter would gain more; without, both gain 2.0 - 1.0.
    EXPECT_EQ(Sim.Pop().Items(0).Energy, 6.0);
    EXPECT_EQ(Sim.Pop().Items(1).Energy, 6.0);
    EXPECT_TRUE(Sim.Random().ScriptExhausted());
}

// Tank is declared before Sim, so it is destroyed after the simulation it is attached to.
class Ancestry : public ::testing::Test {
protected:
    // PlagueEvery must not be zero, as it divides the cycle number. A plague comes before the tick
    // of its cycle: Run(3000, 100) has its thirtieth just before the last tick, while Run(4000,
    // 150) has its last at 3900 and then 100 quiet cycles.
    void Run(int Cycles, int PlagueEvery) {
        Sim.AttachTank(Tank);
        Sim.TrackAncestry();
        Sim.AddSeedCritter();
        Sim.ChangeFoodText("300");
        for (int I = 1; I <= Cycles; ++I) {
            if (I % PlagueEvery == 0)
                Sim.Plague();
            Sim.Tick();
        }
    }
    TFixedMetricsTank Tank;
    TSimulation Sim{21};
};

TEST_F(Ancestry, KeepsExactlyTheAncestorsOfTheLiving) {
    Run(4000, 150);
    // Relatives share ancestors, so the set of ids counts a shared node once. The count is taken
    // afresh from the current population at each call.
    const auto ReachableNow = [this] {
        std::set<uint32_t> Reachable;
        for (const TCritter& C : Sim.Pop().All()) {
            for (const TLineage::TAncestor& Node : Sim.Ancestry()->Descent(C.Genome)) {
                Reachable.insert(Node.Id);
            }
        }
        return Reachable.size();
    };
    // Lines that died out in the last few cycles may wait to be released, no more.
    EXPECT_GE(Sim.Ancestry()->LiveNodes(), ReachableNow());
    EXPECT_LT(Sim.Ancestry()->LiveNodes(), 2 * ReachableNow());
    EXPECT_LT(Sim.Ancestry()->LiveNodes(), static_cast<size_t>(Sim.Births() / 20));
    // Starved down to the one critter that never dies, with no births since: a few cycles on,
    // every line that died out was released, and the nodes alive are those it descends from.
    Sim.ChangeFoodText("0");
    while (Sim.Pop().Count() > 1) {
        Sim.Tick();
    }
    for (int I = 0; I < 8; ++I) {
        Sim.Tick();
    }
    EXPECT_EQ(Sim.Ancestry()->LiveNodes(), ReachableNow());
    // A plague releases what it frees at once.
    Sim.ChangeFoodText("300");
    for (int I = 0; I < 300; ++I) {
        Sim.Tick();
    }
    // No tick runs between the plague and the count, so the plague itself must have released the
    // dead lines.
    ASSERT_TRUE(Sim.Plague());
    EXPECT_EQ(Sim.Ancestry()->LiveNodes(), ReachableNow());
}

TEST_F(Ancestry, ReleasesDeadLinesWhileTheNodesKeepGrowing) {
    Sim.AttachTank(Tank);
    Sim.TrackAncestry();
    Sim.AddSeedCritter();
    Sim.ChangeFoodText("20000");
    size_t Reachable = 0;
    for (int Cycle = 1; Cycle <= 160; ++Cycle) {
        Sim.Tick();
        std::set<uint32_t> Nodes;
        for (const TCritter& C : Sim.Pop().All()) {
            for (const TLineage::TAncestor& Node : Sim.Ancestry()->Descent(C.Genome)) {
                Nodes.insert(Node.Id);
            }
        }
        Reachable = Nodes.size();
        // The 10 gives room while the lines are few: with one reachable node the limit is 12.
        ASSERT_LT(Sim.Ancestry()->LiveNodes(), 2 * Reachable + 10) << "cycle " << Cycle;
    }
    EXPECT_GT(Reachable, 1000u);
}

TEST_F(Ancestry, ALineStaysWholeAfterItsRelativesDieOut) {
    Run(3000, 100);
    for (size_t I = 0; I < Sim.Pop().Count(); ++I) {
        const auto Descent = Sim.Ancestry()->Descent(Sim.Pop().Items(I).Genome);
        // Stops the test before front() and back() are called on an empty line.
        ASSERT_FALSE(Descent.empty());
        EXPECT_EQ(Descent.front().Genome, "a");
        EXPECT_EQ(Descent.front().BornInCycle, 0);
        EXPECT_EQ(Descent.back().Genome, Sim.Pop().Items(I).Genome.View());
        for (size_t Step = 1; Step < Descent.size(); ++Step) {
            // Each step of a line is one mutation: a single edit, at a later cycle.
            EXPECT_EQ(EditDistance(Descent[Step - 1].Genome, Descent[Step].Genome), 1);
            EXPECT_GT(Descent[Step].BornInCycle, Descent[Step - 1].BornInCycle);
        }
    }
}

// Where several alignments cost the same, the table fixes which one is given: "Zup-el" would also
// take one edit, but the gap must fall on the first p.
TEST(Align, MarksEachEdit) {
    struct TCase {
        std::string Genome, Target;
        std::string AlignedTarget, AlignedGenome, Marks;
    };
    const TCase Cases[] = {
        {"Zuppel", "Zuppel", "Zuppel", "Zuppel", "||||||"},
        {"a", "abc", "abc", "a--", "|--"},
        {"abd", "abc", "abc", "abd", "||*"},
        {"xabc", "abc", "-abc", "xabc", "+|||"},
        {"Zupel", "Zuppel", "Zuppel", "Zu-pel", "||-|||"},
        {"zuppel", "Zuppel", "Zuppel", "zuppel", "*|||||"},
        {"", "ab", "ab", "--", "--"},
        {"ab", "", "--", "ab", "++"},
    };
    for (const TCase& C : Cases) {
        const TAlignment A = Align(C.Genome, C.Target);
        EXPECT_EQ(A.Target, C.AlignedTarget) << C.Genome << " / " << C.Target;
        EXPECT_EQ(A.Genome, C.AlignedGenome) << C.Genome << " / " << C.Target;
        EXPECT_EQ(A.Marks, C.Marks) << C.Genome << " / " << C.Target;
        EXPECT_EQ(A.Edits, EditDistance(C.Genome, C.Target));
    }
}

}  // namespace
}  // namespace kelvor
