#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/run_recorder.h"
#include "model/simulation.h"
#include "model/sized_tank.h"

// The simulation as the program runs it: it owns the model and its clock, takes the user's
// edits and the plague, and tells the windows when something has changed. The windows read
// the model through simulation(), never changing it themselves; a read changes nothing.
//
// A target edit rescores every critter, which at a million critters takes a good part of a
// tick, and a typist makes several edits a tick. So the host keeps the last target typed and
// scores it once, when it is next needed: before the next cycle (a tick or a step), before a
// save, and at once while paused, where no tick comes to do it. Every score the cycles see is
// what scoring at each keystroke would have left.
//
// A new run, or a saved one opened, replaces the model: whoever keeps a reference into it
// takes it afresh on runStarted.
class TSimulationHost : public QObject {
    Q_OBJECT

public:
    static constexpr int kTickMilliseconds = 100;
    // The clock's speeds, as cycles against ten a second; 0 is as fast as the cycles go.
    static constexpr double kSpeeds[] = {0.5, 1, 2, 5, 10, 0};

    // The state before the seed critter, against the target typed as TargetText; plantSeed
    // starts the run from Seed. The clock stands still until startClock.
    TSimulationHost(uint32_t Seed, const QString& TargetText, QObject* parent = nullptr);
    ~TSimulationHost() override;

    // The model as the last cycle, plague or edit taken in left it.
    const kelvor::TSimulation& simulation() const { return *Sim; }
    // For tests that set up a state by hand.
    kelvor::TSimulation& editSimulation() { return *Sim; }
    // Scores the target last typed, if it is not yet, as the next cycle would first.
    void takeInEdits();

    void attachTank(const kelvor::TTank& Tank);
    // From now on the line of descent of every critter is kept.
    void trackAncestry();
    // The run proper, as the program starts it: from the seed given, the target and the food
    // as typed, in the tank as it is (see newRun).
    void plantSeed() { newRun(FirstSeed); }
    void startClock() { Clock->start(); }
    QTimer* clock() const { return Clock; }

    // A paused run holds the clock; the edits and the plague work on as ever, and step runs
    // the cycles one at a time. Stepping N times gives what N ticks of the clock would.
    bool isPaused() const { return Paused; }
    void setPaused(bool Pause);
    void togglePause() { setPaused(!Paused); }
    // One cycle, while paused; a running clock is not to be overtaken.
    void step();

    // How fast the clock runs, one of kSpeeds. Fastest runs cycles back to back for a frame
    // of the screen, then lets the windows paint.
    double speed() const { return Speed; }
    void setSpeed(double Factor);

    // Whether fitter critters gain more; switched, it acts from the next cycle on.
    bool selection() const { return Sim->SelectionOn(); }
    void setSelection(bool On);

    // Compare: a twin of the run without selection, from the same seed and with every edit
    // and plague the run has, replayed to where the run is and from then on run beside it.
    // Progress as for openRun; giving up leaves no twin.
    void setCompare(bool On, const std::function<bool(int64_t Done, int64_t Cycles)>& Progress);
    const kelvor::TSimulation* twin() const { return Twin.get(); }

    // Marks the critter now at Index as the one watched, so that simulation().Pop().Followed()
    // finds it wherever the cycles move it; the cycles never read the mark.
    void follow(size_t Index) { Sim->Pop().Follow(Index); }
    void changeTargetText(const QString& Text);
    void changeFoodText(const QString& Text);
    void plague();

    // A new run from Seed, as the program starts, but with the target and the food as they
    // are typed now, in the tank as it is, and selection as it is switched.
    void newRun(uint32_t Seed);
    // Replays Run to its last cycle in a tank of its sizes measured as Tank measures, then
    // goes on from there, paused. Progress is told (cycles done, of all) every so many cycles;
    // when it returns false the replay is given up and the run as it was is kept. Returns
    // whether the run was opened.
    bool openRun(const kelvor::TRunRecord& Run,
                 const std::function<bool(int64_t Done, int64_t Cycles)>& Progress);

    // The target and the food as the edits should show them: as typed, or as the run opened
    // last had them.
    QString typedTarget() const { return QString::fromStdString(TypedTarget); }
    QString typedFood() const { return QString::fromStdString(TypedFood); }

    // The run so far, with every event taken in, for saving and replay; a target typed since
    // is in it once takeInEdits has run.
    kelvor::TRunRecord recordedRun() const { return Recorder.Run(Sim->Cycles()); }

public slots:
    // The clock's tick: one cycle.
    void onClockTick();

signals:
    // A cycle has run: the read-outs show what Report says and the counts the model holds.
    void cycleRan(const kelvor::TTickReport& Report);
    // Critters were added or removed outside a cycle: the tank must be drawn again.
    void populationChanged();
    void pausedChanged(bool Paused);
    void selectionChanged(bool On);
    // The user edited the target or the food.
    void edited();
    // An edit or a plague took effect before the next cycle: the event as the run keeps it.
    void eventTookEffect(const kelvor::TRunEvent& Event);
    // The model was replaced by a new run or one opened; nothing of the old one is left.
    void runStarted();
    // The twin was made or dropped, or replaced with the run; while it is made, Cycle shows
    // each of its cycles from the first.
    void twinStarted();
    void twinCycle(const kelvor::TSimulation& Twin);

private:
    void onClockTimeout();
    void StartRun(std::unique_ptr<kelvor::TSimulation> Made, kelvor::TRunRecorder Started);
    // Run made from its recipe and replayed to its last cycle in a tank of its sizes measured
    // as the window's, selection off throughout for the twin; each cycle is shown to
    // EachCycle. Nothing when Progress gives up. The simulation is for a tank of the caller's.
    std::unique_ptr<kelvor::TSimulation> Replayed(
        const kelvor::TRunRecord& Run, bool ForTwin,
        const std::function<bool(int64_t, int64_t)>& Progress,
        const std::function<void(const kelvor::TSimulation&)>& EachCycle = {}) const;
    // The tank as the next cycle, or the seed's placement, will read it.
    void seeTank();
    void record(kelvor::TRunEvent Event);
    void record(kelvor::TRunEvent::EKind Kind, std::string Text = {});

    // Before the simulation: making it reads them.
    const kelvor::TTank* Tank = nullptr;
    bool Ancestry = false;
    uint32_t FirstSeed;
    std::unique_ptr<kelvor::TSimulation> Sim;
    std::unique_ptr<kelvor::TSimulation> Twin;
    std::optional<kelvor::TSizedTank> TwinTank;  // follows the window's tank
    kelvor::TRunRecorder Recorder;
    QTimer* Clock;
    std::optional<std::string> PendingTarget;  // typed, not yet scored against
    std::string TypedTarget;                   // as the target edit holds it
    std::string TypedFood;
    bool Paused = false;
    double Speed = 1;
};
