// Scoring against targets from a sentence up to the longest kelvor-sim accepts and past the
// length that gets tables of its own, so that the cost per byte of target can be read off:
// it should grow with the target's 64-byte words and nothing else.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/target_scorer.h"

namespace kelvor::bench {
namespace {

std::string TextOfLength(size_t Length) {
    const std::string Sentence = "Zuppel was wrong. The quick brown fox jumps over the lazy dog; ";
    std::string Text;
    while (Text.size() < Length) {
        Text += Sentence;
    }
    Text.resize(Length);
    return Text;
}

// Genomes as a grown population holds them: the lengths spread up to the ceiling of 100.
std::vector<std::string> Genomes() {
    std::vector<std::string> All;
    for (size_t Length : {5, 17, 30, 50, 64, 65, 80, 100}) {
        std::string Genome = TextOfLength(Length + 7).substr(7);
        std::reverse(Genome.begin(), Genome.end());
        All.push_back(Genome);
    }
    return All;
}

double Fastest(const std::vector<double>& Repetitions) {
    return *std::min_element(Repetitions.begin(), Repetitions.end());
}

void BM_FitnessByTargetLength(benchmark::State& State) {
    const auto Length = static_cast<size_t>(State.range(0));
    const TTargetScorer Scorer(TextOfLength(Length));
    const std::vector<std::string> All = Genomes();
    size_t GenomeBytes = 0;
    for (const std::string& Genome : All) {
        GenomeBytes += Genome.size();
    }
    for (auto _ : State) {
        for (const std::string& Genome : All) {
            benchmark::DoNotOptimize(Scorer.Fitness(Genome));
        }
    }
    // One step of each distance per genome byte and 64-byte word of target, at least one.
    const double Words = static_cast<double>(std::max<size_t>(1, (Length + 63) / 64));
    const auto PerIteration = [](double Units) {
        return benchmark::Counter(
            Units, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    };
    State.counters["per_genome"] = PerIteration(static_cast<double>(All.size()));
    State.counters["per_step"] = PerIteration(static_cast<double>(GenomeBytes) * Words);
    State.counters["per_target_byte"] =
        PerIteration(static_cast<double>(All.size()) * static_cast<double>(Length));
}
BENCHMARK(BM_FitnessByTargetLength)
    ->ComputeStatistics("min", Fastest)
    ->Arg(17)
    ->Arg(100)
    ->Arg(4096)
    ->Arg(4097)
    ->Arg(32767)
    ->Arg(131072)
    ->Arg(TTargetScorer::kLongestPrepared + 1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvor::bench
