#include "svg_chart.h"

#include <algorithm>
#include <cmath>

#include "svg_drawing.h"

namespace kelvor::sim {
namespace {

// Sized for a slide: at this size no text is smaller than 14 px.
constexpr double kWidth = 960, kHeight = 600;
constexpr double kLeft = 96, kRight = 936;
constexpr double kStripTop = 80;        // the events' labels, under the legend
constexpr double kPlotsBottom = 538;    // room below for the cycle ticks and their title
constexpr double kPanelGap = 34;        // the two panels' end ticks apart
constexpr double kFitnessShare = 0.64;  // of the height both panels have
constexpr double kGuideHeadroom = 26;   // above the highest target length, for its label
constexpr int kMaxMarkerRows = 4;

// Told apart by dash as well as by hue, and blue against orange stays apart for the commonest
// colour blindness.
const TStroke kAverage{"#1b4f9c", 3, ""};
const TStroke kBest{"#e66100", 2.5, "9 6"};
const TStroke kTarget{"#00845a", 2.5, "3 4"};
const TStroke kPopulation{"#8e3b76", 2, ""};
const TStroke kMarker{"#555", 1.5, "5 4"};

TAxis FitnessAxis(const TChart& Chart, double PanelHeight) {
    double Low = 0, High = 1, Guide = 0;
    for (const TChart::TSample& S : Chart.Samples) {
        Low = std::min({Low, S.AvgFitness, S.BestFitness});
        High = std::max({High, S.AvgFitness, S.BestFitness});
        Guide = std::max(Guide, S.TargetLength);
    }
    for (const TChart::TMarker& M : Chart.Markers) {
        Guide = std::max(Guide, M.TargetLength.value_or(0.0));
    }
    TAxis Axis = NiceAxis(Low, std::max(High, Guide), 5);
    while ((Axis.To - Guide) / (Axis.To - Axis.From) * PanelHeight < kGuideHeadroom) {
        Axis.To += Axis.Step;
    }
    return Axis;
}

TAxis PopulationAxis(const TChart& Chart) {
    double High = 1;
    for (const TChart::TSample& S : Chart.Samples) {
        High = std::max(High, static_cast<double>(S.Population));
    }
    return NiceAxis(0, High, 4, 1);
}

TAxis CycleAxis(const TChart& Chart) {
    const double Last = Chart.Samples.empty()
                            ? 1.0
                            : std::max(1.0, static_cast<double>(Chart.Samples.back().Cycle));
    TAxis Axis = NiceAxis(0, Last, 8, 1);
    Axis.To = Last;  // the run's end, not the next round cycle
    return Axis;
}

// The target's length as a level line that steps at the sample where it changed.
void DrawTargetGuide(TSvgDocument& Doc, const TPanel& Panel, const TChart& Chart) {
    const auto& S = Chart.Samples;
    std::vector<TPoint> Guide;
    for (size_t I = 0; I < S.size(); ++I) {
        const auto Cycle = static_cast<double>(S[I].Cycle);
        if (I > 0 && S[I].TargetLength != S[I - 1].TargetLength) {
            Guide.push_back({Cycle, S[I - 1].TargetLength});
        }
        Guide.push_back({Cycle, S[I].TargetLength});
    }
    DrawSeries(Doc, Panel, Guide, kTarget);
}

// "target length N" above the guide where the run starts and at every target event, each to
// the right of the one before where they would meet. Fitness never passes the target's
// length, so above the guide the labels keep clear of the fitness lines.
void LabelTargetGuide(TSvgDocument& Doc, const TPanel& Panel, const TChart& Chart) {
    struct TStep {
        int64_t Cycle;
        double Length;
    };
    std::vector<TStep> Steps;
    if (!Chart.Samples.empty()) {
        Steps.push_back({Chart.Samples.front().Cycle, Chart.Samples.front().TargetLength});
    }
    std::vector<TChart::TMarker> Markers = Chart.Markers;
    std::stable_sort(Markers.begin(), Markers.end(),
                     [](const auto& A, const auto& B) { return A.Cycle < B.Cycle; });
    for (const TChart::TMarker& M : Markers) {
        if (M.TargetLength && (Steps.empty() || Steps.back().Cycle != M.Cycle)) {
            Steps.push_back({M.Cycle, *M.TargetLength});
        }
    }
    TFont Font{15, kTarget.Colour};
    Font.Halo = true;
    const double Right = Panel.Bounds().Right - 4;
    double PreviousRight = -1e9, PreviousY = 0;
    for (const TStep& Step : Steps) {
        const std::string Text = "target length " + TickLabel(Step.Length);
        const double Width = TextWidth(Text, Font.Size);
        const double Y = Panel.YAt(Step.Length) - 7;
        double Left = Panel.XAt(static_cast<double>(Step.Cycle)) + 6;
        if (Left < PreviousRight + 12 && std::abs(Y - PreviousY) < Font.Size * 1.2) {
            Left = PreviousRight + 12;
        }
        Left = std::min(Left, Right - Width);
        Doc.Text({Left, Y}, Text, Font, 0, "target-length-label");
        PreviousRight = Left + Width;
        PreviousY = Y;
    }
}

void DrawFitness(TSvgDocument& Doc, const TPanel& Panel, const TChart& Chart) {
    Doc.OpenGroup("fitness-panel", "panel");
    Panel.DrawFrame(Doc, {"", "fitness"});
    Doc.OpenGroup("target-length");
    DrawTargetGuide(Doc, Panel, Chart);
    LabelTargetGuide(Doc, Panel, Chart);
    Doc.CloseGroup();
    std::vector<TPoint> Average, Best;
    for (const TChart::TSample& S : Chart.Samples) {
        Average.push_back({static_cast<double>(S.Cycle), S.AvgFitness});
        Best.push_back({static_cast<double>(S.Cycle), S.BestFitness});
    }
    // Best goes over average: where they coincide its dashes show both.
    Doc.OpenGroup("average-fitness");
    DrawSeries(Doc, Panel, Average, kAverage);
    Doc.CloseGroup();
    Doc.OpenGroup("best-fitness");
    DrawSeries(Doc, Panel, Best, kBest);
    Doc.CloseGroup();
    Doc.CloseGroup();
}

void DrawPopulation(TSvgDocument& Doc, const TPanel& Panel, const TChart& Chart) {
    Doc.OpenGroup("population-panel", "panel");
    Panel.DrawFrame(Doc, {"cycle", "population"});
    std::vector<TPoint> Count;
    for (const TChart::TSample& S : Chart.Samples) {
        Count.push_back({static_cast<double>(S.Cycle), static_cast<double>(S.Population)});
    }
    Doc.OpenGroup("population");
    DrawSeries(Doc, Panel, Count, kPopulation);
    Doc.CloseGroup();
    Doc.CloseGroup();
}

}  // namespace

std::string RenderSvg(const TChart& Chart) {
    const TAxis Cycles = CycleAxis(Chart);
    // Only the horizontal scale is needed to place the events' labels, and their rows decide
    // where the panels begin.
    const TPanel Across({kLeft, 0, kRight, 0}, Cycles, {});
    std::vector<TMarkerStrip::TMarker> Markers;
    for (const TChart::TMarker& M : Chart.Markers) {
        Markers.push_back({Across.XAt(static_cast<double>(M.Cycle)), M.Label});
    }
    const TMarkerStrip Strip(std::move(Markers), {15, "#333"}, kLeft, kRight, kMaxMarkerRows);
    const double PlotsTop = kStripTop + Strip.Height() + (Strip.Rows() > 0 ? 8 : 4);
    const double Shared = kPlotsBottom - PlotsTop - kPanelGap;
    const double FitnessBottom = PlotsTop + Shared * kFitnessShare;
    const TPanel Fitness({kLeft, PlotsTop, kRight, FitnessBottom}, Cycles,
                         FitnessAxis(Chart, FitnessBottom - PlotsTop));
    const TPanel Population({kLeft, FitnessBottom + kPanelGap, kRight, kPlotsBottom}, Cycles,
                            PopulationAxis(Chart));

    TSvgDocument Doc(kWidth, kHeight, Chart.Title);
    Doc.Text({kWidth / 2, 34}, FitText(Chart.Title, 20, kWidth - 40), {20, "#111", "middle", true},
             0, "chart-title");
    Doc.OpenGroup("legend");
    DrawLegend(Doc, {kLeft, 66},
               {{"average fitness", kAverage},
                {"best fitness", kBest},
                {"target length", kTarget},
                {"population", kPopulation}},
               {16, "#222"});
    Doc.CloseGroup();
    Doc.OpenGroup("events");
    Strip.Draw(Doc, kStripTop, kPlotsBottom, kMarker);
    Doc.CloseGroup();
    DrawFitness(Doc, Fitness, Chart);
    DrawPopulation(Doc, Population, Chart);
    return Doc.Finish();
}

}  // namespace kelvor::sim
