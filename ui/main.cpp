#include "control_window.h"
#include "kelvor/version.h"
#include "kelvor_application.h"
#include "tank_window.h"

int main(int argc, char** argv) {
    TKelvorApplication Application(argc, argv);
    TKelvorApplication::setApplicationName(QStringLiteral("kelvor"));
    TKelvorApplication::setApplicationVersion(QStringLiteral(KELVOR_VERSION));
    // The control window comes first and holds the simulation; the tank window's creation
    // plants the seed critter in it and starts the clock.
    TForm1 Form1;
    TForm2 Form2(Form1);
    Form1.showCentred();
    // Closing the control window ends the loop; the tank window goes with it.
    return TKelvorApplication::exec();
}
