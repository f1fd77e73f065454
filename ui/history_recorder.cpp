/*
 * Samples the simulation into a history and turns run events into marks on it. TargetNoted and
 * FoodNoted hold the values last marked, so an edit that changed nothing is dropped, while
 * SinceTyped and Typed decide whether an edit renews the latest mark.
 */
#include "history_recorder.h"

THistoryRecorder::THistoryRecorder(const kelvor::TSimulation& Simulation, QObject* parent)
    : QObject(parent), Sim(&Simulation), TargetNoted(Sim->Target()), FoodNoted(Sim->Food()) {}

void THistoryRecorder::recordCycle() {
    History.Record(kelvor::SampleOf(*Sim));
    emit recorded();
}

void THistoryRecorder::restart(const kelvor::TSimulation& Simulation) {
    Sim = &Simulation;
    History = kelvor::TRunHistory();
    TargetNoted = Sim->Target();
    FoodNoted = Sim->Food();
    // Keeps the new run's first edit from being merged into a mark that went with the old history.
    SinceTyped.invalidate();
    recordCycle();
}

void THistoryRecorder::noteEvent(const kelvor::TRunEvent& Event) {
    using EKind = kelvor::TRunEvent::EKind;
    if ((Event.Kind == EKind::Target && Sim->Target() == TargetNoted) ||
        (Event.Kind == EKind::Food && Sim->Food() == FoodNoted)) {
        return;
    }
    TargetNoted = Sim->Target();
    FoodNoted = Sim->Food();
    kelvor::TRunMark Mark;
    Mark.Kind = Event.Kind;
    Mark.Cycle = Event.Cycle;
    Mark.Width = Event.Width;
    Mark.Height = Event.Height;
    Mark.Selection = Event.Selection;
    Mark.Target = Sim->Target().substr(0, kelvor::TRunHistory::kMarkTargetBytes);
    Mark.TargetLength = static_cast<int64_t>(Sim->Target().size());
    Mark.Food = Sim->Food();
    // A sentence or a number typed makes one mark, labelled with what it ended as; the run keeps
    // every keystroke apart.
    if (Event.Kind == EKind::Target || Event.Kind == EKind::Food) {
        // The clock restarts at each edit, so the gap counts, not the total: target edits at 0,
        // 800 and 1600 ms share one mark, and one at 2600 ms starts another.
        const bool Typing = SinceTyped.isValid() && Typed == Event.Kind &&
                            SinceTyped.elapsed() < kOneEditMilliseconds;
        SinceTyped.start();
        Typed = Event.Kind;
        if (Typing) {
            History.MarkAgain(std::move(Mark));
            return;
        }
    }
    History.Mark(std::move(Mark));
}
