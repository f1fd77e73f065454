/*
 * Runs the sweep program from its command line to its exit status. main joins the ranks and hands
 * over to Run, which parses the arguments and either prints help or version, merges stores, or
 * calls Sweep. Every rank goes through the same steps, but only rank 0 opens the files and the
 * store and reports ordinary problems. Sweep opens its outputs first, has the ranks agree that
 * this worked, runs, and then closes everything in a fixed order before choosing the status.
 */
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "cmdline/stop_signal.h"
#include "kelvor/version.h"
#include "output/terminal_text.h"
#include "output/text_output.h"
#include "output_files.h"
#include "provenance.h"
#include "ranks.h"
#include "store.h"
#include "store_merge.h"
#include "sweep.h"
#include "sweep_driver.h"
#include "sweep_plan.h"

namespace {

using namespace kelvor;

// Also the status when an output file or the store cannot be opened, since that too is found
// before any run starts.
constexpr int kUsageStatus = 2;
constexpr int kFailureStatus = 1;

void Say(const std::string& Problem) {
    std::fprintf(stderr, "kelvor-sweep: %s\n", Problem.c_str());
}

// The files rank 0 writes besides standard output, opened before the sweep starts so that a
// bad path stops it before any output.
class TFiles {
public:
    // Each wanted file remembers its index in Paths, because the ones left out shift the rest. A
    // CSV summary with a plot gives summary 0, plot 1 and sidecar 2; a plot alone is 0.
    explicit TFiles(const sweep::TSweepPlan& Plan) {
        std::vector<std::string> Paths;
        if (!Plan.SummaryFile.empty()) {
            SummaryAt = Paths.size();
            Paths.push_back(Plan.SummaryFile);
        }
        if (!Plan.PlotFile.empty()) {
            PlotAt = Paths.size();
            Paths.push_back(Plan.PlotFile);
        }
        if (!Plan.SummaryFile.empty() && Plan.SummaryFormat == sim::EDialect::Csv) {
            SidecarAt = Paths.size();
            Paths.push_back(sweep::SidecarPath(Plan.SummaryFile));
        }
        Files = std::make_unique<sweep::TOutputFiles>(Paths);
    }
    // This and the two getters below give null for a file the plan did not ask for, which Sweep
    // takes as leaving that output out.
    std::FILE* Sidecar() const { return SidecarAt ? (*Files)[*SidecarAt] : nullptr; }
    std::FILE* Summary() const { return SummaryAt ? (*Files)[*SummaryAt] : nullptr; }
    std::FILE* Plot() const { return PlotAt ? (*Files)[*PlotAt] : nullptr; }
    bool Close() {
        std::string Problem;
        if (!Files->Close(Problem)) {
            Say(Problem);
            return false;
        }
        return true;
    }

private:
    std::optional<size_t> SummaryAt;
    std::optional<size_t> PlotAt;
    std::optional<size_t> SidecarAt;
    std::unique_ptr<sweep::TOutputFiles> Files;
};

int Sweep(const sweep::TSweepPlan& Plan, sweep::TRanks& Ranks) {
    const bool Writer = Ranks.Rank() == 0;
    const sweep::TSweep Layout(Plan);
    std::optional<TFiles> Files;
    if (Writer) {
        try {
            Files.emplace(Plan);
        } catch (const std::runtime_error& Error) {
            // The failure is only reported here, leaving Files empty. Returning at once would make
            // rank 0 miss the Agree call below, which the other ranks still make.
            Say(Error.what());
        }
    }
    std::optional<sweep::TStore> Store;
    if (Writer && Files && !Plan.StoreFile.empty()) {
        try {
            Store.emplace(Plan.StoreFile, Layout);
        } catch (const sweep::TStoreError& Error) {
            Say(Error.what());
        }
    }
    // Ranks other than 0 open nothing and so pass true; what counts is whether rank 0 has its
    // files and, if one was asked for, its store.
    if (!Ranks.Agree(!Writer || (Files.has_value() && (Plan.StoreFile.empty() || Store)))) {
        return kUsageStatus;
    }
    const unsigned Jobs = Plan.Jobs.value_or(Ranks.DefaultJobs());
    const sim::TStopSignals Signals;
    sim::TOutput Table(stdout);
    std::unique_ptr<sim::TOutput> Summary;
    if (Files && Files->Summary() != nullptr) {
        Summary = std::make_unique<sim::TOutput>(
            Files->Summary(), "the summary " + sim::QuotedArgument(Plan.SummaryFile));
    }
    sweep::TSweepEnd End;
    try {
        // Written and flushed before the first run, so the sidecar is already there if the sweep
        // ends early.
        if (Files && Files->Sidecar() != nullptr) {
            sim::TOutput Sidecar(Files->Sidecar(),
                                 "the summary's sidecar " +
                                     sim::QuotedArgument(sweep::SidecarPath(Plan.SummaryFile)));
            Sidecar << "{" << sweep::ProvenanceMembers(Layout) << "}\n";
            Sidecar.Flush();
        }
        // An explicit choice in the plan wins; otherwise progress is shown only when standard
        // error is a terminal. It is passed on for rank 0 alone.
        const bool Progress = Plan.Progress.value_or(isatty(fileno(stderr)) == 1);
        End = sweep::RunSweep(Layout, Ranks, Jobs,
                              {&Table, Summary.get(), Files ? Files->Plot() : nullptr,
                               Progress && Writer ? stderr : nullptr, Store ? &*Store : nullptr},
                              Signals.Token());
        Table.Flush();
        if (Summary) {
            Summary->Flush();
        }
    } catch (const std::exception& Error) {
        // The other ranks wait on this one: they are ended with it.
        Say(dynamic_cast<const std::bad_alloc*>(&Error) != nullptr ? "out of memory"
                                                                   : Error.what());
        if (Ranks.Size() > 1) {
            Ranks.Abort(kFailureStatus);
        }
        return kFailureStatus;
    }
    // The summary's writer goes before the files are closed: it would flush its stream again
    // as it goes, a stream that closing the files has freed.
    Summary.reset();
    // A failed close is remembered instead of returned at once, so that the store is still
    // finished below. Ranks without files count as closed.
    const bool Closed = !Files || Files->Close();
    // A store that failed on the way is left as it was; the next attempt goes on from it.
    if (Store && !End.StoreFailed) {
        try {
            Store->Finish();
        } catch (const sweep::TStoreError& Error) {
            Say(Error.what());
            End.StoreFailed = true;
        }
    }
    // Signal is 0 when this rank received none itself, even if the sweep was interrupted; that
    // case goes on to the checks below. SIGTERM, number 15, gives status 143.
    if (const int Signal = End.Interrupted ? Signals.Signal() : 0; Signal != 0) {
        // What was complete is written; the scheduler that sent the signal sees it in the
        // status, 128 + the signal, as the shell gives it.
        if (Writer) {
            Say("stopped after " + std::to_string(End.RunsEnded) + " of " +
                std::to_string(Layout.Runs()) + " runs");
        }
        return 128 + Signal;
    }
    if (Writer && End.Interrupted) {
        Say("the sweep was stopped on another rank");
        return kFailureStatus;
    }
    // Success needs all three: no failed run, the files closed without error, and no failure in
    // the store.
    return End.FailedRuns == 0 && Closed && !End.StoreFailed ? 0 : kFailureStatus;
}

// Tells a merge that was asked for wrongly from one that failed on a store, by status 2 against 1.
int Merge(const sweep::TSweepPlan& Plan) {
    try {
        sweep::MergeStores(Plan.MergeInto, Plan.MergeParts, Plan);
    } catch (const sim::TUsageError& Error) {
        Say(Error.what());
        return kUsageStatus;
    } catch (const sweep::TStoreError& Error) {
        Say(Error.what());
        return kFailureStatus;
    }
    return 0;
}

int Run(const std::vector<std::string_view>& Args, sweep::TRanks& Ranks) {
    const bool Writer = Ranks.Rank() == 0;
    sweep::TSweepPlan Plan;
    try {
        Plan = sweep::ParseSweepCommandLine(Args);
    } catch (const sim::TUsageError& Error) {
        // Every rank reads the same command line; one says what is wrong with it.
        if (Writer) {
            Say(Error.what());
        }
        return kUsageStatus;
    }
    if (Plan.Help || Plan.Version) {
        if (Writer) {
            const std::string Text = Plan.Help
                                         ? sweep::SweepUsageText()
                                         : std::string("kelvor-sweep ") + KELVOR_VERSION + "\n";
            // fputs may only fill the buffer, so a full disk or similar error can first show up in
            // fflush; both are checked.
            if (std::fputs(Text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
                Say(std::string("cannot write the output: ") + std::strerror(errno));
                return kFailureStatus;
            }
        }
        return 0;
    }
    if (Writer) {
        for (const std::string& Warning : Plan.Warnings) {
            Say("warning: " + Warning);
        }
    }
    if (!Plan.MergeInto.empty()) {
        // One rank does the merge, since several would write the same store; the others return
        // success without waiting for it.
        return Writer ? Merge(Plan) : 0;
    }
    return Sweep(Plan, Ranks);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::unique_ptr<sweep::TRanks> Ranks = sweep::JoinRanks(argc, argv);
        // Skips the program's name. The views point into argv, which lasts as long as the program,
        // so nothing is copied.
        const std::vector<std::string_view> Args(argv + 1, argv + argc);
        return Run(Args, *Ranks);
    } catch (const std::bad_alloc&) {
        // Wherever it ran out: one line, as for any other failure, not an abort.
        Say("out of memory");
        return kFailureStatus;
    }
}
