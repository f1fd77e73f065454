// What keeping the line of descent costs the program, which keeps it at all times for the
// inspector: the cycle with ancestry on beside the same cycle with it off, and the resident
// memory a population grown to the ceiling takes either way.
//
// The resident figure is the memory growing the population took, so it is only the
// population's own when its benchmark is the first to grow one in the process: run each size
// and setting alone, e.g. --benchmark_filter='BM_CycleAncestry/1000000/1$'. The allocated
// figure, what the allocator handed out and did not get back, holds whatever ran before.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "fastest.h"
#include "grown_population.h"
#include "model/fixed_metrics_tank.h"

namespace kelvor::bench {
namespace {

struct TGrown {
    TFixedMetricsTank Tank{643, 344};
    TGrownSimulation Grown;
    size_t GrownTo = 0;  // the population when growing stopped
    size_t AllocatedGrowth = 0;
};

// The bytes the allocator has handed out and not had back: unlike resident memory, blind to
// what it keeps from earlier work.
size_t AllocatedBytes() {
    const struct mallinfo2 Info = mallinfo2();
    return Info.uordblks + Info.hblkhd;
}

// Grown once per size and setting in a run, as growing a million critters takes seconds.
TGrown& GrownOnce(size_t Count, bool Ancestry) {
    static std::map<std::pair<size_t, bool>, std::unique_ptr<TGrown>> Cache;
    auto& Slot = Cache[{Count, Ancestry}];
    if (!Slot) {
        Slot = std::make_unique<TGrown>();
        const size_t Before = AllocatedBytes();
        Slot->Grown = GrowSimulation(Count, Slot->Tank, 1, Ancestry);
        Slot->GrownTo = Slot->Grown.Sim->Pop().Count();
        Slot->AllocatedGrowth = AllocatedBytes() - Before;
    }
    return *Slot;
}

// Args: the population to grow, and whether ancestry is kept (0 or 1).
void BM_CycleAncestry(benchmark::State& State) {
    const bool Ancestry = State.range(1) != 0;
    TGrown& G = GrownOnce(static_cast<size_t>(State.range(0)), Ancestry);
    TSimulation& Sim = *G.Grown.Sim;
    double Fed = 0.0;
    for (auto _ : State) {
        Fed += static_cast<double>(Sim.RunCycle().Fed);
    }
    const double PerCycle = Fed / static_cast<double>(State.iterations());
    State.counters["critters"] = PerCycle;
    State.counters["per_critter"] = benchmark::Counter(
        PerCycle, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    State.counters["resident_bytes_per_critter"] =
        static_cast<double>(G.Grown.ResidentBytesGrowth) / static_cast<double>(G.GrownTo);
    State.counters["allocated_bytes_per_critter"] =
        static_cast<double>(G.AllocatedGrowth) / static_cast<double>(G.GrownTo);
    if (Ancestry) {
        State.counters["lineage_nodes"] = static_cast<double>(Sim.Ancestry()->LiveNodes());
        // The rest are ancestors nobody carries, kept as an edit from their parent.
        State.counters["lineage_keyed"] = static_cast<double>(Sim.Ancestry()->KeyedNodes());
    }
}
BENCHMARK(BM_CycleAncestry)
    ->ComputeStatistics("min", Fastest)
    ->ArgsProduct({{100000, 1000000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvor::bench
