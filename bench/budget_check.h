#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kelvor::bench {

// The library's own display (console, JSON or CSV, as --benchmark_format says), and at the
// end of the run budget 2 for every population size the run measured all three of:
// BM_Cycle/N per critter within 2 x (BM_StreamFloor/N + BM_DrawFloor/N) and within
// 5 x BM_StreamFloor/N, each by its fastest repetition. The verdicts go to the error stream,
// so that a JSON or CSV report stays as the library writes it.
class TBudgetCheck final : public benchmark::BenchmarkReporter {
public:
    TBudgetCheck();

    bool ReportContext(const Context& Context) override;
    void ReportRuns(const std::vector<Run>& Runs) override;
    void Finalize() override;

    // Whether every budget the run measured holds; true when it measured none.
    bool Holds() const { return AllHold; }

private:
    benchmark::BenchmarkReporter* Display;  // the library's, which it keeps
    // The fastest nanoseconds per critter by benchmark ("BM_Cycle") and population.
    std::map<std::string, std::map<int64_t, double>> Fastest;
    bool AllHold = true;
};

}  // namespace kelvor::bench
