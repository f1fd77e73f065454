#include "sweep_driver.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include "mean_curves.h"
#include "ordered_pool.h"
#include "output/record_writer.h"
#include "progress_line.h"
#include "run_shares.h"
#include "store_saver.h"
#include "summary.h"
#include "sweep_chart.h"
#include "sweep_run.h"

namespace kelvor::sweep {
namespace {

// Results a thread may have done ahead of the writer, so that one slow run does not stall
// the others.
constexpr size_t kAheadPerJob = 2;
// Runs made that may wait to be saved in the store while the disk is slow; how many the saver
// wakes for; how many are committed together, and how long the first may wait for the others:
// what a SIGKILL may lose at most, which the next attempt makes again.
constexpr TStoreSaver::TPace kSaving = {
    .Backlog = 256, .Wake = 8, .Batch = 32, .Longest = std::chrono::milliseconds(100)};

// The runs to make, ToRun, are shared out among the ranks by their place in that list.
TOrderedPool<TRunResult> Pool(const TSweep& Sweep, const TRunShares& Shares, int Rank,
                              unsigned Jobs, const TRunList& ToRun,
                              const std::stop_token& BeginNoMore) {
    return TOrderedPool<TRunResult>(
        Shares.RunsOf(Rank, ToRun.Size()), Jobs, kAheadPerJob * Jobs,
        [&Sweep, &Shares, &ToRun, Rank, BeginNoMore](size_t Item, std::stop_token Abandon) {
            return RunOne(Sweep, ToRun.At(Shares.RunOf(Rank, Item)), Abandon, BeginNoMore);
        });
}

void Report(const TSweep& Sweep, const TRunResult& Result) {
    const size_t Condition = Sweep.Condition(Result.Run);
    const std::string Label = Sweep.Grid().Label(Condition);
    std::fprintf(stderr, "kelvor-sweep: run %llu (seed %u%s%s) failed: %s\n",
                 static_cast<unsigned long long>(Result.Run + 1), Sweep.Seed(Result.Run),
                 Label.empty() ? "" : ", ", Label.c_str(), Result.Failure.c_str());
}

void WritePlot(std::FILE* Plot, const std::string& Svg) {
    errno = 0;
    if (std::fwrite(Svg.data(), 1, Svg.size(), Plot) != Svg.size() || std::fflush(Plot) != 0) {
        throw sim::TWriteError(std::string("cannot write the chart: ") + std::strerror(errno));
    }
}

// Rank 0: every result in the sweep's order, written as it comes.
TSweepEnd Collect(const TSweep& Sweep, TRanks& Ranks, const TRunShares& Shares, unsigned Jobs,
                  const TRunList& ToRun, const TSweepOutputs& Out, const std::stop_token& Stop) {
    sim::TOutput& Table = *Out.Table;
    sim::TRecordWriter(Table, Sweep.Plan().Format, "statistics", Sweep.TableColumns()).Header();
    std::optional<TSummaryWriter> Summary;
    if (Out.Summary != nullptr) {
        Summary.emplace(Sweep, *Out.Summary, Sweep.Plan().SummaryFormat);
        Summary->Header();
    }
    TTally Tally(Sweep.Grid().Conditions(), Out.Summary != nullptr ? EKept::Everything
                                            : Out.Plot != nullptr  ? EKept::UntilCycles
                                                                   : EKept::Nothing);
    std::optional<TMeanCurves> Curves;
    if (Out.Plot != nullptr) {
        Curves.emplace(Sweep);
    }

    std::optional<TProgressLine> Progress;
    if (Out.Progress != nullptr) {
        Progress.emplace(Out.Progress, Sweep.ShardRuns());
        Progress->Done(0);
    }
    TOrderedPool<TRunResult> Mine = Pool(Sweep, Shares, 0, Jobs, ToRun, Stop);
    TSweepEnd End;
    uint64_t Made = 0;  // of ToRun
    bool NearingEnd = false;
    std::optional<TStoreSaver> Saver;
    if (Out.Store != nullptr) {
        Saver.emplace(*Out.Store, kSaving);
    }
    // Runs are counted within the shard.
    for (uint64_t Run = 0; Run < Sweep.ShardRuns(); ++Run) {
        TRunResult Result;
        bool Fresh = false;  // made now, to be saved
        if (Made < ToRun.Size() && ToRun.At(Made) == Sweep.FirstRun() + Run) {
            const int From = Shares.Owner(Made++);
            Result = From == 0 ? *Mine.Next() : Decode(Ranks.Receive(From));
            Fresh = Saver.has_value();
        } else {
            Result = Out.Store->Load(Sweep.FirstRun() + Run);
        }
        if (Result.Outcome == ERunOutcome::Interrupted) {
            End.Interrupted = true;
            break;
        }
        ++End.RunsEnded;
        if (Progress) {
            Progress->Done(Run + 1);
        }
        if (Result.Outcome == ERunOutcome::Failed) {
            if (Progress) {
                Progress->Clear();
            }
            Report(Sweep, Result);
            ++End.FailedRuns;
            continue;
        }
        Table << Result.Rows;
        Table.EndRecord();
        Table.FlushIfDue();
        if (Summary) {
            Summary->Run(Result);
        }
        Tally.Add(Sweep.Condition(Result.Run), Result.Summary);
        if (Curves) {
            Curves->Add(Result);
        }
        if (Fresh) {
            Saver->Save(std::move(Result));
            // Once every run left is being made, the cores the finished threads leave idle
            // can ready the store to be closed.
            if (!NearingEnd && Made + Shares.Threads() >= ToRun.Size()) {
                NearingEnd = true;
                Saver->NearEnd();
            }
        }
    }
    if (Progress) {
        Progress->Finish();
    }
    if (Summary) {
        Summary->Conditions(Tally);
    }
    if (Curves) {
        WritePlot(Out.Plot, RenderSweepSvg(Curves->Chart(Tally)));
    }
    End.StoreFailed = Saver && !Saver->Finish();
    return End;
}

// Every other rank: its results to rank 0, in order, up to the first interrupted one.
TSweepEnd Contribute(const TSweep& Sweep, TRanks& Ranks, const TRunShares& Shares, unsigned Jobs,
                     const TRunList& ToRun, const std::stop_token& Stop) {
    TOrderedPool<TRunResult> Mine = Pool(Sweep, Shares, Ranks.Rank(), Jobs, ToRun, Stop);
    while (const std::optional<TRunResult> Result = Mine.Next()) {
        Ranks.Send(Encode(*Result));
        if (Result->Outcome == ERunOutcome::Interrupted) {
            return {.Interrupted = true};
        }
    }
    return {};
}

}  // namespace

TSweepEnd RunSweep(const TSweep& Sweep, TRanks& Ranks, unsigned Jobs, const TSweepOutputs& Outputs,
                   const std::stop_token& Stop) {
    const TRunShares Shares(Ranks.AllJobs(Jobs));
    TRunList ToRun = TRunList::Block(Sweep.FirstRun(), Sweep.ShardRuns());
    if (!Sweep.Plan().StoreFile.empty()) {
        // Only rank 0 has the store; every rank reads the same command line, so all know
        // that it has one.
        const bool Writer = Ranks.Rank() == 0;
        ToRun = TRunList::Decode(Ranks.Share(
            Writer ? Outputs.Store->Missing(Sweep.FirstRun(), Sweep.ShardRuns()).Encode() : ""));
    }
    return Ranks.Rank() == 0 ? Collect(Sweep, Ranks, Shares, Jobs, ToRun, Outputs, Stop)
                             : Contribute(Sweep, Ranks, Shares, Jobs, ToRun, Stop);
}

}  // namespace kelvor::sweep
