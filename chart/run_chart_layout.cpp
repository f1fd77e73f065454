#include "run_chart_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "mark_rows.h"

namespace kelvor::chart {
namespace {

using TBucket = TRunHistory::TBucket;
using TSpread = TRunHistory::TSpread;

constexpr double kFitnessShare = 0.64;  // of the height both panels share
constexpr double kTickGap = 8;          // between an axis and its tick labels
constexpr double kLabelGap = 12;        // between two labels of a row
constexpr double kCycleTickSpacing = 110;

double LegendRowHeight(const TTextMetrics& Metrics) {
    return Metrics.Height(ETextRole::Legend) + 4;
}

TTickText TickText(const TChartWords& Words) {
    return [&Words](double Value, double Step) { return Words.Tick(Value, Step); };
}

double Middle(const TBucket& B) {
    return (static_cast<double>(B.FirstCycle) + static_cast<double>(B.LastCycle)) / 2;
}

const TSpread& SpreadOf(const TBucket& B, ESeries Series) {
    return Series == ESeries::Average ? B.Avg : Series == ESeries::Best ? B.Best : B.Population;
}

double ValueOf(const TRunSample& S, ESeries Series) {
    return Series == ESeries::Average ? S.AveFitness
           : Series == ESeries::Best  ? S.BestFitness
                                      : static_cast<double>(S.Population);
}

double HighestTarget(const TRunHistory& History) {
    auto Highest = static_cast<double>(History.First().TargetLength);
    for (const TBucket& B : History.Buckets()) {
        Highest = std::max(Highest, static_cast<double>(B.TargetLength));
    }
    return Highest;
}

// A fitness axis over the run and its twin's average, with Headroom pixels above the highest
// target length, for its label.
TAxis FitnessAxis(const TRunHistory& History, const TRunHistory* Twin, double PanelHeight,
                  double Headroom) {
    double Low = 0, High = 1;
    for (const TBucket& B : History.Buckets()) {
        Low = std::min({Low, B.Avg.Min, B.Best.Min});
        High = std::max({High, B.Avg.Max, B.Best.Max});
    }
    if (Twin != nullptr) {
        for (const TBucket& B : Twin->Buckets()) {
            Low = std::min(Low, B.Avg.Min);
            High = std::max(High, B.Avg.Max);
        }
    }
    const double Guide = HighestTarget(History);
    TAxis Axis = NiceAxis(Low, std::max(High, Guide), 5);
    while ((Axis.To - Guide) / (Axis.To - Axis.From) * PanelHeight < Headroom) {
        Axis.To += Axis.Step;
    }
    return Axis;
}

TAxis PopulationAxis(const TRunHistory& History) {
    double High = 1;
    for (const TBucket& B : History.Buckets()) {
        High = std::max(High, B.Population.Max);
    }
    return NiceAxis(0, High, 4, 1);
}

double LastCycle(const TRunHistory& History) {
    const auto From = static_cast<double>(History.First().Cycle);
    double To = std::max(static_cast<double>(History.Latest().Cycle), From + 1);
    if (!History.Marks().empty()) {
        To = std::max(To, static_cast<double>(History.Marks().back().Cycle));
    }
    return To;
}

// From the first cycle to the latest, or to an event still waiting for its cycle, with a round
// step whose labels stay apart.
TAxis CycleAxis(const TRunHistory& History, double Width, const TTextMetrics& Metrics,
                const TChartWords& Words) {
    const auto From = static_cast<double>(History.First().Cycle);
    const double To = LastCycle(History);
    for (int About = std::max(2, static_cast<int>(Width / kCycleTickSpacing));;
         About = About * 2 / 3) {
        const TAxis Axis{From, To, NiceAxis(From, To, std::max(1, About), 1).Step};
        const double StepPixels = Axis.Step / (To - From) * Width;
        if (About <= 1 || WidestTick(Axis, Metrics, TickText(Words)) + kLabelGap <= StepPixels) {
            return Axis;
        }
    }
}

// The buckets merged further where several fall in one pixel column, so that no line has more
// points than the chart is wide.
std::vector<TBucket> Columns(const TRunHistory& History, const TPanel& Across) {
    std::vector<TBucket> Out;
    Out.reserve(History.Buckets().size());
    double Column = -std::numeric_limits<double>::infinity();
    for (const TBucket& B : History.Buckets()) {
        const double X = std::floor(Across.XAt(Middle(B)));
        if (X == Column) {
            Out.back().Absorb(B);
        } else {
            Out.push_back(B);
            Column = X;
        }
    }
    return Out;
}

// Each column's mean at its middle, from the first sample to the latest as they were.
std::vector<TPoint> MeanLine(const TRunHistory& History, const std::vector<TBucket>& Cols,
                             ESeries Series, const TPanel& Panel) {
    std::vector<TPoint> Line;
    Line.reserve(Cols.size() + 2);
    const TRunSample& First = History.First();
    const TRunSample& Latest = History.Latest();
    if (static_cast<double>(First.Cycle) < Middle(Cols.front())) {
        Line.push_back(Panel.At(static_cast<double>(First.Cycle), ValueOf(First, Series)));
    }
    for (const TBucket& B : Cols) {
        Line.push_back(Panel.At(Middle(B), B.Mean(SpreadOf(B, Series))));
    }
    if (static_cast<double>(Latest.Cycle) > Middle(Cols.back())) {
        Line.push_back(Panel.At(static_cast<double>(Latest.Cycle), ValueOf(Latest, Series)));
    }
    return Line;
}

// The least to the most of each column that spread at all, across the cycles it covers.
std::vector<TBox> Spread(const std::vector<TBucket>& Cols, ESeries Series, const TPanel& Panel) {
    std::vector<TBox> Out;
    for (const TBucket& B : Cols) {
        const TSpread& S = SpreadOf(B, Series);
        if (S.Max != S.Min) {
            Out.push_back({Panel.XAt(static_cast<double>(B.FirstCycle)), Panel.YAt(S.Max),
                           Panel.XAt(static_cast<double>(B.LastCycle + 1)), Panel.YAt(S.Min)});
        }
    }
    return Out;
}

struct TStep {
    double Cycle;
    double Length;
};

// Where the target's length starts and where it changes, at the buckets' own cycles, so that
// a step lands on the event that made it.
std::vector<TStep> TargetSteps(const TRunHistory& History) {
    std::vector<TStep> Steps{{static_cast<double>(History.First().Cycle),
                              static_cast<double>(History.First().TargetLength)}};
    for (const TBucket& B : History.Buckets()) {
        const auto Length = static_cast<double>(B.TargetLength);
        if (Length != Steps.back().Length) {
            Steps.push_back({static_cast<double>(B.FirstCycle), Length});
        }
    }
    return Steps;
}

std::vector<TPoint> TargetGuide(const std::vector<TStep>& Steps, const TPanel& Panel,
                                double Latest) {
    std::vector<TPoint> Guide;
    for (size_t I = 0; I < Steps.size(); ++I) {
        if (I > 0) {
            Guide.push_back(Panel.At(Steps[I].Cycle, Steps[I - 1].Length));
        }
        Guide.push_back(Panel.At(Steps[I].Cycle, Steps[I].Length));
    }
    Guide.push_back(Panel.At(std::max(Latest, Steps.back().Cycle), Steps.back().Length));
    return Guide;
}

// The guide's length just above it where it starts and where it steps. A later label that
// would meet an earlier one across takes its place, at whatever height the earlier stands:
// steps closer together than a label is wide are a target being typed, and the guide is
// labelled with the target in force, however fast it changed. Fitness never passes the
// target's length, so the labels keep clear of the fitness lines.
std::vector<TText> TargetLabels(const std::vector<TStep>& Steps, const TPanel& Panel,
                                const TTextMetrics& Metrics, const TChartWords& Words) {
    struct TPlaced {
        TText Label;
        double Right;
    };
    std::vector<TPlaced> Placed;
    for (const TStep& Step : Steps) {
        TText Label{{}, Words.TargetLength(static_cast<int64_t>(Step.Length)), ETextRole::Guide};
        const double Width = Metrics.Width(ETextRole::Guide, Label.Text);
        const double Left = std::min(Panel.XAt(Step.Cycle) + 6, Panel.Bounds().Right - 4 - Width);
        Label.At = {Left, Panel.YAt(Step.Length) - Metrics.Descent(ETextRole::Guide) - 3};
        std::erase_if(Placed, [&](const TPlaced& P) {
            return P.Label.At.X < Left + Width + kLabelGap && Left < P.Right + kLabelGap;
        });
        Placed.push_back({std::move(Label), Left + Width});
    }
    std::vector<TText> Labels;
    for (TPlaced& P : Placed) {
        Labels.push_back(std::move(P.Label));
    }
    return Labels;
}

// The legend from Left on the baseline At, in as many rows as it takes to end by Right; a
// name too long for a row of its own is cut short.
std::vector<TLegendKey> Legend(TPoint At, double Right, bool WithTwin, const TRunChartStyle& Style,
                               const TTextMetrics& Metrics, const TChartWords& Words) {
    std::vector<ESeries> Shown{ESeries::Average, ESeries::Best, ESeries::Target,
                               ESeries::Population};
    if (WithTwin) {
        Shown.insert(Shown.begin() + 1, ESeries::Twin);
    }
    const double Left = At.X;
    const double NameGap = 6;
    std::vector<TLegendKey> Keys;
    for (const ESeries S : Shown) {
        std::string Name = Words.Series(S);
        const double Width = Style.LegendKey + NameGap + Metrics.Width(ETextRole::Legend, Name);
        if (At.X > Left && At.X + Width > Right) {
            At = {Left, At.Y + LegendRowHeight(Metrics)};
        }
        Name = Metrics.Elide(ETextRole::Legend, Name, Right - At.X - Style.LegendKey - NameGap);
        const double Middle = At.Y - Metrics.DigitMiddle(ETextRole::Legend);
        TLegendKey Key{S, {At.X, Middle}, {At.X + Style.LegendKey, Middle}, {}};
        Key.Name = {{At.X + Style.LegendKey + NameGap, At.Y}, std::move(Name), ETextRole::Legend};
        At.X =
            Key.Name.At.X + Metrics.Width(ETextRole::Legend, Key.Name.Text) + Style.LegendKey * 0.8;
        Keys.push_back(std::move(Key));
    }
    return Keys;
}

int LegendRows(const std::vector<TLegendKey>& Keys) {
    int Rows = 0;
    for (size_t I = 0; I < Keys.size(); ++I) {
        Rows += I == 0 || Keys[I].Name.At.Y != Keys[I - 1].Name.At.Y ? 1 : 0;
    }
    return Rows;
}

}  // namespace

TRunChartLayout LayOutRunChart(const TRunHistory& History, const TBox& Area,
                               const TRunChartStyle& Style, const TTextMetrics& Metrics,
                               const TChartWords& Words, const TRunHistory* Twin) {
    TRunChartLayout Out;
    double Top = Area.Top + Style.Pad;
    if (!Style.Title.empty()) {
        Out.Title =
            TText{{(Area.Left + Area.Right) / 2, Top + Metrics.Ascent(ETextRole::Title)},
                  Metrics.Elide(ETextRole::Title, Style.Title, Area.Width() - 4 * Style.Pad),
                  ETextRole::Title,
                  EAnchor::Middle};
        Top += Metrics.Height(ETextRole::Title) + Style.Pad;
    }
    if (History.Empty()) {
        return Out;
    }
    Out.Empty = false;
    if (Twin != nullptr && Twin->Empty()) {
        Twin = nullptr;
    }
    const double PlotsBottom = Area.Bottom - Style.Pad - Metrics.Height(ETextRole::Tick) -
                               Metrics.Height(ETextRole::AxisTitle) - 8;

    // The fitness axis depends on its panel's height, and so on the events' rows, which depend
    // on the panels' left edge; its labels are no wider than those of its tallest form with a
    // step or two of headroom.
    const TAxis Population = PopulationAxis(History);
    const TAxis Tallest = FitnessAxis(History, Twin, 1e9, 0);
    const double WidestValue =
        std::max({WidestTick(Tallest, Metrics, TickText(Words)),
                  WidestTick(Population, Metrics, TickText(Words)),
                  Metrics.Width(ETextRole::Tick, Words.Tick(Tallest.To + 2 * Tallest.Step, 1))});
    const double Left = Area.Left + Style.Pad + Metrics.Height(ETextRole::AxisTitle) + kTickGap +
                        WidestValue + kTickGap;
    const double LastLabel = Metrics.Width(ETextRole::Tick, Words.Tick(LastCycle(History), 1));
    const double Right = Area.Right - Style.Pad - std::max(Style.Pad, LastLabel / 2);
    const TAxis Cycles = CycleAxis(History, Right - Left, Metrics, Words);
    const TPanel Across({Left, 0, Right, 1}, Cycles, {});
    Out.Legend = Legend({Left, Top + Metrics.Ascent(ETextRole::Legend)}, Area.Right - Style.Pad,
                        Twin != nullptr, Style, Metrics, Words);
    const double StripTop = Top + Metrics.Height(ETextRole::Legend) +
                            (LegendRows(Out.Legend) - 1) * LegendRowHeight(Metrics) + Style.Pad;

    TMarkRows Rows(Metrics, Left, Right, Style.MaxMarkRows, Style.WidestMark);
    double Column = -std::numeric_limits<double>::infinity();
    for (const TRunMark& Mark : History.Marks()) {
        const double X = Across.XAt(static_cast<double>(Mark.Cycle));
        if (X < Left - 1 || X > Right + 1 || (Style.OneMarkPerColumn && std::floor(X) == Column)) {
            continue;
        }
        Column = std::floor(X);
        Rows.Place(X, Words.Mark(Mark));
    }
    const double RowHeight = Metrics.Height(ETextRole::Mark) + 2;
    const double PlotsTop = StripTop + Rows.Rows() * RowHeight + (Rows.Rows() > 0 ? 6 : 2);
    const double Shared = std::max(20.0, PlotsBottom - PlotsTop - Style.PanelGap);
    const double FitnessBottom = PlotsTop + Shared * kFitnessShare;
    const double Headroom = Metrics.Height(ETextRole::Guide) + 6;
    const TPanel Fitness({Left, PlotsTop, Right, FitnessBottom}, Cycles,
                         FitnessAxis(History, Twin, FitnessBottom - PlotsTop, Headroom));
    const TPanel Count({Left, FitnessBottom + Style.PanelGap, Right, PlotsBottom}, Cycles,
                       Population);

    const double TitleX = Area.Left + Style.Pad + Metrics.Ascent(ETextRole::AxisTitle);
    Out.Fitness = FramePanel(Fitness, {Words.Axis(EAxisTitle::Fitness), "", false, TitleX, Area},
                             Metrics, TickText(Words));
    Out.Population = FramePanel(
        Count,
        {Words.Axis(EAxisTitle::Population), Words.Axis(EAxisTitle::Cycle), true, TitleX, Area},
        Metrics, TickText(Words));
    for (const TMarkRows::TPlaced& P : Rows.All()) {
        TMarkLayout Mark{P.X, PlotsTop, PlotsBottom, std::nullopt};
        if (P.Row >= 0) {
            const double RowTop = StripTop + P.Row * RowHeight;
            Mark.LineTop = RowTop + 2;
            Mark.Label =
                TText{{P.AnchorEnd ? P.To : P.From, RowTop + 1 + Metrics.Ascent(ETextRole::Mark)},
                      P.Text,
                      ETextRole::Mark,
                      P.AnchorEnd ? EAnchor::End : EAnchor::Start};
        }
        Out.Marks.push_back(std::move(Mark));
    }

    const std::vector<TBucket> Cols = Columns(History, Across);
    Out.Average = MeanLine(History, Cols, ESeries::Average, Fitness);
    Out.Best = MeanLine(History, Cols, ESeries::Best, Fitness);
    Out.Count = MeanLine(History, Cols, ESeries::Population, Count);
    if (Twin != nullptr) {
        Out.Twin = MeanLine(*Twin, Columns(*Twin, Across), ESeries::Average, Fitness);
    }
    Out.AverageSpread = Spread(Cols, ESeries::Average, Fitness);
    Out.CountSpread = Spread(Cols, ESeries::Population, Count);
    const std::vector<TStep> Steps = TargetSteps(History);
    Out.TargetGuide = TargetGuide(Steps, Fitness, static_cast<double>(History.Latest().Cycle));
    Out.TargetLabels = TargetLabels(Steps, Fitness, Metrics, Words);
    return Out;
}

}  // namespace kelvor::chart
