// kelvor-bench: the cycle, the painting and the scoring at up to a million critters, beside the
// floors of the cycle (one pass over the population's records, and its random draws) and the
// naive forms they are measured against.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "budget_check.h"
#include "fastest.h"
#include "grown_population.h"
#include "long_run.h"
#include "model/fixed_metrics_tank.h"
#include "model/target_scorer.h"
#include "naive_forms.h"
#include "tank_panel.h"
#include "window_fonts.h"

namespace kelvor::bench {
namespace {

constexpr int kTankWidth = 643;
constexpr int kTankHeight = 344;

// Growing a million critters takes seconds, so each size is grown once per run and shared.
struct TFixture {
    TFixedMetricsTank HeadlessTank{kTankWidth, kTankHeight};
    std::unique_ptr<TTankPanel> Panel;
    TGrownSimulation Grown;
};

TFixture& GrownWithMetrics(size_t Count) {
    static std::map<size_t, std::unique_ptr<TFixture>> Cache;
    auto& Slot = Cache[Count];
    if (!Slot) {
        Slot = std::make_unique<TFixture>();
        Slot->Grown = GrowSimulation(Count, Slot->HeadlessTank);
    }
    return *Slot;
}

TFixture& GrownInPanel(size_t Count) {
    static std::map<size_t, std::unique_ptr<TFixture>> Cache;
    auto& Slot = Cache[Count];
    if (!Slot) {
        Slot = std::make_unique<TFixture>();
        Slot->Panel = std::make_unique<TTankPanel>();
        Slot->Panel->setTankFont(TahomaFont(10));
        Slot->Panel->resize(kTankWidth, kTankHeight);
        Slot->Grown = GrowSimulation(Count, Slot->Panel->tank());
        Slot->Panel->setPopulation(Slot->Grown.Sim->Pop());
    }
    return *Slot;
}

void SetPopulationCounters(benchmark::State& State, const TSimulation& Sim) {
    State.counters["critters"] = static_cast<double>(Sim.Pop().Count());
    State.counters["per_critter"] = benchmark::Counter(
        static_cast<double>(Sim.Pop().Count()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Cycles Sim, counting the critters each cycle fed: a population drifts as it is cycled, so
// the cost per critter is taken over the critters actually cycled, not those left at the end.
void CycleAndCount(benchmark::State& State, TSimulation& Sim) {
    double Fed = 0.0;
    for (auto _ : State) {
        Fed += static_cast<double>(Sim.RunCycle().Fed);
    }
    const double PerCycle = Fed / static_cast<double>(State.iterations());
    State.counters["critters"] = PerCycle;
    State.counters["per_critter"] = benchmark::Counter(
        PerCycle, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The time is the wall clock's, since the cycle shares some of its work with helper threads;
// the CPU time is that of every thread of the process.
void BM_Cycle(benchmark::State& State) {
    TFixture& F = GrownWithMetrics(static_cast<size_t>(State.range(0)));
    CycleAndCount(State, *F.Grown.Sim);
    if (State.range(0) >= 1'000'000) {
        State.counters["resident_bytes_per_critter"] =
            static_cast<double>(F.Grown.ResidentBytesGrowth) /
            static_cast<double>(F.Grown.Sim->Pop().Count());
    }
}
BENCHMARK(BM_Cycle)
    ->ComputeStatistics("min", Fastest)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The same cycle by its rules, phase after phase, from a copy of the same grown population:
// what the fast engine saves.
void BM_CycleByRules(benchmark::State& State) {
    TFixture& F = GrownWithMetrics(static_cast<size_t>(State.range(0)));
    static std::map<int64_t, std::unique_ptr<TSimulation>> ByRules;
    auto& Sim = ByRules[State.range(0)];
    if (!Sim) {
        Sim = std::make_unique<TSimulation>(F.Grown.Sim->Random(), kDefaultTarget,
                                            TSimulationOptions{ECycleForm::Rules});
        Sim->AttachTank(F.HeadlessTank);
        Sim->ChangeFoodText(std::to_string(F.Grown.Sim->Food()));
        Sim->Pop() = F.Grown.Sim->Pop();
    }
    CycleAndCount(State, *Sim);
}
BENCHMARK(BM_CycleByRules)
    ->ComputeStatistics("min", Fastest)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// The least a cycle's random draws can cost: the three a critter that every cycle makes (one
// real, two Random(3)), from the simulation's own random source, taken in blocks as the cycle
// takes them and each mapped as the cycle maps it.
void BM_DrawFloor(benchmark::State& State) {
    TRandom Source(1);
    const size_t N = static_cast<size_t>(State.range(0));
    constexpr size_t kBlock = 1024;
    std::vector<uint32_t> Outputs(3 * kBlock);
    for (auto _ : State) {
        double Sum = 0.0;
        int32_t Steps = 0;
        for (size_t Begin = 0; Begin < N; Begin += kBlock) {
            const size_t Critters = std::min(kBlock, N - Begin);
            Source.NextOutputs(std::span(Outputs.data(), 3 * Critters));
            for (size_t K = 0; K < Critters; ++K) {
                Sum += TRandom::RealOf(Outputs[3 * K]);
                Steps += TRandom::IntegerOf(Outputs[3 * K + 1], 3);
                Steps += TRandom::IntegerOf(Outputs[3 * K + 2], 3);
            }
        }
        benchmark::DoNotOptimize(Sum);
        benchmark::DoNotOptimize(Steps);
    }
    State.counters["per_critter"] =
        benchmark::Counter(static_cast<double>(N), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawFloor)
    ->ComputeStatistics("min", Fastest)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// The least a cycle can cost in memory: one pass that reads and writes every record of the
// population once, whole, in the population's own layout, from a copy of a grown one (so that
// the cycle's own is not aged by it). The cycle moves each survivor towards the end of the
// storage as it settles it, so the pass moves each record one slot, towards the end and back
// again on the next round, and changes its energy on the way: a record at a time, as the
// cycle must, which no compiler turns into a copy of the whole block.
void BM_StreamFloor(benchmark::State& State) {
    TFixture& F = GrownWithMetrics(static_cast<size_t>(State.range(0)));
    static std::map<int64_t, std::vector<TCritter>> Copies;
    std::vector<TCritter>& Records = Copies[State.range(0)];
    if (Records.empty()) {
        const std::span<const TCritter> Grown = F.Grown.Sim->Pop().All();
        Records.assign(Grown.begin(), Grown.end());
        Records.emplace_back(TGenome());  // the slot the records move into
    }
    const size_t N = Records.size() - 1;
    bool TowardsTheEnd = true;
    for (auto _ : State) {
        if (TowardsTheEnd) {
            for (size_t I = N; I-- > 0;) {
                TCritter& C = Records[I + 1] = std::move(Records[I]);
                C.Energy += 0.5;
            }
        } else {
            for (size_t I = 0; I < N; ++I) {
                TCritter& C = Records[I] = std::move(Records[I + 1]);
                C.Energy -= 0.5;
            }
        }
        TowardsTheEnd = !TowardsTheEnd;
        benchmark::ClobberMemory();
    }
    State.counters["per_critter"] =
        benchmark::Counter(static_cast<double>(N), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_StreamFloor)
    ->ComputeStatistics("min", Fastest)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// A repaint of a grown population as the screen gets it, in one piece or in two bands side
// by side; the time is the wall clock's, the CPU time that of every thread of the process.
void BM_TankPaint(benchmark::State& State) {
    TFixture& F = GrownInPanel(static_cast<size_t>(State.range(0)));
    const TTankRendering How{.Scale = 1, .Bands = static_cast<int>(State.range(1))};
    QImage Image;
    for (auto _ : State) {
        F.Panel->renderTank(Image, How);
    }
    SetPopulationCounters(State, *F.Grown.Sim);
    State.counters["drawn"] = static_cast<double>(F.Panel->compositor().LabelsDrawn());
    State.counters["visited"] = static_cast<double>(F.Panel->compositor().LabelsVisited());
}
BENCHMARK(BM_TankPaint)
    ->ComputeStatistics("min", Fastest)
    ->ArgsProduct({{10000, 100000, 1000000}, {1, 2}})
    ->ArgNames({"", "bands"})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

std::string TargetOfLength(size_t Length, char Variant) {
    std::string Target = "Zuppel was wrong. The quick brown fox jumps over the lazy dog; ";
    while (Target.size() < Length)
        Target += Target;
    Target.resize(Length);
    Target.back() = Variant;
    return Target;
}

void BM_Rescore(benchmark::State& State) {
    TFixture& F = GrownWithMetrics(static_cast<size_t>(State.range(0)));
    TSimulation& Sim = *F.Grown.Sim;
    const size_t Length = static_cast<size_t>(State.range(1));
    const std::string Targets[] = {TargetOfLength(Length, '.'), TargetOfLength(Length, '!')};
    int Turn = 0;
    for (auto _ : State) {
        Sim.ChangeTarget(Targets[Turn++ % 2]);  // a real change every time
    }
    Sim.ChangeTargetText(kDefaultTarget);
    SetPopulationCounters(State, Sim);
}
BENCHMARK(BM_Rescore)
    ->ComputeStatistics("min", Fastest)
    ->Args({1000000, 17})
    ->Args({1000000, 100})
    ->Unit(benchmark::kMillisecond);

void BM_Fitness(benchmark::State& State) {
    const TTargetScorer Scorer(TargetOfLength(static_cast<size_t>(State.range(0)), '.'));
    const std::string Genomes[] = {"Zuppel was wrong?", "zUpel waz wrung.", "a",
                                   "Zupp el wasxwrong"};
    int Turn = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Scorer.Fitness(Genomes[Turn++ % 4]));
    }
}
BENCHMARK(BM_Fitness)->ComputeStatistics("min", Fastest)->Arg(17)->Arg(100);

void BM_FullMatrixFitness(benchmark::State& State) {
    const std::string Target = TargetOfLength(static_cast<size_t>(State.range(0)), '.');
    const std::string Genomes[] = {"Zuppel was wrong?", "zUpel waz wrung.", "a",
                                   "Zupp el wasxwrong"};
    int Turn = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(FullMatrixFitness(Genomes[Turn++ % 4], Target));
    }
}
BENCHMARK(BM_FullMatrixFitness)->ComputeStatistics("min", Fastest)->Arg(17)->Arg(100);

void BM_NaiveLabels(benchmark::State& State) {
    TFixture& F = GrownInPanel(static_cast<size_t>(State.range(0)));
    TLabelWidgetTank Naive(F.Grown.Sim->Pop());
    QImage Image(kTankWidth, kTankHeight, QImage::Format_RGB32);
    int Shift = 0;
    for (auto _ : State) {
        Naive.Frame(Image, Shift++ % 2);
    }
    SetPopulationCounters(State, *F.Grown.Sim);
}
BENCHMARK(BM_NaiveLabels)
    ->ComputeStatistics("min", Fastest)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

void BM_PaintAll(benchmark::State& State) {
    TFixture& F = GrownInPanel(static_cast<size_t>(State.range(0)));
    QImage Image(kTankWidth, kTankHeight, QImage::Format_RGB32);
    for (auto _ : State) {
        PaintEveryLabel(Image, F.Grown.Sim->Pop());
    }
    SetPopulationCounters(State, *F.Grown.Sim);
}
BENCHMARK(BM_PaintAll)
    ->ComputeStatistics("min", Fastest)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvor::bench

int main(int argc, char** argv) {
    // glibc raises its mmap threshold after the first large block is freed, so in a process
    // that grows several populations only the first grows as kelvor and kelvor-sim grow theirs:
    // the later ones leave their outgrown storage in the heap, about 50 resident bytes a
    // critter more at a million. Holding the threshold at its default makes every fixture grow
    // as the first one does, whichever benchmark runs first.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    // --long-runs=CYCLES adds the long runs at the ceiling; it is taken out before the
    // benchmark library reads the rest.
    constexpr const char* kLongRuns = "--long-runs=";
    for (int Arg = 1; Arg < argc; ++Arg) {
        if (std::strncmp(argv[Arg], kLongRuns, std::strlen(kLongRuns)) != 0) {
            continue;
        }
        const char* Value = argv[Arg] + std::strlen(kLongRuns);
        const char* End = Value + std::strlen(Value);
        int64_t Cycles = 0;
        const auto [Stop, Error] = std::from_chars(Value, End, Cycles);
        if (Error != std::errc() || Stop != End || Cycles < 1) {
            std::fprintf(stderr, "kelvor-bench: --long-runs needs a number of cycles, 1 or more\n");
            return 2;
        }
        kelvor::bench::RegisterLongRuns(Cycles);
        std::copy(argv + Arg + 1, argv + argc, argv + Arg);
        --argc;
        --Arg;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // A run that measures a budget says whether it holds, and exits with 3 when one does not.
    kelvor::bench::TBudgetCheck Budgets;
    benchmark::RunSpecifiedBenchmarks(&Budgets);
    benchmark::Shutdown();
    return Budgets.Holds() ? 0 : 3;
}
