/*
 * Saves the current run as a run file or its statistics as a CSV table. Both commands first have
 * the host take in pending edits, then copy the record, and only then ask for a path, so the order
 * of these steps decides what is saved. writeRun does the writing and returns the reason for a
 * failure, empty on success; save adds the message box, while saveRunTo leaves the reason to its
 * caller. The two dialogs share the last folder used.
 */
#include "run_saver.h"

#include <QAction>
#include <QKeySequence>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <string>

#include "simulation_host.h"
#include "statistics_saver.h"

TRunSaver::TRunSaver(TSimulationHost& Host, QWidget* DialogParent)
    : Host(Host),
      DialogParent(DialogParent),
      SaveAction(new QAction(this)),
      StatisticsAction(new QAction(this)) {
    StatisticsAction->setText(tr("Save S&tatistics..."));
    connect(StatisticsAction, &QAction::triggered, this, &TRunSaver::saveStatistics);
    SaveAction->setText(tr("Sa&ve Run..."));
    SaveAction->setShortcut(QKeySequence::Save);
    connect(SaveAction, &QAction::triggered, this, &TRunSaver::saveRun);
}

QString TRunSaver::writeRun(const kelvor::TRunRecord& Run, const QString& Path) {
    // QSaveFile writes to a temporary file and puts it in place of the old one at commit, so a
    // failed save leaves an earlier file at Path whole.
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly)) {
        return File.errorString();
    }
    const std::string Text = kelvor::WriteRunFile(Run);
    const auto Size = static_cast<qint64>(Text.size());
    if (File.write(Text.data(), Size) != Size) {
        // The reason is fetched before the writing is cancelled, while it still tells of the
        // failed write.
        const QString Reason = File.errorString();
        File.cancelWriting();
        return Reason;
    }
    // Data may be refused as late as this, for instance when the disk is full, so success is known
    // only after commit.
    if (!File.commit()) {
        return File.errorString();
    }
    return {};
}

QString TRunSaver::saveRunTo(const QString& Path) {
    // Has to come before recordedRun, or edits still pending would be missing from the file.
    Host.takeInEdits();
    return writeRun(Host.recordedRun(), Path);
}

bool TRunSaver::save(const kelvor::TRunRecord& Run, const QString& Path) {
    const QString Reason = writeRun(Run, Path);
    if (Reason.isEmpty()) {
        return true;
    }
    QMessageBox::warning(
        DialogParent, tr("Save run"),
        tr("The run could not be saved to %1.\n\n%2").arg(QDir::toNativeSeparators(Path), Reason));
    return false;
}

void TRunSaver::saveStatistics() {
    Host.takeInEdits();
    // A copy taken before the dialog opens: its seed names the file, and the table covers the run
    // up to this moment.
    const kelvor::TRunRecord Run = Host.recordedRun();
    const QString Path = QFileDialog::getSaveFileName(
        DialogParent, tr("Save statistics"),
        QDir(LastFolder).filePath(QStringLiteral("kelvor-%1.csv").arg(Run.Seed)),
        tr("CSV tables (*.csv);;All files (*)"));
    if (Path.isEmpty()) {
        return;
    }
    LastFolder = QFileInfo(Path).absolutePath();
    if (const QString Reason = WriteStatisticsCsv(Run, Path); !Reason.isEmpty()) {
        QMessageBox::warning(DialogParent, tr("Save statistics"),
                             tr("The statistics could not be saved to %1.\n\n%2")
                                 .arg(QDir::toNativeSeparators(Path), Reason));
    }
}

void TRunSaver::saveRun() {
    // What the user saw when asking is what is kept; the clock goes on while the dialog is open.
    Host.takeInEdits();
    const kelvor::TRunRecord Run = Host.recordedRun();
    QFileDialog Dialog(DialogParent, tr("Save run"), SuggestedPath(Run),
                       tr("Kelvor runs (*.%1);;All files (*)").arg(kSuffix));
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added by the dialog to a name typed without a suffix, so that the saved run shows up under
    // the open dialog's filter.
    Dialog.setDefaultSuffix(kSuffix);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString Path = Dialog.selectedFiles().constFirst();
    // Kept even if the save then fails, so that a second try starts in the same folder.
    LastFolder = QFileInfo(Path).absolutePath();
    save(Run, Path);
}

// Tries the last folder used, then the documents folder, then the home folder. The last steps in
// when the choice is empty or no longer exists, such as a drive that was removed.
QString TRunSaver::SuggestedPath(const kelvor::TRunRecord& Run) const {
    QString Folder = LastFolder;
    if (Folder.isEmpty()) {
        Folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    if (Folder.isEmpty() || !QDir(Folder).exists()) {
        Folder = QDir::homePath();
    }
    // Seed and cycle make the name tell runs apart: seed 7 at cycle 1200 gives
    // kelvor-seed7-cycle1200 and the suffix.
    const QString Name =
        QStringLiteral("kelvor-seed%1-cycle%2.%3").arg(Run.Seed).arg(Run.Cycles).arg(kSuffix);
    return QDir(Folder).filePath(Name);
}
