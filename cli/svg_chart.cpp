/*
 * Draws a run as one SVG text. RenderSvg first goes over the samples to find the ranges, rounds
 * those of fitness and population outward to whole tick steps, and builds three scales from
 * cycles, fitness and population to pixels; then it appends the elements from back to front: grid,
 * target guide, event markers, curves, legend. The small helpers turn numbers, labels and point
 * lists into text. The samples must be in order of cycle, since the last one sets the width of the
 * time axis.
 */
#include "svg_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kelvor::sim {
namespace {

constexpr double kWidth = 860, kHeight = 500;
constexpr double kLeft = 70, kRight = 780, kTop = 70, kBottom = 440;

// Latin-1 bytes as XML text in UTF-8; bytes XML cannot hold become "?".
std::string XmlText(const std::string& Bytes) {
    std::string Out;
    for (const char Ch : Bytes) {
        // Unsigned, because a plain char may be negative from 0x80 on and would fail the range
        // tests below.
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
                    // A Latin-1 byte from 0xA0 up has its own number as code point, which takes
                    // two bytes in UTF-8: 0xE9 becomes 0xC3 0xA9.
                    Out += static_cast<char>(0xC0 | (C >> 6));
                    Out += static_cast<char>(0x80 | (C & 0x3F));
                } else {
                    Out += Ch;
                }
        }
    }
    return Out;
}

std::string Number(double V) {
    char Text[32];
    std::snprintf(Text, sizeof Text, "%.1f", V);
    return Text;
}

// A round step for about five ticks over Span.
double TickStep(double Span) {
    // Without this the logarithm below would get zero or less, and a step of zero would keep the
    // tick loops from ending.
    if (Span <= 0)
        return 1;
    // Rounds a fifth of Span up to 1, 2, 5 or 10 times a power of ten, so at most about five steps
    // fit in Span. Span 100 gives Raw 20, Power 10 and step 20; span 37 gives Raw 7.4, Power 1
    // and, as 7.4 is above 5, step 10.
    const double Raw = Span / 5;
    const double Power = std::pow(10.0, std::floor(std::log10(Raw)));
    for (const double M : {1.0, 2.0, 5.0}) {
        if (Raw <= M * Power)
            return M * Power;
    }
    return 10 * Power;
}

std::string Tick(double Value) {
    char Text[32];
    // Three significant digits with a suffix keep large labels short: 25000 gives 25k and 1500000
    // gives 1.5M, while 9999 is written out.
    if (std::fabs(Value) >= 1e6) {
        std::snprintf(Text, sizeof Text, "%.3gM", Value / 1e6);
    } else if (std::fabs(Value) >= 1e4) {
        std::snprintf(Text, sizeof Text, "%.3gk", Value / 1e3);
    } else {
        std::snprintf(Text, sizeof Text, "%g", Value);
    }
    return Text;
}

struct TScale {
    double From, To, PixelFrom, PixelTo;
    double operator()(double V) const {
        // A straight-line map. PixelFrom may exceed PixelTo, which makes the axis point upward, as
        // SVG's y grows downward: with 0 to 10 on 440 to 70, 5 lands on 255. An empty range gives
        // PixelFrom instead of dividing by zero.
        return To == From ? PixelFrom
                          : PixelFrom + (V - From) / (To - From) * (PixelTo - PixelFrom);
    }
};

std::string Polyline(const std::vector<std::pair<double, double>>& Points,
                     const std::string& Style) {
    std::string Out = "<polyline style=\"fill:none\" fill=\"none\" " + Style + " points=\"";
    for (const auto& [X, Y] : Points) {
        Out += Number(X) + "," + Number(Y) + " ";
    }
    return Out + "\"/>\n";
}

}  // namespace

std::string RenderSvg(const TChart& Chart) {
    const auto& S = Chart.Samples;
    // At least 1, so that a run with no samples, or only cycle 0, still has an axis of some
    // length.
    const double LastCycle =
        S.empty() ? 1.0 : std::max<double>(1.0, static_cast<double>(S.back().Cycle));
    // Starting from 0 and 1 keeps zero on the axis and the span at 1 or more, even with no
    // samples.
    double FitLow = 0.0, FitHigh = 1.0;
    double PopHigh = 1;
    for (const auto& P : S) {
        FitLow = std::min({FitLow, P.AvgFitness, P.BestFitness});
        FitHigh = std::max({FitHigh, P.AvgFitness, P.BestFitness, P.TargetLength});
        PopHigh = std::max(PopHigh, static_cast<double>(P.Population));
    }
    const double FitStep = TickStep(FitHigh - FitLow), PopStep = TickStep(PopHigh),
                 CycleStep = TickStep(LastCycle);
    // The ends move outward to multiples of the step, so the first and last ticks fall on the
    // frame. Fitness from -3 to 37 has span 40 and step 10, and the axis runs from -10 to 40.
    FitLow = std::floor(FitLow / FitStep) * FitStep;
    FitHigh = std::ceil(FitHigh / FitStep) * FitStep;
    PopHigh = std::ceil(PopHigh / PopStep) * PopStep;
    const TScale X{0, LastCycle, kLeft, kRight};
    const TScale Fit{FitLow, FitHigh, kBottom, kTop};
    const TScale Pop{0, PopHigh, kBottom, kTop};

    std::string Out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    Out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(kWidth) + "\" height=\"" +
           Number(kHeight) + "\" viewBox=\"0 0 " + Number(kWidth) + " " + Number(kHeight) +
           "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    Out += "  <title>" + XmlText(Chart.Title) + "</title>\n";
    Out += "  <rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    Out += "  <text x=\"" + Number(kWidth / 2) +
           "\" y=\"28\" text-anchor=\"middle\" font-size=\"15\" font-weight=\"bold\">" +
           XmlText(Chart.Title) + "</text>\n";
    // Grid and axes.
    Out += "  <g id=\"axes\" stroke=\"#ccc\">\n";
    // The extra half step lets the last tick through when repeated addition has drifted slightly
    // above FitHigh.
    for (double V = FitLow; V <= FitHigh + FitStep / 2; V += FitStep) {
        Out += "    <line x1=\"" + Number(kLeft) + "\" x2=\"" + Number(kRight) + "\" y1=\"" +
               Number(Fit(V)) + "\" y2=\"" + Number(Fit(V)) + "\"/>\n";
        Out += "    <text x=\"" + Number(kLeft - 6) + "\" y=\"" + Number(Fit(V) + 4) +
               "\" text-anchor=\"end\" stroke=\"none\" fill=\"#333\">" + Tick(V) + "</text>\n";
    }
    for (double V = 0; V <= PopHigh + PopStep / 2; V += PopStep) {
        Out += "    <text x=\"" + Number(kRight + 6) + "\" y=\"" + Number(Pop(V) + 4) +
               "\" stroke=\"none\" fill=\"#c0601a\">" + Tick(V) + "</text>\n";
    }
    for (double V = 0; V <= LastCycle + CycleStep / 2; V += CycleStep) {
        Out += "    <text x=\"" + Number(X(V)) + "\" y=\"" + Number(kBottom + 18) +
               "\" text-anchor=\"middle\" stroke=\"none\" fill=\"#333\">" + Tick(V) + "</text>\n";
    }
    Out += "    <rect x=\"" + Number(kLeft) + "\" y=\"" + Number(kTop) + "\" width=\"" +
           Number(kRight - kLeft) + "\" height=\"" + Number(kBottom - kTop) +
           "\" fill=\"none\" stroke=\"#666\"/>\n  </g>\n";
    Out += "  <text x=\"" + Number((kLeft + kRight) / 2) + "\" y=\"" + Number(kBottom + 38) +
           "\" text-anchor=\"middle\">cycle</text>\n";
    Out += "  <text transform=\"translate(22 " + Number((kTop + kBottom) / 2) +
           ") rotate(-90)\" text-anchor=\"middle\">fitness</text>\n";
    Out += "  <text transform=\"translate(" + Number(kWidth - 14) + " " +
           Number((kTop + kBottom) / 2) +
           ") rotate(90)\" text-anchor=\"middle\" fill=\"#c0601a\">population</text>\n";
    // The target's length: the fitness of a perfect genome, a step wherever the target changed.
    std::vector<std::pair<double, double>> Guide;
    for (size_t I = 0; I < S.size(); ++I) {
        const double At = X(static_cast<double>(S[I].Cycle));
        if (I > 0 && S[I].TargetLength != S[I - 1].TargetLength) {
            // Where the length changes, the old value is added at the new cycle first, so the line
            // rises or falls upright there: a change from 10 to 12 at cycle 50 gives the points
            // (50, 10) and (50, 12) before scaling.
            Guide.push_back({At, Fit(S[I - 1].TargetLength)});
        }
        Guide.push_back({At, Fit(S[I].TargetLength)});
    }
    Out += "  <g id=\"target-length\">" +
           Polyline(Guide, "stroke=\"#2a9d3a\" stroke-dasharray=\"6 4\"");
    if (!S.empty()) {
        Out += "    <text x=\"" + Number(kLeft + 6) + "\" y=\"" +
               Number(Fit(S.front().TargetLength) - 5) + "\" fill=\"#2a9d3a\">target length " +
               Tick(S.front().TargetLength) + "</text>\n";
    }
    Out += "  </g>\n";
    Out += "  <g id=\"events\" stroke=\"#999\">\n";
    for (const auto& M : Chart.Markers) {
        const double At = X(static_cast<double>(M.Cycle));
        Out += "    <line x1=\"" + Number(At) + "\" x2=\"" + Number(At) + "\" y1=\"" +
               Number(kTop) + "\" y2=\"" + Number(kBottom) + "\" stroke-dasharray=\"2 3\"/>\n";
        Out += "    <text x=\"" + Number(At + 3) + "\" y=\"" + Number(kTop + 12) +
               "\" stroke=\"none\" fill=\"#555\" font-size=\"10\">" + XmlText(M.Label) +
               "</text>\n";
    }
    Out += "  </g>\n";
    std::vector<std::pair<double, double>> Avg, Best, Count;
    for (const auto& P : S) {
        const double At = X(static_cast<double>(P.Cycle));
        Avg.push_back({At, Fit(P.AvgFitness)});
        Best.push_back({At, Fit(P.BestFitness)});
        Count.push_back({At, Pop(static_cast<double>(P.Population))});
    }
    // Later elements cover earlier ones, so the fitness curves are drawn over the population, the
    // average last.
    Out += "  <g id=\"population\">" + Polyline(Count, "stroke=\"#e07b2a\" stroke-width=\"1.2\"") +
           "  </g>\n";
    Out += "  <g id=\"best-fitness\">" + Polyline(Best, "stroke=\"#1f5fbf\" stroke-width=\"1.5\"") +
           "  </g>\n";
    Out += "  <g id=\"average-fitness\">" +
           Polyline(Avg, "stroke=\"#7a3fb0\" stroke-width=\"1.5\"") + "  </g>\n";
    // Legend.
    const std::pair<const char*, const char*> Keys[] = {
        {"#1f5fbf", "best fitness"}, {"#7a3fb0", "average fitness"}, {"#e07b2a", "population"}};
    double LegendX = kLeft;
    // The colours repeat the strokes of the curves above and must change with them.
    for (const auto& [Colour, Name] : Keys) {
        Out += "  <line x1=\"" + Number(LegendX) + "\" x2=\"" + Number(LegendX + 22) +
               "\" y1=\"52\" y2=\"52\" stroke=\"" + Colour + "\" stroke-width=\"3\"/><text x=\"" +
               Number(LegendX + 28) + "\" y=\"56\">" + Name + "</text>\n";
        LegendX += 160;
    }
    Out += "</svg>\n";
    return Out;
}

}  // namespace kelvor::sim
