#pragma once

#include <cstdint>

namespace kelvor {

// Holds X within Lo..Hi; Hi is tested first, so Lo wins if the bounds cross.
constexpr int32_t Clamp(int32_t X, int32_t Lo, int32_t Hi) {
    int32_t R = X;
    if (R > Hi) {
        R = Hi;
    }
    if (R < Lo) {
        R = Lo;
    }
    return R;
}

}  // namespace kelvor
