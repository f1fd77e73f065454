#include "control_window.h"

#include <QLocale>
#include <QScreen>
#include <chrono>

#include "model/fixed_format.h"
#include "model/target_text.h"
#include "ui_control_window.h"
#include "window_fonts.h"

namespace {

uint32_t SeedFromClock() {
    // The low 32 bits of the monotonic clock's count.
    return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::string TextBytes(const QString& Text) {
    return kelvor::TextToTargetBytes(Text.toUtf8().toStdString());
}

}  // namespace

TForm1::TForm1(std::optional<uint32_t> Seed, QWidget* parent)
    : QWidget(parent), Timer1(new QTimer(this)), Components(std::make_unique<Ui::TForm1>()) {
    Components->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(ControlFont());
    Timer1->setInterval(kTickMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    FormCreate(Seed);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(std::optional<uint32_t> Seed) {
    Sim = std::make_unique<kelvor::TSimulation>(Seed ? *Seed : SeedFromClock(),
                                                TextBytes(Components->edTarget1->text()));
    Sim->SetReadouts(this);
}

void TForm1::showCentred() {
    if (const QScreen* Screen = screen()) {
        const QRect Desktop = Screen->availableGeometry();
        move(Desktop.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    show();
}

void TForm1::edTarget1Change() {
    Sim->ChangeTarget(TextBytes(Components->edTarget1->text()));
}

void TForm1::edFood1Change() {
    Sim->ChangeFoodText(Components->edFood1->text().toUtf8().toStdString());
}

void TForm1::btPlagueClick() {
    Sim->Plague();
}

void TForm1::Timer1Timer() {
    Sim->Tick();
    Components->edCycles->setText(QString::number(Sim->Cycles()));
}

void TForm1::ShowAveFitness(double AveFitness) {
    const QString Text = QString::fromStdString(
        kelvor::FormatFixed2(AveFitness, QLocale().decimalPoint().toStdString()));
    Components->AveFitness1->setText(Text);
    // The taskbar shows this window's title; it carries the average while minimised.
    setWindowTitle(isMinimized() ? QStringLiteral("Kelvor ") + Text : QStringLiteral("Kelvor"));
}

void TForm1::ShowBirths(int64_t Births) {
    Components->edBirths->setText(QString::number(Births));
}

void TForm1::ShowPopulation(int64_t Count) {
    Components->edPop1->setText(QString::number(Count));
}
