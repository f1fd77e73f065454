#pragma once

#include <pybind11/pybind11.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "cmdline/arguments.h"  // the command line's own readers
#include "cmdline/knob_options.h"

namespace kelvor::python {

namespace py = pybind11;

// Python's arguments read as the command line reads the options they stand for, so that a bad
// value is refused with the very message kelvor-sim gives (raised as ValueError). A value of
// the wrong type raises TypeError naming the argument.

// An int, as the digits of Option's value would be read.
template <typename T>
T WholeArgument(const py::handle& Value, const char* Name, T Min, T Max, std::string_view Option);
int64_t CyclesArgument(const py::handle& Value, const char* Name);
uint32_t SeedArgument(const py::handle& Value);

// A str as typed (UTF-8), or bytes taken each as the Latin-1 character it codes.
std::string TypedText(const py::handle& Value, const char* Name);
// A food text as the food edit reads it: a str as it is, an int as its digits.
std::string FoodText(const py::handle& Value);
// (width, height) or "WxH", each 1 or more.
void TankSize(const py::handle& Value, int32_t& Width, int32_t& Height);

// A knob's value as its option would be given it: a float in its shortest form, an int as
// its digits, a str as it is.
std::string KnobText(const py::handle& Value, const char* Name);
const char* KnobArgumentName(sim::EKnob Knob);

// Bytes of the model (genomes, the target) as a str, each byte the Latin-1 character it codes.
py::str Latin1(std::string_view Bytes);

}  // namespace kelvor::python
