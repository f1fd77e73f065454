#include "kelvor/version.h"
#include "kelvor_application.h"
#include "program.h"

int main(int argc, char** argv) {
    TKelvorApplication Application(argc, argv);
    TKelvorApplication::setApplicationName(QStringLiteral("kelvor"));
    TKelvorApplication::setApplicationVersion(QStringLiteral(KELVOR_VERSION));
    TProgram Program;
    Program.Form1.showCentred();
    // Closing the control window ends the loop; the tank window goes with it.
    return TKelvorApplication::exec();
}
