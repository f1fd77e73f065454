/*
 * Drives one simulation from start-up to its last cycle. The constructor sets the simulation up
 * and adds the seed critter; Go then applies the events due, ticks and shows the watcher the
 * result, cycle by cycle.
 */
#include "run_loop.h"

#include <algorithm>

#include "model/random.h"
#include "stop_signal.h"

namespace kelvor::sim {
namespace {

std::vector<TRunEvent> ByCycle(std::vector<TRunEvent> Events) {
    // The sort must be stable, because events of one cycle take effect in the order given.
    std::stable_sort(Events.begin(), Events.end(),
                     [](const TRunEvent& A, const TRunEvent& B) { return A.Cycle < B.Cycle; });
    return Events;
}

TSimulationOptions SimulationOptions(const TRunSetup& Setup, const TModelKnobs& Knobs) {
    TSimulationOptions Options;
    Options.Threads = Setup.Threads;
    Options.Knobs = Knobs;
    return Options;
}

}  // namespace

TRun::TRun(const TRunOptions& Options, uint32_t Seed, const TRunSetup& Setup)
    : Cycles(Options.Cycles),
      Every(Options.Every),
      StopsOnRequest(Setup.StopsOnRequest),
      Events(ByCycle(Options.Events)),
      Tank(Options.TankWidth, Options.TankHeight),
      Sim(TRandom(Seed), Options.Target, SimulationOptions(Setup, Options.Knobs)) {
    Sim.ChangeFoodText(Options.FoodText);
    Sim.SetSelection(!Options.NoSelection);
    Sim.AttachTank(Tank);
    if (Setup.TrackAncestry) {
        Sim.TrackAncestry();
    }
    // Comes last, so that the food, selection, tank and ancestry settings are in place before the
    // first critter.
    Sim.AddSeedCritter();
}

ERunEnd TRun::Go(TRunWatcher& Watcher) {
    if (!Watcher.Watch(Sim, true)) {
        return ERunEnd::Ended;
    }
    auto Next = Events.begin();
    // Counted from 0 so that the largest accepted --cycles cannot step past the end of int64.
    for (int64_t Done = 0; Done < Cycles; ++Done) {
        // Before the cycle, not after it: a stop that comes during start-up ends the run too.
        if (StopsOnRequest && StopRequested()) {
            return ERunEnd::Interrupted;
        }
        const int64_t Cycle = Done + 1;
        // Next only moves forward, which relies on the sorting and on cycles from 1 up. An event
        // with a lower cycle would hold back those after it.
        for (; Next != Events.end() && Next->Cycle == Cycle; ++Next) {
            Apply(*Next, Sim, Tank);
        }
        Sim.Tick();
        // With Every 10 and 25 cycles, rows fall due at 10, 20 and 25. Every must not be 0.
        if (!Watcher.Watch(Sim, Cycle % Every == 0 || Cycle == Cycles)) {
            return ERunEnd::Ended;
        }
    }
    return ERunEnd::Finished;
}

}  // namespace kelvor::sim
