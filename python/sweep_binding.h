#pragma once

#include <pybind11/pybind11.h>

namespace kelvor::python {

// kelvor._sweep, which kelvor.sweep() calls with kelvor-sweep's command line.
void BindSweep(pybind11::module_& Module);

}  // namespace kelvor::python
