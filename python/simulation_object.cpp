/*
 * Runs one scripted simulation a cycle at a time and collects its statistics rows. Step and
 * StepUntil both hand InSlices a piece of work that stops after about kSlice and says whether it
 * is finished. Both advance through OneCycle, so the history has its due rows whichever of them is
 * used.
 */
#include "simulation_object.h"

#include <chrono>

#include "in_slices.h"

namespace kelvor::python {

TSimulationObject::TSimulationObject(const TRunRecipe& Recipe, const TMaking& Making)
    : Making(Making),
      Run(Recipe, {.Threads = Making.Threads, .TrackAncestry = Making.TrackAncestry}) {
    Rows.push_back(SampleOf(Run.Simulation()));
}

void TSimulationObject::OneCycle() {
    Run.Step();
    // With Every 10 the rows are for cycle 0, added by the constructor, then 10, 20 and so on.
    if (Run.Simulation().Cycles() % Making.Every == 0) {
        Rows.push_back(SampleOf(Run.Simulation()));
    }
}

void TSimulationObject::Step(int64_t N) {
    int64_t Left = N;
    InSlices([&] {
        const auto End = std::chrono::steady_clock::now() + kSlice;
        while (Left > 0) {
            OneCycle();
            --Left;
            // The clock is read after a cycle, so a slice makes progress even when one cycle
            // outlasts kSlice. N must not be negative, as the work ends only at Left == 0.
            if (std::chrono::steady_clock::now() >= End) {
                break;
            }
        }
        return Left == 0;
    });
}

bool TSimulationObject::StepUntil(int64_t N, const std::function<bool(const TSimulation&)>& Met) {
    // A condition that already holds returns true with no cycle run.
    bool Reached = Met(Run.Simulation());
    int64_t Left = N;
    InSlices([&] {
        const auto End = std::chrono::steady_clock::now() + kSlice;
        while (Left > 0 && !Reached) {
            OneCycle();
            --Left;
            Reached = Met(Run.Simulation());
            if (std::chrono::steady_clock::now() >= End) {
                break;
            }
        }
        return Left == 0 || Reached;
    });
    return Reached;
}

bool TSimulationObject::Selection() const {
    // A run kept just after a switch, or one that starts without selection (whose file switches
    // it off before cycle 1), holds the switch for the next cycle.
    const TSimulation& Sim = Run.Simulation();
    bool On = Sim.SelectionOn();
    const std::vector<TRunEvent>& Events = Run.Schedule();
    // At cycle 7 this looks at pending events up to cycle 8; of several switches the last one
    // wins.
    for (size_t Due = Run.EventsDone();
         Due < Events.size() && Events[Due].Cycle <= Sim.Cycles() + 1; ++Due) {
        if (Events[Due].Kind == TRunEvent::EKind::Selection) {
            On = Events[Due].Selection;
        }
    }
    return On;
}

TRunRecord TSimulationObject::Record() const {
    TRunRecord Kept;
    static_cast<TRunRecipe&>(Kept) = Run.Recipe();
    Kept.Cycles = Run.Simulation().Cycles();
    return Kept;
}

}  // namespace kelvor::python
