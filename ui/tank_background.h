#pragma once

#include <QRgb>

#include "tank_canvas.h"

// The navy panel with its one-pixel raised bevel, light above and left, dark below and right,
// as one logical pixel at any scale.
struct TTankBackground {
    QRgb Light = 0;
    QRgb Dark = 0;

    // Paints canvas rows First..End-1; written straight into the pixels, since a painter costs
    // more than the lines.
    void Paint(const TTankCanvas& Canvas, int First, int End) const;
};
