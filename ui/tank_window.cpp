#include "tank_window.h"

#include <cmath>

#include "control_window.h"
#include "ui_tank_window.h"
#include "window_fonts.h"

TForm2::TForm2(TForm1& Form1, QWidget* parent)
    : QWidget(parent), Components(std::make_unique<Ui::TForm2>()) {
    Components->setupUi(this);
    // A thin caption bar and no buttons: the tank only moves and resizes, and closes with the
    // control window.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    const double Scale = logicalDpiY() / kDesignDpi;
    const auto Scaled = [Scale](int Pixels) {
        return static_cast<int>(std::lround(Pixels * Scale));
    };
    resize(Scaled(kDesignWidth), Scaled(kDesignHeight));
    QFont TankFont = TahomaFont(Scaled(kDesignFontPixels));
    Tank()->setTankFont(TankFont);
    move(0, 0);
    show();
    FormCreate(Form1);
}

TForm2::~TForm2() = default;

TTankPanel* TForm2::Tank() const {
    return Components->Tank;
}

void TForm2::FormCreate(TForm1& Form1) {
    kelvor::TSimulation& Sim = Form1.Simulation();
    Sim.AttachTank(*Tank());
    Tank()->setPopulation(&Sim.Pop());
    Sim.AddSeedCritter();
    Form1.Timer1->start();
}
