/*
 * Draws a run's history with QPainter from positions that the chart library works out. The library
 * measures text through TPainterMetrics and takes its words from TWindowWords, so the layout fits
 * the very font and language that are drawn. paint asks for the layout once, then hands its parts
 * to the Draw functions from back to front: spreads, legend, frames, markers, lines and labels.
 * The order matters, since later parts cover earlier ones. DrawText uses the painter's current
 * pen, so a colour has to be set before it is called.
 */
#include "run_chart.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "chart/run_chart_layout.h"

namespace {

using ERunEvent = kelvor::TRunEvent::EKind;
using kelvor::chart::EAnchor;
using kelvor::chart::ESeries;
using kelvor::chart::ETextRole;
using kelvor::chart::TBox;
using kelvor::chart::TPoint;
using kelvor::chart::TText;

const QColor kGrid(0xe4, 0xe4, 0xe4);
const QColor kFrame(0x99, 0x99, 0x99);
const QColor kText(0x22, 0x22, 0x22);
const QColor kMarker(0x55, 0x55, 0x55);

QString FromUtf8(std::string_view Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

std::string ToUtf8(const QString& Text) {
    return Text.toStdString();
}

// Every text of the chart in the painter's one font.
class TPainterMetrics : public kelvor::chart::TTextMetrics {
public:
    explicit TPainterMetrics(const QFont& Font) : Metrics(Font) {}
    double Width(ETextRole, std::string_view Text) const override {
        return Metrics.horizontalAdvance(FromUtf8(Text));
    }
    double Ascent(ETextRole) const override { return Metrics.ascent(); }
    double Descent(ETextRole) const override { return Metrics.descent(); }
    // The middle of a digit, measured up from the baseline; digits are taken to be as tall as
    // capitals.
    double DigitMiddle(ETextRole) const override { return Metrics.capHeight() / 2; }
    std::string Elide(ETextRole, std::string_view Text, double Width) const override {
        return ToUtf8(Metrics.elidedText(FromUtf8(Text), Qt::ElideRight, Width));
    }
    const QFontMetricsF& Font() const { return Metrics; }

private:
    QFontMetricsF Metrics;
};

// The chart's words in the user's language and number format.
class TWindowWords : public kelvor::chart::TChartWords {
public:
    // As many decimals as the step needs.
    std::string Tick(double Value, double Step) const override {
        // A step of 0.5 gives 0.301, rounded up to 1 decimal; 0.05 gives 1.301 and so 2. The 1e-9
        // taken off keeps a step such as 0.01 at 2 decimals when the logarithm comes out a hair
        // above 2.
        const int Decimals = Step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(Step) - 1e-9));
        // A tick that should be zero may come out as a tiny remnant such as -1e-17, which would be
        // shown with a minus sign. What lies within a millionth of a step from zero is made zero.
        const double Rounded = std::abs(Value) < Step * 1e-6 ? 0.0 : Value;
        return ToUtf8(Decimals == 0
                          ? QLocale().toString(static_cast<qlonglong>(std::llround(Rounded)))
                          : QLocale().toString(Rounded, 'f', Decimals));
    }
    // A tank mark leaves the switch and gets its text at the end, so that the function returns a
    // text on each path.
    std::string Mark(const kelvor::TRunMark& Mark) const override {
        // An edit is read by what it left; plagues close together are counted.
        switch (Mark.Kind) {
            case ERunEvent::Target: {
                // Latin-1 makes one character of each byte, so a target cut at a byte count never
                // ends in half a character.
                QString Target = QString::fromLatin1(Mark.Target.data(),
                                                     static_cast<qsizetype>(Mark.Target.size()));
                // TargetLength is the length of the whole target, while Target may hold just its
                // beginning; the ellipsis tells the reader that there was more.
                if (static_cast<size_t>(Mark.TargetLength) > Mark.Target.size()) {
                    Target += QChar(0x2026);
                }
                return ToUtf8(TRunChart::tr("target: %1").arg(Target));
            }
            case ERunEvent::Food:
                return ToUtf8(TRunChart::tr("food: %1").arg(QLocale().toString(Mark.Food)));
            case ERunEvent::Plague:
                // With %n the translation picks the plural form that fits the number. A mark that
                // stands for 3 plagues reads "3 plagues"; a single one has no number.
                return ToUtf8(Mark.Merged > 1 ? TRunChart::tr("%n plagues", nullptr,
                                                              static_cast<int>(Mark.Merged))
                                              : TRunChart::tr("plague"));
            case ERunEvent::Tank:
                break;
            case ERunEvent::Selection:
                return ToUtf8(Mark.Selection ? TRunChart::tr("selection on")
                                             : TRunChart::tr("selection off"));
        }
        return ToUtf8(TRunChart::tr("tank: %1 x %2").arg(Mark.Width).arg(Mark.Height));
    }
    std::string TargetLength(int64_t Length) const override {
        return ToUtf8(TRunChart::tr("target length %1").arg(QLocale().toString(Length)));
    }
    std::string Series(ESeries Series) const override {
        switch (Series) {
            case ESeries::Average:
                return ToUtf8(TRunChart::tr("average fitness"));
            case ESeries::Best:
                return ToUtf8(TRunChart::tr("best fitness"));
            case ESeries::Target:
                return ToUtf8(TRunChart::tr("target length"));
            case ESeries::Twin:
                return ToUtf8(TRunChart::tr("average without selection"));
            case ESeries::Population:
                break;
        }
        return ToUtf8(TRunChart::tr("population"));
    }
    std::string Axis(kelvor::chart::EAxisTitle Title) const override {
        switch (Title) {
            case kelvor::chart::EAxisTitle::Fitness:
                return ToUtf8(TRunChart::tr("fitness"));
            case kelvor::chart::EAxisTitle::Population:
                return ToUtf8(TRunChart::tr("population"));
            case kelvor::chart::EAxisTitle::Cycle:
                break;
        }
        return ToUtf8(TRunChart::tr("cycle"));
    }
};

QPointF Point(const TPoint& P) {
    return {P.X, P.Y};
}

QPolygonF Polygon(const std::vector<TPoint>& Points) {
    QPolygonF Out;
    Out.reserve(static_cast<qsizetype>(Points.size()));
    for (const TPoint& P : Points) {
        Out << Point(P);
    }
    return Out;
}

// Solid lines are drawn in short runs (DrawSeries), and round caps join the runs smoothly;
// dashes keep flat ends, so that they are as long as their pattern says.
QPen Pen(const QColor& Colour, double Width, const QList<qreal>& Dashes = {}) {
    // A dash pattern counts in pen widths, not pixels: {4, 2.5} on a pen 2 wide is a dash of 8 and
    // a gap of 5.
    QPen P{Colour, Width};
    P.setCapStyle(Dashes.isEmpty() ? Qt::RoundCap : Qt::FlatCap);
    P.setJoinStyle(Qt::RoundJoin);
    if (!Dashes.isEmpty()) {
        P.setDashPattern(Dashes);
    }
    return P;
}

QRgb ColourOf(ESeries Series) {
    switch (Series) {
        case ESeries::Average:
            return TRunChart::kAverage;
        case ESeries::Best:
            return TRunChart::kBest;
        case ESeries::Target:
            return TRunChart::kTarget;
        case ESeries::Twin:
            return TRunChart::kTwin;
        case ESeries::Population:
            break;
    }
    return TRunChart::kPopulation;
}

// Lines and legend keys both take their pens from here, so a key looks like the line it names. The
// patterns differ as well as the colours, which keeps the lines apart where colours are hard to
// tell.
QPen PenOf(ESeries Series) {
    const QColor Colour = QColor::fromRgba(ColourOf(Series));
    switch (Series) {
        case ESeries::Average:
            return Pen(Colour, 2.5);
        case ESeries::Best:
            return Pen(Colour, 2, {4, 2.5});
        case ESeries::Target:
            return Pen(Colour, 2, {1, 2});
        case ESeries::Twin:
            return Pen(Colour, 2, {6, 2, 1, 2});
        case ESeries::Population:
            break;
    }
    return Pen(Colour, 2);
}

// Draws in the pen that is set, with At on the baseline. The anchor says which point of the text
// lies at At: a text 40 wide at x = 100 begins at 100 for Start, at 60 for End and at 80 for the
// middle.
void DrawText(QPainter& Painter, const TPainterMetrics& Metrics, const TText& Text) {
    const QString Shown = FromUtf8(Text.Text);
    const double Width = Metrics.Font().horizontalAdvance(Shown);
    const double Shift = Text.Anchor == EAnchor::Start ? 0
                         : Text.Anchor == EAnchor::End ? -Width
                                                       : -Width / 2;
    if (Text.Rotate == 0) {
        Painter.drawText(QPointF(Text.At.X + Shift, Text.At.Y), Shown);
        return;
    }
    Painter.save();
    // The origin moves to the anchor before the turn, so the text turns about its own anchor and
    // not about the corner of the window. The shift then runs along the turned baseline.
    Painter.translate(Point(Text.At));
    Painter.rotate(Text.Rotate);
    Painter.drawText(QPointF(Shift, 0), Shown);
    Painter.restore();
}

// The least to the most of each column as a bar of whole pixels across the cycles it covers,
// in a pale tint of the line's colour, under the grid. Bars cost the rasteriser far less than
// a polygon with jagged edges, and opaque ones far less than translucent ones.
void DrawSpread(QPainter& Painter, const TBox& Panel, const std::vector<TBox>& Bars, QRgb Colour) {
    // Keeps 3/16 of the colour's distance from white: a channel of 27 lies 228 below 255, 228 * 3
    // / 16 is 42, and the tint is 213. The result is opaque and looks like a thin wash only on a
    // white ground.
    const auto Tint = [](int Channel) { return 255 - (255 - Channel) * 3 / 16; };
    const QColor Fill(Tint(qRed(Colour)), Tint(qGreen(Colour)), Tint(qBlue(Colour)));
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setClipRect(QRectF(QPointF(Panel.Left, Panel.Top), QPointF(Panel.Right, Panel.Bottom)));
    // The right edge of the bar before; minus infinity lets the first bar begin at its own left
    // edge.
    double Right = -std::numeric_limits<double>::infinity();
    for (const TBox& Bar : Bars) {
        // Each bar begins no further left than the last one ended and is at least one pixel wide,
        // so bars neither overlap nor vanish. Bars from 10.2 to 10.6 and from 10.6 to 12.3 become
        // 10 to 11 and 11 to 12.
        const double Left = std::max(std::floor(Bar.Left), Right);
        Right = std::max(std::floor(Bar.Right), Left + 1);
        const double Top = std::round(Bar.Top);
        const double Bottom = std::round(Bar.Bottom);
        // Where the least and the most coincide the bar would have no height; one pixel keeps it
        // visible.
        Painter.fillRect(QRectF(Left, Top, Right - Left, std::max(1.0, Bottom - Top)), Fill);
    }
    Painter.restore();
}

// The grid comes first so that the frame covers the ends of its lines; the texts come last, in the
// text colour. A panel may lack either title.
void DrawFrame(QPainter& Painter, const TPainterMetrics& Metrics,
               const kelvor::chart::TPanelLayout& Panel) {
    const TBox& B = Panel.Panel.Bounds();
    const QRectF Box(QPointF(B.Left, B.Top), QPointF(B.Right, B.Bottom));
    Painter.setPen(QPen(kGrid, 1));
    for (const double Y : Panel.GridRows) {
        Painter.drawLine(QPointF(Box.left(), Y), QPointF(Box.right(), Y));
    }
    for (const double X : Panel.GridColumns) {
        Painter.drawLine(QPointF(X, Box.top()), QPointF(X, Box.bottom()));
    }
    Painter.setPen(QPen(kFrame, 1));
    Painter.drawRect(Box);
    Painter.setPen(kText);
    for (const TText& Tick : Panel.ValueTicks) {
        DrawText(Painter, Metrics, Tick);
    }
    for (const TText& Tick : Panel.CycleTicks) {
        DrawText(Painter, Metrics, Tick);
    }
    for (const auto& Title : {Panel.ValueTitle, Panel.CycleTitle}) {
        if (Title) {
            DrawText(Painter, Metrics, *Title);
        }
    }
}

// In short runs of segments: the stroker makes one outline of a whole polyline, and filling
// that costs far more than the pieces once the line is jagged. Each run's dashes go on from
// where the last run's stopped.
void DrawSeries(QPainter& Painter, const TBox& Panel, const QPolygonF& Line, QPen P) {
    // Counted in segments, so a run takes up to 9 points and the next one starts at the point
    // where it ended. A line of 20 points is drawn as points 0 to 8, 8 to 16 and 16 to 19. A line
    // of fewer than two points draws nothing.
    constexpr qsizetype kRun = 8;
    Painter.save();
    // A little wider than the panel, so that a line running along the top or bottom edge keeps its
    // full thickness.
    Painter.setClipRect(QRectF(QPointF(Panel.Left, Panel.Top), QPointF(Panel.Right, Panel.Bottom))
                            .adjusted(-1, -2, 1, 2));
    double Length = 0;
    for (qsizetype I = 0; I + 1 < Line.size(); I += kRun) {
        const qsizetype Points = std::min(kRun + 1, Line.size() - I);
        // The offset counts in pen widths, as the pattern does: after 30 pixels a pen 2 wide goes
        // on at 15. Without it the pattern would start afresh with each run.
        P.setDashOffset(Length / P.widthF());
        Painter.setPen(P);
        Painter.drawPolyline(Line.constData() + I, static_cast<int>(Points));
        // Adds the segments just drawn. The point shared with the next run ends a segment here and
        // begins one there, so no length is counted twice.
        for (qsizetype J = I + 1; J < I + Points; ++J) {
            Length += QLineF(Line[J - 1], Line[J]).length();
        }
    }
    Painter.restore();
}

// The pen is set twice for each key: the series' own for the sample line, then the text colour for
// the name.
void DrawLegend(QPainter& Painter, const TPainterMetrics& Metrics,
                const kelvor::chart::TRunChartLayout& Layout) {
    for (const kelvor::chart::TLegendKey& Key : Layout.Legend) {
        Painter.setPen(PenOf(Key.Series));
        Painter.drawLine(Point(Key.From), Point(Key.To));
        Painter.setPen(kText);
        DrawText(Painter, Metrics, Key.Name);
    }
}

// On the pixel grid, where a thin line needs no antialiasing.
void DrawMarkLines(QPainter& Painter, const kelvor::chart::TRunChartLayout& Layout) {
    QList<QLineF> Lines;
    for (const kelvor::chart::TMarkLayout& M : Layout.Marks) {
        // The centre of a pixel column: 120.8 becomes 120.5, so the line fills column 120 alone.
        const double X = std::floor(M.X) + 0.5;
        Lines << QLineF(X, M.LineTop, X, M.LineBottom);
    }
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setPen(Pen(kMarker, 1, {5, 4}));
    Painter.drawLines(Lines);
    Painter.restore();
}

}  // namespace

// Leaves the painter as it found it; the early return needs its own restore to match the save
// above.
void TRunChart::paint(QPainter& Painter, const QRect& Area, const kelvor::TRunHistory& History,
                      const kelvor::TRunHistory* Twin) {
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.fillRect(Area, Qt::white);
    // Taken from the painter's font at this moment, so the caller must set the font before calling
    // paint.
    const TPainterMetrics Metrics(Painter.font());
    kelvor::chart::TRunChartStyle Style;
    Style.OneMarkPerColumn = true;
    const QRectF Box(Area);
    const kelvor::chart::TRunChartLayout Layout =
        kelvor::chart::LayOutRunChart(History, {Box.left(), Box.top(), Box.right(), Box.bottom()},
                                      Style, Metrics, TWindowWords(), Twin);
    // Without cycles there are no axes to draw, just a sentence in the middle of the white area.
    if (Layout.Empty) {
        Painter.setPen(kText);
        Painter.drawText(Area, Qt::AlignCenter, tr("No cycles yet"));
        Painter.restore();
        return;
    }
    const TBox& Fitness = Layout.Fitness.Panel.Bounds();
    const TBox& Count = Layout.Population.Panel.Bounds();
    // Filled before all else, because the tints are opaque and would hide grid and lines drawn
    // earlier.
    DrawSpread(Painter, Fitness, Layout.AverageSpread, kAverage);
    DrawSpread(Painter, Count, Layout.CountSpread, kPopulation);
    DrawLegend(Painter, Metrics, Layout);
    DrawFrame(Painter, Metrics, Layout.Fitness);
    DrawFrame(Painter, Metrics, Layout.Population);
    DrawMarkLines(Painter, Layout);
    DrawSeries(Painter, Fitness, Polygon(Layout.TargetGuide), PenOf(ESeries::Target));
    // The labels take the colour of the guide they belong to. DrawSeries restores the painter when
    // it is done, so its pen does not carry over to them.
    Painter.setPen(QColor::fromRgba(kTarget));
    for (const TText& Label : Layout.TargetLabels) {
        DrawText(Painter, Metrics, Label);
    }
    // DrawSeries passes over a line of fewer than two points, so this needs no check of its own.
    DrawSeries(Painter, Fitness, Polygon(Layout.Twin), PenOf(ESeries::Twin));
    DrawSeries(Painter, Fitness, Polygon(Layout.Average), PenOf(ESeries::Average));
    // Best goes over average: where they coincide its dashes show both.
    DrawSeries(Painter, Fitness, Polygon(Layout.Best), PenOf(ESeries::Best));
    DrawSeries(Painter, Count, Polygon(Layout.Count), PenOf(ESeries::Population));
    // Mark labels go on last, above the lines, and need the text colour back after the target's.
    Painter.setPen(kText);
    for (const kelvor::chart::TMarkLayout& M : Layout.Marks) {
        if (M.Label) {
            DrawText(Painter, Metrics, *M.Label);
        }
    }
    Painter.restore();
}
