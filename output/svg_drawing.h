#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chart/axis.h"
#include "chart/panel_layout.h"
#include "chart/text.h"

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

using chart::NiceAxis;
using chart::TAxis;
using chart::TBox;
using chart::TPanel;
using chart::TPoint;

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

// A text the chart's layout placed, in the font our charts give its role.
// A colour other than the text's own may be given.
void DrawText(TSvgDocument& Doc, const chart::TText& Text, std::string_view Class = "",
              bool Halo = false, std::string_view Colour = "");

// A panel as its layout framed it: the grid, the value ticks on the left with the panel's
// title, the cycle ticks and their title below where it has them, and the frame.
void DrawPanelFrame(TSvgDocument& Doc, const chart::TPanelLayout& Panel);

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

// A row of legend keys, each a short piece of its line and its name; returns the row's width.
struct TLegendEntry {
    std::string Name;
    TStroke Stroke;
};
double DrawLegend(TSvgDocument& Doc, TPoint At, const std::vector<TLegendEntry>& Entries,
                  const TFont& Font);

}  // namespace kelvor::sim
