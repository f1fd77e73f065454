#pragma once

#include <QObject>
#include <QString>

#include "model/run_file.h"

class QAction;
class QWidget;
class TSimulationHost;

// "Save run...": the run the host has kept so far goes to a run file, which
// kelvor-sim --replay runs again to the same critters, cycle for cycle.
class TRunSaver : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kSuffix = "kelvor-run";

    // The dialog and any message show over DialogParent.
    TRunSaver(TSimulationHost& Host, QWidget* DialogParent);

    // The tank menu's entry for saveRun.
    QAction* saveAction() const { return SaveAction; }
    // The tank menu's entry for saveStatistics.
    QAction* statisticsAction() const { return StatisticsAction; }

    // Writes Run to Path whole or not at all: a file already there stays as it was when the
    // writing fails. Returns why it failed, or an empty text.
    static QString writeRun(const kelvor::TRunRecord& Run, const QString& Path);
    // The run as it is now to Path, without asking; returns why it failed, or an empty text.
    QString saveRunTo(const QString& Path);
    // Writes Run to Path and says in a message box when it cannot; returns whether it wrote.
    bool save(const kelvor::TRunRecord& Run, const QString& Path);

public slots:
    // Asks where, then saves the run as it was when asked.
    void saveRun();
    // Asks where, then saves the run's statistics as CSV, kelvor-sim's rows.
    void saveStatistics();

private:
    QString SuggestedPath(const kelvor::TRunRecord& Run) const;

    TSimulationHost& Host;
    QWidget* DialogParent;
    QAction* SaveAction;
    QAction* StatisticsAction;
    QString LastFolder;  // where the last run went, for the next one
};
