#include "sweep_binding.h"

#include <pybind11/stl.h>

#include <exception>
#include <future>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "in_slices.h"
#include "output/text_output.h"
#include "sweep/ranks.h"
#include "sweep/store.h"
#include "sweep/sweep.h"
#include "sweep/sweep_driver.h"
#include "sweep/sweep_plan.h"

namespace kelvor::python {
namespace {

struct TSweepTexts {
    std::vector<std::string> Columns;
    std::string Table;    // jsonl, one statistics record a line
    std::string Summary;  // jsonl, empty unless asked for
    bool StoreFailed = false;
};

// Runs the sweep on its own threads while this one waits with the GIL released, looking for
// Ctrl+C between waits. A stop is asked of the sweep as kelvor-sweep's signals ask it: no run
// begins after it, and those under way are finished.
sweep::TSweepEnd RunStoppably(const sweep::TSweep& Sweep, unsigned Jobs,
                              const sweep::TSweepOutputs& Outputs) {
    const std::unique_ptr<sweep::TRanks> Ranks = sweep::LoneRank();
    std::stop_source Stop;
    std::future<sweep::TSweepEnd> End = std::async(std::launch::async, [&] {
        return sweep::RunSweep(Sweep, *Ranks, Jobs, Outputs, Stop.get_token());
    });
    try {
        InSlices([&] { return End.wait_for(kSlice) == std::future_status::ready; });
    } catch (...) {
        Stop.request_stop();
        {
            py::gil_scoped_release Released;
            End.wait();
        }
        throw;
    }
    return End.get();
}

TSweepTexts Sweep(const std::vector<std::string>& Arguments, bool WithSummary) {
    const std::vector<std::string_view> Args(Arguments.begin(), Arguments.end());
    sweep::TSweepPlan Plan = sweep::ParseSweepCommandLine(Args);
    // Records that name their fields and carry their types, for DataFrames to take exactly.
    Plan.Format = sim::EDialect::Jsonl;
    Plan.SummaryFormat = sim::EDialect::Jsonl;
    const unsigned Jobs = Plan.Jobs.value_or(sweep::LoneRank()->DefaultJobs());
    const sweep::TSweep Laid(std::move(Plan));
    sim::TOutput Table;
    sim::TOutput Summary;
    std::optional<sweep::TStore> Store;
    if (!Laid.Plan().StoreFile.empty()) {
        Store.emplace(Laid.Plan().StoreFile, Laid);
    }
    const sweep::TSweepEnd End = RunStoppably(Laid, Jobs,
                                              {.Table = &Table,
                                               .Summary = WithSummary ? &Summary : nullptr,
                                               .Store = Store ? &*Store : nullptr});
    if (Store && !End.StoreFailed) {
        Store->Finish();
    }
    if (End.FailedRuns > 0) {
        throw std::runtime_error(std::to_string(End.FailedRuns) +
                                 " runs of the sweep failed; what they said is on stderr");
    }
    return {Laid.TableColumns(), Table.TakeText(), Summary.TakeText(), End.StoreFailed};
}

}  // namespace

void BindSweep(py::module_& Module) {
    using namespace pybind11::literals;
    Module.def(
        "_sweep",
        [](const std::vector<std::string>& Arguments, bool WithSummary) {
            const TSweepTexts Texts = Sweep(Arguments, WithSummary);
            return py::make_tuple(Texts.Columns, py::bytes(Texts.Table), py::bytes(Texts.Summary),
                                  Texts.StoreFailed);
        },
        "arguments"_a, "summary"_a,
        R"(Runs kelvor-sweep's command line (without the program's name) in this process:
the table's columns, the table and the summary as jsonl bytes, and whether a
--store failed on the way. kelvor.sweep() is the way to call it.)");
}

}  // namespace kelvor::python
