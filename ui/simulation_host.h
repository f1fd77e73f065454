#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>

#include "model/run_recorder.h"
#include "model/simulation.h"

// The simulation as the program runs it: it owns the model and its clock, takes the user's
// edits and the plague, and tells the windows when something has changed. The windows read
// the model through simulation(), never changing it themselves.
class TSimulationHost : public QObject {
    Q_OBJECT

public:
    static constexpr int kTickMilliseconds = 100;

    // The default state against the target typed as TargetText, seeded with Seed; the clock
    // stands still until startClock.
    TSimulationHost(uint32_t Seed, const QString& TargetText, QObject* parent = nullptr);

    const kelvor::TSimulation& simulation() const { return Sim; }
    // For tests that set up a state by hand.
    kelvor::TSimulation& simulation() { return Sim; }

    void attachTank(const kelvor::TTank& Tank);
    void plantSeed();
    void startClock() { Timer1->start(); }
    QTimer* clock() const { return Timer1; }

    void changeTargetText(const QString& Text);
    void changeFoodText(const QString& Text);
    void plague();

    // The run so far, with every event that changed the simulation, for saving and replay.
    kelvor::TRunRecord recordedRun() const { return Recorder.Run(Sim.Cycles()); }

public slots:
    // The clock's tick: one cycle.
    void Timer1Timer();

signals:
    // A cycle has run: the read-outs show what Report says and the counts the model holds.
    void cycleRan(const kelvor::TTickReport& Report);
    // Critters were added or removed outside a cycle: the tank must be drawn again.
    void populationChanged();

private:
    // The tank as the next cycle, or the seed's placement, will read it.
    void SeeTank();
    void Record(kelvor::TRunEvent::EKind Kind, std::string Text = {});

    kelvor::TSimulation Sim;
    kelvor::TRunRecorder Recorder;
    const kelvor::TTank* Tank = nullptr;
    QTimer* Timer1;
};
