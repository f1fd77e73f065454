#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "bit_parallel_distance.h"

namespace kelvor {

// Fitness against one target, with the target's bit tables built once so that scoring a
// genome costs a few steps per genome byte.
class TTargetScorer {
public:
    // Stamp, when not 0, names this target for the fitness kept with each genome; every
    // target a simulation scores against gets a stamp of its own.
    explicit TTargetScorer(std::string Target, uint64_t Stamp = 0);

    double Fitness(std::string_view Genome) const;
    const std::string& Target() const { return TargetBytes; }
    uint64_t Stamp() const { return StampValue; }

private:
    // Past this length the tables of a target would outweigh what they save; such a target is
    // scanned against tables of each genome instead.
    static constexpr size_t kLongestPrepared = 4096;

    std::string TargetBytes;
    uint64_t StampValue;
    std::optional<TPatternTable> Exact;
    std::optional<TPatternTable> Folded;
};

}  // namespace kelvor
