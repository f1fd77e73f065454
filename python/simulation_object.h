#pragma once

#include <pybind11/pybind11.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "model/run_file.h"
#include "model/run_sample.h"
#include "model/scripted_run.h"
#include "output/report.h"

namespace kelvor::python {

namespace py = pybind11;

// How a simulation is made beyond where it starts from.
struct TMaking {
    bool TrackAncestry = false;
    int64_t Every = 1;     // a history row after start-up and every Every-th cycle
    unsigned Threads = 0;  // that score critters side by side; 0: every core
};

// What Python knows as kelvor.Simulation: one run of a recipe, made as kelvor-sim makes it,
// stepped on demand. It keeps what happened to it (the events, for a run file) and a
// statistics row per Every-th cycle (the history). Every call that runs cycles releases the
// GIL; its caller holds Busy, so that no two threads work on one run at once.
class TSimulationObject {
public:
    // The recipe's events, a kept run's, take effect as their cycles come.
    TSimulationObject(const TRunRecipe& Recipe, const TMaking& Making);

    // N more cycles, each after the events due before it. Stops early, the cycles done kept
    // whole, when Python has a signal to raise. Call with the GIL held.
    void Step(int64_t N);
    // Cycles until Met says so, at most N; whether it did. Met is asked before the first
    // cycle and after each, with the GIL released.
    bool StepUntil(int64_t N, const std::function<bool(const TSimulation&)>& Met);

    // The user's edits, taking effect before the next cycle as the window's would.
    void Do(TRunEvent Event) { Run.Do(std::move(Event)); }

    const TSimulation& Simulation() const { return Run.Simulation(); }
    uint32_t Seed() const { return Run.Started().Seed; }
    const TTank& Tank() const { return Run.Tank(); }
    // Whether the coming cycle selects: the events due before it have been done as far as
    // the run goes, though they take effect only as it starts.
    bool Selection() const;
    bool KeepsAncestry() const { return Making.TrackAncestry; }
    const std::vector<TRunSample>& History() const { return Rows; }
    int64_t Every() const { return Making.Every; }
    // The run so far as a run file holds it: its start and every event, those still to come
    // included.
    TRunRecord Record() const;

    std::mutex Busy;

private:
    // One cycle, after the events due before it, and its history row when one is due.
    void OneCycle();

    TMaking Making;
    TScriptedRun Run;
    std::vector<TRunSample> Rows;
};

}  // namespace kelvor::python
