/*
 * Turns a panel's two axes into grid lines and positioned text, in pixels, ready for drawing
 * elsewhere. FramePanel walks the ticks of each axis, giving each a grid line and, where wanted, a
 * label, then adds the titles that are not empty. Text heights are baselines worked out from the
 * font metrics.
 */
#include "panel_layout.h"

#include <algorithm>

namespace kelvor::chart {
namespace {

constexpr double kTickGap = 8;  // between an axis and its tick labels

}  // namespace

double WidestTick(const TAxis& Axis, const TTextMetrics& Metrics, const TTickText& TickText) {
    double Widest = 0;
    for (const double Value : Axis.Ticks()) {
        Widest = std::max(Widest, Metrics.Width(ETextRole::Tick, TickText(Value, Axis.Step)));
    }
    return Widest;
}

TPanelLayout FramePanel(const TPanel& Panel, const TPanelTitles& Titles,
                        const TTextMetrics& Metrics, const TTickText& TickText) {
    TPanelLayout Out;
    Out.Panel = Panel;
    const TBox& Box = Panel.Bounds();
    const TAxis& Values = Panel.Vertical();
    for (const double V : Values.Ticks()) {
        const double Y = Panel.YAt(V);
        Out.GridRows.push_back(Y);
        Out.ValueTicks.push_back({{Box.Left - kTickGap, Y + Metrics.DigitMiddle(ETextRole::Tick)},
                                  TickText(V, Values.Step),
                                  ETextRole::Tick,
                                  EAnchor::End});
    }
    const TAxis& Cycles = Panel.Horizontal();
    const double TickBaseline = Box.Bottom + 4 + Metrics.Ascent(ETextRole::Tick);
    for (const double C : Cycles.Ticks()) {
        // The grid line is kept even where the labels are left to the panel below.
        Out.GridColumns.push_back(Panel.XAt(C));
        if (Titles.CycleTicks) {
            TText Tick{{}, TickText(C, Cycles.Step), ETextRole::Tick, EAnchor::Middle};
            // Kept whole inside the chart at its ends.
            const double Half = Metrics.Width(ETextRole::Tick, Tick.Text) / 2;
            const double Least = Titles.Within.Left + Half;
            // The max keeps the clamp's bounds in order when a label is wider than Within. With
            // Within from 0 to 400, a label 30 wide for a tick at 395 is centred at 385.
            const double Most = std::max(Least, Titles.Within.Right - Half);
            Tick.At = {std::clamp(Panel.XAt(C), Least, Most), TickBaseline};
            Out.CycleTicks.push_back(std::move(Tick));
        }
    }
    if (!Titles.Value.empty()) {
        Out.ValueTitle = TText{{Titles.ValueTitleX, (Box.Top + Box.Bottom) / 2},
                               Titles.Value,
                               ETextRole::AxisTitle,
                               EAnchor::Middle,
                               -90};
    }
    if (!Titles.Cycle.empty()) {
        // Stacked under the tick labels with a gap of 4 above each text; LayOutRunChart reserves
        // these 8 pixels and both text heights below the lower panel.
        Out.CycleTitle =
            TText{{(Box.Left + Box.Right) / 2, Box.Bottom + 4 + Metrics.Height(ETextRole::Tick) +
                                                   4 + Metrics.Ascent(ETextRole::AxisTitle)},
                  Titles.Cycle,
                  ETextRole::AxisTitle,
                  EAnchor::Middle};
    }
    return Out;
}

}  // namespace kelvor::chart
