/*
 * Collects the history of a running simulation: one sample per recorded cycle, and marks for
 * events between cycles. It only reads the simulation, which must outlive it.
 */
#include "run_recorder.h"

TRunRecorder::TRunRecorder(const kelvor::TSimulation& Simulation, QObject* parent)
    : QObject(parent), Sim(Simulation), TargetNoted(Sim.Target()), FoodNoted(Sim.Food()) {}

void TRunRecorder::recordCycle() {
    History.Record(kelvor::SampleOf(Sim));
    emit recorded();
}

void TRunRecorder::noteEvent(kelvor::ERunEvent Kind) {
    using kelvor::ERunEvent;
    // An edit that left the target or the food as last noted makes no mark; the other kinds are
    // marked each time.
    if ((Kind == ERunEvent::TargetEdit && Sim.Target() == TargetNoted) ||
        (Kind == ERunEvent::FoodChange && Sim.Food() == FoodNoted)) {
        return;
    }
    TargetNoted = Sim.Target();
    FoodNoted = Sim.Food();
    kelvor::TRunMark Mark;
    Mark.Kind = Kind;
    // The event first tells in the cycle still to come: after 41 cycles the mark stands at 42.
    Mark.Cycle = Sim.Cycles() + 1;
    Mark.Target = Sim.Target().substr(0, kelvor::TRunHistory::kMarkTargetBytes);
    Mark.TargetLength = static_cast<int64_t>(Sim.Target().size());
    Mark.Food = Sim.Food();
    History.Mark(std::move(Mark));
}
