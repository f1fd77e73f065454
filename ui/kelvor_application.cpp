/*
 * Routes event delivery through a try block and passes what it catches to Report, which the
 * constructor sets to a message box.
 */
#include "kelvor_application.h"

#include <QMessageBox>
#include <exception>

#include "app_icon.h"

TKelvorApplication::TKelvorApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Every window takes the application's icon.
    setWindowIcon(KelvorIcon());
    Report = [](const QString& Message) {
        QMessageBox::critical(activeWindow(), QStringLiteral("Kelvor"), Message);
    };
}

bool TKelvorApplication::notify(QObject* Receiver, QEvent* Event) {
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const std::exception& Error) {
        Report(QString::fromLocal8Bit(Error.what()));
    } catch (...) {
        Report(tr("Unknown error"));
    }
    // Reached only after an exception; the event is returned as not handled.
    return false;
}
