#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "grid.h"
#include "sweep_plan.h"

namespace kelvor::sweep {

// The first run of the Part-th of Shards blocks of consecutive runs, as even as whole runs make
// them (Part from 0; Part = Shards is the end).
inline uint64_t ShardStart(uint64_t Runs, uint64_t Shards, uint64_t Part) {
    // Runs * Part / Shards, which the product itself could overflow.
    return Runs / Shards * Part + Runs % Shards * Part / Shards;
}

// A sweep laid out: its runs in order, each condition of the grid once per seed with the seeds
// inside the conditions, numbered from 1 in the outputs and indexed from 0 here.
class TSweep {
public:
    explicit TSweep(TSweepPlan Plan);

    const TSweepPlan& Plan() const { return Settings; }
    const TGrid& Grid() const { return Conditions; }
    uint64_t Runs() const { return Conditions.Conditions() * Settings.Seeds; }
    // The part of the runs this process makes, by --shard I/N: the I-th of N blocks of
    // consecutive runs as even as whole runs make them, so that the parts in order are the
    // whole. Without --shard, every run.
    uint64_t FirstRun() const { return ShardStart(Settings.Shard - 1); }
    uint64_t ShardRuns() const { return ShardStart(Settings.Shard) - FirstRun(); }
    size_t Condition(uint64_t Run) const { return static_cast<size_t>(Run / Settings.Seeds); }
    uint32_t Seed(uint64_t Run) const {
        return static_cast<uint32_t>(Settings.FirstSeed + Run % Settings.Seeds);
    }
    int64_t Cycles(size_t Condition) const;

    // The table's columns: run, seed, the varied parameters, then kelvor-sim's statistics.
    std::vector<std::string> TableColumns() const;

    // The chart follows the mean of each condition at every ChartStep-th cycle and at the
    // condition's last, about a thousand points over the longest.
    int64_t ChartStep() const { return Step; }
    bool ChartPointAt(int64_t Cycle, int64_t ConditionCycles) const {
        return Cycle % Step == 0 || Cycle == ConditionCycles;
    }
    // Whether each run takes the chart's points: for the --plot, and in a shard's store, for
    // the --plot of the whole sweep its merge may serve. A store keeps them only then: they
    // are most of its bytes, and a sweep that does not plot has no use for them.
    bool ChartsRuns() const {
        return !Settings.PlotFile.empty() || (!Settings.StoreFile.empty() && Settings.Shards > 1);
    }

private:
    uint64_t ShardStart(uint64_t Part) const {
        return sweep::ShardStart(Runs(), Settings.Shards, Part);
    }

    TSweepPlan Settings;
    TGrid Conditions;
    int64_t Step = 1;
};

}  // namespace kelvor::sweep
