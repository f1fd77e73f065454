#include "command_line.h"
#include "kelvor/version.h"
#include "kelvor_application.h"
#include "program.h"
#include "translations.h"

int main(int argc, char** argv) {
    TKelvorApplication::setApplicationName(QStringLiteral("kelvor"));
    TKelvorApplication::setApplicationVersion(QStringLiteral(KELVOR_VERSION));
    if (const std::optional<int> Status = AnswerInformationRequest(argc, argv)) {
        return *Status;
    }
    TKelvorApplication Application(argc, argv);
    const TTranslations Translations;
    if (const std::optional<int> Status = RefuseUnknownArguments(TKelvorApplication::arguments())) {
        return *Status;
    }
    TProgram Program;
    Program.Form1.showCentred();
    // Closing the control window ends the loop; the tank window goes with it.
    return TKelvorApplication::exec();
}
