#pragma once

#include <pybind11/pybind11.h>

#include <vector>

#include "model/run_sample.h"
#include "model/simulation.h"
#include "output/report.h"

namespace kelvor::python {

namespace py = pybind11;

// A run's statistics rows as a pandas DataFrame, with kelvor-sim's columns: cycle,
// population, births, food, avg_fitness, best_fitness, best_genome.
py::object HistoryFrame(const std::vector<TRunSample>& Rows);

// The line of descent of the critter at Index, from the seed down, as a pandas DataFrame with
// kelvor-sim's --lineage fields: step, cycle (of birth), genome, fitness against the current
// target, edits, and the alignment's three rows (target_aligned, genome_aligned, marks).
py::object LineageFrame(const TSimulation& Sim, size_t Index);

}  // namespace kelvor::python
