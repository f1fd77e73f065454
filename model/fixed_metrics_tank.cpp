/*
 * Sizes text by its byte count, not its characters; empty text keeps its full height.
 */
#include "fixed_metrics_tank.h"

namespace kelvor {

TExtent TFixedMetricsTank::TextExtent(std::string_view Text, const TLabelFont& Font) const {
    const int32_t Bytes = static_cast<int32_t>(Text.size());
    return Font.Own ? TExtent{8 * Bytes, 15} : TExtent{7 * Bytes, 14};
}

}  // namespace kelvor
