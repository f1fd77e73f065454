#include <pybind11/pybind11.h>

#include "cmdline/arguments.h"
#include "kelvor/version.h"
#include "simulation_binding.h"
#include "sweep_binding.h"

namespace py = pybind11;

PYBIND11_MODULE(_kelvor, Module) {
    Module.doc() = "Kelvor's simulation, the one kelvor-sim and kelvor-sweep run.";
    Module.attr("__version__") = KELVOR_VERSION;
    // A value the command line would refuse is a bad argument here, with the same message.
    py::register_exception_translator([](std::exception_ptr Thrown) {
        try {
            if (Thrown) {
                std::rethrow_exception(Thrown);
            }
        } catch (const kelvor::sim::TUsageError& Error) {
            PyErr_SetString(PyExc_ValueError, Error.what());
        }
    });
    kelvor::python::BindSimulation(Module);
    kelvor::python::BindSweep(Module);
}
