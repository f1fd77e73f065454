#pragma once

#include "tank.h"

namespace kelvor {

// A tank of sizes set from outside, its text measured as another tank measures it: a run
// replayed in the tank sizes it was saved with, with the labels of the window it is shown in.
class TSizedTank final : public TResizableTank {
public:
    TSizedTank(const TTank& Measures, int32_t Width, int32_t Height)
        : Measures(Measures), W(Width), H(Height) {}

    void Resize(int32_t Width, int32_t Height) override {
        W = Width;
        H = Height;
    }

    int32_t Width() const override { return W; }
    int32_t Height() const override { return H; }
    TExtent TextExtent(std::string_view Text, const TLabelFont& Font) const override {
        return Measures.TextExtent(Text, Font);
    }

private:
    const TTank& Measures;
    int32_t W;
    int32_t H;
};

}  // namespace kelvor
