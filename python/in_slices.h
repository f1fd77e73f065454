#pragma once

#include <pybind11/pybind11.h>

#include <chrono>
#include <mutex>
#include <stdexcept>

namespace kelvor::python {

namespace py = pybind11;

// How long a slice of work runs with the GIL released before Python's signal handlers get
// their turn: short enough that Ctrl+C answers at once, long enough that taking the GIL back
// costs nothing beside the work.
constexpr std::chrono::milliseconds kSlice{20};

// Runs Slice with the GIL released again and again until it says it is done. Between slices,
// with the GIL held, Python runs its signal handlers, so that Ctrl+C raises KeyboardInterrupt
// between two slices and never inside one: whatever a slice works on is left whole.
template <typename TSliceFn>
void InSlices(TSliceFn&& Slice) {
    for (;;) {
        bool Done = false;
        {
            py::gil_scoped_release Released;
            Done = Slice();
        }
        if (PyErr_CheckSignals() != 0) {
            throw py::error_already_set();
        }
        if (Done) {
            return;
        }
    }
}

// Holds an object for one call. While a call runs with the GIL released another thread may
// call in; it is refused instead of racing the first.
class TInUse {
public:
    explicit TInUse(std::mutex& Busy) : Lock(Busy, std::try_to_lock) {
        if (!Lock.owns_lock()) {
            throw std::runtime_error("the simulation is busy in another thread");
        }
    }

private:
    std::unique_lock<std::mutex> Lock;
};

}  // namespace kelvor::python
