#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/population.h"

namespace kelvor::web {

// A label's box as much of it as lies in a tank of Width x Height: [X0, X1) x [Y0, Y1).
struct TLabelBox {
    int32_t X0, Y0, X1, Y1;
    bool Empty() const { return X0 >= X1 || Y0 >= Y1; }
};
TLabelBox ClippedLabelBox(const TCritterLabel& Label, int32_t Width, int32_t Height);

// The labels a picture of the tank shows. Every label is its text on a navy box of its extent,
// a later label over an earlier one, so a label that newer ones cover whole shows nothing; at
// a hundred thousand critters nearly all are covered. Taken newest first against a grid of
// cells that newer labels cover whole, a label is kept only while some cell it touches is still
// open. Cells only ever close, so a label left out is hidden: drawing the kept ones oldest first
// gives the picture of drawing them all, at the cost of a few thousand.
class TVisibleLabels {
public:
    // Indices into Pop.All() of the labels to draw, oldest first, in a tank of Width x Height.
    std::span<const uint32_t> Select(const TPop& Pop, int32_t Width, int32_t Height);

private:
    static constexpr int32_t kCellShift = 2;  // cells of 4 x 4 pixels

    struct TCells {
        int32_t X0, Y0, X1, Y1;  // [X0, X1) x [Y0, Y1)
    };
    bool AnyOpen(const TCells& Touched) const;
    void Close(const TCells& Covered);

    // The bits of word Word of a row that stand for cells X0..X1-1.
    static uint64_t MaskOf(int32_t Word, int32_t X0, int32_t X1);

    int32_t Columns = 0;
    int32_t Rows = 0;
    int32_t WordsPerRow = 0;
    size_t OpenCells = 0;
    std::vector<uint64_t> Closed;  // a bit a cell, rows of WordsPerRow words
    std::vector<uint32_t> Kept;
};

}  // namespace kelvor::web
