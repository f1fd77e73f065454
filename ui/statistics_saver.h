#pragma once

#include <QString>

#include "model/run_file.h"

// The run's statistics for a spreadsheet: the rows kelvor-sim --replay FILE --format csv
// writes for the saved run, cycle 0 and every cycle after, in its columns (cycle, population,
// births, food, avg_fitness, best_fitness, best_genome). The run is replayed without windows
// to make them; what it shows does not depend on where the labels lie.
//
// Writes them to Path whole or not at all; returns why it failed, or an empty text.
QString WriteStatisticsCsv(const kelvor::TRunRecord& Run, const QString& Path);
