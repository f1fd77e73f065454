#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "fixed_metrics_tank.h"
#include "run_recipe.h"
#include "simulation.h"
#include "sized_tank.h"
#include "stop_token.h"

namespace kelvor {

// How a run is made beyond its recipe: how the machine runs it, never what it gives.
struct TRunSetup {
    unsigned Threads = 0;  // that score newborns side by side; 0: every core
    bool TrackAncestry = false;
    // Whether the next cycle's random outputs are made between ticks (see TSimulationOptions).
    bool DrawAhead = false;
};

// What a run is shown as it goes: the state after start-up and after every cycle.
class TRunWatcher {
public:
    virtual ~TRunWatcher() = default;
    // RowDue: a statistics row is due here (after start-up, every Every-th cycle and the
    // last). Returning false ends the run here.
    virtual bool Watch(const TSimulation& Sim, bool RowDue) = 0;
};

enum class ERunEnd {
    Finished,     // every cycle ran
    Ended,        // the watcher ended it
    Interrupted,  // a stop was requested
};

// One run made from its recipe as the desktop program starts up (the state with the recipe's
// target, food, selection and knobs, the tank, then the seed critter "a"), then played cycle
// by cycle, each after the events due before it in the recipe's schedule. Every program that
// runs a recipe runs it through here, so that a recipe gives the same run everywhere.
class TScriptedRun {
public:
    // In a tank of the recipe's sizes that measures text with fixed metrics, as the programs
    // without a screen do.
    explicit TScriptedRun(const TRunRecipe& Recipe, const TRunSetup& Setup = {});
    // In a tank of the recipe's sizes that measures text as Measures does, such as a window's.
    TScriptedRun(const TRunRecipe& Recipe, const TTank& Measures, const TRunSetup& Setup);
    TScriptedRun(const TScriptedRun&) = delete;
    TScriptedRun& operator=(const TScriptedRun&) = delete;
    ~TScriptedRun();

    // Plays on to cycle Last, showing Watcher the state now and after every cycle; a row is
    // due now, at every Every-th cycle and at Last. Before each cycle it looks at Stop and
    // returns at once when a stop is requested, the cycles run kept whole. Events due after
    // Last wait for the next cycle.
    ERunEnd Play(int64_t Last, int64_t Every, TRunWatcher& Watcher, const TStopToken& Stop = {});
    // The same, unwatched.
    ERunEnd Play(int64_t Last, const TStopToken& Stop = {});
    // The events due before the next cycle, in the schedule's order.
    void ApplyDue();
    // One cycle, after the events due before it.
    TTickReport Step();
    // Event, done now: it takes effect before the next cycle, after those due there, and
    // joins the schedule.
    void Do(TRunEvent Event);

    const TSimulation& Simulation() const { return *Sim; }
    TSimulation& Simulation() { return *Sim; }
    const TResizableTank& Tank() const { return Panel; }
    TResizableTank& Tank() { return Panel; }
    // The recipe as it stands: the start, and every event, done and to come.
    TRunRecipe Recipe() const;
    // The recipe's start alone: its events are in Schedule().
    const TRunRecipe& Started() const { return Start; }
    // Events from the schedule that have taken effect, in order.
    size_t EventsDone() const { return Next; }
    const std::vector<TRunEvent>& Schedule() const { return Events; }
    // The simulation, for a caller that goes on with it in a tank of its own (which it must
    // attach); the run is done with.
    std::unique_ptr<TSimulation> TakeSimulation();

private:
    TScriptedRun(const TRunRecipe& Recipe, const TTank* Measures, const TRunSetup& Setup);

    TRunRecipe Start;               // its events are in Events
    std::vector<TRunEvent> Events;  // in cycle order
    size_t Next = 0;                // the first event still to take effect
    TFixedMetricsTank Metrics;      // measures when no other tank does
    TSizedTank Panel;
    std::unique_ptr<TSimulation> Sim;
};

}  // namespace kelvor
