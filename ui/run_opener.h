#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "model/run_file.h"

class QAction;
class QWidget;
class TSimulationHost;

// "Open run...": a saved run is replayed to its last cycle and goes on from there, paused. A
// file that cannot be read leaves the run as it was and says which line and why; so does a
// replay the user cancels.
class TRunOpener : public QObject {
    Q_OBJECT

public:
    // The dialogs show over DialogParent.
    TRunOpener(TSimulationHost& Host, QWidget* DialogParent);

    QAction* openAction() const { return OpenAction; }

    // The run in the file at Path, or why it cannot be read: "line N: problem" for a file
    // that is not a run, or what the system said when it cannot be read at all.
    struct TRead {
        std::optional<kelvor::TRunRecord> Run;
        QString Error;
    };
    static TRead readRun(const QString& Path);

public slots:
    // Asks for a file and opens it.
    void openRun();
    // Opens the run in the file at Path, with a progress dialog when the replay takes over
    // half a second; returns whether it did.
    bool openRunFile(const QString& Path);

private:
    TSimulationHost& Host;
    QWidget* DialogParent;
    QAction* OpenAction;
    QString LastFolder;
};
