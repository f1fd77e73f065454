#include "run_chart.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using ERunEvent = kelvor::TRunEvent::EKind;
using kelvor::TRunHistory;
using kelvor::TRunMark;
using kelvor::TRunSample;
using TBucket = TRunHistory::TBucket;
using TSpread = TRunHistory::TSpread;

constexpr double kPad = 8;
constexpr double kPanelGap = 14;
constexpr double kFitnessShare = 0.64;
constexpr int kMaxMarkerRows = 3;
constexpr double kWidestMarkerLabel = 220;
constexpr double kLabelGap = 10;  // between two labels of a row

const QColor kGrid(0xe4, 0xe4, 0xe4);
const QColor kFrame(0x99, 0x99, 0x99);
const QColor kText(0x22, 0x22, 0x22);
const QColor kMarker(0x55, 0x55, 0x55);

// The range an axis shows and a tick at every multiple of Step within it.
struct TAxis {
    double From = 0;
    double To = 1;
    double Step = 1;
};

// 1, 2 or 5 times a power of ten, near Raw.
double RoundStep(double Raw) {
    const double Power = std::pow(10.0, std::floor(std::log10(Raw)));
    const double Scaled = Raw / Power;
    return Power * (Scaled < 1.5 ? 1 : Scaled < 3 ? 2 : Scaled < 7 ? 5 : 10);
}

// An axis over [Low, High] with about About ticks, its ends widened to the ticks around them.
TAxis NiceAxis(double Low, double High, int About, double LeastStep = 0) {
    const double Span = std::max(High - Low, 1e-9);
    const double Step = std::max(RoundStep(Span / About), LeastStep);
    TAxis Axis{std::floor(Low / Step) * Step, std::ceil(High / Step) * Step, Step};
    if (Axis.To <= Axis.From) {
        Axis.To = Axis.From + Step;
    }
    return Axis;
}

std::vector<double> Ticks(const TAxis& Axis) {
    std::vector<double> All;
    for (double K = std::ceil(Axis.From / Axis.Step - 1e-9); K * Axis.Step <= Axis.To + 1e-9; ++K) {
        All.push_back(K * Axis.Step);
    }
    return All;
}

// As many decimals as the step needs, in the user's number format.
QString TickText(double Value, double Step) {
    const int Decimals = Step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(Step) - 1e-9));
    const double Rounded = std::abs(Value) < Step * 1e-6 ? 0.0 : Value;
    return Decimals == 0 ? QLocale().toString(static_cast<qlonglong>(std::llround(Rounded)))
                         : QLocale().toString(Rounded, 'f', Decimals);
}

class TPanel {
public:
    TPanel(const QRectF& Area, const TAxis& Horizontal, const TAxis& Vertical)
        : Box(Area), X(Horizontal), Y(Vertical) {}

    double XAt(double Value) const {
        return Box.left() + (Value - X.From) / (X.To - X.From) * Box.width();
    }
    double YAt(double Value) const {
        return Box.bottom() - (Value - Y.From) / (Y.To - Y.From) * Box.height();
    }
    QPointF At(double XValue, double YValue) const { return {XAt(XValue), YAt(YValue)}; }
    const QRectF& Bounds() const { return Box; }
    const TAxis& Vertical() const { return Y; }
    const TAxis& Horizontal() const { return X; }

private:
    QRectF Box;
    TAxis X;
    TAxis Y;
};

enum class ESeries { Average, Best, Population };

const TSpread& SpreadOf(const TBucket& B, ESeries Series) {
    switch (Series) {
        case ESeries::Average:
            return B.Avg;
        case ESeries::Best:
            return B.Best;
        case ESeries::Population:
            break;
    }
    return B.Population;
}

double ValueOf(const TRunSample& S, ESeries Series) {
    switch (Series) {
        case ESeries::Average:
            return S.AvgFitness;
        case ESeries::Best:
            return S.BestFitness;
        case ESeries::Population:
            break;
    }
    return static_cast<double>(S.Population);
}

double Middle(const TBucket& B) {
    return (static_cast<double>(B.FirstCycle) + static_cast<double>(B.LastCycle)) / 2;
}

// What is drawn: the buckets merged further where several fall in one pixel column, so that
// the lines have no more points than the chart is wide, with the first and latest samples as
// they were.
struct TDrawn {
    std::vector<TBucket> Columns;
    const TRunSample& First;
    const TRunSample& Latest;
};

TDrawn Drawn(const TRunHistory& History, const TPanel& Across) {
    TDrawn View{{}, History.First(), History.Latest()};
    View.Columns.reserve(History.Buckets().size());
    double Column = -std::numeric_limits<double>::infinity();
    for (const TBucket& B : History.Buckets()) {
        const double X = std::floor(Across.XAt(Middle(B)));
        if (X == Column) {
            View.Columns.back().Absorb(B);
        } else {
            View.Columns.push_back(B);
            Column = X;
        }
    }
    return View;
}

// Each column's mean at its middle, from the first sample to the latest.
QPolygonF MeanLine(const TDrawn& View, ESeries Series, const TPanel& Panel) {
    QPolygonF Line;
    Line.reserve(static_cast<qsizetype>(View.Columns.size()) + 2);
    const auto FirstCycle = static_cast<double>(View.First.Cycle);
    if (FirstCycle < Middle(View.Columns.front())) {
        Line << Panel.At(FirstCycle, ValueOf(View.First, Series));
    }
    for (const TBucket& B : View.Columns) {
        Line << Panel.At(Middle(B), B.Mean(SpreadOf(B, Series)));
    }
    const auto LatestCycle = static_cast<double>(View.Latest.Cycle);
    if (LatestCycle > Middle(View.Columns.back())) {
        Line << Panel.At(LatestCycle, ValueOf(View.Latest, Series));
    }
    return Line;
}

// The least to the most of each column as a bar of whole pixels across the cycles it covers,
// in a pale tint of the line's colour, under the grid. Bars cost the rasteriser far less than
// a polygon with jagged edges, and opaque ones far less than translucent ones.
void DrawEnvelope(QPainter& Painter, const TPanel& Panel, const TDrawn& View, ESeries Series,
                  QRgb Colour) {
    const auto Tint = [](int Channel) { return 255 - (255 - Channel) * 3 / 16; };
    const QColor Fill(Tint(qRed(Colour)), Tint(qGreen(Colour)), Tint(qBlue(Colour)));
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setClipRect(Panel.Bounds());
    double Right = -std::numeric_limits<double>::infinity();
    for (const TBucket& B : View.Columns) {
        const TSpread& Spread = SpreadOf(B, Series);
        if (Spread.Max == Spread.Min) {
            continue;
        }
        const double Left =
            std::max(std::floor(Panel.XAt(static_cast<double>(B.FirstCycle))), Right);
        Right = std::max(std::floor(Panel.XAt(static_cast<double>(B.LastCycle + 1))), Left + 1);
        const double Top = std::round(Panel.YAt(Spread.Max));
        const double Bottom = std::round(Panel.YAt(Spread.Min));
        Painter.fillRect(QRectF(Left, Top, Right - Left, std::max(1.0, Bottom - Top)), Fill);
    }
    Painter.restore();
}

struct TStep {
    double Cycle;
    double Length;
};

// Where the target's length starts and where it changes, bucket by bucket.
std::vector<TStep> TargetSteps(const TDrawn& View) {
    std::vector<TStep> Steps{
        {static_cast<double>(View.First.Cycle), static_cast<double>(View.First.TargetLength)}};
    for (const TBucket& B : View.Columns) {
        const auto Length = static_cast<double>(B.TargetLength);
        if (Length != Steps.back().Length) {
            Steps.push_back({static_cast<double>(B.FirstCycle), Length});
        }
    }
    return Steps;
}

// Solid lines are drawn in short runs (DrawSeries), and round caps join the runs smoothly;
// dashes keep flat ends, so that they are as long as their pattern says.
QPen Pen(const QColor& Colour, double Width, const QList<qreal>& Dashes = {}) {
    QPen P{Colour, Width};
    P.setCapStyle(Dashes.isEmpty() ? Qt::RoundCap : Qt::FlatCap);
    P.setJoinStyle(Qt::RoundJoin);
    if (!Dashes.isEmpty()) {
        P.setDashPattern(Dashes);
    }
    return P;
}

QPen AveragePen() {
    return Pen(QColor::fromRgba(TRunChart::kAverage), 2.5);
}
QPen BestPen() {
    return Pen(QColor::fromRgba(TRunChart::kBest), 2, {4, 2.5});
}
QPen TargetPen() {
    return Pen(QColor::fromRgba(TRunChart::kTarget), 2, {1, 2});
}
QPen PopulationPen() {
    return Pen(QColor::fromRgba(TRunChart::kPopulation), 2);
}

QString MarkerText(const TRunMark& Mark) {
    QString Text;
    switch (Mark.Kind) {
        case ERunEvent::Target: {
            QString Target =
                QString::fromLatin1(Mark.Target.data(), static_cast<qsizetype>(Mark.Target.size()));
            if (static_cast<size_t>(Mark.TargetLength) > Mark.Target.size()) {
                Target += QChar(0x2026);
            }
            Text = TRunChart::tr("target: %1").arg(Target);
            break;
        }
        case ERunEvent::Food:
            Text = TRunChart::tr("food: %1").arg(QLocale().toString(Mark.Food));
            break;
        case ERunEvent::Plague:
            Text = TRunChart::tr("plague");
            break;
        case ERunEvent::Tank:
            Text = TRunChart::tr("tank: %1 x %2").arg(Mark.Width).arg(Mark.Height);
            break;
    }
    // An edit is read by what it left; plagues close together are counted.
    if (Mark.Kind == ERunEvent::Plague && Mark.Merged > 1) {
        Text = TRunChart::tr("%n plagues", nullptr, static_cast<int>(Mark.Merged));
    }
    return Text;
}

// An event's marker and where its label went; Row < 0 when no row had room for it.
struct TPlacedMarker {
    double X = 0;
    int Row = -1;
    double Left = 0;
    QString Text;
};

// Labels go right of their line, or left of it at the right edge, each on the highest row
// where it touches no other label and no line of a later marker runs through a label below
// it; markers are taken left to right, so that holds for every line. One marker stands for
// all in its pixel column, and only a marker some row has room for is given its text.
std::vector<TPlacedMarker> PlaceMarkers(const TRunHistory& History, const TPanel& Across,
                                        const QFontMetricsF& Metrics, int& RowsUsed) {
    std::vector<TPlacedMarker> Placed;
    std::vector<double> RowRight(kMaxMarkerRows, -std::numeric_limits<double>::infinity());
    const auto RowTakes = [&](int Row, double X, double Left) {
        return Left >= RowRight[Row] + kLabelGap &&
               std::all_of(RowRight.begin() + Row + 1, RowRight.end(),
                           [X](double R) { return R < X - 3; });
    };
    RowsUsed = 0;
    const double Right = Across.Bounds().right();
    for (const TRunMark& Mark : History.Marks()) {
        TPlacedMarker P;
        P.X = std::floor(Across.XAt(static_cast<double>(Mark.Cycle))) + 0.5;
        if (P.X < Across.Bounds().left() - 1 || P.X > Right + 1 ||
            (!Placed.empty() && Placed.back().X == P.X)) {
            continue;
        }
        // A label starts right of its line at the latest.
        bool Room = false;
        for (int Row = 0; Row < kMaxMarkerRows && !Room; ++Row) {
            Room = RowTakes(Row, P.X, P.X + 4);
        }
        if (Room) {
            P.Text = Metrics.elidedText(MarkerText(Mark), Qt::ElideRight, kWidestMarkerLabel);
            const double Width = Metrics.horizontalAdvance(P.Text);
            P.Left = P.X + 4 + Width > Right ? P.X - 4 - Width : P.X + 4;
            for (int Row = 0; Row < kMaxMarkerRows && P.Row < 0; ++Row) {
                if (RowTakes(Row, P.X, P.Left)) {
                    P.Row = Row;
                    RowRight[Row] = P.Left + Width;
                    RowsUsed = std::max(RowsUsed, Row + 1);
                }
            }
        }
        Placed.push_back(std::move(P));
    }
    return Placed;
}

void DrawGrid(QPainter& Painter, const TPanel& Panel, bool VerticalTicksBelow) {
    const QRectF& Box = Panel.Bounds();
    Painter.setPen(QPen(kGrid, 1));
    for (double Y : Ticks(Panel.Vertical())) {
        Painter.drawLine(QPointF(Box.left(), Panel.YAt(Y)), QPointF(Box.right(), Panel.YAt(Y)));
    }
    for (double X : Ticks(Panel.Horizontal())) {
        Painter.drawLine(QPointF(Panel.XAt(X), Box.top()), QPointF(Panel.XAt(X), Box.bottom()));
    }
    Painter.setPen(QPen(kFrame, 1));
    Painter.drawRect(Box);
    const QFontMetricsF Metrics(Painter.font());
    Painter.setPen(kText);
    const double Step = Panel.Vertical().Step;
    for (double Y : Ticks(Panel.Vertical())) {
        const QString Text = TickText(Y, Step);
        const double Width = Metrics.horizontalAdvance(Text);
        Painter.drawText(QPointF(Box.left() - 6 - Width, Panel.YAt(Y) + Metrics.capHeight() / 2),
                         Text);
    }
    if (VerticalTicksBelow) {
        const double Baseline = Box.bottom() + 4 + Metrics.ascent();
        for (double X : Ticks(Panel.Horizontal())) {
            const QString Text = TickText(X, Panel.Horizontal().Step);
            const double Width = Metrics.horizontalAdvance(Text);
            const double Left =
                std::clamp(Panel.XAt(X) - Width / 2, Box.left() - Width / 2, Box.right() - Width);
            Painter.drawText(QPointF(Left, Baseline), Text);
        }
    }
}

// The panel's title up the left edge of the chart.
void DrawVerticalTitle(QPainter& Painter, const QRectF& Box, double Left, const QString& Title) {
    const QFontMetricsF Metrics(Painter.font());
    Painter.save();
    Painter.translate(Left + Metrics.ascent(),
                      Box.center().y() + Metrics.horizontalAdvance(Title) / 2);
    Painter.rotate(-90);
    Painter.setPen(kText);
    Painter.drawText(QPointF(0, 0), Title);
    Painter.restore();
}

void DrawLegend(QPainter& Painter, QPointF At) {
    const QFontMetricsF Metrics(Painter.font());
    const std::pair<QString, QPen> Entries[] = {
        {TRunChart::tr("average fitness"), AveragePen()},
        {TRunChart::tr("best fitness"), BestPen()},
        {TRunChart::tr("target length"), TargetPen()},
        {TRunChart::tr("population"), PopulationPen()},
    };
    const double Middle = At.y() + Metrics.height() / 2;
    for (const auto& [Name, Stroke] : Entries) {
        Painter.setPen(Stroke);
        Painter.drawLine(QPointF(At.x(), Middle), QPointF(At.x() + 24, Middle));
        Painter.setPen(kText);
        Painter.drawText(QPointF(At.x() + 30, At.y() + Metrics.ascent()), Name);
        At.rx() += 30 + Metrics.horizontalAdvance(Name) + 20;
    }
}

// "target length N" just above the guide where it starts and where it steps, each clear of
// the one before. Fitness never passes the target's length, so the labels stay clear of the
// fitness lines.
void LabelTargetSteps(QPainter& Painter, const TPanel& Panel, const std::vector<TStep>& Steps) {
    const QFontMetricsF Metrics(Painter.font());
    double PreviousRight = -std::numeric_limits<double>::infinity();
    Painter.setPen(QColor::fromRgba(TRunChart::kTarget));
    for (const TStep& Step : Steps) {
        const QString Text = TRunChart::tr("target length %1").arg(TickText(Step.Length, 1));
        const double Width = Metrics.horizontalAdvance(Text);
        const double Left = std::min(Panel.XAt(Step.Cycle) + 4, Panel.Bounds().right() - 4 - Width);
        if (Left < PreviousRight + kLabelGap) {
            continue;
        }
        Painter.drawText(QPointF(Left, Panel.YAt(Step.Length) - Metrics.descent() - 3), Text);
        PreviousRight = Left + Width;
    }
}

// A fitness axis with room above the highest target length for its label.
TAxis FitnessAxis(const TRunHistory& History, double PanelHeight, double Headroom) {
    double Low = 0, High = 1, Guide = 0;
    for (const TBucket& B : History.Buckets()) {
        Low = std::min({Low, B.Avg.Min, B.Best.Min});
        High = std::max({High, B.Avg.Max, B.Best.Max});
        Guide = std::max(Guide, static_cast<double>(B.TargetLength));
    }
    Guide = std::max(Guide, static_cast<double>(History.First().TargetLength));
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

// From the first cycle to the last, or to an event still waiting for its cycle.
TAxis CycleAxis(const TRunHistory& History, double Width) {
    const auto From = static_cast<double>(History.First().Cycle);
    double To = std::max(static_cast<double>(History.Latest().Cycle), From + 1);
    if (!History.Marks().empty()) {
        To = std::max(To, static_cast<double>(History.Marks().back().Cycle));
    }
    const int About = std::max(2, static_cast<int>(Width / 110));
    return {From, To, std::max(1.0, RoundStep((To - From) / About))};
}

double WidestTick(const QFontMetricsF& Metrics, const TAxis& Axis) {
    double Widest = 0;
    for (double Value : Ticks(Axis)) {
        Widest = std::max(Widest, Metrics.horizontalAdvance(TickText(Value, Axis.Step)));
    }
    return Widest;
}

// In short runs of segments: the stroker makes one outline of a whole polyline, and filling
// that costs far more than the pieces once the line is jagged. Each run's dashes go on from
// where the last run's stopped.
void DrawSeries(QPainter& Painter, const TPanel& Panel, const QPolygonF& Line, QPen P) {
    constexpr qsizetype kRun = 8;
    Painter.save();
    Painter.setClipRect(Panel.Bounds().adjusted(-1, -2, 1, 2));
    double Length = 0;
    for (qsizetype I = 0; I + 1 < Line.size(); I += kRun) {
        const qsizetype Points = std::min(kRun + 1, Line.size() - I);
        P.setDashOffset(Length / P.widthF());
        Painter.setPen(P);
        Painter.drawPolyline(Line.constData() + I, static_cast<int>(Points));
        for (qsizetype J = I + 1; J < I + Points; ++J) {
            Length += QLineF(Line[J - 1], Line[J]).length();
        }
    }
    Painter.restore();
}

// Where everything goes: the legend on top, the events' labels in rows below it, then the two
// panels on one cycle axis, with its ticks and title at the bottom.
struct TLayout {
    double StripTop;
    double RowHeight;
    std::vector<TPlacedMarker> Markers;
    TPanel Fitness;
    TPanel Count;
    TPanel Across;  // only the cycle axis
};

TLayout LayOut(const QRect& Area, const TRunHistory& History, const QFontMetricsF& Metrics) {
    const double LineHeight = Metrics.height();
    const double StripTop = Area.top() + kPad + LineHeight + 8;
    const double PlotsBottom = Area.bottom() - kPad - 2 * LineHeight - 6;
    const TAxis Population = PopulationAxis(History);
    // The fitness axis depends on the panel's height, and so on the markers' rows, which depend
    // on the left edge; its tick labels are no wider than those of its tallest form with a
    // step or two of headroom.
    const TAxis Tallest = FitnessAxis(History, 1e9, 0);
    const double Left =
        Area.left() + kPad + LineHeight + 8 +
        std::max({WidestTick(Metrics, Tallest), WidestTick(Metrics, Population),
                  Metrics.horizontalAdvance(TickText(Tallest.To + 2 * Tallest.Step, 1))}) +
        6;
    const double Right = Area.right() - 2 * kPad;
    const TAxis Cycles = CycleAxis(History, Right - Left);
    const TPanel Across(QRectF(QPointF(Left, 0), QPointF(Right, 1)), Cycles, {});
    int Rows = 0;
    std::vector<TPlacedMarker> Markers = PlaceMarkers(History, Across, Metrics, Rows);
    const double RowHeight = LineHeight + 2;
    const double PlotsTop = StripTop + Rows * RowHeight + (Rows > 0 ? 6 : 2);
    const double Shared = std::max(20.0, PlotsBottom - PlotsTop - kPanelGap);
    const double FitnessBottom = PlotsTop + Shared * kFitnessShare;
    return {StripTop,
            RowHeight,
            std::move(Markers),
            TPanel(QRectF(QPointF(Left, PlotsTop), QPointF(Right, FitnessBottom)), Cycles,
                   FitnessAxis(History, FitnessBottom - PlotsTop, LineHeight + 6)),
            TPanel(QRectF(QPointF(Left, FitnessBottom + kPanelGap), QPointF(Right, PlotsBottom)),
                   Cycles, Population),
            Across};
}

void DrawTitles(QPainter& Painter, const TLayout& Layout, double Left) {
    const QFontMetricsF Metrics(Painter.font());
    const QRectF& Bottom = Layout.Count.Bounds();
    const QString Cycle = TRunChart::tr("cycle");
    Painter.setPen(kText);
    Painter.drawText(QPointF(Bottom.center().x() - Metrics.horizontalAdvance(Cycle) / 2,
                             Bottom.bottom() + 4 + Metrics.height() + Metrics.ascent()),
                     Cycle);
    DrawVerticalTitle(Painter, Layout.Fitness.Bounds(), Left, TRunChart::tr("fitness"));
    DrawVerticalTitle(Painter, Bottom, Left, TRunChart::tr("population"));
}

// From a marker's label, or the top of the plots when it has none, down across both panels;
// on the pixel grid, where a thin line needs no antialiasing.
void DrawMarkerLines(QPainter& Painter, const TLayout& Layout) {
    QList<QLineF> Lines;
    for (const TPlacedMarker& M : Layout.Markers) {
        const double Top =
            M.Row < 0 ? Layout.Fitness.Bounds().top() : Layout.StripTop + M.Row * Layout.RowHeight;
        Lines << QLineF(M.X, Top, M.X, Layout.Count.Bounds().bottom());
    }
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setPen(Pen(kMarker, 1, {5, 4}));
    Painter.drawLines(Lines);
    Painter.restore();
}

void DrawMarkerLabels(QPainter& Painter, const TLayout& Layout) {
    const QFontMetricsF Metrics(Painter.font());
    Painter.setPen(kText);
    for (const TPlacedMarker& M : Layout.Markers) {
        if (M.Row >= 0) {
            Painter.drawText(
                QPointF(M.Left, Layout.StripTop + M.Row * Layout.RowHeight + Metrics.ascent()),
                M.Text);
        }
    }
}

// A level line that steps where the target's length changed, to the latest cycle.
void DrawTargetGuide(QPainter& Painter, const TPanel& Panel, const TDrawn& View) {
    const std::vector<TStep> Steps = TargetSteps(View);
    QPolygonF Guide;
    for (size_t I = 0; I < Steps.size(); ++I) {
        if (I > 0) {
            Guide << Panel.At(Steps[I].Cycle, Steps[I - 1].Length);
        }
        Guide << Panel.At(Steps[I].Cycle, Steps[I].Length);
    }
    Guide << Panel.At(static_cast<double>(View.Latest.Cycle), Steps.back().Length);
    DrawSeries(Painter, Panel, Guide, TargetPen());
    LabelTargetSteps(Painter, Panel, Steps);
}

}  // namespace

void TRunChart::paint(QPainter& Painter, const QRect& Area, const TRunHistory& History) {
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.fillRect(Area, Qt::white);
    if (History.Empty()) {
        Painter.setPen(kText);
        Painter.drawText(Area, Qt::AlignCenter, tr("No cycles yet"));
        Painter.restore();
        return;
    }
    const TLayout Layout = LayOut(Area, History, QFontMetricsF(Painter.font()));
    const TPanel& Fitness = Layout.Fitness;
    const TPanel& Count = Layout.Count;
    const TDrawn View = Drawn(History, Layout.Across);
    DrawEnvelope(Painter, Fitness, View, ESeries::Average, kAverage);
    DrawEnvelope(Painter, Count, View, ESeries::Population, kPopulation);
    DrawLegend(Painter, QPointF(Fitness.Bounds().left(), Area.top() + kPad));
    DrawGrid(Painter, Fitness, false);
    DrawGrid(Painter, Count, true);
    DrawTitles(Painter, Layout, Area.left() + kPad);
    DrawMarkerLines(Painter, Layout);
    DrawTargetGuide(Painter, Fitness, View);
    DrawSeries(Painter, Fitness, MeanLine(View, ESeries::Average, Fitness), AveragePen());
    // Best goes over average: where they coincide its dashes show both.
    DrawSeries(Painter, Fitness, MeanLine(View, ESeries::Best, Fitness), BestPen());
    DrawSeries(Painter, Count, MeanLine(View, ESeries::Population, Count), PopulationPen());
    DrawMarkerLabels(Painter, Layout);
    Painter.restore();
}
