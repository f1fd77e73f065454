#include "tank_window.h"

#include <cmath>

#include "tank_panel.h"
#include "ui_tank_window.h"
#include "window_fonts.h"

TForm2::TForm2(QWidget* parent) : QWidget(parent), Components(std::make_unique<Ui::TForm2>()) {
    Components->setupUi(this);
    // A thin caption bar and no buttons: the tank only moves and resizes, and closes with the
    // control window.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    // The window definition's size is the tank's at the design resolution.
    const double Scale = logicalDpiY() / kDesignDpi;
    const auto Scaled = [Scale](int Pixels) {
        return static_cast<int>(std::lround(Pixels * Scale));
    };
    resize(Scaled(width()), Scaled(height()));
    Tank()->setTankFont(TahomaFont(Scaled(kDesignFontPixels)));
    move(0, 0);
    show();
}

TForm2::~TForm2() = default;

TTankPanel* TForm2::Tank() const {
    return Components->Tank;
}
