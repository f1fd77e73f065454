#pragma once

#include <cstdint>
#include <optional>

#include "population.h"

namespace kelvor {

// The critter whose label the tank shows at a point (in the tank's pixels, from its top left
// corner), if any. Labels are opaque boxes drawn oldest first, so the one on top is the newest
// whose box holds the point; a box covers Left..Left + Width - 1 and Top..Top + Height - 1,
// and only within the tank, which clips what is drawn.
std::optional<size_t> TopmostLabelAt(const TPop& Pop, int32_t X, int32_t Y, int32_t TankWidth,
                                     int32_t TankHeight);

}  // namespace kelvor
