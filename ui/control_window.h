#pragma once

#include <QWidget>
#include <memory>

#include "model/simulation.h"

class TSimulationHost;

namespace Ui {
class TForm1;
}

// The control window, the program's main window. It lets the user steer the target and the
// food supply and call the plague, and shows the read-outs of the simulation it is attached to.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The target as the window defines it at start, before anyone has typed.
    QString targetText() const;
    // From now on the window steers Host and shows what its cycles change.
    void attach(TSimulationHost& Host);

    // Where the program first shows it: centred on the desktop.
    void showCentred();

public slots:
    void edTarget1Change();
    void edFood1Change();
    void btPlagueClick();
    // The read-outs after a cycle.
    void showCycle(const kelvor::TTickReport& Report);

protected:
    void changeEvent(QEvent* Event) override;

private:
    void ShowAveFitness(double AveFitness);
    void ShowTitle();

    std::unique_ptr<Ui::TForm1> Components;
    TSimulationHost* Host = nullptr;
};
