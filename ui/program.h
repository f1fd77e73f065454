#pragma once

#include <cstdint>
#include <optional>

#include "chart_window.h"
#include "control_window.h"
#include "run_recorder.h"
#include "simulation_host.h"
#include "tank_window.h"

// The program's windows and its simulation, made in the order the program starts in:
// 1. the control window, and from its target edit the simulation's default state, seeded from
//    the clock: an empty population, no cycles or births yet, the default food;
// 2. the tank window, shown at once; the seed critter lands in its tank, and the clock starts.
// The run's history is kept from the seed on, for the chart window, which stays hidden until
// it is asked for (Chart.showChart). Nothing runs until the message loop does.
class TProgram {
public:
    // Seed is for tests; the program seeds from the clock.
    explicit TProgram(std::optional<uint32_t> Seed = std::nullopt);

    TForm1 Form1;
    TSimulationHost Host;
    TForm2 Form2;
    TRunRecorder Recorder;
    TChartWindow Chart;
};
