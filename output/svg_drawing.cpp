/*
 * Builds SVG markup by appending to one string, from which Finish takes the result. TSvgDocument
 * writes single elements in page coordinates and keeps a depth for indentation, so each OpenGroup
 * needs its CloseGroup before Finish. Text, ids and colours pass through XmlText and coordinates
 * through SvgNumber, which keeps the markup well formed. The free functions at the end build on
 * those elements: some take shapes already laid out, others convert data values through a panel
 * first.
 */
#include "svg_drawing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "model/real_chars.h"
#include "svg_text_metrics.h"

namespace kelvor::sim {

// Escapes markup characters and turns Latin-1 into the UTF-8 that the document's first line
// declares. The double quote is escaped too, so the result fits both an attribute and element
// text.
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
                // XML 1.0 forbids most control characters even when escaped, so each becomes a
                // question mark, tabs and line breaks included.
                if (C < 0x20 || (C >= 0x7F && C < 0xA0)) {
                    Out += '?';
                } else if (C >= 0xA0) {
                    // Codes from 0xA0 up take two UTF-8 bytes, the top two bits in the first and
                    // the low six in the second: 0xE9 becomes 0xC3 0xA9.
                    Out += static_cast<char>(0xC0 | (C >> 6));
                    Out += static_cast<char>(0x80 | (C & 0x3F));
                } else {
                    Out += Ch;
                }
        }
    }
    return Out;
}

// One decimal is a tenth of a pixel, enough for positions, and keeps long point lists short. A
// value that does not fit the buffer is written as 0, so the attribute stays a number.
std::string SvgNumber(double Value) {
    char Text[64];
    const auto [End, Error] = RealToCharsFixed(Text, Text + sizeof Text, Value, 1);
    return Error == std::errc() ? std::string(Text, End) : "0";
}

// Shortens large values to three significant digits: 2500000 gives 2.5M and 12345 gives 12.3k,
// while 9999 is written in full. The size is tested without its sign, so -20000 gives -20k.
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

// Cuts from the end until the text and its dots fit. At size 10 a letter counts 6.2 and the dots
// 18.6, so ten letters (62) in a width of 50 keep five: 31 + 18.6 = 49.6. With no room for any
// letter the dots alone are returned.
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

TSvgDocument::TSvgDocument(double Width, double Height, std::string_view Title) {
    Out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    Out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + SvgNumber(Width) +
           "\" height=\"" + SvgNumber(Height) + "\" viewBox=\"0 0 " + SvgNumber(Width) + " " +
           SvgNumber(Height) + "\" font-family=\"DejaVu Sans, Verdana, sans-serif\">\n";
    Out += "  <title>" + XmlText(Title) + "</title>\n";
    // The background comes first so that everything drawn later lies over it; without it the page
    // would be transparent.
    Out += "  <rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
}

void TSvgDocument::Indent() {
    Out.append(static_cast<size_t>(Depth) * 2, ' ');
}

// An empty Id or Class leaves its attribute out. Depth grows only after the tag is written, so the
// tag lines up with its closing one.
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
    // Lowered before indenting, to match the column of the opening tag.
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
    const auto [End, Error] = RealToChars(Text, Text + sizeof Text, Value);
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
    // SVG fills a polyline with black by default, so the fill has to be turned off.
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
    // Boxes hold edges while SVG wants a corner and a size, hence the differences.
    Out += "<rect x=\"" + SvgNumber(Box.Left) + "\" y=\"" + SvgNumber(Box.Top) + "\" width=\"" +
           SvgNumber(Box.Right - Box.Left) + "\" height=\"" + SvgNumber(Box.Bottom - Box.Top) +
           "\" fill=\"" + XmlText(Fill) + "\"" + StrokeAttributes(Stroke) + "/>\n";
}

// At is the anchor point on the text's baseline, and Rotate is in degrees, clockwise on the page.
void TSvgDocument::Text(TPoint At, std::string_view Latin1, const TFont& Font, double Rotate,
                        std::string_view Class) {
    Indent();
    Out += "<text";
    if (!Class.empty()) {
        Out += " class=\"" + XmlText(Class) + "\"";
    }
    Out += " x=\"" + SvgNumber(At.X) + "\" y=\"" + SvgNumber(At.Y) + "\"";
    if (Rotate != 0) {
        // The turn is about At itself; without the centre, SVG would rotate about the page's
        // origin and move the text away.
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
        // With the stroke painted first, the white outline stays behind the letters and clears the
        // lines around them without thinning the glyphs.
        Out +=
            " stroke=\"white\" stroke-width=\"4\" stroke-linejoin=\"round\" "
            "paint-order=\"stroke\"";
    }
    Out += '>';
    Out += XmlText(Latin1);
    Out += "</text>\n";
}

// Moves the text out instead of copying it, so this is the last call on a document.
std::string TSvgDocument::Finish() {
    Out += "</svg>\n";
    return std::move(Out);
}

void DrawText(TSvgDocument& Doc, const chart::TText& Text, std::string_view Class, bool Halo,
              std::string_view Colour) {
    using chart::EAnchor;
    // The size comes from the same metrics the layout measures with, so the text takes the room
    // planned for it.
    TFont Font{TSvgTextMetrics::Size(Text.Role)};
    // A colour from the caller wins; otherwise ticks are a little lighter than other text.
    Font.Colour = !Colour.empty()                       ? std::string(Colour)
                  : Text.Role == chart::ETextRole::Tick ? "#333"
                                                        : "#222";
    Font.Anchor = Text.Anchor == EAnchor::Start ? "start"
                  : Text.Anchor == EAnchor::End ? "end"
                                                : "middle";
    Font.Bold = Text.Role == chart::ETextRole::Title;
    Font.Halo = Halo;
    Doc.Text(Text.At, Text.Text, Font, Text.Rotate, Class);
}

// Draws everything of a panel but its data. The grid goes first and the border last, so the border
// covers the ends of the grid lines; its fill is none because a spread may already lie beneath.
void DrawPanelFrame(TSvgDocument& Doc, const chart::TPanelLayout& Panel) {
    const TBox& Box = Panel.Panel.Bounds();
    const TStroke Grid{"#d4d4d4", 1, ""};
    Doc.OpenGroup("", "grid");
    for (const double Y : Panel.GridRows) {
        Doc.Line({Box.Left, Y}, {Box.Right, Y}, Grid);
    }
    for (const double X : Panel.GridColumns) {
        Doc.Line({X, Box.Top}, {X, Box.Bottom}, Grid);
    }
    Doc.CloseGroup();
    Doc.OpenGroup("", "y-ticks");
    for (const chart::TText& Tick : Panel.ValueTicks) {
        DrawText(Doc, Tick);
    }
    Doc.CloseGroup();
    if (Panel.ValueTitle) {
        DrawText(Doc, *Panel.ValueTitle, "axis-title");
    }
    // A panel can come without cycle ticks, and then no empty group is written.
    if (!Panel.CycleTicks.empty()) {
        Doc.OpenGroup("", "x-ticks");
        for (const chart::TText& Tick : Panel.CycleTicks) {
            DrawText(Doc, Tick);
        }
        Doc.CloseGroup();
    }
    if (Panel.CycleTitle) {
        DrawText(Doc, *Panel.CycleTitle, "axis-title");
    }
    Doc.Rectangle(Box, "none", {"#8c8c8c", 1, ""});
}

// Data is in the panel's own units; Panel.At turns each point into page coordinates, which
// Polyline expects.
void DrawSeries(TSvgDocument& Doc, const TPanel& Panel, const std::vector<TPoint>& Data,
                const TStroke& Stroke) {
    std::vector<TPoint> Points;
    Points.reserve(Data.size());
    for (const TPoint& P : Data) {
        Points.push_back(Panel.At(P.X, P.Y));
    }
    Doc.Polyline(Points, Stroke);
}

// Makes one closed outline from the band: along the high values from left to right, then back
// along the low ones. Two points give High0, High1, Low1, Low0; without the reversed second pass
// the outline would cross itself.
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

// Lays the entries out in one row from At and returns the width used. A ten-letter name at size 10
// takes 40 + 8 + 62, and the next key starts 30 further on.
double DrawLegend(TSvgDocument& Doc, TPoint At, const std::vector<TLegendEntry>& Entries,
                  const TFont& Font) {
    constexpr double kKey = 40, kAfterKey = 8, kBetween = 30;
    double X = At.X;
    for (const TLegendEntry& E : Entries) {
        TStroke Key = E.Stroke;
        Key.Width = std::max(Key.Width, 3.0);
        // At.Y is the baseline, so the key is raised to about the middle of the small letters: 7
        // at size 20.
        const double Middle = At.Y - Font.Size * 0.35;
        Doc.Line({X, Middle}, {X + kKey, Middle}, Key);
        Doc.Text({X + kKey + kAfterKey, At.Y}, E.Name, Font, 0, "legend-label");
        X += kKey + kAfterKey + TextWidth(E.Name, Font.Size) + kBetween;
    }
    // The gap added after the last entry is not part of the width.
    return X - kBetween - At.X;
}

}  // namespace kelvor::sim
