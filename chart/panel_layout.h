#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "axis.h"
#include "text.h"

namespace kelvor::chart {

// A tick's value as its label shows it, given the axis's step.
using TTickText = std::function<std::string(double Value, double Step)>;

// A plot area with its grid and its labelled axes, ready to draw.
struct TPanelLayout {
    TPanel Panel;
    std::vector<double> GridRows;     // the value ticks' lines, as y
    std::vector<double> GridColumns;  // the cycle ticks' lines, as x
    std::vector<TText> ValueTicks;    // left of the panel
    std::vector<TText> CycleTicks;    // below it, where the panel shows them
    std::optional<TText> ValueTitle;  // up its left side
    std::optional<TText> CycleTitle;  // under the cycle ticks
};

struct TPanelTitles {
    std::string Value;        // none when empty
    std::string Cycle;        // none when empty
    bool CycleTicks = false;  // a panel over another leaves them to the one below
    double ValueTitleX = 0;   // the value title's baseline, running up the page
    TBox Within;              // the cycle ticks' labels stay whole inside it
};

// The grid at every tick of either axis, the value ticks' labels centred on their lines left
// of the panel, and the cycle ticks' labels under it.
TPanelLayout FramePanel(const TPanel& Panel, const TPanelTitles& Titles,
                        const TTextMetrics& Metrics, const TTickText& TickText);

// The widest label of the axis's ticks.
double WidestTick(const TAxis& Axis, const TTextMetrics& Metrics, const TTickText& TickText);

}  // namespace kelvor::chart
