#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "model/simulation.h"

class QAction;
class TSimulationHost;

namespace Ui {
class TControlWindow;
}

// The control window, the program's main window. It lets the user steer the target and the
// food supply and call the plague, run the clock (pause, step, speed), start a new run and
// switch selection, and shows the read-outs of the simulation it is attached to.
class TControlWindow : public QWidget {
    Q_OBJECT

public:
    explicit TControlWindow(QWidget* parent = nullptr);
    ~TControlWindow() override;

    // The target as the window defines it at start, before anyone has typed.
    QString targetText() const;
    // From now on the window steers Host and shows what its cycles change.
    void attach(TSimulationHost& Host);

    // Where the program first shows it: centred on the desktop, or as near the centre as keeps
    // it clear of Beside (the tank).
    void showCentred(const QWidget* Beside = nullptr);

    // The run's commands, with shortcuts that work from every window of the program and never
    // type into an edit.
    QAction* pauseAction() const { return PauseAction; }
    QAction* stepAction() const { return StepAction; }
    QAction* newRunAction() const { return NewRunAction; }
    // "Read-outs grow with the labels", for a projector: checked, the window is drawn as much
    // larger as the tank's label zoom, as far as the screen has room for it. The choice is
    // kept for the next start; unchecked, as it starts, the window keeps its design size.
    QAction* followZoomAction() const { return FollowZoomAction; }
    double scale() const { return Scale; }

    // As the user would type or click them; nothing leaves a control as it is.
    void setTargetText(const std::optional<QString>& Text);
    void setFoodText(const std::optional<QString>& Text);
    void setSelectionChecked(bool On);

    // Asks for the seed of a new run, offering Suggested; nothing when the user cancels.
    std::optional<uint32_t> askSeed(uint32_t Suggested);

public slots:
    void onTargetChanged();
    void onFoodChanged();
    void onPlagueClicked();
    void onSelectionToggled(bool On);
    void onCompareToggled(bool On);
    void onSpeedChosen(int Index);
    // Asks for a seed and starts a new run from it.
    void startNewRun();
    // The read-outs after a cycle.
    void showCycle(const kelvor::TTickReport& Report);
    // The tank's label zoom is now Zoom.
    void followLabelZoom(int Zoom);

protected:
    void changeEvent(QEvent* Event) override;

private:
    void ShowAveFitness(double AveFitness);
    void ShowTitle();
    void ShowPaused(bool Paused);
    void ShowRunStarted();
    double LargestScale() const;
    void ShowAtScale();

    std::unique_ptr<Ui::TControlWindow> Components;
    TSimulationHost* Host = nullptr;
    QAction* PauseAction;
    QAction* StepAction;
    QAction* NewRunAction;
    QAction* FollowZoomAction;
    // Every control where the window definition puts it, and the window's size there.
    std::vector<std::pair<QWidget*, QRect>> DesignGeometry;
    QSize DesignSize;
    int LabelZoom = 1;
    double Scale = 1;
};
