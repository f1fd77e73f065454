#pragma once

#include <cstdint>
#include <string>

#include "fixed_metrics_tank.h"
#include "simulation.h"
#include "tank.h"

namespace kelvor {

// Something a user does to the simulation before a given cycle: the target or the food edit,
// the plague, resizing the tank, or switching selection on or off. A run is its seed and its
// events, so a list of them replays what a user did, in kelvor-sim or from a run the window saved.
struct TRunEvent {
    enum class EKind { Target, Food, Plague, Tank, Selection };
    int64_t Cycle = 1;  // it takes effect before this cycle; 1 is before the first
    EKind Kind = EKind::Plague;
    std::string Text;  // the target or the food text as typed
    int32_t Width = 0;
    int32_t Height = 0;
    bool Selection = true;  // whether selection acts from this cycle on

    bool operator==(const TRunEvent&) const = default;
};

// Does Event to a simulation whose tank is sized by the run, as the user's edit, click or
// resize would have.
void Apply(const TRunEvent& Event, TSimulation& Sim, TResizableTank& Tank);

}  // namespace kelvor
