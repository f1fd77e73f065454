#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string_view>
#include <vector>

#include "kelvor/version.h"
#include "model/random.h"
#include "run.h"
#include "run_plan.h"
#include "text_output.h"

namespace {

constexpr int kUsageStatus = 2;

}  // namespace

int main(int argc, char** argv) {
    using namespace kelvor::sim;
    const std::vector<std::string_view> Args(argv + 1, argv + argc);
    TRunPlan Plan;
    try {
        Plan = ParseCommandLine(Args);
    } catch (const TUsageError& Error) {
        std::fprintf(stderr, "kelvor-sim: %s\n", Error.what());
        return kUsageStatus;
    }
    TOutput Out(stdout);
    if (Plan.Help) {
        Out << UsageText();
        return Out.Flush() ? 0 : 1;
    }
    if (Plan.Version) {
        Out << "kelvor-sim " << KELVOR_VERSION << '\n';
        return Out.Flush() ? 0 : 1;
    }
    const uint32_t Seed = Plan.Seed ? *Plan.Seed : kelvor::SeedFromClock();
    if (!Plan.Seed) {
        std::fprintf(stderr, "seed: %u\n", Seed);
    }
    try {
        RunSimulation(Plan, Seed, Out, isatty(fileno(stdout)) == 1);
    } catch (const std::exception& Error) {
        Out.Flush();
        std::fprintf(stderr, "kelvor-sim: %s\n", Error.what());
        return 1;
    }
    if (!Out.Flush()) {
        std::fprintf(stderr, "kelvor-sim: cannot write the output: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}
