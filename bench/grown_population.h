#pragma once

#include <cstddef>
#include <memory>

#include "model/simulation.h"
#include "model/tank.h"

namespace kelvor::bench {

// A simulation grown from the seed critter, as a user grows one by raising the food supply,
// until it holds about Count critters; then the food is set to hold it there. With Ancestry it
// keeps the line of descent of the living from the seed on, as the windows do.
struct TGrownSimulation {
    std::unique_ptr<TSimulation> Sim;
    size_t ResidentBytesGrowth = 0;  // resident memory taken by growing it
};

TGrownSimulation GrowSimulation(size_t Count, const TTank& Tank, uint32_t Seed = 1,
                                bool Ancestry = false);

// The process's resident memory now, in bytes.
size_t ResidentBytes();

}  // namespace kelvor::bench
