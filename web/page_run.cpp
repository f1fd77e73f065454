/*
 * Applies the user's edits to a running simulation and logs them, so that the run can be written
 * out and replayed. Food, plague and selection edits act at once, while a target edit waits in
 * PendingTarget for the next Tick, so a burst of typing becomes at most one event. Events are
 * stamped with the cycle about to run. A run restored from a record is first replayed, and its
 * recorder then goes on from that record.
 */
#include "page_run.h"

#include <utility>

#include "model/run_event.h"

namespace kelvor::web {

namespace {

TRunRecipe RecipeOf(uint32_t Seed, std::string_view Target, std::string_view FoodText,
                    int32_t TankWidth, int32_t TankHeight, const TModelKnobs& Knobs) {
    TRunRecipe Recipe;
    Recipe.Seed = Seed;
    Recipe.Target = std::string(Target);
    Recipe.FoodText = std::string(FoodText);
    Recipe.TankWidth = TankWidth;
    Recipe.TankHeight = TankHeight;
    Recipe.Knobs = Knobs;
    return Recipe;
}

}  // namespace

// Sim is a reference into Run, so Run must stay declared before it.
TPageRun::TPageRun(uint32_t Seed, std::string_view Target, std::string_view FoodText,
                   int32_t TankWidth, int32_t TankHeight, const TModelKnobs& Knobs)
    : RunSeed(Seed),
      TypedTarget(Target),
      TypedFood(FoodText),
      Run(RecipeOf(Seed, Target, FoodText, TankWidth, TankHeight, Knobs)),
      Sim(Run.Simulation()),
      Recorder(Seed, std::string(Target), std::string(FoodText)) {
    Recorder.SeeTank(1, TankWidth, TankHeight);
}

TPageRun::TPageRun(const TRunRecord& Kept)
    : RunSeed(Kept.Seed),
      TypedTarget(Kept.Target),
      TypedFood(Kept.FoodText),
      Run(Kept),
      Sim(Run.Simulation()),
      Recorder(Kept) {
    Run.Play(Kept.Cycles);
    // Events kept for before the next cycle take effect now, as they did when it was saved.
    Run.ApplyDue();
    // Starting from the record's first texts, the applied events in order leave the target and
    // food last typed; events not yet applied are passed over.
    for (size_t Done = 0; Done < Run.EventsDone(); ++Done) {
        Typed(Run.Schedule()[Done]);
    }
}

void TPageRun::Typed(const TRunEvent& Event) {
    if (Event.Kind == TRunEvent::EKind::Target) {
        TypedTarget = Event.Text;
    } else if (Event.Kind == TRunEvent::EKind::Food) {
        TypedFood = Event.Text;
    }
}

void TPageRun::Tick() {
    // Must come before the cycle: after 41 cycles the edit is stamped 42, the cycle it first
    // affects.
    ApplyPendingTarget();
    // Resize itself records nothing; the size in force as a cycle starts is what the recorder
    // sees, so of several resizes between ticks just the last counts.
    Recorder.SeeTank(Sim.Cycles() + 1, Run.Tank().Width(), Run.Tank().Height());
    Sim.Tick();
}

void TPageRun::ChangeTargetText(std::string Text) {
    TypedTarget = Text;
    PendingTarget = std::move(Text);
    TargetPending = true;
}

void TPageRun::ApplyPendingTarget() {
    if (!TargetPending) {
        return;
    }
    TargetPending = false;
    // A target typed and typed back before the next cycle changes nothing, and is no event.
    if (Sim.ChangeTargetText(PendingTarget)) {
        Record(TRunEvent::EKind::Target, std::move(PendingTarget));
    }
}

void TPageRun::ChangeFoodText(std::string Text) {
    // Unlike a target, every call is recorded at once, even with the same text.
    TypedFood = Text;
    Sim.ChangeFoodText(Text);
    Record(TRunEvent::EKind::Food, std::move(Text));
}

void TPageRun::Plague() {
    // A plague the simulation reports as not having happened leaves no event.
    if (Sim.Plague()) {
        Record(TRunEvent::EKind::Plague);
    }
}

void TPageRun::SetSelection(bool On) {
    if (On == Sim.SelectionOn()) {
        return;
    }
    Sim.SetSelection(On);
    TRunEvent Event;
    Event.Kind = TRunEvent::EKind::Selection;
    Event.Selection = On;
    Record(std::move(Event));
}

void TPageRun::Resize(int32_t Width, int32_t Height) {
    Run.Tank().Resize(Width, Height);
}

std::string TPageRun::RunFile() const {
    TRunRecord Run = Recorder.Run(Sim.Cycles());
    // The constructor that starts a new run gives the recorder no knobs, so they are taken from
    // the simulation.
    Run.Knobs = Sim.Knobs();
    return WriteRunFile(Run);
}

void TPageRun::Record(TRunEvent::EKind Kind, std::string Text) {
    TRunEvent Event;
    Event.Kind = Kind;
    Event.Text = std::move(Text);
    Record(std::move(Event));
}

void TPageRun::Record(TRunEvent Event) {
    Event.Cycle = Sim.Cycles() + 1;
    Recorder.Add(std::move(Event));
}

}  // namespace kelvor::web
