#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/run_sample.h"

namespace kelvor::sweep {

// How a run of a sweep ended, as its summary gives it.
struct TRunSummary {
    int64_t Cycles = 0;    // cycles run
    bool Reached = false;  // the --until condition was met, at Cycles
    double AveFitness = 0.0;
    double BestFitness = 0.0;
    int64_t Population = 0;
    int64_t Births = 0;
};

enum class ERunOutcome : uint8_t {
    Done,
    Failed,       // an error stopped it; Failure says which
    Interrupted,  // a stop was requested before it ended
};

// What one run hands back to whoever writes the outputs.
struct TRunResult {
    uint64_t Run = 0;  // its index in the sweep
    ERunOutcome Outcome = ERunOutcome::Done;
    std::string Rows;  // its records of the table, whole
    std::string Failure;
    TRunSummary Summary;
    std::vector<double> Curve;  // the average fitness at the chart's cycles, as far as it ran
    // Its table rows' statistics, kept for a store, which holds them as values; without a
    // store, none.
    std::vector<TRunSample> Samples;
};

// A result as bytes to send to another process, and back. Decode throws std::runtime_error
// for bytes that are not a whole result.
std::string Encode(const TRunResult& Result);
TRunResult Decode(std::string_view Bytes);

}  // namespace kelvor::sweep
