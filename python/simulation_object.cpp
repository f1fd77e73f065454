#include "simulation_object.h"

#include <algorithm>
#include <chrono>

#include "in_slices.h"
#include "model/random.h"

namespace kelvor::python {
namespace {

TSimulationOptions Options(const TMaking& Making, const TModelKnobs& Knobs) {
    TSimulationOptions Options;
    Options.Threads = Making.Threads;
    Options.Knobs = Knobs;
    return Options;
}

}  // namespace

TSimulationObject::TSimulationObject(uint32_t Seed, const sim::TRunOptions& Start,
                                     const TMaking& Making)
    : RunSeed(Seed),
      Start(Start),
      Making(Making),
      TankPanel(Start.TankWidth, Start.TankHeight),
      Sim(std::make_unique<TSimulation>(TRandom(Seed), Start.Target,
                                        Options(Making, Start.Knobs))) {
    // Start-up as kelvor-sim's: the food and selection, the tank, then the seed critter.
    Sim->ChangeFoodText(Start.FoodText);
    Sim->SetSelection(!Start.NoSelection);
    Sim->AttachTank(TankPanel);
    if (Making.TrackAncestry) {
        Sim->TrackAncestry();
    }
    Sim->AddSeedCritter();
    Rows.push_back(SampleOf(*Sim));
}

std::unique_ptr<TSimulationObject> TSimulationObject::FromRecord(const TRunRecord& Run,
                                                                 const TMaking& Making) {
    sim::TRunOptions Start;
    Start.Target = Run.Target;
    Start.FoodText = Run.FoodText;
    Start.TankWidth = Run.TankWidth;
    Start.TankHeight = Run.TankHeight;
    Start.Knobs = Run.Knobs;
    auto Object = std::make_unique<TSimulationObject>(Run.Seed, Start, Making);
    Object->Pending = Run.Events;
    std::stable_sort(Object->Pending.begin(), Object->Pending.end(),
                     [](const TRunEvent& A, const TRunEvent& B) { return A.Cycle < B.Cycle; });
    return Object;
}

void TSimulationObject::ApplyDue() {
    const int64_t Next = Sim->Cycles() + 1;
    for (; NextPending < Pending.size() && Pending[NextPending].Cycle <= Next; ++NextPending) {
        Apply(Pending[NextPending], *Sim, TankPanel);
        Done.push_back(Pending[NextPending]);
    }
}

void TSimulationObject::OneCycle() {
    ApplyDue();
    Sim->Tick();
    if (Sim->Cycles() % Making.Every == 0) {
        Rows.push_back(SampleOf(*Sim));
    }
}

void TSimulationObject::Step(int64_t N) {
    int64_t Left = N;
    InSlices([&] {
        const auto End = std::chrono::steady_clock::now() + kSlice;
        while (Left > 0) {
            OneCycle();
            --Left;
            if (std::chrono::steady_clock::now() >= End) {
                break;
            }
        }
        return Left == 0;
    });
}

bool TSimulationObject::StepUntil(int64_t N, const std::function<bool(const TSimulation&)>& Met) {
    bool Reached = Met(*Sim);
    int64_t Left = N;
    InSlices([&] {
        const auto End = std::chrono::steady_clock::now() + kSlice;
        while (Left > 0 && !Reached) {
            OneCycle();
            --Left;
            Reached = Met(*Sim);
            if (std::chrono::steady_clock::now() >= End) {
                break;
            }
        }
        return Left == 0 || Reached;
    });
    return Reached;
}

void TSimulationObject::Do(TRunEvent Event) {
    // What a kept run had due before the next cycle took effect first: the user acts after it.
    ApplyDue();
    Event.Cycle = Sim->Cycles() + 1;
    Apply(Event, *Sim, TankPanel);
    Done.push_back(std::move(Event));
}

TRunRecord TSimulationObject::Record() const {
    TRunRecord Run;
    Run.Seed = RunSeed;
    Run.Cycles = Sim->Cycles();
    Run.Target = Start.Target;
    Run.FoodText = Start.FoodText;
    Run.TankWidth = Start.TankWidth;
    Run.TankHeight = Start.TankHeight;
    Run.Knobs = Start.Knobs;
    Run.Events = Done;
    Run.Events.insert(Run.Events.end(), Pending.begin() + static_cast<std::ptrdiff_t>(NextPending),
                      Pending.end());
    return Run;
}

}  // namespace kelvor::python
