#include "control_window.h"

#include <QEvent>
#include <QLocale>
#include <QScreen>

#include "model/fixed_format.h"
#include "simulation_host.h"
#include "ui_control_window.h"
#include "window_fonts.h"

TControlWindow::TControlWindow(QWidget* parent)
    : QWidget(parent), Components(std::make_unique<Ui::TControlWindow>()) {
    Components->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(ControlFont());
}

TControlWindow::~TControlWindow() = default;

QString TControlWindow::targetText() const {
    return Components->targetEdit->text();
}

void TControlWindow::attach(TSimulationHost& NewHost) {
    Host = &NewHost;
    connect(Host, &TSimulationHost::cycleRan, this, &TControlWindow::showCycle);
}

void TControlWindow::showCentred() {
    if (const QScreen* Screen = screen()) {
        const QRect Desktop = Screen->availableGeometry();
        move(Desktop.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    show();
}

void TControlWindow::onTargetChanged() {
    if (Host != nullptr) {
        Host->changeTargetText(Components->targetEdit->text());
    }
}

void TControlWindow::onFoodChanged() {
    if (Host != nullptr) {
        Host->changeFoodText(Components->foodEdit->text());
    }
}

void TControlWindow::onPlagueClicked() {
    if (Host != nullptr) {
        Host->plague();
    }
}

void TControlWindow::showCycle(const kelvor::TTickReport& Report) {
    const kelvor::TSimulation& Sim = Host->simulation();
    ShowAveFitness(Report.Cycle.AveFitness);
    if (Report.Cycle.AnyBirth) {
        Components->birthsEdit->setText(QString::number(Sim.Births()));
    }
    if (Report.Cycle.Fed > 0) {
        Components->populationEdit->setText(QString::number(Report.Cycle.Fed));
    }
    Components->cyclesEdit->setText(QString::number(Sim.Cycles()));
}

void TControlWindow::ShowAveFitness(double AveFitness) {
    const QString Text = QString::fromStdString(
        kelvor::FormatFixed2(AveFitness, QLocale().decimalPoint().toStdString()));
    Components->aveFitnessEdit->setText(Text);
    ShowTitle();
}

void TControlWindow::ShowTitle() {
    // The taskbar shows this window's title; it carries the average while minimised.
    const QString AveFitness = Components->aveFitnessEdit->text();
    setWindowTitle(isMinimized() && !AveFitness.isEmpty() ? QStringLiteral("Kelvor ") + AveFitness
                                                          : QStringLiteral("Kelvor"));
}

void TControlWindow::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    // A running clock brings the title up to date within a tick; a paused one would leave it
    // behind until the run goes on.
    if (Event->type() == QEvent::WindowStateChange && Host != nullptr && Host->isPaused()) {
        ShowTitle();
    }
}
