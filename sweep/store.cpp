#include "store.h"

#include <unistd.h>

#include <array>
#include <cstring>
#include <ctime>

#include "model/target_text.h"
#include "output/report.h"
#include "output/terminal_text.h"
#include "provenance.h"
#include "sweep_identity.h"
#include "sweep_run.h"

namespace kelvor::sweep {
namespace {

// How long a write waits for another writer of the same store (a merge, a reader's own
// transaction) before it gives up; readers never hold up a writer in WAL mode.
constexpr int kBusyMilliseconds = 5000;

// Binds a condition's varied values, as the grid gives them to a record writer.
class TConditionBinder {
public:
    TConditionBinder(TStatement& Insert, int First) : Insert(Insert), Next(First) {}
    void Int(int64_t Value) { Insert.Bind(Next++, Value); }
    void Real(double Value) { Insert.Bind(Next++, Value); }
    void Text(std::string_view Bytes) { Insert.BindText(Next++, Latin1ToUtf8(Bytes)); }

private:
    TStatement& Insert;
    int Next;
};

std::string CurveBytes(const std::vector<double>& Curve) {
    return std::string(reinterpret_cast<const char*>(Curve.data()), Curve.size() * sizeof(double));
}

std::vector<double> CurveOf(const std::string& Bytes) {
    std::vector<double> Curve(Bytes.size() / sizeof(double));
    // A run stored without the chart's points has none, and an empty vector no storage to
    // copy into.
    if (!Curve.empty()) {
        std::memcpy(Curve.data(), Bytes.data(), Curve.size() * sizeof(double));
    }
    return Curve;
}

// The columns of statistics_rows, in the order BindRow binds them.
constexpr int kRowColumns = 11;

// Binds one row of statistics_rows to the parameters after Before.
void BindRow(TStatement& Insert, int Before, int64_t Run, const TRunSample& R) {
    Insert.Bind(Before + 1, Run)
        .Bind(Before + 2, R.Cycle)
        .Bind(Before + 3, R.Population)
        .Bind(Before + 4, R.Births)
        .Bind(Before + 5, static_cast<int64_t>(R.Food))
        .Bind(Before + 6, R.AveFitness)
        .Bind(Before + 7, R.BestFitness);
    if (R.Diversity) {
        Insert.Bind(Before + 8, static_cast<int64_t>(R.Diversity->DistinctGenomes))
            .Bind(Before + 9, R.Diversity->GenomeEntropy)
            .Bind(Before + 10, R.Diversity->MeanLength);
    }
    Insert.BindText(Before + 11, Latin1ToUtf8(R.BestGenome));
}

}  // namespace

std::string Latin1ToUtf8(std::string_view Latin1) {
    std::string Out;
    Out.reserve(Latin1.size());
    for (const char C : Latin1) {
        const auto Byte = static_cast<unsigned char>(C);
        if (Byte < 0x80) {
            Out += C;
        } else {
            Out += static_cast<char>(0xC0 | (Byte >> 6));
            Out += static_cast<char>(0x80 | (Byte & 0x3F));
        }
    }
    return Out;
}

std::string UtcNow() {
    const std::time_t Now = std::time(nullptr);
    std::tm Parts{};
    gmtime_r(&Now, &Parts);
    std::array<char, 32> Text{};
    std::strftime(Text.data(), Text.size(), "%Y-%m-%dT%H:%M:%SZ", &Parts);
    return Text.data();
}

std::string HostName() {
    std::array<char, 256> Name{};
    if (gethostname(Name.data(), Name.size() - 1) != 0) {
        return "unknown";
    }
    return Name.data();
}

TStore::TStore(const std::string& Path, const TSweep& Sweep)
    : Sweep(Sweep), Db(Path, TDatabase::EMode::OpenOrCreate) {
    sqlite3_busy_timeout(Db.Handle(), kBusyMilliseconds);
    int64_t Id = 0;
    try {
        Id = Db.Number("PRAGMA application_id");
    } catch (const TStoreError&) {
        throw TStoreError(sim::QuotedArgument(Path) + " is not a kelvor-sweep store (" +
                          sqlite3_errmsg(Db.Handle()) + ")");
    }
    const bool Fresh = Id == 0 && Db.Number("SELECT count(*) FROM sqlite_schema") == 0;
    if (!Fresh && Id != kApplicationId) {
        throw TStoreError(sim::QuotedArgument(Path) +
                          " is not a kelvor-sweep store (an SQLite database of another kind)");
    }
    if (const int64_t Schema = Db.Number("PRAGMA user_version");
        !Fresh && Schema != kSchemaVersion) {
        throw TStoreError("the store " + sim::QuotedArgument(Path) + " is of layout " +
                          std::to_string(Schema) + ", which this kelvor-sweep does not read");
    }
    if (Fresh) {
        // A new store's tables are made in one transaction that waits for no disk and keeps
        // no journal, where the journal and the switch to WAL would wait for the disk six
        // times: there is nothing yet to lose. A process killed before the commit leaves the
        // file empty, made anew next time; one killed during the commit's few writes may leave
        // a file SQLite cannot read, to be removed by hand, with no run in it. The first
        // checkpoint puts the tables on the disk.
        Db.Exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
        Create();
    }
    // Each commit is in the file before the next run is taken: a process killed at any
    // moment leaves every run it saved, and a power cut at worst the last few.
    Db.Exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // The log is copied into the file by the saver, a megabyte at a time while the runs go
    // on, rather than mostly at the end, when closing the store would keep the sweep waiting.
    Db.Exec("PRAGMA wal_autocheckpoint = 256");
    CheckIsSweep();
    if (!Sweep.Plan().PlotFile.empty()) {
        CheckHasChartPoints();
    }
    Started = UtcNow();
}

void TStore::Create() {
    const TGrid& Grid = Sweep.Grid();
    std::string Conditions =
        "CREATE TABLE conditions (condition INTEGER PRIMARY KEY, label TEXT NOT NULL";
    std::string ConditionColumns;
    for (const std::string& Name : Grid.ColumnNames()) {
        Conditions += ", " + Quoted(Name);
        ConditionColumns += "c." + Quoted(Name) + ", ";
    }
    Conditions += ");\n";
    std::string Statistics;
    for (const std::string& Name : sim::StatsFieldNames(Sweep.Plan().Measures)) {
        Statistics += ", s." + Quoted(Name);
    }
    TTransaction Making(Db);
    Db.Exec("PRAGMA application_id = " + std::to_string(kApplicationId) +
            "; PRAGMA user_version = " + std::to_string(kSchemaVersion) +
            ";\n"
            "CREATE TABLE sweep (name TEXT PRIMARY KEY, value TEXT);\n"
            "CREATE TABLE attempts (attempt INTEGER PRIMARY KEY, command TEXT NOT NULL, "
            "host TEXT NOT NULL, shard TEXT NOT NULL, started TEXT NOT NULL, ended TEXT, "
            "runs INTEGER NOT NULL DEFAULT 0);\n" +
            Conditions +
            "CREATE TABLE runs (run INTEGER PRIMARY KEY, seed INTEGER NOT NULL, "
            "condition INTEGER NOT NULL REFERENCES conditions, attempt INTEGER NOT NULL "
            "REFERENCES attempts, cycles INTEGER NOT NULL, reached INTEGER NOT NULL, "
            "avg_fitness REAL NOT NULL, best_fitness REAL NOT NULL, population INTEGER NOT NULL, "
            "births INTEGER NOT NULL, curve BLOB);\n"
            "CREATE TABLE statistics_rows (run INTEGER NOT NULL REFERENCES runs, "
            "cycle INTEGER NOT NULL, population INTEGER NOT NULL, births INTEGER NOT NULL, "
            "food INTEGER NOT NULL, avg_fitness REAL NOT NULL, best_fitness REAL NOT NULL, "
            "distinct_genomes INTEGER, genome_entropy REAL, mean_length REAL, "
            "best_genome TEXT NOT NULL, PRIMARY KEY (run, cycle)) WITHOUT ROWID;\n"
            "CREATE VIEW statistics AS SELECT r.run, r.seed, " +
            ConditionColumns + Statistics.substr(2) +
            " FROM statistics_rows s JOIN runs r ON r.run = s.run "
            "JOIN conditions c ON c.condition = r.condition ORDER BY s.run, s.cycle;\n");
    TStatement Named(Db, "INSERT INTO sweep (name, value) VALUES (?, ?)");
    const auto Put = [&Named](std::string_view Name, std::string_view Value) {
        Named.BindText(1, Name).BindText(2, Latin1ToUtf8(Value)).Run();
    };
    for (const auto& [Name, Value] : SweepIdentity(Sweep)) {
        Put(Name, Value);
    }
    Put("command", CommandJson(Sweep.Plan()));
    Put("host", HostName());
    Put("shard", std::to_string(Sweep.Plan().Shard) + "/" + std::to_string(Sweep.Plan().Shards));
    Put("conditions", std::to_string(Grid.Conditions()));
    Put("runs", std::to_string(Sweep.Runs()));
    Put("started", UtcNow());
    Named.BindText(1, "ended").BindNull(2).Run();

    std::string InsertCondition = "INSERT INTO conditions VALUES (?, ?";
    for (size_t I = 0; I < Grid.ColumnNames().size(); ++I) {
        InsertCondition += ", ?";
    }
    TStatement Condition(Db, InsertCondition + ")");
    for (size_t C = 0; C < Grid.Conditions(); ++C) {
        Condition.Bind(1, static_cast<int64_t>(C)).BindText(2, Latin1ToUtf8(Grid.Label(C)));
        TConditionBinder Binder(Condition, 3);
        Grid.Fields(C).WriteTo(Binder);
        Condition.Run();
    }
    Making.Commit();
}

void TStore::CheckIsSweep() {
    TIdentity Stored;
    TStatement Named(Db, "SELECT name, value FROM sweep");
    while (Named.Step()) {
        Stored.emplace_back(Named.Text(0), TextToTargetBytes(Named.Text(1)));
    }
    const std::string Difference = IdentityDifference(Stored, SweepIdentity(Sweep));
    if (!Difference.empty()) {
        throw TStoreError("the store " + sim::QuotedArgument(Db.Path()) +
                          " holds another sweep: " + Difference);
    }
}

void TStore::CheckHasChartPoints() {
    const int64_t Lacking = Db.Number("SELECT count(*) FROM runs WHERE curve IS NULL");
    if (Lacking > 0) {
        throw TStoreError("the store " + sim::QuotedArgument(Db.Path()) + " lacks the chart's " +
                          "points of " + std::to_string(Lacking) + " of its runs, which were " +
                          "made without --plot: a --plot needs a store made with one");
    }
}

void TStore::EnsureAttempt() {
    // Written with the attempt's first runs, by the saver, rather than at the start: the
    // first write to the log waits for the disk, and the sweep would wait with it.
    if (Attempt != 0) {
        return;
    }
    // Each attempt's runs are counted when it ends, or here for one that was killed: a count
    // kept with each run would write the attempts' page again at every run.
    CountAttempts();
    TStatement Begin(Db,
                     "INSERT INTO attempts (command, host, shard, started) VALUES (?, ?, ?, ?)");
    Begin.BindText(1, Latin1ToUtf8(CommandJson(Sweep.Plan())))
        .BindText(2, HostName())
        .BindText(3, std::to_string(Sweep.Plan().Shard) + "/" + std::to_string(Sweep.Plan().Shards))
        .BindText(4, Started)
        .Run();
    Attempt = sqlite3_last_insert_rowid(Db.Handle());
}

TRunList TStore::Missing(uint64_t First, uint64_t Count) {
    TStatement Stored(Db, "SELECT run - 1 FROM runs WHERE run > ? AND run <= ? ORDER BY run");
    Stored.Bind(1, static_cast<int64_t>(First)).Bind(2, static_cast<int64_t>(First + Count));
    TRunList Missing;
    uint64_t Next = First;
    while (Stored.Step()) {
        const auto Have = static_cast<uint64_t>(Stored.Int(0));
        for (; Next < Have; ++Next) {
            Missing.Append(Next);
        }
        Next = Have + 1;
    }
    for (; Next < First + Count; ++Next) {
        Missing.Append(Next);
    }
    return Missing;
}

TRunResult TStore::Load(uint64_t Run) {
    TRunResult Result;
    Result.Run = Run;
    TStatement Summary(Db,
                       "SELECT cycles, reached, avg_fitness, best_fitness, population, births, "
                       "curve FROM runs WHERE run = ?");
    Summary.Bind(1, static_cast<int64_t>(Run + 1));
    if (!Summary.Step()) {
        throw TStoreError("the store " + sim::QuotedArgument(Db.Path()) + " lost run " +
                          std::to_string(Run + 1) + " while the sweep read it");
    }
    Result.Summary = {.Cycles = Summary.Int(0),
                      .Reached = Summary.Int(1) != 0,
                      .AveFitness = Summary.Real(2),
                      .BestFitness = Summary.Real(3),
                      .Population = Summary.Int(4),
                      .Births = Summary.Int(5)};
    Result.Curve = CurveOf(Summary.Blob(6));
    TStatement Rows(Db,
                    "SELECT cycle, population, births, food, avg_fitness, best_fitness, "
                    "distinct_genomes, genome_entropy, mean_length, best_genome "
                    "FROM statistics_rows WHERE run = ? ORDER BY cycle");
    Rows.Bind(1, static_cast<int64_t>(Run + 1));
    while (Rows.Step()) {
        TRunSample S;
        S.Cycle = Rows.Int(0);
        S.Population = Rows.Int(1);
        S.Births = Rows.Int(2);
        S.Food = static_cast<int32_t>(Rows.Int(3));
        S.AveFitness = Rows.Real(4);
        S.BestFitness = Rows.Real(5);
        if (!Rows.IsNull(6)) {
            S.Diversity = TDiversity{.DistinctGenomes = static_cast<size_t>(Rows.Int(6)),
                                     .GenomeEntropy = Rows.Real(7),
                                     .MeanLength = Rows.Real(8)};
        }
        S.BestGenome = TextToTargetBytes(Rows.Text(9));
        Result.Samples.push_back(std::move(S));
    }
    Result.Rows = TableRows(Sweep, Run, Result.Samples);
    return Result;
}

void TStore::Add(std::span<const TRunResult> Results) {
    if (Results.empty()) {
        return;
    }
    if (!Saving) {
        // Made once: a sweep saves a run every millisecond or so, each with many rows.
        const std::string Row = "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
        std::string Rows = Row;
        for (int I = 1; I < kRowsAtOnce; ++I) {
            Rows += ", " + Row;
        }
        Saving.emplace(
            TSaving{.Run = TStatement(Db, "INSERT INTO runs VALUES " + Row),
                    .Row = TStatement(Db, "INSERT INTO statistics_rows VALUES " + Row),
                    .Rows = TStatement(Db, "INSERT INTO statistics_rows VALUES " + Rows)});
    }
    try {
        if (!Adding) {
            Adding.emplace(Db);
            EnsureAttempt();
        }
        for (const TRunResult& Result : Results) {
            SaveOne(Result);
        }
    } catch (const TStoreError&) {
        Adding.reset();  // rolled back: none of the runs since the last commit
        throw;
    }
}

void TStore::Commit() {
    if (!Adding) {
        return;
    }
    try {
        Adding->Commit();
    } catch (const TStoreError&) {
        Adding.reset();  // rolled back
        throw;
    }
    Adding.reset();
}

void TStore::Checkpoint() {
    Commit();
    // The log is emptied only where no reader holds it: a passive checkpoint waits for no
    // reader, and the next write, finding every page copied, starts the log again and cuts it
    // back to nothing. A checkpoint that fails leaves the runs in the log, committed, where
    // the readers and the closing checkpoint find them.
    Db.Exec("PRAGMA journal_size_limit = 0");
    sqlite3_wal_checkpoint_v2(Db.Handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void TStore::SaveOne(const TRunResult& Result) {
    const auto Number = static_cast<int64_t>(Result.Run + 1);
    TStatement& Run = Saving->Run;
    const TRunSummary& S = Result.Summary;
    Run.Bind(1, Number)
        .Bind(2, static_cast<int64_t>(Sweep.Seed(Result.Run)))
        .Bind(3, static_cast<int64_t>(Sweep.Condition(Result.Run)))
        .Bind(4, Attempt)
        .Bind(5, S.Cycles)
        .Bind(6, static_cast<int64_t>(S.Reached))
        .Bind(7, S.AveFitness)
        .Bind(8, S.BestFitness)
        .Bind(9, S.Population)
        .Bind(10, S.Births);
    if (Sweep.ChartsRuns()) {
        Run.BindBlob(11, CurveBytes(Result.Curve));
    }
    Run.Run();
    const std::span<const TRunSample> Samples = Result.Samples;
    size_t Next = 0;
    for (; Next + kRowsAtOnce <= Samples.size(); Next += kRowsAtOnce) {
        for (int I = 0; I < kRowsAtOnce; ++I) {
            BindRow(Saving->Rows, I * kRowColumns, Number, Samples[Next + I]);
        }
        Saving->Rows.Run();
    }
    for (; Next < Samples.size(); ++Next) {
        BindRow(Saving->Row, 0, Number, Samples[Next]);
        Saving->Row.Run();
    }
}

void TStore::CountAttempts() {
    Db.Exec(
        "UPDATE attempts SET runs = (SELECT count(*) FROM runs WHERE runs.attempt = "
        "attempts.attempt)");
}

void TStore::Finish() {
    Commit();
    TTransaction Ending(Db);
    EnsureAttempt();
    CountAttempts();
    const std::string Now = UtcNow();
    TStatement Ended(Db, "UPDATE attempts SET ended = ? WHERE attempt = ?");
    Ended.BindText(1, Now).Bind(2, Attempt).Run();
    if (Missing(Sweep.FirstRun(), Sweep.ShardRuns()).Size() == 0) {
        TStatement Whole(Db, "UPDATE sweep SET value = ? WHERE name = 'ended' AND value IS NULL");
        Whole.BindText(1, Now).Run();
    }
    Ending.Commit();
}

}  // namespace kelvor::sweep
