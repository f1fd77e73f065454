/*
 * Draws a run's history as a standalone SVG image. RenderSvg hands the history, a style, text
 * metrics and the wording to the shared chart layout, which returns finished page coordinates; the
 * helpers here only choose strokes, classes and group ids and write those shapes out. SVG paints
 * in document order, so the order of the calls decides what covers what: legend and event markers
 * first, then the fitness panel, then the population panel.
 */
#include "svg_chart.h"

#include "chart/run_chart_layout.h"
#include "svg_drawing.h"
#include "svg_text_metrics.h"

namespace kelvor::sim {
namespace {

using chart::ESeries;

// Sized for a slide: at this size no text is smaller than 14 px.
constexpr double kWidth = 960, kHeight = 600;

// Told apart by dash as well as by hue, and blue against orange stays apart for the commonest
// colour blindness.
const TStroke kAverage{"#1b4f9c", 3, ""};
const TStroke kBest{"#e66100", 2.5, "9 6"};
const TStroke kTarget{"#00845a", 2.5, "3 4"};
const TStroke kPopulation{"#8e3b76", 2, ""};
const TStroke kMarker{"#555", 1.5, "5 4"};

// The one link between a series and its look, used for the legend; the panels name the same
// constants directly, so a change of stroke for a series has to be made in both places.
const TStroke& StrokeOf(ESeries Series) {
    switch (Series) {
        case ESeries::Average:
            return kAverage;
        case ESeries::Best:
            return kBest;
        case ESeries::Target:
            return kTarget;
        case ESeries::Twin:  // a file's chart has no twin
        case ESeries::Population:
            break;
    }
    return kPopulation;
}

// The words of a chart in a file: English, and events as kelvor-sim's --at spells them.
class TSvgWords : public chart::TChartWords {
public:
    // The second argument is ignored: a label depends on its value alone, so 12345 reads 12.3k
    // whatever the spacing of the ticks.
    std::string Tick(double Value, double) const override { return TickLabel(Value); }
    std::string Mark(const TRunMark& Mark) const override {
        switch (Mark.Kind) {
            case TRunEvent::EKind::Target:
                // A mark may hold only the start of its target. With a TargetLength of 40 and 16
                // characters held, the dots show that the text was cut; with equal lengths none
                // are added.
                return "target=" + Mark.Target +
                       (static_cast<size_t>(Mark.TargetLength) > Mark.Target.size() ? "..." : "");
            case TRunEvent::EKind::Food:
                return "food=" + std::to_string(Mark.Food);
            case TRunEvent::EKind::Plague:
                return "plague";
            case TRunEvent::EKind::Tank:
                return "tank=" + std::to_string(Mark.Width) + "x" + std::to_string(Mark.Height);
            case TRunEvent::EKind::Selection:
                return Mark.Selection ? "selection=on" : "selection=off";
        }
        // Reached only by a kind that is none of those listed.
        return "";
    }
    std::string TargetLength(int64_t Length) const override {
        return "target length " + std::to_string(Length);
    }
    std::string Series(ESeries Series) const override {
        switch (Series) {
            case ESeries::Average:
                return "average fitness";
            case ESeries::Best:
                return "best fitness";
            case ESeries::Target:
                return "target length";
            case ESeries::Twin:
                return "average fitness without selection";
            case ESeries::Population:
                break;
        }
        return "population";
    }
    std::string Axis(chart::EAxisTitle Title) const override {
        switch (Title) {
            case chart::EAxisTitle::Fitness:
                return "fitness";
            case chart::EAxisTitle::Population:
                return "population";
            case chart::EAxisTitle::Cycle:
                break;
        }
        return "cycle";
    }
};

// The group is written even when Line is empty, so its id is there whenever its panel is.
void Series(TSvgDocument& Doc, std::string_view Id, const std::vector<TPoint>& Line,
            const TStroke& Stroke) {
    Doc.OpenGroup(Id);
    Doc.Polyline(Line, Stroke);
    Doc.CloseGroup();
}

// Where a column's values spread, a pale band under its line.
void Spread(TSvgDocument& Doc, std::string_view Id, const std::vector<TBox>& Bands,
            const TStroke& Stroke) {
    // Without bands there is no group at all, unlike in Series.
    if (Bands.empty()) {
        return;
    }
    Doc.OpenGroup(Id, "spread");
    for (const TBox& Band : Bands) {
        // Each band is a polygon of its own, its corners running clockwise from the top left since
        // y grows downwards. It takes the line's colour at low opacity and no outline, so it reads
        // as belonging to that line.
        Doc.Polygon({{Band.Left, Band.Top},
                     {Band.Right, Band.Top},
                     {Band.Right, Band.Bottom},
                     {Band.Left, Band.Bottom}},
                    Stroke.Colour, 0.18);
    }
    Doc.CloseGroup();
}

void DrawLegendKeys(TSvgDocument& Doc, const chart::TRunChartLayout& Layout) {
    Doc.OpenGroup("legend");
    for (const chart::TLegendKey& Key : Layout.Legend) {
        // A copy, since the stroke is widened for the key alone: the population's 2 becomes 3 here
        // and stays 2 in its panel.
        TStroke Stroke = StrokeOf(Key.Series);
        Stroke.Width = std::max(Stroke.Width, 3.0);
        Doc.Line(Key.From, Key.To, Stroke);
        DrawText(Doc, Key.Name, "legend-label");
    }
    Doc.CloseGroup();
}

void DrawMarks(TSvgDocument& Doc, const chart::TRunChartLayout& Layout) {
    Doc.OpenGroup("events");
    for (const chart::TMarkLayout& Mark : Layout.Marks) {
        Doc.Line({Mark.X, Mark.LineTop}, {Mark.X, Mark.LineBottom}, kMarker);
        // The layout may leave a mark without a label; its line is still drawn, so the event stays
        // visible.
        if (Mark.Label) {
            DrawText(Doc, *Mark.Label, "marker-label", true);
        }
    }
    Doc.CloseGroup();
}

void DrawFitness(TSvgDocument& Doc, const chart::TRunChartLayout& Layout) {
    Doc.OpenGroup("fitness-panel", "panel");
    // The spread goes down before the frame, so that grid lines and ticks stay readable over it.
    // The target guide follows, and the fitness lines come last, on top of everything else in the
    // panel.
    Spread(Doc, "average-spread", Layout.AverageSpread, kAverage);
    DrawPanelFrame(Doc, Layout.Fitness);
    Doc.OpenGroup("target-length");
    Doc.Polyline(Layout.TargetGuide, kTarget);
    for (const chart::TText& Label : Layout.TargetLabels) {
        DrawText(Doc, Label, "target-length-label", true, kTarget.Colour);
    }
    Doc.CloseGroup();
    Series(Doc, "average-fitness", Layout.Average, kAverage);
    // Best goes over average: where they coincide its dashes show both.
    Series(Doc, "best-fitness", Layout.Best, kBest);
    Doc.CloseGroup();
}

// Keeps the same order as the fitness panel: spread, frame, line.
void DrawPopulation(TSvgDocument& Doc, const chart::TRunChartLayout& Layout) {
    Doc.OpenGroup("population-panel", "panel");
    Spread(Doc, "population-spread", Layout.CountSpread, kPopulation);
    DrawPanelFrame(Doc, Layout.Population);
    Series(Doc, "population", Layout.Count, kPopulation);
    Doc.CloseGroup();
}

}  // namespace

std::string RenderSvg(const TRunHistory& History, std::string_view Title) {
    chart::TRunChartStyle Style;
    Style.Title = std::string(Title);
    Style.Pad = 12;
    Style.PanelGap = 34;
    Style.MaxMarkRows = 4;
    Style.WidestMark = kWidth;  // half the strip at most
    Style.LegendKey = 40;
    // The metrics and the words are temporaries that end with this statement, so the layout must
    // not hold on to them. The metrics have to match the sizes DrawText uses, or labels would be
    // placed for text of another size.
    const chart::TRunChartLayout Layout = chart::LayOutRunChart(
        History, {0, 0, kWidth, kHeight}, Style, TSvgTextMetrics(), TSvgWords());
    // This title becomes the document's own title element; the visible heading is drawn
    // separately, and only if the layout made one.
    TSvgDocument Doc(kWidth, kHeight, Title);
    if (Layout.Title) {
        DrawText(Doc, *Layout.Title, "chart-title");
    }
    DrawLegendKeys(Doc, Layout);
    DrawMarks(Doc, Layout);
    // An empty layout has no panels to draw, but the result is still a complete document with its
    // legend group and events group.
    if (!Layout.Empty) {
        DrawFitness(Doc, Layout);
        DrawPopulation(Doc, Layout);
    }
    return Doc.Finish();
}

}  // namespace kelvor::sim
