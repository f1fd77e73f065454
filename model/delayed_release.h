#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "genome.h"

namespace kelvor {

// Releases genomes a few deaths after they are handed in, each asked for when it came: the
// genome of a dead critter lies anywhere in memory.
class TDelayedRelease {
public:
    void Add(TGenome&& Genome) {
        Genome.Prefetch();
        Slots[Next] = std::move(Genome);  // releases the one handed in kLag deaths ago
        Next = (Next + 1) % kLag;
    }

private:
    static constexpr size_t kLag = 16;
    std::array<std::optional<TGenome>, kLag> Slots;
    size_t Next = 0;
};

}  // namespace kelvor
