#pragma once

#include <cstdint>
#include <vector>

#include "model/fixed_metrics_tank.h"
#include "model/run_event.h"
#include "model/simulation.h"
#include "run_options.h"

namespace kelvor::sim {

// How a run is made beyond its options.
struct TRunSetup {
    unsigned Threads = 0;  // that score newborns side by side; 0: every core
    bool TrackAncestry = false;
    // Whether a stop request (see stop_signal.h) ends the run; a sweep's runs are finished
    // once begun, and the sweep begins no more.
    bool StopsOnRequest = true;
};

// What a run is shown as it goes: the state after start-up and after every cycle.
class TRunWatcher {
public:
    virtual ~TRunWatcher() = default;
    // RowDue: a statistics row is due here (after start-up, every Every-th cycle and the
    // last). Returning false ends the run here.
    virtual bool Watch(const TSimulation& Sim, bool RowDue) = 0;
};

enum class ERunEnd {
    Finished,     // every cycle ran
    Ended,        // the watcher ended it
    Interrupted,  // a stop was requested (see stop_signal.h)
};

// One run as both programs make it: start-up as the desktop program's (an empty population,
// then the seed critter), then the cycles, each after the events due before it.
class TRun {
public:
    TRun(const TRunOptions& Options, uint32_t Seed, const TRunSetup& Setup = {});
    TRun(const TRun&) = delete;
    TRun& operator=(const TRun&) = delete;

    // Runs to the end, showing Watcher the state after start-up and after every cycle. Before
    // each cycle it looks for a stop request and returns at once when there is one.
    ERunEnd Go(TRunWatcher& Watcher);
    const TSimulation& Simulation() const { return Sim; }

private:
    int64_t Cycles;
    int64_t Every;
    bool StopsOnRequest;
    std::vector<TRunEvent> Events;  // by cycle, those of one cycle in the order given
    TFixedMetricsTank Tank;
    TSimulation Sim;
};

}  // namespace kelvor::sim
