#pragma once

#include <QCoreApplication>
#include <QPainter>
#include <QRect>

#include "model/run_history.h"

// The run as a chart in two panels on one cycle axis: average fitness (solid) and best fitness
// (dashed) above, with the target's length as a dotted guide labelled at its steps; the
// population below with its own grid; every event as a labelled marker across both. Once
// buckets hold many cycles, a faint band shows the least and most of each bucket under its
// mean. The cost depends on the buckets and marks, which the history bounds, not on the run's
// length.
class TRunChart {
    Q_DECLARE_TR_FUNCTIONS(TRunChart)

public:
    static constexpr QRgb kAverage = 0xff1b4f9c;
    static constexpr QRgb kBest = 0xffe66100;
    static constexpr QRgb kTarget = 0xff00845a;
    static constexpr QRgb kPopulation = 0xff8e3b76;
    static constexpr QRgb kTwin = 0xff5e5e5e;

    // Draws History into Area with the painter's font, on a white ground; with Twin, the
    // average of a twin run without selection too, inside the axes and named in the legend.
    static void paint(QPainter& Painter, const QRect& Area, const kelvor::TRunHistory& History,
                      const kelvor::TRunHistory* Twin = nullptr);
};
