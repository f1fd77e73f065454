#include "control_window.h"

#include <QEvent>
#include <QLocale>
#include <QScreen>

#include "model/fixed_format.h"
#include "simulation_host.h"
#include "ui_control_window.h"
#include "window_fonts.h"

TForm1::TForm1(QWidget* parent) : QWidget(parent), Components(std::make_unique<Ui::TForm1>()) {
    Components->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(ControlFont());
}

TForm1::~TForm1() = default;

QString TForm1::targetText() const {
    return Components->edTarget1->text();
}

void TForm1::attach(TSimulationHost& NewHost) {
    Host = &NewHost;
    connect(Host, &TSimulationHost::cycleRan, this, &TForm1::showCycle);
}

void TForm1::showCentred() {
    if (const QScreen* Screen = screen()) {
        const QRect Desktop = Screen->availableGeometry();
        move(Desktop.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    show();
}

void TForm1::edTarget1Change() {
    if (Host != nullptr) {
        Host->changeTargetText(Components->edTarget1->text());
    }
}

void TForm1::edFood1Change() {
    if (Host != nullptr) {
        Host->changeFoodText(Components->edFood1->text());
    }
}

void TForm1::btPlagueClick() {
    if (Host != nullptr) {
        Host->plague();
    }
}

void TForm1::showCycle(const kelvor::TTickReport& Report) {
    const kelvor::TSimulation& Sim = Host->simulation();
    ShowAveFitness(Report.Cycle.AveFitness);
    if (Report.Cycle.AnyBirth) {
        Components->edBirths->setText(QString::number(Sim.Births()));
    }
    if (Report.Cycle.Fed > 0) {
        Components->edPop1->setText(QString::number(Report.Cycle.Fed));
    }
    Components->edCycles->setText(QString::number(Sim.Cycles()));
}

void TForm1::ShowAveFitness(double AveFitness) {
    const QString Text = QString::fromStdString(
        kelvor::FormatFixed2(AveFitness, QLocale().decimalPoint().toStdString()));
    Components->AveFitness1->setText(Text);
    ShowTitle();
}

void TForm1::ShowTitle() {
    // The taskbar shows this window's title; it carries the average while minimised.
    const QString AveFitness = Components->AveFitness1->text();
    setWindowTitle(isMinimized() && !AveFitness.isEmpty() ? QStringLiteral("Kelvor ") + AveFitness
                                                          : QStringLiteral("Kelvor"));
}

void TForm1::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    // A running clock brings the title up to date within a tick; a paused one would leave it
    // behind until the run goes on.
    if (Event->type() == QEvent::WindowStateChange && Host != nullptr && Host->isPaused()) {
        ShowTitle();
    }
}
