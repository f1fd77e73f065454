#include <malloc.h>

#include <cstdio>
#include <new>

#include "command_line.h"
#include "kelvor/version.h"
#include "kelvor_application.h"
#include "program.h"
#include "translations.h"

namespace {

int Main(int argc, char** argv) {
    // The line of descent's key table grows a quarter at a time as the population climbs to
    // the ceiling, and each outgrown table is freed. glibc raises its mmap threshold to the
    // largest block freed, so without this each next table comes from the heap and the
    // outgrown ones stay there as holes, about 8 MiB at a million critters. Held at its
    // default, a large block goes back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    TKelvorApplication::setApplicationName(QStringLiteral("kelvor"));
    TKelvorApplication::setApplicationVersion(QStringLiteral(KELVOR_VERSION));
    QString RunFile;
    if (const std::optional<int> Status = AnswerCommandLine(argc, argv, RunFile)) {
        return *Status;
    }
    TKelvorApplication Application(argc, argv);
    const TTranslations Translations;
    TProgram Program;
    Program.ControlWindow.showCentred(&Program.TankWindow);
    if (!RunFile.isEmpty()) {
        Program.openAtStart(RunFile);
    }
    // Closing the control window ends the loop; the tank window goes with it.
    return TKelvorApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const std::bad_alloc&) {
        // One line on standard error instead of an abort; a run saved before is kept.
        std::fputs("kelvor: out of memory\n", stderr);
        return 1;
    }
}
