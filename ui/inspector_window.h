#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "model/simulation.h"
#include "simulation_host.h"

namespace Ui {
class TInspectorWindow;
}

// A window of its own that follows one critter: its genome, fitness against the current target,
// energy, age, colour and index, and its line of descent from the seed with each genome aligned
// against the target. The population keeps the critter marked as followed, and the window finds
// it again whenever it is refreshed, since its index changes as older critters die. Once the
// critter has died the window says so and keeps what it last showed. Apart from that mark, it
// reads the simulation and never changes it.
class TInspectorWindow : public QWidget {
    Q_OBJECT

public:
    explicit TInspectorWindow(TSimulationHost& Host, QWidget* parent = nullptr);
    ~TInspectorWindow() override;

    // From now on the window follows the critter now at Index, which must be alive.
    void follow(size_t Index);
    bool followsACritter() const { return Following; }
    bool followedCritterDied() const { return Died; }

public slots:
    // Shows the followed critter as it is now, or that it has died.
    void refresh();

private:
    void ShowCritter(size_t Index, const kelvor::TCritter& Critter);
    void ShowDescent(const kelvor::TCritter& Critter);
    QString DescentText(const kelvor::TCritter& Critter) const;
    QString Number(double Value) const;

    // The model as it stands, every edit taken in.
    const kelvor::TSimulation& Sim() const { return Host.simulation(); }
    TSimulationHost& Host;
    std::unique_ptr<Ui::TInspectorWindow> Components;
    bool Following = false;
    bool Died = false;
    // The line of descent of a living critter never changes, but its alignment follows the
    // target: it is written anew only for another critter or another target.
    bool DescentShown = false;
    std::string DescentTarget;
};
