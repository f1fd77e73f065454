// The kelvor-sweep command line on arbitrary argument vectors (arguments split at NUL bytes):
// either a usage error of one line, which the program reports with status 2, or a plan it can
// run: seeds within range, a grid of distinct parameters it can hold and, for --plot, draw,
// and outputs it knows how to write. Anything else thrown (an option of the table the parser
// does not read) ends the run as a finding.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "argument_vector.h"
#include "sweep_plan.h"

namespace {

void Check(bool Holds) {
    if (!Holds) {
        std::abort();
    }
}

bool EndsWithNoCase(std::string_view Text, std::string_view End) {
    return Text.size() >= End.size() &&
           std::equal(End.begin(), End.end(), Text.end() - static_cast<ptrdiff_t>(End.size()),
                      [](char A, char B) { return std::tolower(A) == std::tolower(B); });
}

void CheckPlan(const kelvor::sweep::TSweepPlan& Plan) {
    using namespace kelvor;
    Check(Plan.Seeds >= 1);
    Check(Plan.FirstSeed + (Plan.Seeds - 1) <= std::numeric_limits<uint32_t>::max());
    const sim::TRunOptions& Run = Plan.Run;
    Check(Run.Cycles >= 0 && Run.Every >= 1 && Run.Recipe.TankWidth >= 1 &&
          Run.Recipe.TankHeight >= 1);
    for (const TRunEvent& Event : Run.Recipe.Events) {
        Check(Event.Cycle >= 1);
        Check(Event.Kind != TRunEvent::EKind::Tank || (Event.Width >= 1 && Event.Height >= 1));
    }
    Check(!Plan.Jobs || (*Plan.Jobs >= 1 && *Plan.Jobs <= sweep::kMostJobs));
    std::set<sweep::EParameter> Varied;
    for (const sweep::TVary& V : Plan.Varied) {
        Check(Varied.insert(V.Parameter).second);
        Check(!V.Values.empty());
    }
    if (!Plan.SummaryFile.empty()) {
        const bool Jsonl = EndsWithNoCase(Plan.SummaryFile, ".jsonl");
        Check(Jsonl || EndsWithNoCase(Plan.SummaryFile, ".csv"));
        Check(Plan.SummaryFormat == (Jsonl ? sim::EDialect::Jsonl : sim::EDialect::Csv));
    }
    const sweep::TGrid Grid(Plan.Varied, Plan.Run);
    Check(Grid.Conditions() >= 1 && Grid.Conditions() <= sweep::TGrid::kMostConditions);
    Check(Plan.PlotFile.empty() || Grid.Conditions() <= sweep::kMostPlotted);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::vector<std::string_view> Args = kelvor::fuzz::ArgumentVector(Data, Size);
    try {
        CheckPlan(kelvor::sweep::ParseSweepCommandLine(Args));
    } catch (const kelvor::sim::TUsageError& Error) {
        const std::string_view Message = Error.what();
        Check(!Message.empty() && Message.find('\n') == std::string_view::npos);
    }
    return 0;
}
