#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "run_list.h"
#include "run_result.h"
#include "sqlite_db.h"
#include "sweep.h"

namespace kelvor::sweep {

// A sweep's results in an SQLite file (--store), so that a sweep stopped on the way, by a
// signal or a machine's end, goes on where it was. It holds where the sweep came from, its
// conditions, and each finished run whole, its rows and its summary (and the chart's points
// when the runs take them), the runs saved together in a transaction; WAL journalling lets
// others read it while the sweep writes. Its tables are described in docs/sweep-store.md.
class TStore {
public:
    // The file's application id: what says that an SQLite file is a sweep's store.
    static constexpr int32_t kApplicationId = 0x4b4c5657;  // "KLVW"
    static constexpr int32_t kSchemaVersion = 2;

    // Opens Path as the store of Sweep, making it when the file is missing or empty, for
    // this attempt at the sweep (written with its first runs, or at its end). Throws TStoreError
    // when the file is no store, or the store of another sweep (naming the first difference), or
    // cannot be read or written.
    TStore(const std::string& Path, const TSweep& Sweep);

    // Of the runs First .. First + Count - 1, those the store lacks, in order.
    TRunList Missing(uint64_t First, uint64_t Count);
    // A run the store holds, as it was when it was made, its table rows written again from
    // their statistics in this sweep's format.
    TRunResult Load(uint64_t Run);
    // Finished runs, each with its rows and its summary, written into the transaction open
    // since the last Commit (opening one). A run counts as saved only once Commit returns:
    // the store has every run added since the last commit or, when Add or Commit throws
    // TStoreError, none of them.
    void Add(std::span<const TRunResult> Results);
    void Commit();
    // Copies the log into the file and empties it, so that closing the store has little left
    // to do: for the last moments of a sweep, when the cores are idle but for its last runs.
    void Checkpoint();
    // The attempt's end: its time, and the runs it added.
    void Finish();

private:
    void Create();
    void CheckIsSweep();
    void CheckHasChartPoints();
    void EnsureAttempt();
    void CountAttempts();
    void SaveOne(const TRunResult& Result);

    // A run's rows go in kRowsAtOnce to a statement, which costs SQLite a third less than a
    // statement for each; those left over one at a time.
    static constexpr int kRowsAtOnce = 16;
    struct TSaving {
        TStatement Run;
        TStatement Row;
        TStatement Rows;  // kRowsAtOnce of them
    };

    const TSweep& Sweep;
    TDatabase Db;
    std::optional<TSaving> Saving;       // the statements that save a run, once one is saved
    std::optional<TTransaction> Adding;  // what Add has written since the last Commit
    std::string Started;                 // this attempt's start
    int64_t Attempt = 0;                 // this attempt's number, once it is written
};

// Latin-1 bytes (the program's text) as UTF-8, which SQLite and its readers take text as.
std::string Latin1ToUtf8(std::string_view Latin1);

// The time now, in UTC, as ISO 8601: 2026-12-26T00:41:07Z.
std::string UtcNow();

// This machine's name.
std::string HostName();

}  // namespace kelvor::sweep
