#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "model/population.h"

namespace kelvor::bench {

// The obvious ways of building this program, kept only as what the real ones are measured
// against.

// Fitness by two full distance matrices allocated on each call.
double FullMatrixFitness(const std::string& Genome, const std::string& Target);

// Every label drawn with its own drawText, oldest first.
void PaintEveryLabel(QImage& Image, const TPop& Pop);

// One QLabel widget per critter on a navy panel.
class TLabelWidgetTank {
public:
    explicit TLabelWidgetTank(const TPop& Pop);
    // Moves every label to its critter's place, nudged by Shift, and renders the panel.
    void Frame(QImage& Image, int Shift);

private:
    QWidget Panel;
    std::vector<QLabel*> Labels;
    std::vector<QPoint> Places;
};

}  // namespace kelvor::bench
