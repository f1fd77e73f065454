#pragma once

#include <string>
#include <vector>

#include "text.h"

namespace kelvor::chart {

// Event labels in rows above a chart's panels, taken in the events' order. A label goes right
// of its line, or left of it, or is cut to the room on either side: the first of these that
// some row has room for, the highest row first. A label has room where it touches no label of
// its row, no line of a label higher up runs through it, and its own line runs through no
// label below. A label no row has room for is left out, and its line starts at the panels.
class TMarkRows {
public:
    struct TPlaced {
        double X = 0;  // the event's line
        std::string Text;
        int Row = -1;  // none: not labelled
        bool AnchorEnd = false;
        double From = 0;  // the span the label covers
        double To = 0;
    };

    TMarkRows(const TTextMetrics& Metrics, double Left, double Right, int MaxRows, double Widest);

    const TPlaced& Place(double X, const std::string& Text);
    int Rows() const { return RowsUsed; }
    const std::vector<TPlaced>& All() const { return Placed; }

private:
    void Offer(std::vector<TPlaced>& To, double X, std::string Text, bool AnchorEnd) const;
    bool Touches(const TPlaced& P) const;

    const TTextMetrics& Metrics;
    double Left;
    double Right;
    int MaxRows;
    double Widest;
    std::vector<TPlaced> Placed;
    int RowsUsed = 0;
};

}  // namespace kelvor::chart
