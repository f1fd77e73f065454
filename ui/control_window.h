#pragma once

#include <QWidget>
#include <memory>

#include "model/simulation.h"

class TSimulationHost;

namespace Ui {
class TControlWindow;
}

// The control window, the program's main window. It lets the user steer the target and the
// food supply and call the plague, and shows the read-outs of the simulation it is attached to.
class TControlWindow : public QWidget {
    Q_OBJECT

public:
    explicit TControlWindow(QWidget* parent = nullptr);
    ~TControlWindow() override;

    // The target as the window defines it at start, before anyone has typed.
    QString targetText() const;
    // From now on the window steers Host and shows what its cycles change.
    void attach(TSimulationHost& Host);

    // Where the program first shows it: centred on the desktop.
    void showCentred();

public slots:
    void onTargetChanged();
    void onFoodChanged();
    void onPlagueClicked();
    // The read-outs after a cycle.
    void showCycle(const kelvor::TTickReport& Report);

protected:
    void changeEvent(QEvent* Event) override;

private:
    void ShowAveFitness(double AveFitness);
    void ShowTitle();

    std::unique_ptr<Ui::TControlWindow> Components;
    TSimulationHost* Host = nullptr;
};
