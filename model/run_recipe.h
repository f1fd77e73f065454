#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kelvor/defaults.h"
#include "model_knobs.h"
#include "run_event.h"

namespace kelvor {

// Everything that decides a run: the seed, how it starts (the target and the food as typed,
// the tank the seed critter lands in, whether selection acts), the model's constants, and what
// is done to it before which cycle. A saved run and a command line both come down to one; the
// same recipe gives the same run, critter for critter, in every program.
struct TRunRecipe {
    uint32_t Seed = 0;
    std::string Target = std::string(kDefaultTarget);  // as typed (UTF-8)
    std::string FoodText = std::string(kDefaultFoodText);
    int32_t TankWidth = kDefaultTankWidth;  // as the seed critter sees it
    int32_t TankHeight = kDefaultTankHeight;
    bool Selection = true;  // from the start; a selection event switches it later
    TModelKnobs Knobs{};
    // The schedule, in the order the events were done or given; those of one cycle take effect
    // in this order (see InCycleOrder).
    std::vector<TRunEvent> Events;

    bool operator==(const TRunRecipe&) const = default;
};

// Events in the order they take effect: by cycle, and those of one cycle in the order given.
std::vector<TRunEvent> InCycleOrder(std::vector<TRunEvent> Events);

}  // namespace kelvor
