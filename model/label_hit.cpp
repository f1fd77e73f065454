#include "label_hit.h"

namespace kelvor {
namespace {

// Worked out in 64 bits: a label may lie anywhere a resized tank has left it.
bool Holds(const TCritterLabel& Label, int32_t X, int32_t Y) {
    return X >= Label.Left && int64_t{X} < int64_t{Label.Left} + Label.Width && Y >= Label.Top &&
           int64_t{Y} < int64_t{Label.Top} + Label.Height;
}

}  // namespace

std::optional<size_t> TopmostLabelAt(const TPop& Pop, int32_t X, int32_t Y, int32_t TankWidth,
                                     int32_t TankHeight) {
    if (X < 0 || Y < 0 || X >= TankWidth || Y >= TankHeight) {
        return std::nullopt;
    }
    for (size_t I = Pop.Count(); I-- > 0;) {
        if (Holds(Pop.Items(I).Label, X, Y)) {
            return I;
        }
    }
    return std::nullopt;
}

}  // namespace kelvor
