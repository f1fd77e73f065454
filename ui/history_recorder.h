#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <string>

#include "model/run_history.h"
#include "model/simulation.h"

// Keeps the run's history as the program runs: the state after every cycle, and the user's
// edits and plagues as events before the cycle they act on. It reads the simulation and never
// changes it.
class THistoryRecorder : public QObject {
    Q_OBJECT

public:
    explicit THistoryRecorder(const kelvor::TSimulation& Sim, QObject* parent = nullptr);

    const kelvor::TRunHistory& history() const { return History; }
    // The twin without selection's, while there is one.
    const kelvor::TRunHistory* twinHistory() const {
        return TwinHistory.Empty() ? nullptr : &TwinHistory;
    }
    // Milliseconds within which edits of the target, or of the food, read as one typing, and
    // make one mark.
    static constexpr qint64 kOneEditMilliseconds = 1000;

public slots:
    // The state the last cycle left; at start, the state before the first.
    void recordCycle();
    // An edit or a plague has just taken effect, before the next cycle. A food edit that left
    // the supply as it was is none.
    void noteEvent(const kelvor::TRunEvent& Event);
    // A new run replaced the old: its history starts again from the state it starts in.
    void restart(const kelvor::TSimulation& Sim);
    // The twin begins again, or is gone.
    void restartTwin() { TwinHistory = kelvor::TRunHistory(); }
    // The state the twin's last cycle left.
    void recordTwin(const kelvor::TSimulation& Twin) { TwinHistory.Record(kelvor::SampleOf(Twin)); }

signals:
    // A cycle was added to the history.
    void recorded();

private:
    const kelvor::TSimulation* Sim;
    kelvor::TRunHistory History;
    kelvor::TRunHistory TwinHistory;
    QElapsedTimer SinceTyped;
    kelvor::TRunEvent::EKind Typed = kelvor::TRunEvent::EKind::Target;
    std::string TargetNoted;
    int32_t FoodNoted;
};
