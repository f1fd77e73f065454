/*
 * Draws a sweep's chart as one SVG string, from top to bottom: the title, the legend, the panel of
 * mean curves and, when the chart has an until condition, a panel with one lane a condition.
 * RenderSweepSvg works out the whole geometry first, since the document takes its height when it
 * is constructed, and then hands the panels to the drawing functions. A condition is known by its
 * index throughout: the same index picks its stroke in the legend, the bands, the curves and the
 * lanes, so all of them must walk Chart.Conditions in the same order.
 */
#include "sweep_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/panel_layout.h"
#include "describe.h"
#include "output/svg_drawing.h"
#include "output/svg_text_metrics.h"

namespace kelvor::sweep {
namespace {

using sim::TAxis;
using sim::TBox;
using sim::TextWidth;
using sim::TFont;
using sim::TLegendEntry;
using sim::TPanel;
using sim::TStroke;
using sim::TSvgDocument;

// Sized for a slide like kelvor-sim's chart: 960 wide, no text under 14 px.
constexpr double kWidth = 960;
constexpr double kRightEdge = 936;
constexpr double kLegendTop = 66;
constexpr double kLegendRow = 26;
constexpr double kCaptionRoom = 30;  // above a panel, for the line saying what it shows
constexpr double kFitnessHeight = 300;
constexpr double kPanelGap = 64;  // room for the lower panel's caption
constexpr double kLaneHeight = 40;
constexpr double kBelow = 62;       // the cycle ticks and their title
constexpr double kCountWidth = 78;  // "100/100" right of the lanes

// Okabe and Ito's colours, which stay apart for the common colour blindnesses; past them the
// lines are dashed as well.
constexpr const char* kColours[] = {"#0072b2", "#d55e00", "#009e73",
                                    "#cc79a7", "#e69f00", "#56b4e9"};
constexpr size_t kColourCount = std::size(kColours);

// Six colours: conditions 0 to 5 are solid, 6 to 11 take the same colours again but dashed. From
// 12 on the strokes repeat those of 6 to 11, so only the first twelve can be told apart by stroke.
TStroke ConditionStroke(size_t Index) {
    return {kColours[Index % kColourCount], 2.5, Index < kColourCount ? "" : "9 5"};
}

// The grid, the ticks and the titles of a panel, laid out as a run's chart lays out its own.
void DrawFrame(TSvgDocument& Doc, const TPanel& Panel, const std::string& ValueTitle,
               const std::string& CycleTitle) {
    const sim::TSvgTextMetrics Metrics;
    const chart::TTickText Ticks = [](double Value, double) { return sim::TickLabel(Value); };
    const double TitleX =
        Panel.Bounds().Left - 8 - chart::WidestTick(Panel.Vertical(), Metrics, Ticks) - 14;
    const chart::TPanelTitles Titles{ValueTitle,
                                     CycleTitle,
                                     !CycleTitle.empty(),
                                     TitleX,
                                     {0, 0, kWidth, std::numeric_limits<double>::max()}};
    sim::DrawPanelFrame(Doc, chart::FramePanel(Panel, Titles, Metrics, Ticks));
}

std::string Name(const TSweepChart::TCondition& C) {
    return C.Label.empty() ? "all runs" : C.Label;
}

TAxis CycleAxis(const TSweepChart& Chart) {
    // At least 1, so that the axis keeps a width when the chart has no cycles.
    const double Last = std::max<double>(1, static_cast<double>(Chart.Cycles));
    TAxis Axis = sim::NiceAxis(0, Last, 8, 1);
    // Whatever end NiceAxis chose, the axis stops at the last cycle itself, so that the longest
    // condition's curve reaches the right edge of the plot.
    Axis.To = Last;
    return Axis;
}

TAxis FitnessAxis(const TSweepChart& Chart) {
    // The range starts as 0 to 1 and only grows, so a chart without points still has an axis. A
    // point without an interval counts with its mean alone.
    double Low = 0, High = 1;
    for (const auto& C : Chart.Conditions) {
        for (const auto& P : C.Means) {
            Low = std::min({Low, P.Mean, P.Low.value_or(P.Mean)});
            High = std::max({High, P.Mean, P.High.value_or(P.Mean)});
        }
    }
    return sim::NiceAxis(Low, High, 5);
}

// The legend's entries in rows that fit the width; returns the rows.
std::vector<std::vector<TLegendEntry>> LegendRows(const TSweepChart& Chart, double Left,
                                                  double Size) {
    // One empty row from the start: RenderSweepSvg takes 1 from the number of rows, which is
    // unsigned and would wrap if a chart without conditions had none.
    std::vector<std::vector<TLegendEntry>> Rows(1);
    double X = Left;
    for (size_t I = 0; I < Chart.Conditions.size(); ++I) {
        const std::string Label = sim::FitText(Name(Chart.Conditions[I]), Size, 400);
        // The last 30 is the space after an entry, which the last one in a row does not need; the
        // test below therefore allows 30 past the right edge. An entry that finds its row empty
        // stays there whatever its width, so no row is left blank.
        const double Width = 40 + 8 + TextWidth(Label, Size) + 30;
        if (X + Width > kRightEdge + 30 && !Rows.back().empty()) {
            Rows.emplace_back();
            X = Left;
        }
        Rows.back().push_back({Label, ConditionStroke(I)});
        X += Width;
    }
    return Rows;
}

void DrawMeans(TSvgDocument& Doc, const TPanel& Panel, const TSweepChart& Chart, bool CycleTicks) {
    Doc.OpenGroup("fitness-panel", "panel");
    const std::string Caption =
        Chart.Until.empty()
            ? "each condition's mean over its runs, shaded: its 95% confidence interval"
            : "mean over the runs not yet ended by " + Chart.Until + ", shaded: 95% interval";
    Doc.Text({Panel.Bounds().Left, Panel.Bounds().Top - 12}, Caption, {16, "#222"}, 0,
             "panel-caption");
    DrawFrame(Doc, Panel, "average fitness", CycleTicks ? "cycle" : "");
    // Every band first, so that no band hides another condition's line.
    Doc.OpenGroup("intervals");
    for (size_t I = 0; I < Chart.Conditions.size(); ++I) {
        std::vector<sim::TBandPoint> Band;
        // Draws the stretch of band gathered so far and starts a new one. A single point spans no
        // width, so it is dropped.
        const auto Flush = [&] {
            if (Band.size() > 1) {
                sim::DrawBand(Doc, Panel, Band, ConditionStroke(I).Colour, 0.16);
            }
            Band.clear();
        };
        for (const auto& P : Chart.Conditions[I].Means) {
            if (P.Low && P.High) {
                Band.push_back({static_cast<double>(P.Cycle), *P.Low, *P.High});
            } else {
                // A cycle without an interval breaks the band in two; joining the points on either
                // side would shade an interval that nobody computed.
                Flush();
            }
        }
        // The last stretch has no gap after it to end it.
        Flush();
    }
    Doc.CloseGroup();
    Doc.OpenGroup("means");
    for (size_t I = 0; I < Chart.Conditions.size(); ++I) {
        std::vector<sim::TPoint> Line;
        for (const auto& P : Chart.Conditions[I].Means) {
            Line.push_back({static_cast<double>(P.Cycle), P.Mean});
        }
        sim::DrawSeries(Doc, Panel, Line, ConditionStroke(I));
    }
    Doc.CloseGroup();
    Doc.CloseGroup();
}

// One lane a condition: the range as a line, the quartiles as a box with the median across
// it, a tick for every run under them, and the count of runs that met the condition.
void DrawLane(TSvgDocument& Doc, const TPanel& Panel, double Top, const TSweepChart::TCondition& C,
              const TStroke& Stroke) {
    const double Middle = Top + kLaneHeight / 2;
    const TFont Count{15, "#222", "start"};
    // The count comes before the early return, so that a condition none of whose runs met it still
    // shows, for example, "0/100" beside an empty lane.
    Doc.Text({Panel.Bounds().Right + 10, Middle + 5},
             std::to_string(C.UntilCycles.size()) + "/" + std::to_string(C.Runs), Count, 0,
             "reached-count");
    if (C.UntilCycles.empty()) {
        return;
    }
    // The chart is const and its cycles need not be in order, while the range is read off the two
    // ends, so a copy is sorted.
    std::vector<double> Sorted = C.UntilCycles;
    std::sort(Sorted.begin(), Sorted.end());
    const double Low = Panel.XAt(Sorted.front()), High = Panel.XAt(Sorted.back());
    const double Q1 = Panel.XAt(Quantile(Sorted, 0.25)), Q3 = Panel.XAt(Quantile(Sorted, 0.75));
    const double Median = Panel.XAt(Quantile(Sorted, 0.5));
    const TStroke Thin{Stroke.Colour, 1.5, ""};
    Doc.Line({Low, Middle}, {Q1, Middle}, Thin);
    Doc.Line({Q3, Middle}, {High, Middle}, Thin);
    Doc.Line({Low, Middle - 6}, {Low, Middle + 6}, Thin);
    Doc.Line({High, Middle - 6}, {High, Middle + 6}, Thin);
    // In a lane of 40 the box runs from 8 to 26 below the top, the median's line from 5 to 29, and
    // the runs' ticks from 30 to 38, so that ticks touch neither the box nor the next lane.
    const double BoxTop = Top + 8, BoxBottom = Top + kLaneHeight - 14;
    Doc.Polygon({{Q1, BoxTop}, {Q3, BoxTop}, {Q3, BoxBottom}, {Q1, BoxBottom}}, Stroke.Colour,
                0.22);
    Doc.Rectangle({Q1, BoxTop, Q3, BoxBottom}, "none", Thin);
    Doc.Line({Median, BoxTop - 3}, {Median, BoxBottom + 3}, {Stroke.Colour, 3.5, ""});
    // Runs that ended at the same cycle draw their ticks on top of each other; the count at the
    // right still tells them.
    for (const double Cycle : Sorted) {
        const double X = Panel.XAt(Cycle);
        Doc.Line({X, BoxBottom + 4}, {X, Top + kLaneHeight - 2}, {Stroke.Colour, 1, ""});
    }
}

void DrawUntil(TSvgDocument& Doc, const TPanel& Panel, const TSweepChart& Chart) {
    Doc.OpenGroup("until-panel", "panel");
    Doc.Text({Panel.Bounds().Left, Panel.Bounds().Top - 12},
             "the cycle each run met " + Chart.Until +
                 " (box: quartiles and median; right: runs that met it)",
             {16, "#222"}, 0, "panel-caption");
    DrawFrame(Doc, Panel, "", "cycle");
    const TFont LaneFont{15, "#222", "end"};
    for (size_t I = 0; I < Chart.Conditions.size(); ++I) {
        // Lanes are stacked from the panel's top without gaps, which fills the panel exactly:
        // RenderSweepSvg makes it one kLaneHeight tall for each condition.
        const double Top = Panel.Bounds().Top + static_cast<double>(I) * kLaneHeight;
        Doc.OpenGroup("", "lane");
        Doc.Text({Panel.Bounds().Left - 10, Top + kLaneHeight / 2 + 5},
                 sim::FitText(Name(Chart.Conditions[I]), LaneFont.Size, Panel.Bounds().Left - 24),
                 LaneFont, 0, "lane-label");
        DrawLane(Doc, Panel, Top, Chart.Conditions[I], ConditionStroke(I));
        Doc.CloseGroup();
    }
    Doc.CloseGroup();
}

}  // namespace

std::string RenderSweepSvg(const TSweepChart& Chart) {
    const bool Until = !Chart.Until.empty();
    // With lanes, their labels need the room left of the plots.
    double Left = 96;
    if (Until) {
        for (const auto& C : Chart.Conditions) {
            Left = std::max(Left, 24 + TextWidth(Name(C), 15));
        }
        // The margin is thus between 96 and 330. DrawUntil fits each label into this margin less
        // the same 24, so labels are shortened only when the widest would need more than 330.
        Left = std::min(Left, 330.0);
    }
    const double Right = Until ? kRightEdge - kCountWidth : kRightEdge;
    const TFont LegendFont{16, "#222"};
    const auto Legend = LegendRows(Chart, Left, LegendFont.Size);
    // With a legend of one row the fitness panel runs from 66 + 30 + 14 = 110 to 410, and the
    // picture is 472 high. With lanes for three conditions, the lower panel runs from 474 to 594
    // and the height is 656. Each further legend row moves everything below it down by 26.
    const double FitnessTop =
        kLegendTop + static_cast<double>(Legend.size() - 1) * kLegendRow + kCaptionRoom + 14;
    const double FitnessBottom = FitnessTop + kFitnessHeight;
    const double Lanes = static_cast<double>(Chart.Conditions.size());
    const double UntilTop = FitnessBottom + kPanelGap;
    const double UntilBottom = UntilTop + Lanes * kLaneHeight;
    const double Height = (Until ? UntilBottom : FitnessBottom) + kBelow;

    const TAxis Cycles = CycleAxis(Chart);
    // Both panels share the left and right edges and the cycle axis, so that a cycle stands at the
    // same place in the curves and in the lanes.
    const TPanel Fitness({Left, FitnessTop, Right, FitnessBottom}, Cycles, FitnessAxis(Chart));
    // No value ticks down the lanes: each lane is a condition.
    const TPanel Distribution({Left, UntilTop, Right, UntilBottom}, Cycles,
                              {0.5, Lanes + 0.5, Lanes + 1});

    TSvgDocument Doc(kWidth, Height, Chart.Title);
    Doc.Text({kWidth / 2, 34}, sim::FitText(Chart.Title, 20, kWidth - 40),
             {20, "#111", "middle", true}, 0, "chart-title");
    Doc.OpenGroup("legend");
    for (size_t Row = 0; Row < Legend.size(); ++Row) {
        sim::DrawLegend(Doc, {Left, kLegendTop + static_cast<double>(Row) * kLegendRow},
                        Legend[Row], LegendFont);
    }
    Doc.CloseGroup();
    // The cycle title goes under the lowest panel only.
    DrawMeans(Doc, Fitness, Chart, !Until);
    if (Until) {
        DrawUntil(Doc, Distribution, Chart);
    }
    return Doc.Finish();
}

}  // namespace kelvor::sweep
