#pragma once

#include <vector>

#include "geometry.h"

namespace kelvor::chart {

// The range an axis shows and the step of its ticks: a tick at every multiple of Step between
// From and To.
struct TAxis {
    double From = 0;
    double To = 1;
    double Step = 1;
    std::vector<double> Ticks() const;
};

// An axis over [Low, High] with a round step (1, 2 or 5 times a power of ten) giving about
// About ticks, its ends widened to the ticks around the values. A count such as cycles wants a
// step of at least 1.
TAxis NiceAxis(double Low, double High, int About, double LeastStep = 0);

// A plot area and the axes it maps into it.
class TPanel {
public:
    TPanel() = default;
    TPanel(const TBox& Area, const TAxis& Horizontal, const TAxis& Vertical)
        : Box(Area), X(Horizontal), Y(Vertical) {}

    TPoint At(double XValue, double YValue) const { return {XAt(XValue), YAt(YValue)}; }
    double XAt(double Value) const;
    double YAt(double Value) const;
    const TBox& Bounds() const { return Box; }
    const TAxis& Horizontal() const { return X; }
    const TAxis& Vertical() const { return Y; }

private:
    TBox Box;
    TAxis X;
    TAxis Y;
};

}  // namespace kelvor::chart
