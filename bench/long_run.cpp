// What a long run at the ceiling keeps: the population grown from the seed with the food at its
// largest, as the window's soak grows it, and cycled on for as long as asked. The line of
// descent deepens for as long as the population evolves, so what it takes is only seen over
// tens of thousands of cycles. The figures are the process's resident memory at the end, so
// each setting runs alone in its process:
//     kelvor-bench --long-runs=30000 --benchmark_filter='BM_AncestryOverALongRun/30000/1/'
#include "long_run.h"

#include <benchmark/benchmark.h>

#include <string>

#include "grown_population.h"
#include "model/fixed_metrics_tank.h"
#include "model/lineage.h"
#include "model/simulation.h"

namespace kelvor::bench {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;

void BM_AncestryOverALongRun(benchmark::State& State, int64_t Cycles, bool Ancestry) {
    for (auto _ : State) {
        // The tank's default size, seed 1, grown to the ceiling and cycled on from there.
        TFixedMetricsTank Tank{561, 300};
        TGrownSimulation Grown = GrowSimulation(TSimulation::MaxPopulation, Tank, 1, Ancestry);
        const size_t Before = ResidentBytes() - Grown.ResidentBytesGrowth;
        TSimulation& Sim = *Grown.Sim;
        while (Sim.Cycles() < Cycles) {
            Sim.Tick();
        }
        const size_t After = ResidentBytes();
        State.counters["critters"] = static_cast<double>(Sim.Pop().Count());
        State.counters["resident_mib"] = static_cast<double>(After) / kMiB;
        State.counters["resident_bytes_per_critter"] =
            static_cast<double>(After - Before) / static_cast<double>(Sim.Pop().Count());
        if (Ancestry) {
            State.counters["lineage_nodes"] = static_cast<double>(Sim.Ancestry()->LiveNodes());
            State.counters["lineage_keyed"] = static_cast<double>(Sim.Ancestry()->KeyedNodes());
        }
    }
}

}  // namespace

void RegisterLongRuns(int64_t Cycles) {
    for (const bool Ancestry : {false, true}) {
        const std::string Name =
            "BM_AncestryOverALongRun/" + std::to_string(Cycles) + "/" + (Ancestry ? "1" : "0");
        benchmark::RegisterBenchmark(Name.c_str(), BM_AncestryOverALongRun, Cycles, Ancestry)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
}

}  // namespace kelvor::bench
