/*
 * Turns the command line into a plan, carries it out with the results on standard output, and sets
 * the exit status: 0 for success, 1 for a failure, 2 for a usage error. Main parses and prints
 * warnings; Run answers help and version or plays the simulation, and calls Finish before it
 * returns so that a failed write shows in the status. Problems, warnings and a chosen seed go to
 * standard error, apart from the rows.
 */
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "cmdline/stop_signal.h"
#include "kelvor/version.h"
#include "model/random.h"
#include "output/text_output.h"
#include "run.h"
#include "run_plan.h"

namespace {

constexpr int kUsageStatus = 2;
constexpr int kFailureStatus = 1;

void Report(const char* Problem) {
    std::fprintf(stderr, "kelvor-sim: %s\n", Problem);
}

// Writes what is left of the output; false, with the reason said, when it cannot.
bool Finish(kelvor::sim::TOutput& Out) {
    try {
        Out.Flush();
        return true;
    } catch (const kelvor::sim::TWriteError& Error) {
        Report(Error.what());
        return false;
    }
}

int Run(kelvor::sim::TRunPlan Plan, kelvor::sim::TOutput& Out) {
    using namespace kelvor::sim;
    if (Plan.Help) {
        Out << UsageText();
        return Finish(Out) ? 0 : kFailureStatus;
    }
    if (Plan.Version) {
        Out << "kelvor-sim " << KELVOR_VERSION << '\n';
        return Finish(Out) ? 0 : kFailureStatus;
    }
    if (!Plan.SeedGiven) {
        Plan.Recipe.Seed = kelvor::SeedFromClock();
        // A user needs this number to repeat a run whose seed came from the clock.
        std::fprintf(stderr, "seed: %u\n", Plan.Recipe.Seed);
    }
    // Declared outside the try block so that the signal can still be read after the run, but
    // filled inside it so that a failure to set it up is reported.
    std::optional<TStopSignals> Signals;
    try {
        Signals.emplace();
        RunSimulation(Plan, Out, isatty(fileno(stdout)) == 1, Signals->Token());
    } catch (const std::exception& Error) {
        // The rows before the problem are whole and worth keeping. When the output itself
        // failed, Finish says so, once.
        if (Finish(Out)) {
            Report(dynamic_cast<const std::bad_alloc*>(&Error) != nullptr ? "out of memory"
                                                                          : Error.what());
        }
        return kFailureStatus;
    }
    // The flush comes before EndBySignal, since rows still buffered could be lost if the process
    // ends there.
    const bool Written = Finish(Out);
    if (const int Signal = Signals->Signal(); Signal != 0) {
        EndBySignal(Signal);
    }
    return Written ? 0 : kFailureStatus;
}

int Main(const std::vector<std::string_view>& Args) {
    using namespace kelvor::sim;
    TRunPlan Plan;
    try {
        Plan = ParseCommandLine(Args);
        LoadReplay(Plan);
    } catch (const TUsageError& Error) {
        Report(Error.what());
        return kUsageStatus;
    }
    for (const std::string& Warning : Plan.Warnings) {
        std::fprintf(stderr, "kelvor-sim: warning: %s\n", Warning.c_str());
    }
    TOutput Out(stdout);
    return Run(Plan, Out);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The program's own name is left out. The views borrow argv's text, which lasts as long as
        // the process.
        return Main(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::bad_alloc&) {
        // Wherever it ran out: one line, as for any other failure, not an abort.
        Report("out of memory");
        return kFailureStatus;
    }
}
