#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <string>

#include "model/run_recorder.h"
#include "model/simulation.h"

// The simulation as the program runs it: it owns the model and its clock, takes the user's
// edits and the plague, and tells the windows when something has changed. The windows read
// the model through simulation(), never changing it themselves; a read changes nothing.
//
// A target edit rescores every critter, which at a million critters takes a good part of a
// tick, and a typist makes several edits a tick. So the host keeps the last target typed and
// scores it once, when it is next needed: before the next cycle (a tick or a step), before a
// save, and at once while paused, where no tick comes to do it. Every score the cycles see is
// what scoring at each keystroke would have left.
class TSimulationHost : public QObject {
    Q_OBJECT

public:
    static constexpr int kTickMilliseconds = 100;

    // The default state against the target typed as TargetText, seeded with Seed; the clock
    // stands still until startClock.
    TSimulationHost(uint32_t Seed, const QString& TargetText, QObject* parent = nullptr);

    // The model as the last cycle, plague or edit taken in left it.
    const kelvor::TSimulation& simulation() const { return Sim; }
    // For tests that set up a state by hand.
    kelvor::TSimulation& editSimulation() { return Sim; }
    // Scores the target last typed, if it is not yet, as the next cycle would first.
    void takeInEdits();

    void attachTank(const kelvor::TTank& Tank);
    // From now on the line of descent of every critter is kept.
    void trackAncestry() { Sim.TrackAncestry(); }
    void plantSeed();
    void startClock() { Clock->start(); }
    QTimer* clock() const { return Clock; }

    // A paused run holds the clock; the edits and the plague work on as ever, and step runs
    // the cycles one at a time. Stepping N times gives what N ticks of the clock would.
    bool isPaused() const { return Paused; }
    void setPaused(bool Pause);
    void togglePause() { setPaused(!Paused); }
    // One cycle, while paused; a running clock is not to be overtaken.
    void step();

    // Marks the critter now at Index as the one watched, so that simulation().Pop().Followed()
    // finds it wherever the cycles move it; the cycles never read the mark.
    void follow(size_t Index) { Sim.Pop().Follow(Index); }
    void changeTargetText(const QString& Text);
    void changeFoodText(const QString& Text);
    void plague();

    // The run so far, with every event taken in, for saving and replay; a target typed since
    // is in it once takeInEdits has run.
    kelvor::TRunRecord recordedRun() const { return Recorder.Run(Sim.Cycles()); }

public slots:
    // The clock's tick: one cycle.
    void onClockTick();

signals:
    // A cycle has run: the read-outs show what Report says and the counts the model holds.
    void cycleRan(const kelvor::TTickReport& Report);
    // Critters were added or removed outside a cycle: the tank must be drawn again.
    void populationChanged();
    void pausedChanged(bool Paused);
    // The user edited the target or the food.
    void edited();
    // An edit or a plague took effect before the next cycle: the event as the run keeps it.
    void eventTookEffect(const kelvor::TRunEvent& Event);

private:
    // The tank as the next cycle, or the seed's placement, will read it.
    void seeTank();
    void record(kelvor::TRunEvent::EKind Kind, std::string Text = {});

    kelvor::TSimulation Sim;
    kelvor::TRunRecorder Recorder;
    const kelvor::TTank* Tank = nullptr;
    QTimer* Clock;
    std::optional<std::string> PendingTarget;  // typed, not yet scored against
    bool Paused = false;
};
