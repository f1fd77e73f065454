#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "axis.h"
#include "geometry.h"
#include "model/run_history.h"
#include "panel_layout.h"
#include "text.h"

namespace kelvor::chart {

// Twin: the average fitness of a twin run without selection, drawn beside the run's own.
enum class ESeries { Average, Best, Target, Population, Twin };
enum class EAxisTitle { Fitness, Population, Cycle };

// The words a run's chart shows, in the painter's language and number format.
class TChartWords {
public:
    virtual ~TChartWords() = default;
    virtual std::string Tick(double Value, double Step) const = 0;
    virtual std::string Mark(const TRunMark& Mark) const = 0;
    virtual std::string TargetLength(int64_t Length) const = 0;
    virtual std::string Series(ESeries Series) const = 0;
    virtual std::string Axis(EAxisTitle Title) const = 0;
};

// What tells a chart on screen from one for a slide.
struct TRunChartStyle {
    std::string Title;              // a line above the legend; none when empty
    double Pad = 8;                 // around everything
    double PanelGap = 14;           // between the two panels
    int MaxMarkRows = 3;            // rows of event labels above the panels
    double WidestMark = 220;        // an event's label is cut short past this
    double LegendKey = 24;          // the piece of line before a legend entry's name
    bool OneMarkPerColumn = false;  // events in one pixel column shown as the first of them
};

struct TLegendKey {
    ESeries Series = ESeries::Average;
    TPoint From;  // the piece of line
    TPoint To;
    TText Name;
};

// An event's line down across both panels, and its label where a row had room for it.
struct TMarkLayout {
    double X = 0;
    double LineTop = 0;
    double LineBottom = 0;
    std::optional<TText> Label;
};

// Everything a painter draws of a run, in pixels, from the legend at the top to the cycle axis
// at the bottom: average and best fitness under the target's length as a stepped guide in the
// upper panel, the population in the lower one, and every event as a labelled line across
// both. Where one pixel column holds many cycles a line passes through their mean and a band
// spans their least to their most. A twin run without selection, where there is one, adds its
// average fitness to the upper panel, its axis and the legend. The legend takes as many rows
// as the width needs.
struct TRunChartLayout {
    bool Empty = true;  // nothing recorded yet: nothing to draw but a word saying so
    std::optional<TText> Title;
    std::vector<TLegendKey> Legend;
    TPanelLayout Fitness;
    TPanelLayout Population;
    std::vector<TMarkLayout> Marks;
    std::vector<TPoint> Average;
    std::vector<TPoint> Best;
    std::vector<TPoint> Count;
    std::vector<TPoint> Twin;  // empty without a twin
    std::vector<TPoint> TargetGuide;
    std::vector<TText> TargetLabels;
    std::vector<TBox> AverageSpread;
    std::vector<TBox> CountSpread;
};

TRunChartLayout LayOutRunChart(const TRunHistory& History, const TBox& Area,
                               const TRunChartStyle& Style, const TTextMetrics& Metrics,
                               const TChartWords& Words, const TRunHistory* Twin = nullptr);

}  // namespace kelvor::chart
