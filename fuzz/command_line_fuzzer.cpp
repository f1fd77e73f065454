// The kelvor-sim command line on arbitrary argument vectors (arguments split at NUL bytes):
// either a usage error, which the program reports with status 2, or a plan it can run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "argument_vector.h"
#include "cli/run_plan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::vector<std::string_view> Args = kelvor::fuzz::ArgumentVector(Data, Size);
    try {
        const kelvor::sim::TRunPlan Plan = kelvor::sim::ParseCommandLine(Args);
        const bool Valid = Plan.Cycles >= 0 && Plan.Every >= 1 && Plan.Recipe.TankWidth >= 1 &&
                           Plan.Recipe.TankHeight >= 1;
        if (!Valid)
            std::abort();
        for (const kelvor::TRunEvent& Event : Plan.Recipe.Events) {
            if (Event.Cycle < 1)
                std::abort();
            if (Event.Kind == kelvor::TRunEvent::EKind::Tank &&
                (Event.Width < 1 || Event.Height < 1)) {
                std::abort();
            }
        }
    } catch (const kelvor::sim::TUsageError& Error) {
        if (std::string_view(Error.what()).empty())
            std::abort();  // a message to print
    }
    return 0;
}
