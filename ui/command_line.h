#pragma once

#include <QCommandLineParser>
#include <QStringList>
#include <optional>

// kelvor's command line: --help and --version, and besides them only Qt's standard options
// (-platform, -style ...), which the application object takes away when it is made. They are
// known here too, so that the whole command line is read before the window system is needed:
// a command line kelvor cannot follow is refused the same way with a display or without one.
class TCommandLine {
public:
    enum class ERequest { Run, Help, Version, HelpWithQtOptions, Error };

    TCommandLine();

    // What Arguments (the program's name first) ask for.
    ERequest read(const QStringList& Arguments);

    QString helpText() const { return Parser.helpText(); }
    // The saved run the command line names, or an empty text.
    QString runFile() const { return RunFile; }
    static QString versionText();
    // One line, for a command line that is none of kelvor's.
    QString errorText() const { return Error; }
    // Qt's help on its own options as well, which only a GUI application object can list;
    // exits.
    [[noreturn]] void showHelpWithQtOptions(const QStringList& Arguments);

private:
    QCommandLineParser Parser;
    QCommandLineOption Help;
    QCommandLineOption Version;
    QString Error;
    QString RunFile;
};

// Reads the command line before any window, or even a display, is needed: --help, --help-all
// and --version are answered on standard output, and anything else that is not kelvor's or
// Qt's, a saved run that cannot be read among them, is refused with one line on standard error.
// The status to end with, or nothing when the program is to go on; then RunFile is the saved
// run to open, if one is named.
std::optional<int> AnswerCommandLine(int argc, char** argv, QString& RunFile);
// For the saved run at Path that cannot be read, one line on standard error and the status to
// end with; nothing for one that can.
std::optional<int> RefuseUnreadableRun(const QString& Path);
