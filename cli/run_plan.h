#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "kelvor/defaults.h"
#include "model/run_event.h"

namespace kelvor::sim {

enum class EFormat { Table, Csv, Jsonl };

// What a command line asks for, checked through.
struct TRunPlan {
    std::optional<uint32_t> Seed;
    int64_t Cycles = 1000;
    std::string Target = std::string(kDefaultTarget);  // as typed
    std::string FoodText = std::string(kDefaultFoodText);
    int32_t TankWidth = kDefaultTankWidth;
    int32_t TankHeight = kDefaultTankHeight;
    std::vector<TRunEvent> Events;  // in the order given
    int64_t Every = 1;
    EFormat Format = EFormat::Table;
    bool Dump = false;
    bool NoSelection = false;
    // --lineage: after the run, the line of descent of one critter; empty when not asked for,
    // "best" for the oldest of the best, else an index.
    std::optional<std::string> Lineage;
    std::string PlotFile;  // --plot: an SVG chart of the run
    // --replay: a run file whose seed, start and events LoadReplay puts in this plan, and its
    // count of cycles unless --cycles gave one.
    std::string ReplayFile;
    bool CyclesFromReplay = false;
    bool Help = false;
    bool Version = false;
};

// A command line that cannot be run; the message names the problem.
class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the arguments after the program's name. Throws TUsageError.
TRunPlan ParseCommandLine(const std::vector<std::string_view>& Args);

// Reads the run file a plan names, if any, into it. Throws TUsageError, naming the file and
// the line, when the file cannot be read or holds something that is not a run.
void LoadReplay(TRunPlan& Plan);

std::string UsageText();

}  // namespace kelvor::sim
