#include "svg_drawing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace kelvor::sim {

std::string XmlText(std::string_view Latin1) {
    std::string Out;
    for (const char Ch : Latin1) {
        const auto C = static_cast<unsigned char>(Ch);
        switch (C) {
            case '&':
                Out += "&amp;";
                break;
            case '<':
                Out += "&lt;";
                break;
            case '>':
                Out += "&gt;";
                break;
            case '"':
                Out += "&quot;";
                break;
            default:
                if (C < 0x20 || (C >= 0x7F && C < 0xA0)) {
                    Out += '?';
                } else if (C >= 0xA0) {
                    Out += static_cast<char>(0xC0 | (C >> 6));
                    Out += static_cast<char>(0x80 | (C & 0x3F));
                } else {
                    Out += Ch;
                }
        }
    }
    return Out;
}

std::string SvgNumber(double Value) {
    char Text[64];
    const auto [End, Error] =
        std::to_chars(Text, Text + sizeof Text, Value, std::chars_format::fixed, 1);
    return Error == std::errc() ? std::string(Text, End) : "0";
}

std::string TickLabel(double Value) {
    char Text[32];
    if (std::fabs(Value) >= 1e6) {
        std::snprintf(Text, sizeof Text, "%.3gM", Value / 1e6);
    } else if (std::fabs(Value) >= 1e4) {
        std::snprintf(Text, sizeof Text, "%.3gk", Value / 1e3);
    } else {
        std::snprintf(Text, sizeof Text, "%g", Value);
    }
    return Text;
}

double TextWidth(std::string_view Latin1, double Size) {
    // DejaVu Sans, the usual sans-serif on Debian, averages about 0.55 em a letter in mixed
    // text; 0.62 leaves room for capitals and digits.
    return static_cast<double>(Latin1.size()) * 0.62 * Size;
}

std::string FitText(std::string_view Latin1, double Size, double Width) {
    if (TextWidth(Latin1, Size) <= Width) {
        return std::string(Latin1);
    }
    std::string_view Kept = Latin1;
    while (!Kept.empty() && TextWidth(Kept, Size) + TextWidth("...", Size) > Width) {
        Kept.remove_suffix(1);
    }
    return std::string(Kept) + "...";
}

std::vector<double> TAxis::Ticks() const {
    std::vector<double> Out;
    constexpr double kMostTicks = 1000;  // past this an axis is broken, not dense
    if (!(Step > 0) || !std::isfinite(From) || !std::isfinite(To) ||
        !((To - From) / Step < kMostTicks)) {
        return Out;
    }
    // Counted as multiples of the step, so that no sum of steps drifts off a round value.
    const auto First = static_cast<int64_t>(std::ceil(From / Step - 1e-9));
    const auto Last = static_cast<int64_t>(std::floor(To / Step + 1e-9));
    for (int64_t K = First; K <= Last; ++K) {
        Out.push_back(static_cast<double>(K) * Step);
    }
    return Out;
}

TAxis NiceAxis(double Low, double High, int About, double LeastStep) {
    if (High < Low) {
        std::swap(Low, High);
    }
    const double Span = High - Low;
    if (!(Span > 0)) {
        const double Step = LeastStep > 0 ? LeastStep : 1;
        return {Low, Low + Step, Step};
    }
    const double Raw = Span / std::max(1, About);
    const double Power = std::pow(10.0, std::floor(std::log10(Raw)));
    double Step = 10 * Power;
    for (const double M : {1.0, 2.0, 5.0}) {
        if (Raw <= M * Power) {
            Step = M * Power;
            break;
        }
    }
    Step = std::max(Step, LeastStep);
    return {std::floor(Low / Step) * Step, std::ceil(High / Step) * Step, Step};
}

TSvgDocument::TSvgDocument(double Width, double Height, std::string_view Title) {
    Out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    Out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + SvgNumber(Width) +
           "\" height=\"" + SvgNumber(Height) + "\" viewBox=\"0 0 " + SvgNumber(Width) + " " +
           SvgNumber(Height) + "\" font-family=\"DejaVu Sans, Verdana, sans-serif\">\n";
    Out += "  <title>" + XmlText(Title) + "</title>\n";
    Out += "  <rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
}

void TSvgDocument::Indent() {
    Out.append(static_cast<size_t>(Depth) * 2, ' ');
}

void TSvgDocument::OpenGroup(std::string_view Id, std::string_view Class) {
    Indent();
    Out += "<g";
    if (!Id.empty()) {
        Out += " id=\"" + XmlText(Id) + "\"";
    }
    if (!Class.empty()) {
        Out += " class=\"" + XmlText(Class) + "\"";
    }
    Out += ">\n";
    ++Depth;
}

void TSvgDocument::CloseGroup() {
    --Depth;
    Indent();
    Out += "</g>\n";
}

namespace {

std::string StrokeAttributes(const TStroke& Stroke) {
    std::string Out = " stroke=\"" + XmlText(Stroke.Colour) + "\" stroke-width=\"" +
                      SvgNumber(Stroke.Width) + "\"";
    if (!Stroke.Dash.empty()) {
        Out += " stroke-dasharray=\"" + XmlText(Stroke.Dash) + "\"";
    }
    return Out;
}

// A fraction such as an opacity, which one decimal would round off.
std::string Shortest(double Value) {
    char Text[64];
    const auto [End, Error] = std::to_chars(Text, Text + sizeof Text, Value);
    return Error == std::errc() ? std::string(Text, End) : "0";
}

std::string PointList(const std::vector<TPoint>& Points) {
    std::string Out;
    for (const TPoint& P : Points) {
        if (!Out.empty()) {
            Out += ' ';
        }
        Out += SvgNumber(P.X) + "," + SvgNumber(P.Y);
    }
    return Out;
}

}  // namespace

void TSvgDocument::Line(TPoint From, TPoint To, const TStroke& Stroke) {
    Indent();
    Out += "<line x1=\"" + SvgNumber(From.X) + "\" y1=\"" + SvgNumber(From.Y) + "\" x2=\"" +
           SvgNumber(To.X) + "\" y2=\"" + SvgNumber(To.Y) + "\"" + StrokeAttributes(Stroke) +
           "/>\n";
}

void TSvgDocument::Polyline(const std::vector<TPoint>& Points, const TStroke& Stroke) {
    Indent();
    Out += "<polyline fill=\"none\"" + StrokeAttributes(Stroke) +
           " stroke-linejoin=\"round\" points=\"" + PointList(Points) + "\"/>\n";
}

void TSvgDocument::Polygon(const std::vector<TPoint>& Points, std::string_view Fill,
                           double Opacity) {
    Indent();
    Out += "<polygon fill=\"" + XmlText(Fill) + "\" fill-opacity=\"" + Shortest(Opacity) +
           "\" stroke=\"none\" points=\"" + PointList(Points) + "\"/>\n";
}

void TSvgDocument::Rectangle(const TBox& Box, std::string_view Fill, const TStroke& Stroke) {
    Indent();
    Out += "<rect x=\"" + SvgNumber(Box.Left) + "\" y=\"" + SvgNumber(Box.Top) + "\" width=\"" +
           SvgNumber(Box.Right - Box.Left) + "\" height=\"" + SvgNumber(Box.Bottom - Box.Top) +
           "\" fill=\"" + XmlText(Fill) + "\"" + StrokeAttributes(Stroke) + "/>\n";
}

void TSvgDocument::Text(TPoint At, std::string_view Latin1, const TFont& Font, double Rotate,
                        std::string_view Class) {
    Indent();
    Out += "<text";
    if (!Class.empty()) {
        Out += " class=\"" + XmlText(Class) + "\"";
    }
    Out += " x=\"" + SvgNumber(At.X) + "\" y=\"" + SvgNumber(At.Y) + "\"";
    if (Rotate != 0) {
        Out += " transform=\"rotate(" + SvgNumber(Rotate) + " " + SvgNumber(At.X) + " " +
               SvgNumber(At.Y) + ")\"";
    }
    Out += " font-size=\"" + SvgNumber(Font.Size) + "\" fill=\"" + XmlText(Font.Colour) + "\"";
    if (Font.Anchor != "start") {
        Out += " text-anchor=\"" + XmlText(Font.Anchor) + "\"";
    }
    if (Font.Bold) {
        Out += " font-weight=\"bold\"";
    }
    if (Font.Halo) {
        Out +=
            " stroke=\"white\" stroke-width=\"4\" stroke-linejoin=\"round\" "
            "paint-order=\"stroke\"";
    }
    Out += ">" + XmlText(Latin1) + "</text>\n";
}

std::string TSvgDocument::Finish() {
    Out += "</svg>\n";
    return std::move(Out);
}

double TPanel::XAt(double Value) const {
    return X.To == X.From ? Box.Left
                          : Box.Left + (Value - X.From) / (X.To - X.From) * (Box.Right - Box.Left);
}

double TPanel::YAt(double Value) const {
    return Y.To == Y.From
               ? Box.Bottom
               : Box.Bottom - (Value - Y.From) / (Y.To - Y.From) * (Box.Bottom - Box.Top);
}

TPoint TPanel::At(double XValue, double YValue) const {
    return {XAt(XValue), YAt(YValue)};
}

void TPanel::DrawFrame(TSvgDocument& Doc, const TPanelLabels& Labels) const {
    const TStroke Grid{"#d4d4d4", 1, ""};
    const TFont TickFont{15, "#333", "end"};
    Doc.OpenGroup("", "grid");
    for (const double V : Y.Ticks()) {
        Doc.Line({Box.Left, YAt(V)}, {Box.Right, YAt(V)}, Grid);
    }
    for (const double V : X.Ticks()) {
        Doc.Line({XAt(V), Box.Top}, {XAt(V), Box.Bottom}, Grid);
    }
    Doc.CloseGroup();

    Doc.OpenGroup("", "y-ticks");
    double Widest = 0;
    for (const double V : Y.Ticks()) {
        const std::string Label = TickLabel(V);
        Widest = std::max(Widest, TextWidth(Label, TickFont.Size));
        // A third of the size below the grid line puts the digits' middle on it.
        Doc.Text({Box.Left - 8, YAt(V) + TickFont.Size * 0.35}, Label, TickFont);
    }
    Doc.CloseGroup();
    const TFont TitleFont{16, "#222", "middle"};
    Doc.Text({Box.Left - 8 - Widest - 14, (Box.Top + Box.Bottom) / 2}, Labels.YTitle, TitleFont,
             -90, "axis-title");

    if (!Labels.XTitle.empty()) {
        Doc.OpenGroup("", "x-ticks");
        TFont Below = TickFont;
        Below.Anchor = "middle";
        for (const double V : X.Ticks()) {
            Doc.Text({XAt(V), Box.Bottom + 22}, TickLabel(V), Below);
        }
        Doc.CloseGroup();
        Doc.Text({(Box.Left + Box.Right) / 2, Box.Bottom + 46}, Labels.XTitle, TitleFont, 0,
                 "axis-title");
    }
    Doc.Rectangle(Box, "none", {"#8c8c8c", 1, ""});
}

void DrawSeries(TSvgDocument& Doc, const TPanel& Panel, const std::vector<TPoint>& Data,
                const TStroke& Stroke) {
    std::vector<TPoint> Points;
    Points.reserve(Data.size());
    for (const TPoint& P : Data) {
        Points.push_back(Panel.At(P.X, P.Y));
    }
    Doc.Polyline(Points, Stroke);
}

void DrawBand(TSvgDocument& Doc, const TPanel& Panel, const std::vector<TBandPoint>& Band,
              std::string_view Fill, double Opacity) {
    std::vector<TPoint> Outline;
    Outline.reserve(2 * Band.size());
    for (const TBandPoint& P : Band) {
        Outline.push_back(Panel.At(P.X, P.High));
    }
    for (auto P = Band.rbegin(); P != Band.rend(); ++P) {
        Outline.push_back(Panel.At(P->X, P->Low));
    }
    Doc.Polygon(Outline, Fill, Opacity);
}

TMarkerStrip::TMarkerStrip(std::vector<TMarker> Markers, const TFont& LabelFont, double Left,
                           double Right, int MaxRows)
    : Font(LabelFont) {
    std::stable_sort(Markers.begin(), Markers.end(),
                     [](const TMarker& A, const TMarker& B) { return A.X < B.X; });
    for (const TMarker& M : Markers) {
        TPlaced P = Place(M, Left, Right, std::max(1, MaxRows));
        RowCount = std::max(RowCount, P.Row + 1);
        Placed.push_back(std::move(P));
    }
}

// The whole label right of its line or left of it, or else cut to the room on either side: the
// first of these that some row has room for. Where none has, the whole label goes where it
// meets the fewest others, since a crowded label still reads better than a stub.
TMarkerStrip::TPlaced TMarkerStrip::Place(const TMarker& M, double Left, double Right,
                                          int Rows) const {
    const std::string Whole = FitText(M.Label, Font.Size, (Right - Left) / 2);
    std::vector<TPlaced> Wholes, Cuts;
    const auto Offer = [&](std::vector<TPlaced>& To, std::string Text, bool AnchorEnd,
                           bool Anyway) {
        const double Width = TextWidth(Text, Font.Size);
        const double From = AnchorEnd ? M.X - kLineGap - Width : M.X + kLineGap;
        if (Anyway || (From >= Left - 0.5 && From + Width <= Right + 0.5)) {
            To.push_back({M, std::move(Text), 0, AnchorEnd, From, From + Width});
        }
    };
    Offer(Wholes, Whole, false, false);
    Offer(Wholes, Whole, true, false);
    for (const bool AnchorEnd : {false, true}) {
        const double Room = AnchorEnd ? M.X - kLineGap - Left : Right - M.X - kLineGap;
        std::string Cut = FitText(M.Label, Font.Size, Room);
        if (Cut.size() >= std::min(Whole.size(), kShortestCut)) {
            Offer(Cuts, std::move(Cut), AnchorEnd, false);
        }
    }
    if (Wholes.empty()) {  // a marker off the strip
        Offer(Wholes, Whole, false, true);
    }
    for (const auto* Choices : {&Wholes, &Cuts}) {
        for (TPlaced Choice : *Choices) {
            for (Choice.Row = 0; Choice.Row < Rows; ++Choice.Row) {
                if (Touches(Choice) == 0) {
                    return Choice;
                }
            }
        }
    }
    TPlaced Best = Wholes.front();
    int Fewest = Touches(Best);
    for (TPlaced Choice : Wholes) {
        for (Choice.Row = 0; Choice.Row < Rows; ++Choice.Row) {
            if (const int Count = Touches(Choice); Count < Fewest) {
                Best = Choice;
                Fewest = Count;
            }
        }
    }
    return Best;
}

int TMarkerStrip::Touches(const TPlaced& P) const {
    int Count = 0;
    for (const TPlaced& Q : Placed) {
        // A label meets the labels of its row, the lines of markers labelled higher up, which
        // run down through it, and its own line meets the labels below it.
        const bool Meets =
            Q.Row == P.Row  ? P.Left < Q.Right + kLabelGap && Q.Left < P.Right + kLabelGap
            : Q.Row < P.Row ? Q.Marker.X > P.Left - kLineGap && Q.Marker.X < P.Right + kLineGap
                            : P.Marker.X > Q.Left - kLineGap && P.Marker.X < Q.Right + kLineGap;
        Count += Meets ? 1 : 0;
    }
    return Count;
}

void TMarkerStrip::Draw(TSvgDocument& Doc, double Top, double Bottom, const TStroke& Stroke) const {
    for (const TPlaced& P : Placed) {
        const double RowTop = Top + P.Row * RowHeight();
        Doc.Line({P.Marker.X, RowTop + 2}, {P.Marker.X, Bottom}, Stroke);
        TFont LabelFont = Font;
        LabelFont.Anchor = P.AnchorEnd ? "end" : "start";
        LabelFont.Halo = true;
        // The baseline sits above the row's foot by room for descenders.
        Doc.Text({P.AnchorEnd ? P.Right : P.Left, RowTop + RowHeight() - Font.Size * 0.3}, P.Text,
                 LabelFont, 0, "marker-label");
    }
}

double DrawLegend(TSvgDocument& Doc, TPoint At, const std::vector<TLegendEntry>& Entries,
                  const TFont& Font) {
    constexpr double kKey = 40, kAfterKey = 8, kBetween = 30;
    double X = At.X;
    for (const TLegendEntry& E : Entries) {
        TStroke Key = E.Stroke;
        Key.Width = std::max(Key.Width, 3.0);
        const double Middle = At.Y - Font.Size * 0.35;
        Doc.Line({X, Middle}, {X + kKey, Middle}, Key);
        Doc.Text({X + kKey + kAfterKey, At.Y}, E.Name, Font, 0, "legend-label");
        X += kKey + kAfterKey + TextWidth(E.Name, Font.Size) + kBetween;
    }
    return X - kBetween - At.X;
}

}  // namespace kelvor::sim
