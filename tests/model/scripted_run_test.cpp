#include "model/scripted_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <stop_token>
#include <string>
#include <tuple>
#include <vector>

#include "model/run_sample.h"

namespace kelvor {
namespace {

struct TSeen {
    int64_t Cycle;
    bool RowDue;
    int32_t Food;
    std::string Target;
    size_t Population;
};

// Keeps what it was shown; ends the run once EndAt says so.
class TRecorder : public TRunWatcher {
public:
    explicit TRecorder(std::function<bool(const TSimulation&)> EndAt = nullptr)
        : EndAt(std::move(EndAt)) {}
    bool Watch(const TSimulation& Sim, bool RowDue) override {
        Seen.push_back({Sim.Cycles(), RowDue, Sim.Food(), Sim.Target(), Sim.Pop().Count()});
        Stats.push_back(SampleOf(Sim));
        return !EndAt || !EndAt(Sim);
    }
    std::vector<TSeen> Seen;
    std::vector<TRunSample> Stats;

private:
    std::function<bool(const TSimulation&)> EndAt;
};

TRunRecipe Recipe(uint32_t Seed, std::vector<TRunEvent> Events = {}) {
    TRunRecipe R;
    R.Seed = Seed;
    R.Events = std::move(Events);
    return R;
}

// Every critter as it stands, for comparing two runs whole.
std::vector<std::tuple<std::string, double, double, int64_t, int32_t, int32_t>> Critters(
    const TSimulation& Sim) {
    std::vector<std::tuple<std::string, double, double, int64_t, int32_t, int32_t>> All;
    for (const TCritter& C : Sim.Pop().All()) {
        All.emplace_back(std::string(C.Genome.View()), C.Energy, C.Fitness, C.Age, C.Label.Left,
                         C.Label.Top);
    }
    return All;
}

TEST(TScriptedRun, ShowsEveryCycleWithRowsAtTheStartEveryKAndTheEnd) {
    const struct {
        int64_t Cycles, Every;
        std::vector<int64_t> Rows;
    } Cases[] = {{10, 4, {0, 4, 8, 10}}, {8, 4, {0, 4, 8}}, {0, 3, {0}}, {3, 1, {0, 1, 2, 3}}};
    for (const auto& C : Cases) {
        TScriptedRun Run(Recipe(1));
        TRecorder Watcher;
        EXPECT_EQ(Run.Play(C.Cycles, C.Every, Watcher), ERunEnd::Finished);
        std::vector<int64_t> Rows;
        ASSERT_EQ(Watcher.Seen.size(), static_cast<size_t>(C.Cycles + 1));
        for (size_t I = 0; I < Watcher.Seen.size(); ++I) {
            EXPECT_EQ(Watcher.Seen[I].Cycle, static_cast<int64_t>(I));
            if (Watcher.Seen[I].RowDue) {
                Rows.push_back(Watcher.Seen[I].Cycle);
            }
        }
        EXPECT_EQ(Rows, C.Rows) << C.Cycles << " every " << C.Every;
    }
}

// The schedule is by cycle; of one cycle's events the one given first takes effect first, so
// the last target and the last food given for a cycle are what that cycle runs with.
TEST(TScriptedRun, AppliesEventsBeforeTheirCycleInTheOrderGiven) {
    TScriptedRun Run(Recipe(1, {{5, TRunEvent::EKind::Food, "300"},
                                {3, TRunEvent::EKind::Target, "one"},
                                {3, TRunEvent::EKind::Food, "7"},
                                {3, TRunEvent::EKind::Target, "two"},
                                {5, TRunEvent::EKind::Food, "40"},
                                {7, TRunEvent::EKind::Food, "999"}}));  // after the last cycle
    TRecorder Watcher;
    Run.Play(6, 1, Watcher);
    std::vector<std::string> Targets;
    std::vector<int32_t> Foods;
    for (const TSeen& S : Watcher.Seen) {
        Targets.push_back(S.Target);
        Foods.push_back(S.Food);
    }
    const std::string Start(kDefaultTarget);
    EXPECT_EQ(Targets, (std::vector<std::string>{Start, Start, Start, "two", "two", "two", "two"}));
    EXPECT_EQ(Foods, (std::vector<int32_t>{80, 80, 80, 7, 7, 40, 40}));
    EXPECT_EQ(Run.EventsDone(), 5u) << "the event after the last cycle waits for the next";
    Run.Step();
    EXPECT_EQ(Run.Simulation().Food(), 999);
}

TEST(TScriptedRun, EndsWhereTheWatcherSays) {
    TScriptedRun Run(Recipe(1));
    TRecorder Watcher([](const TSimulation& Sim) { return Sim.Cycles() == 7; });
    EXPECT_EQ(Run.Play(100, 10, Watcher), ERunEnd::Ended);
    EXPECT_EQ(Run.Simulation().Cycles(), 7);
    EXPECT_EQ(Watcher.Seen.back().Cycle, 7);
}

// A stop comes between two cycles: the run ends after the cycle under way, every critter as
// an uninterrupted run has it there, and it can go on to the same end as one never stopped.
TEST(TScriptedRun, AStopEndsTheRunBetweenCyclesLeavingItWhole) {
    const TRunRecipe Script = Recipe(9, {{4, TRunEvent::EKind::Food, "400"},
                                         {12, TRunEvent::EKind::Plague, ""},
                                         {12, TRunEvent::EKind::Target, "Stop here"}});
    std::stop_source Stop;
    TScriptedRun Stopped(Script);
    TRecorder AskAtTen([&](const TSimulation& Sim) {
        if (Sim.Cycles() == 10) {
            Stop.request_stop();
        }
        return false;
    });
    EXPECT_EQ(Stopped.Play(60, 1, AskAtTen, Stop.get_token()), ERunEnd::Interrupted);
    EXPECT_EQ(Stopped.Simulation().Cycles(), 10);

    TScriptedRun Straight(Script);
    TRecorder Quiet;
    Straight.Play(10, 1, Quiet);
    EXPECT_EQ(Critters(Stopped.Simulation()), Critters(Straight.Simulation()));

    EXPECT_EQ(Stopped.Play(60, 1, Quiet), ERunEnd::Finished);
    EXPECT_EQ(Straight.Play(60, 1, Quiet), ERunEnd::Finished);
    EXPECT_EQ(Critters(Stopped.Simulation()), Critters(Straight.Simulation()));
    EXPECT_GT(Stopped.Simulation().Pop().Count(), 5u);
}

// What is done to a run as it goes joins its recipe, so the recipe kept (a run file) replays
// the run, the events it still had to come included.
TEST(TScriptedRun, WhatIsDoneJoinsTheRecipe) {
    TScriptedRun Steered(Recipe(21, {{30, TRunEvent::EKind::Food, "150"}}));
    TRecorder Quiet;
    Steered.Play(12, 1, Quiet);
    Steered.Do({0, TRunEvent::EKind::Target, "Steered"});
    Steered.Play(20, 1, Quiet);
    Steered.Do({0, TRunEvent::EKind::Plague, ""});
    const TRunRecipe Kept = Steered.Recipe();
    ASSERT_EQ(Kept.Events.size(), 3u);
    EXPECT_EQ(Kept.Events[0].Cycle, 13);
    EXPECT_EQ(Kept.Events[1].Cycle, 21);
    EXPECT_EQ(Kept.Events[2].Cycle, 30);

    TScriptedRun Again(Kept);
    Steered.Play(40, 1, Quiet);
    Again.Play(40, 1, Quiet);
    EXPECT_EQ(Again.Simulation().Target(), "Steered");
    EXPECT_EQ(Again.Simulation().Food(), 150);
    EXPECT_EQ(Critters(Again.Simulation()), Critters(Steered.Simulation()));
}

// A sweep runs each simulation on one thread, kelvor-sim on every core: the runs must agree.
TEST(TScriptedRun, OneThreadGivesTheRunOfEveryCore) {
    TRunRecipe R = Recipe(
        5, {{150, TRunEvent::EKind::Target, "Hello there"}, {300, TRunEvent::EKind::Plague, ""}});
    R.FoodText = "3000";  // enough newborns a cycle to be scored side by side
    TScriptedRun Alone(R, {.Threads = 1});
    TScriptedRun Shared(R, {.Threads = 4});
    TRecorder A, B;
    Alone.Play(400, 1, A);
    Shared.Play(400, 1, B);
    ASSERT_EQ(A.Stats.size(), B.Stats.size());
    for (size_t I = 0; I < A.Stats.size(); ++I) {
        const TRunSample &X = A.Stats[I], &Y = B.Stats[I];
        ASSERT_EQ(std::tie(X.Population, X.Births, X.AveFitness, X.BestFitness, X.BestGenome),
                  std::tie(Y.Population, Y.Births, Y.AveFitness, Y.BestFitness, Y.BestGenome))
            << "cycle " << I;
    }
    EXPECT_GT(A.Stats.back().Population, 1000);
}

}  // namespace
}  // namespace kelvor
