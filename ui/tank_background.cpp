#include "tank_background.h"

#include <algorithm>

#include "colours.h"

namespace {

// The colour of logical pixel (X, Y) of a W x H tank. The corners go as drawing the bevel
// does: the top row light and the bottom row dark, each with its far end in the other edge's
// colour.
QRgb BevelColour(int X, int Y, int W, int H, const TTankBackground& Bevel) {
    if (X == 0 && Y == H - 1) {
        return Bevel.Light;
    }
    if (Y == H - 1 || X == W - 1) {
        return Bevel.Dark;
    }
    if (X == 0 || Y == 0) {
        return Bevel.Light;
    }
    return ToRgb(kelvor::clNavy);
}

}  // namespace

void TTankBackground::Paint(const TTankCanvas& Canvas, int First, int End) const {
    const int S = Canvas.Scale;
    const int W = Canvas.TankSize.width() / S;
    const int H = Canvas.TankSize.height() / S;
    const int DeviceWidth = Canvas.TankSize.width();
    // Device columns of the light left edge, the middle and the dark right edge, within the
    // canvas.
    const int Left = Canvas.Area.left();
    const auto Clip = [&](int X) { return std::clamp(X - Left, 0, Canvas.Width()); };
    const int MiddleBegin = Clip(S);
    const int MiddleEnd = std::max(Clip(DeviceWidth - S), MiddleBegin);
    const int RightBegin = Clip(std::max(DeviceWidth - S, S));
    for (int Y = First; Y < End; ++Y) {
        const int LogicalY = (Canvas.Area.top() + Y) / S;
        QRgb* Pixels = Canvas.Row(Y);
        std::fill(Pixels, Pixels + MiddleBegin, BevelColour(0, LogicalY, W, H, *this));
        std::fill(Pixels + MiddleBegin, Pixels + MiddleEnd, BevelColour(1, LogicalY, W, H, *this));
        std::fill(Pixels + RightBegin, Pixels + Canvas.Width(),
                  BevelColour(W - 1, LogicalY, W, H, *this));
    }
}
