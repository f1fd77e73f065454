#pragma once

#include <QList>
#include <cstdint>
#include <optional>

#include "chart_window.h"
#include "control_window.h"
#include "critter_inspector.h"
#include "help_actions.h"
#include "history_recorder.h"
#include "presets.h"
#include "run_control.h"
#include "run_opener.h"
#include "run_saver.h"
#include "simulation_host.h"
#include "tank_window.h"

class QAction;

// The program's windows and its simulation, made in the order the program starts in:
// 1. the control window, and from its target edit the simulation's default state, seeded from
//    the clock: an empty population, no cycles or births yet, the default food;
// 2. the tank window, shown at once; the seed critter lands in its tank, and the clock starts.
// From the seed on, the simulation keeps the line of descent, for the critter inspector that a
// click on a label opens, and the run's history, for the chart window. Nothing runs until the
// message loop does. The tank's menu offers what goes beyond that; nothing of it is on at
// start.
class TProgram {
public:
    // Seed is for tests; the program seeds from the clock.
    explicit TProgram(std::optional<uint32_t> Seed = std::nullopt);

    TControlWindow ControlWindow;
    TSimulationHost Host;
    TTankWindow TankWindow;
    TRunControl RunControl;
    THelpActions Help;
    TCritterInspector Inspector;
    // "Save run..." asks over the tank window, where the menu is.
    TRunSaver Saver;
    TRunOpener Opener;
    TPresets Presets;
    THistoryRecorder Recorder;
    TChartWindow Chart;

    // Opens the saved run at Path once the message loop runs.
    void openAtStart(const QString& Path);

private:
    QList<QAction*> TankMenu() const;
};
