/*
 * Passes every report on to the library's display while keeping the lowest cost per critter for
 * each benchmark and population. At the end of the run it divides the cycle's cost by the floors'
 * at each size, writes the verdicts and remembers a miss for Holds. Finalize judges only what
 * ReportRuns has gathered before it.
 */
#include "budget_check.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ostream>

namespace kelvor::bench {
namespace {

// The population a run was given: its name's first argument ("1000000" of
// "1000000/real_time").
bool PopulationOf(const benchmark::BenchmarkReporter::Run& Run, int64_t& Count) {
    // Parsing stops at the first character that is not a digit, so "10000/bands:2" gives 10000;
    // empty arguments fail.
    const std::string& Args = Run.run_name.args;
    const auto [End, Error] = std::from_chars(Args.data(), Args.data() + Args.size(), Count);
    return Error == std::errc() && (End == Args.data() + Args.size() || *End == '/');
}

std::string Verdict(double Measured, double Limit) {
    char Line[96];
    // The unrounded figure decides: 2.004 against 2 prints as 2.00 and still does not hold.
    std::snprintf(Line, sizeof Line, "%.2f x against %.0f x: %s", Measured, Limit,
                  Measured <= Limit ? "holds" : "DOES NOT HOLD");
    return Line;
}

}  // namespace

TBudgetCheck::TBudgetCheck() : Display(benchmark::CreateDefaultDisplayReporter()) {}

bool TBudgetCheck::ReportContext(const Context& Context) {
    Display->SetOutputStream(&GetOutputStream());
    Display->SetErrorStream(&GetErrorStream());
    return Display->ReportContext(Context);
}

void TBudgetCheck::ReportRuns(const std::vector<Run>& Runs) {
    for (const Run& R : Runs) {
        const bool Repetition = R.run_type == Run::RT_Iteration;
        const bool FastestOfThem = R.run_type == Run::RT_Aggregate && R.aggregate_name == "min";
        const auto PerCritter = R.counters.find("per_critter");
        int64_t Count = 0;
        if (R.error_occurred || !(Repetition || FastestOfThem) || PerCritter == R.counters.end() ||
            !PopulationOf(R, Count)) {
            continue;
        }
        // Seconds, since the counter is an inverted rate; Finalize scales to nanoseconds for
        // printing.
        const double Seconds = PerCritter->second.value;
        auto [Slot, New] = Fastest[R.run_name.function_name].try_emplace(Count, Seconds);
        Slot->second = std::min(Slot->second, Seconds);
    }
    Display->ReportRuns(Runs);
}

void TBudgetCheck::Finalize() {
    Display->Finalize();
    std::ostream& Out = GetErrorStream();
    // With no BM_Cycle measured, the lookup adds an empty map, so the loop does nothing and
    // AllHold stays true.
    for (const auto& [Count, Cycle] : Fastest["BM_Cycle"]) {
        const auto Stream = Fastest["BM_StreamFloor"].find(Count);
        const auto Draws = Fastest["BM_DrawFloor"].find(Count);
        if (Stream == Fastest["BM_StreamFloor"].end() || Draws == Fastest["BM_DrawFloor"].end()) {
            continue;
        }
        const double BothFloors = Cycle / (Stream->second + Draws->second);
        const double StreamFloor = Cycle / Stream->second;
        // One miss settles it for the whole run: a cycle of 11 ns over floors of 3 and 2 ns gives
        // 11 / 5 = 2.2, a miss, though 11 / 3 = 3.67 is within 5.
        AllHold = AllHold && BothFloors <= 2.0 && StreamFloor <= 5.0;
        char Figures[160];
        std::snprintf(Figures, sizeof Figures,
                      "budget 2 at %lld critters: a cycle %.2f ns a critter, the stream floor "
                      "%.2f ns, the draw floor %.2f ns\n",
                      static_cast<long long>(Count), Cycle * 1e9, Stream->second * 1e9,
                      Draws->second * 1e9);
        Out << Figures << "  against both floors " << Verdict(BothFloors, 2.0)
            << "\n  against the stream floor " << Verdict(StreamFloor, 5.0) << '\n';
    }
}

}  // namespace kelvor::bench
