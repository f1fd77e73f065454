/*
 * Reads a saved run from disk and hands it to the simulation host to replay. openRun asks for a
 * path and passes it to openRunFile, which reads the whole file through readRun before it touches
 * the host; a file that fails there costs the current run nothing. readRun needs no window and
 * reports a failure as text, so the caller decides how to show it.
 */
#include "run_opener.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <functional>

#include "replay_progress.h"
#include "run_file_reasons.h"
#include "run_saver.h"
#include "simulation_host.h"

namespace {

constexpr qint64 kLargestRunFile = qint64{64} << 20;

}  // namespace

TRunOpener::TRunOpener(TSimulationHost& SimulationHost, QWidget* Parent)
    : Host(SimulationHost),
      DialogParent(Parent),
      OpenAction(new QAction(this)),
      LastFolder(QDir::homePath()) {
    OpenAction->setText(tr("&Open Run..."));
    OpenAction->setShortcut(QKeySequence::Open);
    OpenAction->setShortcutContext(Qt::ApplicationShortcut);
    connect(OpenAction, &QAction::triggered, this, &TRunOpener::openRun);
}

// Either Run is set and Error is empty, or Run is empty and Error says why. The checks on kind and
// size come before the file is opened.
TRunOpener::TRead TRunOpener::readRun(const QString& Path) {
    // A device or a pipe could feed the reader for ever; no run file comes near the limit.
    const QFileInfo Info(Path);
    // A missing file passes this check and the next one, so that open fails and the system's own
    // words tell the user why.
    if (Info.exists() && !Info.isFile()) {
        return {std::nullopt, tr("not a regular file; a run file is one that kelvor saved")};
    }
    if (Info.size() > kLargestRunFile) {
        return {std::nullopt, tr("larger than 64 MiB, far more than any run file")};
    }
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) {
        return {std::nullopt, File.errorString()};
    }
    const QByteArray Text = File.readAll();
    // readAll returns what it got even when reading broke off, so the error has to be asked for;
    // otherwise a half-read file would be reported as a badly written one.
    if (File.error() != QFileDevice::NoError) {
        return {std::nullopt, File.errorString()};
    }
    try {
        return {kelvor::ReadRunFile(std::string_view(Text.constData(), Text.size())), {}};
    } catch (const kelvor::TRunFileError& Error) {
        QString Reason = tr("line %1: %2").arg(Error.Line()).arg(TRunFileReasons::problem(Error));
        if (!Error.Found().empty()) {
            Reason += tr(" (found \"%1\")").arg(QString::fromUtf8(Error.Found()));
        }
        return {std::nullopt, Reason};
    }
}

void TRunOpener::openRun() {
    const QString Path = QFileDialog::getOpenFileName(
        DialogParent, tr("Open run"), LastFolder,
        tr("Kelvor runs (*.%1);;All files (*)").arg(TRunSaver::kSuffix));
    if (Path.isEmpty()) {
        return;
    }
    // Remembered before the file is read, so the next dialog starts in this folder even if the
    // file turns out to be unreadable.
    LastFolder = QFileInfo(Path).absolutePath();
    openRunFile(Path);
}

bool TRunOpener::openRunFile(const QString& Path) {
    const TRead Read = readRun(Path);
    if (!Read.Run) {
        // Both texts go into one arg call, so a percent sign and digit in the path are not taken
        // for a placeholder.
        QMessageBox::warning(DialogParent, tr("Open run"),
                             tr("%1 cannot be opened; the run goes on as it was.\n\n%2")
                                 .arg(QDir::toNativeSeparators(Path), Read.Error));
        return false;
    }
    TReplayProgress Progress(DialogParent, tr("Open run"),
                             tr("Replaying the run to cycle %1...").arg(Read.Run->Cycles));
    // Passed by reference, since the progress object holds a dialog, which cannot be copied.
    const bool Opened = Host.openRun(*Read.Run, std::ref(Progress));
    return Opened;
}
