#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvor::sim {

// The pieces our SVG charts are drawn with: panels with round ticks and their own grid, styled
// lines, shaded bands, labelled vertical markers and a legend. Lengths are pixels of the
// document's own size; text arrives as Latin-1 bytes, the way the programs hold it.

// Latin-1 bytes as XML text in UTF-8; the control bytes XML cannot hold become "?".
std::string XmlText(std::string_view Latin1);
// A coordinate with one decimal, whatever the locale: enough for a pixel, short in a file.
std::string SvgNumber(double Value);
// An axis value as a tick shows it: 12, 2.5, 40k, 1.2M.
std::string TickLabel(double Value);
// About how wide text is in a sans-serif face, rather too wide than too narrow, so that
// labels placed apart by it do not touch.
double TextWidth(std::string_view Latin1, double Size);
// The text, cut short with "..." where it would be wider than Width.
std::string FitText(std::string_view Latin1, double Size, double Width);

struct TPoint {
    double X = 0;
    double Y = 0;
};

struct TBox {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
};

// The range an axis shows and the step of its ticks: a tick at every multiple of Step between
// From and To.
struct TAxis {
    double From = 0;
    double To = 1;
    double Step = 1;
    std::vector<double> Ticks() const;
};
// An axis over [Low, High] with a round step (1, 2 or 5 times a power of ten) giving about
// About ticks, its ends widened to the ticks around the values. A count such as cycles wants a
// step of at least 1.
TAxis NiceAxis(double Low, double High, int About, double LeastStep = 0);

struct TStroke {
    std::string Colour = "#000";
    double Width = 2;
    std::string Dash;  // an SVG dash array such as "8 5"; empty for a solid line
};

struct TFont {
    double Size = 16;
    std::string Colour = "#222";
    std::string Anchor = "start";  // start, middle or end
    bool Bold = false;
    bool Halo = false;  // a white outline under the text, to keep it legible over lines
};

// A standalone SVG document on a white ground, written element by element.
class TSvgDocument {
public:
    TSvgDocument(double Width, double Height, std::string_view Title);

    void OpenGroup(std::string_view Id, std::string_view Class = "");
    void CloseGroup();
    void Line(TPoint From, TPoint To, const TStroke& Stroke);
    void Polyline(const std::vector<TPoint>& Points, const TStroke& Stroke);
    void Polygon(const std::vector<TPoint>& Points, std::string_view Fill, double Opacity);
    void Rectangle(const TBox& Box, std::string_view Fill, const TStroke& Stroke);
    // Rotate turns the text by that many degrees clockwise around At.
    void Text(TPoint At, std::string_view Latin1, const TFont& Font, double Rotate = 0,
              std::string_view Class = "");
    // The finished document; nothing may be added after it.
    std::string Finish();

private:
    void Indent();
    std::string Out;
    int Depth = 1;
};

struct TPanelLabels {
    std::string XTitle;  // empty: no tick labels below, as for a panel over another
    std::string YTitle;
};

// A plot area with its axes: a grid line at each tick of either axis, the value ticks on the
// left, the horizontal ones below when it has a title for them.
class TPanel {
public:
    TPanel(const TBox& Area, const TAxis& Horizontal, const TAxis& Vertical)
        : Box(Area), X(Horizontal), Y(Vertical) {}

    TPoint At(double XValue, double YValue) const;
    double XAt(double Value) const;
    double YAt(double Value) const;
    const TBox& Bounds() const { return Box; }
    void DrawFrame(TSvgDocument& Doc, const TPanelLabels& Labels) const;

private:
    TBox Box;
    TAxis X;
    TAxis Y;
};

// A line through data points, in the panel's units.
void DrawSeries(TSvgDocument& Doc, const TPanel& Panel, const std::vector<TPoint>& Data,
                const TStroke& Stroke);

// A shaded band between a low and a high value at each X, such as a confidence interval.
struct TBandPoint {
    double X = 0;
    double Low = 0;
    double High = 0;
};
void DrawBand(TSvgDocument& Doc, const TPanel& Panel, const std::vector<TBandPoint>& Band,
              std::string_view Fill, double Opacity);

// Vertical markers with their labels in a strip above the plots. Labels that would touch go on
// separate rows, the earlier marker higher, so that no marker's line runs through another's
// label.
class TMarkerStrip {
public:
    struct TMarker {
        double X = 0;  // pixels
        std::string Label;
    };
    // Where a marker's label went: its row (0 the highest), its text, perhaps cut short, and
    // the span it covers.
    struct TPlaced {
        TMarker Marker;
        std::string Text;
        int Row = 0;
        bool AnchorEnd = false;
        double Left = 0;
        double Right = 0;
    };
    TMarkerStrip(std::vector<TMarker> Markers, const TFont& LabelFont, double Left, double Right,
                 int MaxRows);

    int Rows() const { return RowCount; }
    double Height() const { return RowCount * RowHeight(); }
    const std::vector<TPlaced>& Labels() const { return Placed; }  // in the markers' X order
    // Labels from Top down, lines from their label to Bottom.
    void Draw(TSvgDocument& Doc, double Top, double Bottom, const TStroke& Stroke) const;

private:
    static constexpr double kLineGap = 4;      // between a line and its label
    static constexpr double kLabelGap = 12;    // between two labels of a row
    static constexpr size_t kShortestCut = 8;  // letters a cut label keeps, "..." included
    double RowHeight() const { return Font.Size * 1.35; }
    TPlaced Place(const TMarker& M, double Left, double Right, int Rows) const;
    // How many labels or lines already placed the label would meet.
    int Touches(const TPlaced& P) const;
    std::vector<TPlaced> Placed;
    TFont Font;
    int RowCount = 0;
};

// A row of legend keys, each a short piece of its line and its name; returns the row's width.
struct TLegendEntry {
    std::string Name;
    TStroke Stroke;
};
double DrawLegend(TSvgDocument& Doc, TPoint At, const std::vector<TLegendEntry>& Entries,
                  const TFont& Font);

}  // namespace kelvor::sim
