#include "feeding_draws.h"

#include <algorithm>
#include <span>

#include "unwritten_array.h"

namespace kelvor {

void TFeedingDraws::MakeRoom(size_t Count) {
    if (Room >= Count) {
        return;
    }
    // A growing population asks for a little more each cycle: an eighth to spare keeps the
    // reallocations rare without holding much more than the draws need.
    Room = Count + Count / 8;
    LuckOutputs.reset();
    Steps.reset();
    LuckOutputs = UnwrittenArray<uint32_t>(Room);
    Steps = UnwrittenArray<uint8_t>(Room);
}

void TFeedingDraws::Take(TRandom& Random, size_t Count) {
    MakeRoom(Count);
    constexpr size_t kBlock = 1024;
    uint32_t Outputs[3 * kBlock];
    for (size_t Begin = 0; Begin < Count; Begin += kBlock) {
        const size_t Critters = std::min(kBlock, Count - Begin);
        Random.NextOutputs(std::span(Outputs, 3 * Critters));
        for (size_t K = 0; K < Critters; ++K) {
            const uint32_t* Draw = Outputs + 3 * K;
            LuckOutputs[Begin + K] = Draw[0];
            Steps[Begin + K] = static_cast<uint8_t>(TRandom::IntegerOf(Draw[1], 3) |
                                                    (TRandom::IntegerOf(Draw[2], 3) << 2));
        }
    }
}

}  // namespace kelvor
