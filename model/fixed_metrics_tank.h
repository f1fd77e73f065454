#pragma once

#include "kelvor/defaults.h"
#include "tank.h"

namespace kelvor {

// A tank without a screen: text is measured with fixed metrics, so that a run replays
// identically whatever fonts a machine has. In the tank's own font a byte is 7 x 14 pixels,
// in a label's own font 8 x 15.
class TFixedMetricsTank final : public TResizableTank {
public:
    TFixedMetricsTank(int32_t Width = kDefaultTankWidth, int32_t Height = kDefaultTankHeight)
        : W(Width), H(Height) {}

    void Resize(int32_t Width, int32_t Height) override {
        W = Width;
        H = Height;
    }

    int32_t Width() const override { return W; }
    int32_t Height() const override { return H; }
    TExtent TextExtent(std::string_view Text, const TLabelFont& Font) const override;

private:
    int32_t W;
    int32_t H;
};

}  // namespace kelvor
