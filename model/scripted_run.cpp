/*
 * Sets up a simulation from a recipe and drives it through a schedule sorted by cycle. Next splits
 * that schedule into events already applied and events to come, and both ApplyDue and Do move it
 * forward. Play repeats Step, which applies what is due and then ticks, and asks the watcher after
 * each cycle whether to go on.
 */
#include "scripted_run.h"

#include "random.h"

namespace kelvor {
namespace {

TSimulationOptions SimulationOptions(const TRunSetup& Setup, const TModelKnobs& Knobs) {
    TSimulationOptions Options;
    Options.Threads = Setup.Threads;
    Options.DrawAhead = Setup.DrawAhead;
    Options.Knobs = Knobs;
    return Options;
}

TRunRecipe WithoutEvents(const TRunRecipe& Recipe) {
    TRunRecipe Start = Recipe;
    Start.Events.clear();
    return Start;
}

}  // namespace

TScriptedRun::TScriptedRun(const TRunRecipe& Recipe, const TRunSetup& Setup)
    : TScriptedRun(Recipe, nullptr, Setup) {}

TScriptedRun::TScriptedRun(const TRunRecipe& Recipe, const TTank& Measures, const TRunSetup& Setup)
    : TScriptedRun(Recipe, &Measures, Setup) {}

// Metrics is declared before Panel, so it already exists when Panel is built from it.
TScriptedRun::TScriptedRun(const TRunRecipe& Recipe, const TTank* Measures, const TRunSetup& Setup)
    : Start(WithoutEvents(Recipe)),
      Events(InCycleOrder(Recipe.Events)),
      Panel(Measures != nullptr ? *Measures : Metrics, Recipe.TankWidth, Recipe.TankHeight),
      Sim(std::make_unique<TSimulation>(TRandom(Recipe.Seed), Recipe.Target,
                                        SimulationOptions(Setup, Recipe.Knobs))) {
    // The desktop program's start-up: the state first, then the seed critter in the tank.
    Sim->ChangeFoodText(Recipe.FoodText);
    Sim->SetSelection(Recipe.Selection);
    Sim->AttachTank(Panel);
    if (Setup.TrackAncestry) {
        Sim->TrackAncestry();
    }
    Sim->AddSeedCritter();
}

TScriptedRun::~TScriptedRun() = default;

ERunEnd TScriptedRun::Play(int64_t Last, int64_t Every, TRunWatcher& Watcher,
                           const TStopToken& Stop) {
    if (!Watcher.Watch(*Sim, true)) {
        return ERunEnd::Ended;
    }
    while (Sim->Cycles() < Last) {
        // Before the cycle, not after it: a stop that comes during start-up ends the run too.
        if (Stop.stop_requested()) {
            return ERunEnd::Interrupted;
        }
        Step();
        const int64_t Cycle = Sim->Cycles();
        // Every must not be 0. From the start with Last 10 and Every 4, rows are due at cycles 4,
        // 8 and 10 besides the opening one.
        if (!Watcher.Watch(*Sim, Cycle % Every == 0 || Cycle == Last)) {
            return ERunEnd::Ended;
        }
    }
    return ERunEnd::Finished;
}

ERunEnd TScriptedRun::Play(int64_t Last, const TStopToken& Stop) {
    class TUnwatched : public TRunWatcher {
        bool Watch(const TSimulation&, bool) override { return true; }
    } Unwatched;
    return Play(Last, 1, Unwatched, Stop);
}

void TScriptedRun::ApplyDue() {
    const int64_t Coming = Sim->Cycles() + 1;
    // After 9 cycles Coming is 10, so events of cycle 10 act now; those with an earlier cycle,
    // even 0, are taken too rather than blocking the ones behind them.
    for (; Next < Events.size() && Events[Next].Cycle <= Coming; ++Next) {
        Apply(Events[Next], *Sim, Panel);
    }
}

TTickReport TScriptedRun::Step() {
    ApplyDue();
    return Sim->Tick();
}

void TScriptedRun::Do(TRunEvent Event) {
    // Applying the due events first puts Next just past every event up to the coming cycle, so
    // inserting there keeps the schedule sorted.
    ApplyDue();
    Event.Cycle = Sim->Cycles() + 1;
    Apply(Event, *Sim, Panel);
    Events.insert(Events.begin() + static_cast<std::ptrdiff_t>(Next), std::move(Event));
    // Steps over the inserted event, which would otherwise be applied a second time by the next
    // ApplyDue.
    ++Next;
}

TRunRecipe TScriptedRun::Recipe() const {
    TRunRecipe Recipe = Start;
    Recipe.Events = Events;
    return Recipe;
}

std::unique_ptr<TSimulation> TScriptedRun::TakeSimulation() {
    // Sim is null from here on, so Simulation, Step, Play, Do and ApplyDue must not be called
    // again.
    return std::move(Sim);
}

}  // namespace kelvor
