#pragma once

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "model/readouts.h"
#include "model/simulation.h"

namespace Ui {
class TForm1;
}

// The control window, the program's main window. It owns the simulation and its clock, lets
// the user steer the target and the food supply, and shows the read-outs.
class TForm1 : public QWidget, public kelvor::TReadouts {
    Q_OBJECT

public:
    static constexpr int kTickMilliseconds = 100;

    // Seed is for tests; the program seeds from the clock.
    explicit TForm1(std::optional<uint32_t> Seed = std::nullopt, QWidget* parent = nullptr);
    ~TForm1() override;

    kelvor::TSimulation& Simulation() { return *Sim; }
    QTimer* Timer1;

    // Where the program first shows it: centred on the desktop.
    void showCentred();

public slots:
    void edTarget1Change();
    void edFood1Change();
    void btPlagueClick();
    void Timer1Timer();

private:
    void FormCreate(std::optional<uint32_t> Seed);
    void ShowAveFitness(double AveFitness) override;
    void ShowBirths(int64_t Births) override;
    void ShowPopulation(int64_t Count) override;

    std::unique_ptr<Ui::TForm1> Components;
    std::unique_ptr<kelvor::TSimulation> Sim;
};
