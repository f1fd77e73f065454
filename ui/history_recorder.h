#pragma once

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

public slots:
    // The state the last cycle left; at start, the state before the first.
    void recordCycle();
    // An edit or a plague has just taken effect, before the next cycle. A food edit that left
    // the supply as it was is none.
    void noteEvent(const kelvor::TRunEvent& Event);

signals:
    // A cycle was added to the history.
    void recorded();

private:
    const kelvor::TSimulation& Sim;
    kelvor::TRunHistory History;
    std::string TargetNoted;
    int32_t FoodNoted;
};
