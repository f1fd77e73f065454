#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/fixed_metrics_tank.h"
#include "model/simulation.h"

namespace kelvor {
namespace {

// The fast engine must give what the rules give: the same critters with the same fields, the
// same counts and read-outs, cycle after cycle, whatever the user does in between.

struct TRunSetup {
    uint32_t Seed;
    size_t MaxPopulation = TSimulation::MaxPopulation;
    bool Ancestry = false;
    bool Selection = true;
    TModelKnobs Knobs{};
};

// One simulation as the program drives it, headless.
struct TWorld {
    explicit TWorld(const TRunSetup& Setup, ECycleForm Form)
        : Sim(TRandom(Setup.Seed), kDefaultTarget,
              TSimulationOptions{.Form = Form,
                                 .Threads = Form == ECycleForm::Fast ? 3u : 1u,
                                 .MaxPopulation = Setup.MaxPopulation,
                                 .Knobs = Setup.Knobs}) {
        Sim.AttachTank(Tank);
        Sim.SetSelection(Setup.Selection);
        if (Setup.Ancestry) {
            Sim.TrackAncestry();
        }
        Sim.AddSeedCritter();
    }
    TFixedMetricsTank Tank;
    TSimulation Sim;
};

// What a user might do before a cycle: the schedule's own source decides, so that both worlds
// meet the same events.
class TSchedule {
public:
    explicit TSchedule(uint32_t Seed) : Choice(Seed) {}

    void Before(TWorld& A, TWorld& B) {
        const uint32_t Roll = Choice() % 100;
        if (Roll < 4) {
            const std::string Target = RandomText(Choice() % 3 == 0 ? 150 : 20);
            EXPECT_EQ(A.Sim.ChangeTargetText(Target), B.Sim.ChangeTargetText(Target));
        } else if (Roll < 8) {
            const char* Foods[] = {"80", "3000", "0", "-40", "$100", "abc", "12 ", "900", "2000"};
            const char* Food = Foods[Choice() % std::size(Foods)];
            A.Sim.ChangeFoodText(Food);
            B.Sim.ChangeFoodText(Food);
        } else if (Roll < 10) {
            EXPECT_EQ(A.Sim.Plague(), B.Sim.Plague());
        } else if (Roll < 13) {
            const int32_t Sizes[] = {1, 7, 60, 300, 643, 2000, 2147483647};
            const int32_t W = Sizes[Choice() % std::size(Sizes)];
            const int32_t H = Sizes[Choice() % std::size(Sizes)];
            A.Tank.Resize(W, H);
            B.Tank.Resize(W, H);
        } else if (Roll < 15 && A.Sim.Pop().Count() > 0) {
            // The inspector marks a critter, and both engines must carry the mark alike.
            const size_t Index = Choice() % A.Sim.Pop().Count();
            A.Sim.Pop().Follow(Index);
            B.Sim.Pop().Follow(Index);
        }
    }

private:
    std::string RandomText(size_t MaxLength) {
        std::string Text;
        for (size_t I = Choice() % (MaxLength + 1); I > 0; --I) {
            Text += static_cast<char>(32 + Choice() % 95);
        }
        return Text;
    }
    std::mt19937 Choice;
};

bool SameDouble(double A, double B) {
    return std::bit_cast<uint64_t>(A) == std::bit_cast<uint64_t>(B);
}

void ExpectSameCritters(const TPop& Rules, const TPop& Fast, int64_t Cycle) {
    ASSERT_EQ(Rules.Count(), Fast.Count()) << "cycle " << Cycle;
    for (size_t I = 0; I < Rules.Count(); ++I) {
        const TCritter& R = Rules.Items(I);
        const TCritter& F = Fast.Items(I);
        const TCritterLabel& L = R.Label;
        const TCritterLabel& M = F.Label;
        ASSERT_TRUE(R.Followed == F.Followed && R.Genome == F.Genome &&
                    SameDouble(R.Energy, F.Energy) && SameDouble(R.Fitness, F.Fitness) &&
                    R.Age == F.Age && R.DX == F.DX && R.DY == F.DY && L.Left == M.Left &&
                    L.Top == M.Top && L.Width == M.Width && L.Height == M.Height &&
                    L.Font == M.Font)
            << "critter " << I << " of cycle " << Cycle << ": " << R.Genome.View() << " / "
            << F.Genome.View();
    }
}

void ExpectSameSurvey(const TPopSurvey& Rules, const TPopSurvey& Fast) {
    ASSERT_EQ(Rules.Count, Fast.Count);
    ASSERT_TRUE(SameDouble(Rules.FitnessSum, Fast.FitnessSum));
    ASSERT_TRUE(SameDouble(Rules.BestFitness, Fast.BestFitness));
    ASSERT_EQ(Rules.OldestOfTheBest, Fast.OldestOfTheBest);
}

void ExpectSameLines(const TSimulation& Rules, const TSimulation& Fast) {
    ASSERT_EQ(Rules.Ancestry()->LiveNodes(), Fast.Ancestry()->LiveNodes());
    for (size_t I = 0; I < Rules.Pop().Count(); I += 97) {
        const auto A = Rules.Ancestry()->Descent(Rules.Pop().Items(I).Genome);
        const auto B = Fast.Ancestry()->Descent(Fast.Pop().Items(I).Genome);
        ASSERT_EQ(A.size(), B.size()) << "critter " << I;
        for (size_t Step = 0; Step < A.size(); ++Step) {
            ASSERT_EQ(A[Step].Genome, B[Step].Genome);
            ASSERT_EQ(A[Step].BornInCycle, B[Step].BornInCycle);
        }
    }
}

// Runs both worlds through one schedule, noting the largest population they reach.
void RunBoth(const TRunSetup& Setup, int Cycles, size_t& Largest) {
    TWorld Rules(Setup, ECycleForm::Rules);
    TWorld Fast(Setup, ECycleForm::Fast);
    // A rich supply at first, so that the population grows into the thousands before the
    // schedule's food edits shrink it again.
    Rules.Sim.ChangeFoodText("3000");
    Fast.Sim.ChangeFoodText("3000");
    TSchedule Schedule(Setup.Seed * 7919u + 1u);
    for (int I = 0; I < Cycles; ++I) {
        Schedule.Before(Rules, Fast);
        const TTickReport R = Rules.Sim.Tick();
        const TTickReport F = Fast.Sim.Tick();
        ASSERT_TRUE(SameDouble(R.Cycle.AveFitness, F.Cycle.AveFitness)) << "cycle " << I;
        ASSERT_EQ(R.Cycle.AnyBirth, F.Cycle.AnyBirth);
        ASSERT_EQ(R.Cycle.Fed, F.Cycle.Fed);
        ASSERT_EQ(Rules.Sim.Births(), Fast.Sim.Births());
        ASSERT_TRUE(SameDouble(Rules.Sim.Pop().AveFitness, Fast.Sim.Pop().AveFitness));
        ASSERT_EQ(Rules.Sim.Random().DrawCount(), Fast.Sim.Random().DrawCount());
        ExpectSameCritters(Rules.Sim.Pop(), Fast.Sim.Pop(), Rules.Sim.Cycles());
        ASSERT_EQ(Rules.Sim.Pop().Followed(), Fast.Sim.Pop().Followed());
        ExpectSameSurvey(Rules.Sim.Survey(), Fast.Sim.Survey());
        if (Setup.Ancestry) {
            ExpectSameLines(Rules.Sim, Fast.Sim);
        }
        Largest = std::max(Largest, Rules.Sim.Pop().Count());
    }
}

TEST(Equivalence, TheFastEngineGivesTheRulesResultsOverManySchedules) {
    size_t Largest = 0;
    for (uint32_t Seed = 1; Seed <= 24; ++Seed) {
        SCOPED_TRACE("seed " + std::to_string(Seed));
        RunBoth({Seed, TSimulation::MaxPopulation, Seed % 3 == 0, Seed % 5 != 0}, 500, Largest);
    }
    // The schedules reach the thousands, where the fast engine's storage moves and grows.
    EXPECT_GT(Largest, 2000u);
}

TEST(Equivalence, TheFastEngineFollowsTheRulesAtOtherKnobs) {
    // Each turn of a knob the engines take from their world: a threshold, a chance, a cost of
    // case, a plague's size. Every case rule is met against targets of mixed case, and the long
    // target of the schedule's edits.
    const TModelKnobs Turned[] = {
        {.MutationChance = 0.6, .BirthEnergy = 4.0, .PlagueSurvivors = 40, .Case = ECaseRule::Full},
        {.MutationChance = 0.0,
         .BirthEnergy = 16.5,
         .PlagueSurvivors = 1,
         .Case = ECaseRule::Ignore},
        {.MutationChance = 1.0, .BirthEnergy = 0.25, .PlagueSurvivors = 5, .Case = ECaseRule::Half},
    };
    size_t Largest = 0;
    for (uint32_t Seed = 1; Seed <= 9; ++Seed) {
        SCOPED_TRACE("seed " + std::to_string(Seed));
        RunBoth({.Seed = Seed, .Ancestry = Seed % 2 == 0, .Knobs = Turned[Seed % 3]}, 300, Largest);
    }
    EXPECT_GT(Largest, 2000u);
}

TEST(Equivalence, TheSurveyOfFitnessOfAnyKindIsTheOneTakenInOrder) {
    // Values no cycle makes, which the fast survey cannot sum in pieces: it must notice, and
    // give what summing from index 0 gives. And a population large enough to be cut in pieces,
    // with the best twice, in two pieces.
    for (const double Odd : {0.1, 1e300, std::nan(""), 3.0e9, 7.5}) {
        TWorld Rules({3}, ECycleForm::Rules);
        TWorld Fast({3}, ECycleForm::Fast);
        for (TWorld* W : {&Rules, &Fast}) {
            TRandom Setup(4);
            const TTargetScorer Scorer(W->Sim.Target());
            for (int I = 0; I < 200'000; ++I) {
                W->Sim.Pop().AddCritter("a", 1.0, {Setup, W->Tank, Scorer});
            }
            TPop& Pop = W->Sim.Pop();
            Pop.Items(10).Fitness = 1.0e16;
            Pop.Items(150'000).Fitness = Odd;
            Pop.Items(150'001).Fitness = -1.0e16;
            Pop.Items(190'000).Fitness = 0.3 + Odd;
        }
        const TPopSurvey R = Rules.Sim.Survey();
        const TPopSurvey F = Fast.Sim.Survey();
        EXPECT_EQ(std::isnan(R.FitnessSum), std::isnan(F.FitnessSum)) << Odd;
        if (!std::isnan(R.FitnessSum)) {
            EXPECT_TRUE(SameDouble(R.FitnessSum, F.FitnessSum)) << Odd;
        }
        EXPECT_EQ(R.OldestOfTheBest, F.OldestOfTheBest) << Odd;
    }
    TWorld Rules({3}, ECycleForm::Rules);
    TWorld Fast({3}, ECycleForm::Fast);
    for (TWorld* W : {&Rules, &Fast}) {
        TRandom Setup(4);
        const TTargetScorer Scorer(W->Sim.Target());
        for (int I = 0; I < 300'000; ++I) {
            W->Sim.Pop().AddCritter(I % 3 == 0 ? "Zup" : "a", 1.0, {Setup, W->Tank, Scorer});
        }
        W->Sim.Pop().Items(200'000).Fitness = 17.0;
        W->Sim.Pop().Items(100'000).Fitness = 17.0;
    }
    ExpectSameSurvey(Rules.Sim.Survey(), Fast.Sim.Survey());
    EXPECT_EQ(Fast.Sim.Survey().OldestOfTheBest, 100'000u);
}

TEST(Equivalence, TheSurveyACycleKeepsIsForgottenOnceACritterChanges) {
    // The fast cycle surveys the survivors as it settles them, and notes who has the energy
    // to breed; whatever changes a critter afterwards must be seen by the next survey, the
    // next cycle's average and its births.
    TWorld Rules({5}, ECycleForm::Rules);
    TWorld Fast({5}, ECycleForm::Fast);
    for (TWorld* W : {&Rules, &Fast}) {
        W->Sim.ChangeFoodText("3000");
        for (int I = 0; I < 60; ++I) {
            W->Sim.Tick();
        }
    }
    ASSERT_GT(Fast.Sim.Pop().Count(), 100u);
    ExpectSameSurvey(Rules.Sim.Survey(), Fast.Sim.Survey());
    using TEdit = void (*)(TPop&);
    const TEdit Edits[] = {
        [](TPop& Pop) { Pop.Items(3).Fitness = 40.0; },
        [](TPop& Pop) { Pop.All().back().Fitness = 40.5; },
        [](TPop& Pop) { Pop.DeleteOldest(7); },
        [](TPop& Pop) { Pop.Items(Pop.Count() - 1).Fitness = -3.0; },
        [](TPop& Pop) { Pop.Items(5).Energy = 12.0; },
        [](TPop& Pop) {
            for (TCritter& C : Pop.All()) {
                C.Energy = std::min(C.Energy, 9.0);
            }
        },
    };
    for (const TEdit Edit : Edits) {
        Edit(Rules.Sim.Pop());
        Edit(Fast.Sim.Pop());
        ExpectSameSurvey(Rules.Sim.Survey(), Fast.Sim.Survey());
        const TTickReport R = Rules.Sim.Tick();
        const TTickReport F = Fast.Sim.Tick();
        ASSERT_TRUE(SameDouble(R.Cycle.AveFitness, F.Cycle.AveFitness));
        ASSERT_EQ(Rules.Sim.Births(), Fast.Sim.Births());
        ExpectSameCritters(Rules.Sim.Pop(), Fast.Sim.Pop(), Rules.Sim.Cycles());
        ExpectSameSurvey(Rules.Sim.Survey(), Fast.Sim.Survey());
    }
}

TEST(Equivalence, AtTheCeilingToo) {
    // A small ceiling under a rich food supply is met within a few dozen cycles and then
    // stops breeding mid-phase every cycle.
    for (uint32_t Seed = 31; Seed <= 33; ++Seed) {
        SCOPED_TRACE("seed " + std::to_string(Seed));
        TRunSetup Setup{Seed, 3000, Seed == 32};
        TWorld Rules(Setup, ECycleForm::Rules);
        TWorld Fast(Setup, ECycleForm::Fast);
        Rules.Sim.ChangeFoodText("2147483647");
        Fast.Sim.ChangeFoodText("2147483647");
        bool Reached = false;
        for (int I = 0; I < 160; ++I) {
            Rules.Sim.Tick();
            Fast.Sim.Tick();
            Reached = Reached || Rules.Sim.Pop().Count() >= 2900;
            ExpectSameCritters(Rules.Sim.Pop(), Fast.Sim.Pop(), Rules.Sim.Cycles());
            ASSERT_EQ(Rules.Sim.Births(), Fast.Sim.Births());
            ASSERT_LE(Fast.Sim.Pop().Count(), 3000u);
        }
        EXPECT_TRUE(Reached);
    }
}

}  // namespace
}  // namespace kelvor
