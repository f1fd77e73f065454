#pragma once

#include <cstdint>

namespace kelvor {

// Where the simulation shows its numbers. Within one cycle a read-out is shown once, with the
// value it ends the phase with: nothing is painted while a cycle runs, so only the last value
// would ever be seen.
class TReadouts {
public:
    virtual ~TReadouts() = default;
    virtual void ShowAveFitness(double AveFitness) = 0;
    virtual void ShowBirths(int64_t Births) = 0;
    virtual void ShowPopulation(int64_t Count) = 0;
};

}  // namespace kelvor
