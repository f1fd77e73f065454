// What keeping and drawing the run's chart adds to a tick: the pass over the living that
// takes a cycle's sample, against the cycle itself at a million critters, and the drawing of
// a chart whose history is bounded however long the run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "fastest.h"
#include "grown_population.h"
#include "model/fixed_metrics_tank.h"
#include "model/run_history.h"
#include "run_chart.h"

namespace kelvor::bench {
namespace {

struct TGrown {
    TFixedMetricsTank Tank{643, 344};
    TGrownSimulation Grown;
};

TSimulation& Grown(size_t Count) {
    static std::map<size_t, std::unique_ptr<TGrown>> Cache;
    auto& Slot = Cache[Count];
    if (!Slot) {
        Slot = std::make_unique<TGrown>();
        Slot->Grown = GrowSimulation(Count, Slot->Tank);
    }
    return *Slot->Grown.Sim;
}

// The sample recorded after every tick: one pass for the mean and the best.
void BM_RunSample(benchmark::State& State) {
    const TSimulation& Sim = Grown(static_cast<size_t>(State.range(0)));
    for (auto _ : State) {
        benchmark::DoNotOptimize(SampleOf(Sim));
    }
    State.counters["critters"] = static_cast<double>(Sim.Pop().Count());
}
BENCHMARK(BM_RunSample)
    ->ComputeStatistics("min", Fastest)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// The same cycle with and without the sample after it, from one grown population: what the
// chart adds to a tick at the ceiling.
void BM_CycleAndSample(benchmark::State& State) {
    TSimulation& Sim = Grown(static_cast<size_t>(State.range(0)));
    const bool Sample = State.range(1) != 0;
    for (auto _ : State) {
        Sim.RunCycle();
        if (Sample) {
            benchmark::DoNotOptimize(SampleOf(Sim));
        }
    }
    State.counters["critters"] = static_cast<double>(Sim.Pop().Count());
}
BENCHMARK(BM_CycleAndSample)
    ->ComputeStatistics("min", Fastest)
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);

// A run as the program sees one: fitness climbing towards the target's length, the population
// near what the food holds with a little noise from cycle to cycle and a plague now and then
// it recovers from; or, Jagged, every value leaping across its whole range from one cycle to
// the next, the most a line can cost to draw.
TRunSample SampleAt(int64_t Cycle, bool Jagged) {
    const auto Noise = [Cycle](int64_t Salt) {
        return static_cast<double>((Cycle * 7919 + Salt * 104729) % 1000) / 1000 - 0.5;
    };
    const int64_t Target = 17 + (Cycle / 250'000) * 5;
    if (Jagged) {
        return {Cycle,
                8 + 16 * Noise(1),
                10 + 16 * Noise(2),
                static_cast<int64_t>(50'000 + 100'000 * Noise(3)),
                Target,
                0,
                0,
                "",
                std::nullopt};
    }
    const double Climb = 1 - std::exp(-static_cast<double>(Cycle % 250'000) / 40'000);
    const double Recovery = std::min(1.0, static_cast<double>(Cycle % 20'000) / 300);
    const double Average = 1 + (static_cast<double>(Target) - 4) * Climb + 0.3 * Noise(1);
    return {Cycle,
            Average,
            Average + 3 + std::floor(2 * Noise(2)),
            static_cast<int64_t>(85'000 * Recovery * (1 + 0.04 * Noise(3))),
            Target,
            0,
            0,
            "",
            std::nullopt};
}

// A run of Cycles cycles with an edit of the food every 300 and the target every 5,000, and a
// plague every 20,000.
TRunHistory RunOf(int64_t Cycles, bool Jagged) {
    TRunHistory History;
    for (int64_t Cycle = 0; Cycle < Cycles; ++Cycle) {
        const auto Event = [&](TRunEvent::EKind Kind) {
            TRunMark Mark;
            Mark.Kind = Kind;
            Mark.Cycle = Cycle;
            Mark.Target = "Zuppel was wrong.";
            Mark.TargetLength = 17;
            Mark.Food = 80;
            History.Mark(Mark);
        };
        if (Cycle % 300 == 1) {
            Event(TRunEvent::EKind::Food);
        }
        if (Cycle % 5000 == 2) {
            Event(TRunEvent::EKind::Target);
        }
        if (Cycle % 20000 == 3) {
            Event(TRunEvent::EKind::Plague);
        }
        History.Record(SampleAt(Cycle, Jagged));
    }
    return History;
}

// A full redraw of the chart window at its default size.
void BM_ChartPaint(benchmark::State& State) {
    const TRunHistory History = RunOf(State.range(0), State.range(1) != 0);
    QImage Image(960, 600, QImage::Format_RGB32);
    for (auto _ : State) {
        QPainter Painter(&Image);
        TRunChart::paint(Painter, Image.rect(), History);
    }
    State.counters["buckets"] = static_cast<double>(History.Buckets().size());
    State.counters["marks"] = static_cast<double>(History.Marks().size());
}
BENCHMARK(BM_ChartPaint)
    ->ComputeStatistics("min", Fastest)
    ->ArgsProduct({{1000, 100000, 1000000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvor::bench
