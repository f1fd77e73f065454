/*
 * Picks the labels worth drawing by walking the critters from newest to oldest over a grid with
 * one bit a cell. For each label Select asks AnyOpen about the cells it touches, rounded outward,
 * then has Close shut the cells it covers whole, rounded inward; the two roundings ensure that a
 * label with a visible pixel is never dropped. The walk stops early once OpenCells reaches 0. Grid
 * and list are rebuilt on each call, so a returned view lasts until the next Select.
 */
#include "visible_labels.h"

#include <algorithm>
#include <bit>

namespace kelvor::web {

TLabelBox ClippedLabelBox(const TCritterLabel& Label, int32_t Width, int32_t Height) {
    // In 64 bits: a label may lie anywhere a 32-bit position takes it.
    const auto Clip = [](int64_t V, int32_t Size) {
        // The max keeps the upper bound from falling below 0, for which std::clamp is undefined.
        return static_cast<int32_t>(std::clamp<int64_t>(V, 0, std::max(0, Size)));
    };
    return {Clip(Label.Left, Width), Clip(Label.Top, Height),
            Clip(int64_t{Label.Left} + Label.Width, Width),
            Clip(int64_t{Label.Top} + Label.Height, Height)};
}

std::span<const uint32_t> TVisibleLabels::Select(const TPop& Pop, int32_t Width, int32_t Height) {
    Kept.clear();
    if (Width <= 0 || Height <= 0) {
        return Kept;
    }
    const int32_t Cell = 1 << kCellShift;
    // Rounded up, so a width of 10 has 3 columns, the last 2 pixels wide.
    Columns = (Width + Cell - 1) >> kCellShift;
    Rows = (Height + Cell - 1) >> kCellShift;
    WordsPerRow = (Columns + 63) / 64;
    Closed.assign(static_cast<size_t>(WordsPerRow) * static_cast<size_t>(Rows), 0);
    OpenCells = static_cast<size_t>(Columns) * static_cast<size_t>(Rows);

    const std::span<const TCritter> All = Pop.All();
    for (size_t I = All.size(); I-- > 0 && OpenCells > 0;) {
        const TLabelBox Box = ClippedLabelBox(All[I].Label, Width, Height);
        if (Box.Empty()) {
            continue;
        }
        const auto [X0, Y0, X1, Y1] = Box;
        // Pixels 3 to 8 (X0 3, X1 9) touch columns 0 to 2 but cover column 1 alone.
        const TCells Touched{X0 >> kCellShift, Y0 >> kCellShift, ((X1 - 1) >> kCellShift) + 1,
                             ((Y1 - 1) >> kCellShift) + 1};
        if (!AnyOpen(Touched)) {
            continue;
        }
        Kept.push_back(static_cast<uint32_t>(I));
        // A cell the tank's edge cuts is covered once the label reaches the edge.
        const TCells Covered{(X0 + Cell - 1) >> kCellShift, (Y0 + Cell - 1) >> kCellShift,
                             X1 == Width ? Columns : X1 >> kCellShift,
                             Y1 == Height ? Rows : Y1 >> kCellShift};
        Close(Covered);
    }
    std::reverse(Kept.begin(), Kept.end());
    return Kept;
}

uint64_t TVisibleLabels::MaskOf(int32_t Word, int32_t X0, int32_t X1) {
    const int32_t From = std::max(X0 - Word * 64, 0);
    const int32_t To = std::min(X1 - Word * 64, 64);
    if (From >= To) {
        return 0;
    }
    // Shifting a 64-bit value by 64 is undefined, hence the separate case. For word 1 and cells 60
    // to 69, From is 0 and To is 6, giving the low six bits.
    const uint64_t Upto = To == 64 ? ~uint64_t{0} : (uint64_t{1} << To) - 1;
    return Upto & ~((uint64_t{1} << From) - 1);
}

bool TVisibleLabels::AnyOpen(const TCells& Touched) const {
    for (int32_t Y = Touched.Y0; Y < Touched.Y1; ++Y) {
        const uint64_t* Row =
            Closed.data() + static_cast<size_t>(Y) * static_cast<size_t>(WordsPerRow);
        for (int32_t W = Touched.X0 / 64; W <= (Touched.X1 - 1) / 64; ++W) {
            if (~Row[W] & MaskOf(W, Touched.X0, Touched.X1)) {
                return true;
            }
        }
    }
    return false;
}

void TVisibleLabels::Close(const TCells& Covered) {
    // Rounding inward can leave no column: X0 5 and X1 7 become 2 and 1.
    if (Covered.X0 >= Covered.X1) {
        return;
    }
    for (int32_t Y = Covered.Y0; Y < Covered.Y1; ++Y) {
        uint64_t* Row = Closed.data() + static_cast<size_t>(Y) * static_cast<size_t>(WordsPerRow);
        for (int32_t W = Covered.X0 / 64; W <= (Covered.X1 - 1) / 64; ++W) {
            const uint64_t Mask = MaskOf(W, Covered.X0, Covered.X1);
            // Counted before the bits are set, and just those still open, so overlapping labels
            // don't subtract a cell twice and wrap the unsigned count.
            OpenCells -= static_cast<size_t>(std::popcount(~Row[W] & Mask));
            Row[W] |= Mask;
        }
    }
}

}  // namespace kelvor::web
