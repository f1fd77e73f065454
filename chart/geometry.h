#pragma once

namespace kelvor::chart {

// Pixels of the drawing, y growing downwards as on a screen and in SVG.
struct TPoint {
    double X = 0;
    double Y = 0;
};

struct TBox {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
    double Width() const { return Right - Left; }
    double Height() const { return Bottom - Top; }
};

}  // namespace kelvor::chart
