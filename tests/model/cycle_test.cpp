#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/fixed_metrics_tank.h"
#include "model/simulation.h"
#include "script.h"

namespace kelvor {
namespace {

using test::TScript;

struct TCritterSetup {
    std::string Genome;
    double Energy;
    int32_t Age = 0;
};

// A simulation whose critters are placed by a seeded source of their own, and whose cycle then
// runs on exactly the draws the test scripts; once by the rules and once by the fast engine.
class CycleTest : public ::testing::TestWithParam<ECycleForm> {
protected:
    void Populate(const std::vector<TCritterSetup>& Critters, TScript CycleDraws,
                  TModelKnobs Knobs = {}) {
        Sim.emplace(CycleDraws.Source(), kDefaultTarget,
                    TSimulationOptions{.Form = GetParam(), .Knobs = Knobs});
        Sim->AttachTank(Tank);
        TRandom Setup(5);
        const TTargetScorer Scorer(Sim->Target());
        for (const TCritterSetup& C : Critters) {
            TCritter& Added = Sim->Pop().AddCritter(C.Genome, C.Energy, {Setup, Tank, Scorer});
            Added.Age = C.Age;
            Added.Label.Top = 100;  // clear of every wall
            Added.Label.Left = 100;
        }
    }
    // The feeding phase's draws for N critters: r = 0.5 and no change of velocity.
    static TScript& Feeding(TScript& Draws, int N) {
        for (int I = 0; I < N; ++I) {
            Draws.Real(0.5).Int(1, 3).Int(1, 3);
        }
        return Draws;
    }
    std::vector<std::string> Genomes() const {
        std::vector<std::string> Names;
        for (const TCritter& C : Sim->Pop().All())
            Names.push_back(C.Genome.Str());
        return Names;
    }
    void ExpectAllDrawsMade() { EXPECT_TRUE(Sim->Random().ScriptExhausted()); }

    TFixedMetricsTank Tank{643, 344};
    std::optional<TSimulation> Sim;
};

INSTANTIATE_TEST_SUITE_P(EitherForm, CycleTest,
                         ::testing::Values(ECycleForm::Rules, ECycleForm::Fast),
                         [](const auto& Info) {
                             return Info.param == ECycleForm::Rules ? "Rules" : "Fast";
                         });

TEST_P(CycleTest, ACritterBreedsAtExactlyTenAndNotJustBelow) {
    TScript Draws;
    Draws.Real(0.5).Int(16, 33).Int(16, 33).Int(16, 33);  // one birth, no mutation
    Populate({{"aa", 10.0}, {"bb", 9.999}}, Feeding(Draws, 3));
    const TCycleReport Report = Sim->RunCycle();
    EXPECT_EQ(Sim->Births(), 1);
    EXPECT_EQ(Genomes(), (std::vector<std::string>{"aa", "bb", "aa"}));
    // Parent and child share the halved energy, and both are fed by r - 0.5 + e - 1.
    EXPECT_EQ(Sim->Pop().Items(0).Energy, Sim->Pop().Items(2).Energy);
    EXPECT_TRUE(Report.AnyBirth);
    EXPECT_EQ(Report.Fed, 3u);
    ExpectAllDrawsMade();
}

TEST_P(CycleTest, ACritterBreedsAtTheBirthEnergyItIsGiven) {
    TScript Draws;
    Draws.Real(0.5).Int(16, 33).Int(16, 33).Int(16, 33);  // one birth, no mutation
    Populate({{"aa", 4.4}, {"bb", 4.5}, {"cc", 4.49}}, Feeding(Draws, 4), {.BirthEnergy = 4.5});
    Sim->RunCycle();
    EXPECT_EQ(Genomes(), (std::vector<std::string>{"aa", "bb", "cc", "bb"}));
    ExpectAllDrawsMade();
}

TEST_P(CycleTest, ANewbornMutatesByTheChanceItIsGiven) {
    TScript Draws;
    // A draw of 0.7 is no mutation at the program's 0.1, but is one at 0.75: a deletion.
    Draws.Real(0.7).Int(1, 4).Int(0, 2).Int(16, 33).Int(16, 33).Int(16, 33);
    Populate({{"ab", 10.0}}, Feeding(Draws, 2), {.MutationChance = 0.75});
    Sim->RunCycle();
    EXPECT_EQ(Genomes(), (std::vector<std::string>{"ab", "b"}));
    ExpectAllDrawsMade();
}

TEST_P(CycleTest, TheReportedAverageTakesInEveryNewborn) {
    TScript Draws;
    // The second parent's child is mutated ("Zup" becomes "Zupp"), so it has a score of its own.
    Draws.Real(0.5).Int(16, 33).Int(16, 33).Int(16, 33);
    Draws.Real(0.0).Int(0, 4).Int(3, 4).Int('p' - 32, 95).Int(16, 33).Int(16, 33).Int(16, 33);
    Populate({{"Zuppel", 12.0}, {"a", 1.0}, {"Zup", 20.0}}, Feeding(Draws, 5));
    const TCycleReport Report = Sim->RunCycle();
    EXPECT_EQ(Genomes(), (std::vector<std::string>{"Zuppel", "a", "Zup", "Zuppel", "Zupp"}));
    double Sum = 0.0;
    for (const TCritter& C : Sim->Pop().All())
        Sum += C.Fitness;
    EXPECT_EQ(Sim->Pop().Items(4).Fitness, 17.0 - (13 + 13) / 2.0);
    EXPECT_EQ(Report.AveFitness, Sum / 5.0);
    EXPECT_EQ(Sim->Pop().AveFitness, Sum / 5.0);
    ExpectAllDrawsMade();
}

TEST_P(CycleTest, WithoutBirthsTheReportedAverageIsTheOneTheCycleBeganWith) {
    TScript Draws;
    Populate({{"Zuppel", 5.0}, {"a", 1.0}}, Feeding(Draws, 2));
    const TCycleReport Report = Sim->RunCycle();
    EXPECT_FALSE(Report.AnyBirth);
    EXPECT_EQ(Report.AveFitness, (Sim->Pop().Items(0).Fitness + Sim->Pop().Items(1).Fitness) / 2);
    EXPECT_EQ(Report.Fed, 2u);
}

TEST_P(CycleTest, FeedingCapsTheFitnessTermAndSharesTheFood) {
    TScript Draws;
    Populate({{"Zuppel was wrong.", 5.0}, {"a", 9.0}}, Feeding(Draws, 2));
    Sim->ChangeFoodText("2");  // a share of 1.0 each; the average is (17 + 1) / 2 = 9
    Sim->RunCycle();
    EXPECT_EQ(Sim->Pop().Items(0).Energy, 6.0);  // e = 17 - 9 + 1, capped at 2
    EXPECT_EQ(Sim->Pop().Items(1).Energy, 1.0);  // e = 1 - 9 + 1 = -7
    EXPECT_EQ(Sim->Pop().Items(0).Age, 1);
    ExpectAllDrawsMade();
}

TEST_P(CycleTest, DeathsGoNewestToOldestAndNeverTakeTheLast) {
    TScript Draws;
    Populate({{"old", -50.0}, {"mid", -50.0}, {"new", -50.0}}, Feeding(Draws, 3));
    Sim->RunCycle();
    EXPECT_EQ(Genomes(), std::vector<std::string>{"old"});
    ExpectAllDrawsMade();

    TScript Again;
    Populate({{"older", -50.0}, {"newer", -50.0}}, Feeding(Again, 2));
    Sim->RunCycle();
    EXPECT_EQ(Genomes(), std::vector<std::string>{"older"});
}

TEST_P(CycleTest, OnlyOldCrittersThatAreNotStarvingDrawForOldAge) {
    TScript Draws;
    Feeding(Draws, 5);
    // Newest first: "keeps" draws exactly 0.75 and stays, "starves" draws nothing, "dies"
    // draws above 0.75, "young" (30 cycles after feeding) draws nothing, "first" likewise.
    Draws.Real(0.75).Real(0.7500001);
    Populate({{"first", 5.0, 10},
              {"young", 5.0, 29},
              {"dies", 5.0, 30},
              {"starves", -50.0, 30},
              {"keeps", 5.0, 30}},
             Draws);
    Sim->RunCycle();
    EXPECT_EQ(Genomes(), (std::vector<std::string>{"first", "young", "keeps"}));
    ExpectAllDrawsMade();
}

TEST_P(CycleTest, APlagueKeepsTheFiveNewest) {
    std::vector<TCritterSetup> Forty;
    for (int I = 0; I < 40; ++I) {
        std::string Name = "g";
        Name += std::to_string(I);
        Forty.push_back({Name, 1.0});
    }
    Populate(Forty, TScript());
    Sim->Plague();
    EXPECT_EQ(Genomes(), (std::vector<std::string>{"g35", "g36", "g37", "g38", "g39"}));
    Sim->Plague();
    EXPECT_EQ(Sim->Pop().Count(), 5u);
    ExpectAllDrawsMade();
}

TEST_P(CycleTest, APlagueKeepsAsManyAsItIsGiven) {
    std::vector<TCritterSetup> Four;
    for (const char* Name : {"g0", "g1", "g2", "g3"}) {
        Four.push_back({Name, 1.0});
    }
    Populate(Four, TScript(), {.PlagueSurvivors = 2});
    EXPECT_TRUE(Sim->Plague());
    EXPECT_EQ(Genomes(), (std::vector<std::string>{"g2", "g3"}));
    EXPECT_FALSE(Sim->Plague());
}

TEST_P(CycleTest, TheCaseRuleScoresTheCrittersAndHoldsThroughATargetEdit) {
    Populate({{"zUPPEL WAS WRONG.", 1.0}}, TScript(), {.Case = ECaseRule::Ignore});
    Sim->ChangeTargetText("ZUPPEL WAS WRONG.");
    EXPECT_EQ(Sim->Pop().Items(0).Fitness, 17.0);  // 16.5 at the program's half a point
    Sim->ChangeTargetText("zuppel");
    EXPECT_EQ(Sim->Pop().Items(0).Fitness, -5.0);  // eleven bytes too many, no case cost
}

TEST_P(CycleTest, TheTargetEditRescoresOnlyOnARealChange) {
    Populate({{"abc", 1.0}, {"Zuppel", 1.0}}, TScript());
    EXPECT_FALSE(Sim->ChangeTarget("Zuppel was wrong."));
    EXPECT_TRUE(Sim->ChangeTarget("abc"));
    EXPECT_EQ(Sim->Pop().Items(0).Fitness, 3.0);
    EXPECT_EQ(Sim->Pop().Items(1).Fitness, 3.0 - (6 + 6) / 2.0);
    EXPECT_TRUE(Sim->ChangeTarget(""));
    EXPECT_EQ(Sim->Pop().Items(0).Fitness, -3.0);
    EXPECT_EQ(Sim->Pop().Items(1).Fitness, -6.0);
    EXPECT_TRUE(Sim->ChangeTarget("Zuppel was wrong."));
    EXPECT_EQ(Sim->Pop().Items(1).Fitness, 17.0 - (11 + 11) / 2.0);
}

TEST(Simulation, StartsWithTheSeedCritterAndCountsCycles) {
    TFixedMetricsTank Tank;
    TSimulation Sim(123);
    EXPECT_EQ(Sim.Target(), "Zuppel was wrong.");
    EXPECT_EQ(Sim.Food(), 80);
    Sim.AttachTank(Tank);
    Sim.AddSeedCritter();
    ASSERT_EQ(Sim.Pop().Count(), 1u);
    EXPECT_EQ(Sim.Pop().Items(0).Genome, "a");
    EXPECT_EQ(Sim.Pop().Items(0).Energy, 2.5);
    EXPECT_EQ(Sim.Pop().Items(0).Fitness, 1.0);
    int64_t FirstBirth = 0;
    for (int I = 0; I < 20 && FirstBirth == 0; ++I) {
        Sim.Tick();
        if (Sim.Births() > 0)
            FirstBirth = Sim.Cycles();
    }
    // Energy rises by less than 1.5 a cycle, from 2.5 to at least 10.
    EXPECT_GE(FirstBirth, 7);
    EXPECT_EQ(Sim.Cycles(), FirstBirth);
}

TEST_P(CycleTest, ADrawThatFailsInTheDeathsLeavesThePopulationWholeAndInOrder) {
    TScript Draws;
    // Feeding is scripted, but the old critter's draw for its age is not.
    Populate({{"old", 5.0, 40}, {"mid", 5.0}, {"new", 5.0}}, Feeding(Draws, 3));
    EXPECT_THROW(Sim->RunCycle(), std::logic_error);
    EXPECT_EQ(Genomes(), (std::vector<std::string>{"old", "mid", "new"}));
}

TEST(Simulation, BreedingStopsForTheRestOfThePhaseAtTheCeiling) {
    TFixedMetricsTank Tank;
    TSimulation Sim(9);
    Sim.AttachTank(Tank);
    TRandom Setup(1);
    const TTargetScorer Scorer(Sim.Target());
    const size_t Max = TSimulation::MaxPopulation;
    for (size_t I = 0; I + 3 < Max; ++I) {
        Sim.Pop().AddCritter("a", 5.0, {Setup, Tank, Scorer});
    }
    // One short of the ceiling, and the last two would both breed: the first birth fills it.
    Sim.Pop().AddCritter("a", 20.0, {Setup, Tank, Scorer});
    Sim.Pop().AddCritter("a", 20.0, {Setup, Tank, Scorer});
    Sim.RunCycle();
    EXPECT_EQ(Sim.Births(), 1);
    EXPECT_EQ(Sim.Pop().Count(), Max);
    EXPECT_GT(Sim.Pop().Items(Max - 2).Energy, 15.0);  // neither halved nor bred
    EXPECT_LT(Sim.Pop().Items(Max - 3).Energy, 15.0);  // halved for its child
}

}  // namespace
}  // namespace kelvor
