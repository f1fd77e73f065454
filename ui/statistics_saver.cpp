/*
 * Replays a run and gathers its CSV rows in memory, passing them on in batches to a QSaveFile,
 * which replaces the file at the path only on commit.
 */
#include "statistics_saver.h"

#include <QCoreApplication>
#include <QSaveFile>

#include "model/scripted_run.h"
#include "output/report.h"

namespace {

// Every row, as kelvor-sim writes them, handed to File as they grow.
class TRowWriter : public kelvor::TRunWatcher {
public:
    explicit TRowWriter(QSaveFile& File)
        : File(File), Report(Out, kelvor::sim::EFormat::Csv, false) {
        Report.Header();
    }
    bool Watch(const kelvor::TSimulation& Sim, bool RowDue) override {
        if (RowDue) {
            Report.Row(Sim);
        }
        // Counts calls, not rows: 10,000 calls write at 4096 and 8192, and leave the last 1808 to
        // the caller's closing Write.
        if (++Rows % kRowsAWrite == 0) {
            return Write();
        }
        return true;
    }
    bool Write() {
        // A short write counts as failure too, and from Watch it ends the replay.
        const std::string Text = Out.TakeText();
        return File.write(Text.data(), static_cast<qint64>(Text.size())) ==
               static_cast<qint64>(Text.size());
    }

private:
    static constexpr int64_t kRowsAWrite = 4096;
    QSaveFile& File;
    // Must stay declared before Report, whose constructor is given it.
    kelvor::sim::TOutput Out;  // no stream: the rows are taken from it
    kelvor::sim::TReport Report;
    int64_t Rows = 0;
};

}  // namespace

QString WriteStatisticsCsv(const kelvor::TRunRecord& Run, const QString& Path) {
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly)) {
        return File.errorString();
    }
    kelvor::TScriptedRun Replay(Run);
    TRowWriter Rows(File);
    // The order matters: the rows left over must reach File before commit, and a failure at one
    // step skips those after it.
    if (Replay.Play(Run.Cycles, 1, Rows) != kelvor::ERunEnd::Finished || !Rows.Write() ||
        !File.commit()) {
        const QString Reason = File.errorString();
        File.cancelWriting();
        return Reason.isEmpty() ? QCoreApplication::translate("TStatisticsSaver",
                                                              "the statistics were not all written")
                                : Reason;
    }
    return {};
}
