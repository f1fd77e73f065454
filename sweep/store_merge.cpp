/*
 * Joins the stores of a sweep's shards into one new store, reading each part twice. MergeStores
 * first has ReadPart open each part by itself and check its kind, its shard and its run count,
 * keeping only its path and its sweep table in a TPart. CheckOneSweep then holds these against one
 * another, so that what can be refused is refused before a file is made. Copy opens the parts
 * again, one after another, and writes their tables into a side file in one transaction. The side
 * file takes the name Out once its database is closed.
 */
#include "store_merge.h"

#include <sys/stat.h>

#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "cmdline/arguments.h"
#include "output/terminal_text.h"
#include "provenance.h"
#include "sqlite_db.h"
#include "store.h"
#include "sweep.h"

namespace kelvor::sweep {
namespace {

using sim::QuotedArgument;
using sim::TUsageError;

// What a store says of where it came from, which differs from shard to shard of one sweep.
const std::set<std::string, std::less<>> kProvenance = {"command", "host", "shard", "started",
                                                        "ended"};

// A part as ReadPart found it, with its database closed again. The values stay text as stored, so
// that CheckOneSweep can compare them without knowing what they mean. Shard counts from 1, as in
// --shard I/N.
struct TPart {
    std::string Path;
    std::map<std::string, std::string> Sweep;  // the store's sweep table
    uint64_t Shard = 1;
    uint64_t Shards = 1;
};

// A whole number from the part's sweep table. A name that is missing or a value that is not a
// whole number throws TStoreError, so the conversion is given digits alone.
uint64_t Whole(const TPart& Part, const std::string& Name) {
    const auto Found = Part.Sweep.find(Name);
    if (Found == Part.Sweep.end() || !sim::IsWhole(Found->second)) {
        throw TStoreError(QuotedArgument(Part.Path) + " is not a kelvor-sweep store: it has no " +
                          Name);
    }
    return std::stoull(Found->second);
}

// Reads a part and refuses it unless it is a finished shard. The checks build on each other: the
// file's kind before its tables are queried, the shard's text before its numbers, and the runs'
// range before their count.
TPart ReadPart(const std::string& Path) {
    TDatabase Db(Path, TDatabase::EMode::OpenExisting);
    int64_t Id = 0;
    try {
        Id = Db.Number("PRAGMA application_id");
    } catch (const TStoreError&) {
        // SQLite looks at a file's content at the first query, not at opening, so a file that is
        // no database fails here. Zero differs from kApplicationId, which gives such a file the
        // same message as a database of another kind.
        Id = 0;
    }
    // The version is asked for only when the id matches, so a file that failed above is not
    // queried again outside the try.
    if (Id != TStore::kApplicationId ||
        Db.Number("PRAGMA user_version") != TStore::kSchemaVersion) {
        throw TUsageError(QuotedArgument(Path) + " is not a kelvor-sweep store of this version");
    }
    TPart Part;
    Part.Path = Path;
    TStatement Named(Db, "SELECT name, value FROM sweep");
    while (Named.Step()) {
        Part.Sweep[Named.Text(0)] = Named.Text(1);
    }
    // A missing name gives an empty text here, which has no slash and is refused below. The entry
    // this adds to the map does no harm later, since CheckOneSweep passes over shard.
    const std::string Shard = Part.Sweep["shard"];
    const size_t Slash = Shard.find('/');
    if (Slash == std::string::npos || !sim::IsWhole(Shard.substr(0, Slash)) ||
        !sim::IsWhole(Shard.substr(Slash + 1))) {
        throw TStoreError(QuotedArgument(Path) + " is not a kelvor-sweep store: its shard is " +
                          QuotedArgument(Shard));
    }
    Part.Shard = std::stoull(Shard.substr(0, Slash));
    Part.Shards = std::stoull(Shard.substr(Slash + 1));
    const uint64_t Runs = Whole(Part, "runs");
    // First and Last bound the shard's runs counted from zero, Last being one past the end, while
    // the run column counts from 1. With First 10 and Last 20 the column must therefore lie in 11
    // to 20, which is why a minimum equal to First is already outside.
    const uint64_t First = ShardStart(Runs, Part.Shards, Part.Shard - 1);
    const uint64_t Last = ShardStart(Runs, Part.Shards, Part.Shard);  // past it
    // The minimum and maximum of an empty table are NULL; coalesce makes them 0, and the range
    // check is left out when no run is held.
    TStatement Count(Db, "SELECT count(*), coalesce(min(run), 0), coalesce(max(run), 0) FROM runs");
    Count.Step();
    const auto Held = static_cast<uint64_t>(Count.Int(0));
    if (Held > 0 && (static_cast<uint64_t>(Count.Int(1)) <= First ||
                     static_cast<uint64_t>(Count.Int(2)) > Last)) {
        throw TUsageError(QuotedArgument(Path) + " holds runs outside its shard " + Shard +
                          ", so it would overlap the others");
    }
    // A shard that spans no runs passes with an empty table, as 0 equals Last - First.
    if (Held != Last - First) {
        throw TUsageError(QuotedArgument(Path) + " holds " + std::to_string(Held) + " of shard " +
                          Shard + "'s " + std::to_string(Last - First) +
                          " runs: finish it first with its own command");
    }
    return Part;
}

// The first of the parts' sweeps' differences, if there is one.
void CheckOneSweep(const std::vector<TPart>& Parts) {
    // The first part is the measure for the others. It goes through the loop too, matching itself,
    // so that its shard is entered in ByShard.
    const TPart& First = Parts.front();
    std::map<uint64_t, const TPart*> ByShard;
    for (const TPart& Part : Parts) {
        for (const auto& [Name, Value] : First.Sweep) {
            if (kProvenance.contains(Name)) {
                continue;
            }
            const auto Its = Part.Sweep.find(Name);
            if (Its == Part.Sweep.end() || Its->second != Value) {
                throw TUsageError(QuotedArgument(Part.Path) + " is a part of another sweep than " +
                                  QuotedArgument(First.Path) + ": its " + Name + " is " +
                                  QuotedArgument(Its == Part.Sweep.end() ? "" : Its->second) +
                                  ", the other's " + QuotedArgument(Value));
            }
        }
        if (Part.Shards != First.Shards) {
            throw TUsageError(QuotedArgument(Part.Path) + " is a shard of " +
                              std::to_string(Part.Shards) + ", " + QuotedArgument(First.Path) +
                              " of " + std::to_string(First.Shards) +
                              ": a sweep's parts are shards of one --shard I/N");
        }
        // emplace keeps the entry already there, so At leads to the earlier part and the message
        // can name both files. The pointers stay good because Parts does not change while they are
        // used.
        const auto [At, New] = ByShard.emplace(Part.Shard, &Part);
        if (!New) {
            throw TUsageError(QuotedArgument(At->second->Path) + " and " +
                              QuotedArgument(Part.Path) + " are both shard " +
                              std::to_string(Part.Shard) + "/" + std::to_string(Part.Shards));
        }
    }
    // With one N agreed and no shard twice, what is left to find is a gap: parts 1/3 and 3/3 stop
    // here at shard 2/3.
    for (uint64_t Shard = 1; Shard <= First.Shards; ++Shard) {
        if (!ByShard.contains(Shard)) {
            throw TUsageError("the parts lack shard " + std::to_string(Shard) + "/" +
                              std::to_string(First.Shards) + " of the sweep");
        }
    }
}

bool Exists(const std::string& Path) {
    struct stat Info {};
    return stat(Path.c_str(), &Info) == 0;
}

// Removes a database with the side files SQLite may keep next to it, since a log left behind would
// lie beside the next database of that name. Most of these are usually absent, so the results of
// remove are not looked at.
void RemoveStore(const std::string& Path) {
    for (const char* End : {"", "-wal", "-shm", "-journal"}) {
        std::remove((Path + End).c_str());
    }
}

// Every row of a part's Table into the same table of Db; the attempt column, where there is
// one (At), numbered on after the attempts of the parts before.
void CopyTable(TDatabase& Part, TDatabase& Db, const std::string& Table,
               std::optional<int> At = std::nullopt, int64_t Offset = 0) {
    // Columns are matched by position, not by name. That holds because the tables of Db are made
    // from the first part's own schema and ReadPart has required the same schema version of each
    // part.
    TStatement Rows(Part, "SELECT * FROM " + Table);
    std::string Insert = "INSERT INTO " + Table + " VALUES (";
    for (int C = 0; C < Rows.Columns(); ++C) {
        Insert += C > 0 ? ", ?" : "?";
    }
    TStatement Into(Db, Insert + ")");
    while (Rows.Step()) {
        for (int C = 0; C < Rows.Columns(); ++C) {
            // An empty At equals no column, so tables without attempts are copied unchanged.
            // Columns count from 0 when read and from 1 when bound, hence C + 1.
            if (At == C) {
                Into.Bind(C + 1, Rows.Int(C) + Offset);
            } else {
                Into.BindValue(C + 1, Rows, C);
            }
        }
        Into.Run();
    }
}

void Copy(TDatabase& Db, const std::vector<TPart>& Parts, const TSweepPlan& Merge) {
    // SQLite cannot switch to WAL inside a transaction, so this comes before Merging begins.
    Db.Exec("PRAGMA journal_mode = WAL");
    TTransaction Merging(Db);
    Db.Exec("PRAGMA application_id = " + std::to_string(TStore::kApplicationId) +
            "; PRAGMA user_version = " + std::to_string(TStore::kSchemaVersion));
    for (size_t P = 0; P < Parts.size(); ++P) {
        TDatabase Part(Parts[P].Path, TDatabase::EMode::OpenExisting);
        if (P == 0) {
            // Indexes that SQLite makes by itself have no sql and come back with their tables, so
            // they are left out. Rowid order is meant to make a table before what is built on it.
            TStatement Schema(Part,
                              "SELECT sql FROM sqlite_schema WHERE sql IS NOT NULL ORDER BY rowid");
            while (Schema.Step()) {
                Db.Exec(Schema.Text(0));
            }
            // These two tables describe the whole sweep, not a shard, so one copy is enough;
            // copying them from each part would repeat their rows.
            CopyTable(Part, Db, "sweep");
            CopyTable(Part, Db, "conditions");
        }
        // Read before this part's attempts go in, and used for both tables, so that a run still
        // points at its own attempt. If the first part has attempts 1 and 2, the second part's
        // attempt 1 becomes 3, and its runs say 3 too.
        const int64_t Offset = Db.Number("SELECT coalesce(max(attempt), 0) FROM attempts");
        CopyTable(Part, Db, "attempts", 0, Offset);
        CopyTable(Part, Db, "runs", 3, Offset);
        CopyTable(Part, Db, "statistics_rows");
    }
    // The sweep table came from the first part, so its provenance is still that shard's. It is
    // replaced by that of the merge, with 1/1 as the shard because the store now holds the whole
    // sweep.
    TStatement Set(Db, "UPDATE sweep SET value = ? WHERE name = ?");
    Set.BindText(1, Latin1ToUtf8(CommandJson(Merge))).BindText(2, "command").Run();
    Set.BindText(1, HostName()).BindText(2, "host").Run();
    Set.BindText(1, "1/1").BindText(2, "shard").Run();
    // Runs after the attempts are copied, as the times come from them. ISO 8601 times in UTC sort
    // as text in the order of time, so min and max find the earliest start and the latest end.
    Db.Exec(
        "UPDATE sweep SET value = (SELECT min(started) FROM attempts) WHERE name = 'started'; "
        "UPDATE sweep SET value = (SELECT max(ended) FROM attempts) WHERE name = 'ended'");
    Merging.Commit();
}

}  // namespace

void MergeStores(const std::string& Out, const std::vector<std::string>& Paths,
                 const TSweepPlan& Merge) {
    if (Paths.empty()) {
        throw TUsageError("--merge needs the shards' stores after " + QuotedArgument(Out));
    }
    // Asked before any part is read, and needed because on POSIX rename would replace a file of
    // that name without a word.
    if (Exists(Out)) {
        throw TUsageError("--merge makes a new store, and " + QuotedArgument(Out) +
                          " is there already");
    }
    std::vector<TPart> Parts;
    for (const std::string& Path : Paths) {
        Parts.push_back(ReadPart(Path));
    }
    CheckOneSweep(Parts);
    // Made under another name and renamed at the end, so that a merge cut short leaves no
    // store that looks whole.
    const std::string Making = Out + ".merging";
    // A merge that was killed may have left its side file, and OpenOrCreate would open it and add
    // to it.
    RemoveStore(Making);
    try {
        {
            // The inner block closes the database before the rename. Closing the last connection
            // brings the WAL log into the file, so that moving this one file moves the whole
            // store.
            TDatabase Db(Making, TDatabase::EMode::OpenOrCreate);
            Copy(Db, Parts, Merge);
        }
        if (std::rename(Making.c_str(), Out.c_str()) != 0) {
            throw TStoreError("cannot name the merged store " + QuotedArgument(Out));
        }
    } catch (...) {
        // Reached by a failed copy and a failed rename alike; the error goes on to the caller as
        // it was.
        RemoveStore(Making);
        throw;
    }
}

}  // namespace kelvor::sweep
