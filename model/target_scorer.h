#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "bit_parallel_distance.h"
#include "model_knobs.h"

namespace kelvor {

// Fitness against one target, with the target's bit tables built once so that scoring a
// genome costs one step per genome byte for each 64 bytes of target. Fitness is const and
// keeps its working state within each call, so any number of threads may score at once.
class TTargetScorer {
public:
    explicit TTargetScorer(std::string Target, ECaseRule Case = ECaseRule::Half);

    double Fitness(std::string_view Genome) const;
    const std::string& Target() const { return TargetBytes; }
    ECaseRule Case() const { return CaseRule; }

    // Targets up to this length get tables of their own: twice the longest target the windows
    // or kelvor-sim can be given. The table holds a row of length / 4 bytes for each text byte
    // that matches some target byte, so at worst 257 rows: 16 MiB here, but hundreds of MiB
    // for a target of many megabytes, which only the model's callers can make. Such a target is
    // scanned instead against small tables of each genome, the same steps with the roles
    // swapped (one step per target byte for each 64 genome bytes), never copying the target.
    static constexpr size_t kLongestPrepared = size_t{1} << 18;

private:
    std::string TargetBytes;
    ECaseRule CaseRule;
    std::optional<TPatternTable> Table;
};

}  // namespace kelvor
