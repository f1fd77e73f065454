#pragma once

#include <string>
#include <string_view>

#include "model/run_history.h"

namespace kelvor::sim {

// A run's history as a chart for a slide, laid out as the window lays out its live chart:
// average and best fitness in an upper panel with the target's length as a labelled guide
// (it steps when the target changes), the population in a lower panel on the same cycle axis,
// and every event as a labelled marker across both. Text is taken as Latin-1 bytes.
std::string RenderSvg(const TRunHistory& History, std::string_view Title);

}  // namespace kelvor::sim
