#pragma once

#include <pybind11/numpy.h>

#include "model/population.h"

namespace kelvor::python {

namespace py = pybind11;

// The population as a NumPy structured array, a row per critter, index 0 (the oldest) first:
// genome (bytes, as wide as the longest), fitness, energy, age, left, top (the label's place),
// dx, dy (its velocity), width, height (its extent) and color (0xRRGGBB). Filled with the GIL
// released.
py::array CritterArray(const TPop& Pop);

}  // namespace kelvor::python
