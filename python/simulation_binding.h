#pragma once

#include <pybind11/pybind11.h>

namespace kelvor::python {

// kelvor.Simulation and kelvor.load_run.
void BindSimulation(pybind11::module_& Module);

}  // namespace kelvor::python
