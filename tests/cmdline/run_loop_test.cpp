/*
 * Runs short simulations through the run loop with a watcher that records each state it is shown,
 * then compares the record with the expected one. The watcher's return value steers the loop: true
 * goes on, false ends the run early. The tests cover which cycles are due a row, when events take
 * effect, how a run ends, and that the thread count does not change the result.
 */
#include "cmdline/run_loop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "output/report.h"

namespace kelvor::sim {
namespace {

// The state is copied at the moment of watching, since the simulation moves on and its target and
// food can change by a later event.
struct TSeen {
    int64_t Cycle;
    bool RowDue;
    int32_t Food;
    std::string Target;
};

// Keeps what it was shown; ends the run once EndAt says so.
class TRecorder : public TRunWatcher {
public:
    explicit TRecorder(std::function<bool(const TSimulation&)> EndAt = nullptr)
        : EndAt(std::move(EndAt)) {}
    bool Watch(const TSimulation& Sim, bool RowDue) override {
        Seen.push_back({Sim.Cycles(), RowDue, Sim.Food(), Sim.Target()});
        Stats.push_back(SampleOf(Sim));
        // Without an EndAt the function is empty and must not be called, so it is tested first;
        // the run then lasts its full number of cycles.
        return !EndAt || !EndAt(Sim);
    }
    std::vector<TSeen> Seen;
    std::vector<TRunSample> Stats;

private:
    std::function<bool(const TSimulation&)> EndAt;
};

TRunOptions Options(int64_t Cycles, int64_t Every) {
    TRunOptions O;
    O.Cycles = Cycles;
    O.Every = Every;
    return O;
}

TEST(TRun, ShowsEveryCycleWithRowsAtTheStartEveryKAndTheEnd) {
    // With 10 cycles and a row every 4, rows fall due at 0, 4 and 8, and at 10 because it is the
    // last. With 8 cycles the last is also a multiple of 4 and appears just once.
    const struct {
        int64_t Cycles, Every;
        std::vector<int64_t> Rows;
    } Cases[] = {{10, 4, {0, 4, 8, 10}}, {8, 4, {0, 4, 8}}, {0, 3, {0}}, {3, 1, {0, 1, 2, 3}}};
    for (const auto& C : Cases) {
        TRun Run(Options(C.Cycles, C.Every), 1);
        TRecorder Watcher;
        EXPECT_EQ(Run.Go(Watcher), ERunEnd::Finished);
        std::vector<int64_t> Rows;
        // One more than the cycles, as the starting state is shown as cycle 0 before any has run.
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

TEST(TRun, AppliesEventsBeforeTheirCycleInTheOrderGiven) {
    TRunOptions O = Options(6, 1);
    // An event for cycle 5 shows in the state recorded as cycle 5, so food is 80 at indexes 0 to 4
    // and 300 from 5 on. Both targets fall on cycle 3, and the one given later stands.
    O.Events = {{5, TRunEvent::EKind::Food, "300"},
                {3, TRunEvent::EKind::Target, "one"},
                {3, TRunEvent::EKind::Target, "two"},
                {7, TRunEvent::EKind::Food, "999"}};  // after the last cycle: never happens
    TRun Run(O, 1);
    TRecorder Watcher;
    Run.Go(Watcher);
    std::vector<std::string> Targets;
    std::vector<int32_t> Foods;
    for (const TSeen& S : Watcher.Seen) {
        Targets.push_back(S.Target);
        Foods.push_back(S.Food);
    }
    const std::string Start(kDefaultTarget);
    EXPECT_EQ(Targets, (std::vector<std::string>{Start, Start, Start, "two", "two", "two", "two"}));
    EXPECT_EQ(Foods, (std::vector<int32_t>{80, 80, 80, 80, 80, 300, 300}));
}

TEST(TRun, EndsWhereTheWatcherSays) {
    TRun Run(Options(100, 10), 1);
    TRecorder Watcher([](const TSimulation& Sim) { return Sim.Cycles() == 7; });
    EXPECT_EQ(Run.Go(Watcher), ERunEnd::Ended);
    EXPECT_EQ(Run.Simulation().Cycles(), 7);
    EXPECT_EQ(Watcher.Seen.back().Cycle, 7);
}

// A sweep runs each simulation on one thread, kelvor-sim on every core: the runs must agree.
TEST(TRun, OneThreadGivesTheRunOfEveryCore) {
    TRunOptions O = Options(400, 1);
    O.FoodText = "3000";  // enough newborns a cycle to be scored side by side
    O.Events = {{150, TRunEvent::EKind::Target, "Hello there"},
                {300, TRunEvent::EKind::Plague, ""}};
    // Both runs have the same options and seed 5, so the thread count is the only difference.
    TRun Alone(O, 5, {.Threads = 1});
    TRun Shared(O, 5, {.Threads = 4});
    TRecorder A, B;
    Alone.Go(A);
    Shared.Go(B);
    ASSERT_EQ(A.Stats.size(), B.Stats.size());
    for (size_t I = 0; I < A.Stats.size(); ++I) {
        const TRunSample &X = A.Stats[I], &Y = B.Stats[I];
        // Compared exactly, with no tolerance for the averages. The first cycle that differs stops
        // the test, since later ones would differ as a consequence.
        ASSERT_EQ(std::tie(X.Population, X.Births, X.AveFitness, X.BestFitness, X.BestGenome),
                  std::tie(Y.Population, Y.Births, Y.AveFitness, Y.BestFitness, Y.BestGenome))
            << "cycle " << I;
    }
    // Shows that the population was large at the end, so the agreement was not reached on a
    // handful of critters.
    EXPECT_GT(A.Stats.back().Population, 1000);
}

}  // namespace
}  // namespace kelvor::sim
