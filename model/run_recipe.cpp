/*
 * A stable sort on the cycle alone leaves events of one cycle in their given order.
 */
#include "run_recipe.h"

#include <algorithm>

namespace kelvor {

std::vector<TRunEvent> InCycleOrder(std::vector<TRunEvent> Events) {
    std::stable_sort(Events.begin(), Events.end(),
                     [](const TRunEvent& A, const TRunEvent& B) { return A.Cycle < B.Cycle; });
    return Events;
}

}  // namespace kelvor
