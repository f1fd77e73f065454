#pragma once

#include <QCommandLineParser>
#include <QStringList>
#include <optional>

// kelvor's command line: --help and --version, and besides them only Qt's standard options
// (-platform, -style ...), which the application object takes away before it is read here.
class TCommandLine {
public:
    enum class ERequest { Run, Help, Version, HelpWithQtOptions, Error };

    TCommandLine();

    // What Arguments (the program's name first) ask for. Before the application object has
    // taken Qt's options away they look unknown; Tolerant reads on past them, for --help and
    // --version alone.
    ERequest read(const QStringList& Arguments, bool Tolerant = false);

    QString helpText() const { return Parser.helpText(); }
    static QString versionText();
    // One line, for a command line that is none of kelvor's.
    QString errorText() const { return Error; }
    // Qt's help on its own options as well, which only the application object knows; exits.
    [[noreturn]] void showHelpWithQtOptions(const QStringList& Arguments);

private:
    QCommandLineParser Parser;
    QCommandLineOption Help;
    QCommandLineOption Version;
    QString Error;
};

// --help and --version are answered on standard output before any window, or even a display,
// is needed; the status to end with, or nothing when the program is to go on.
std::optional<int> AnswerInformationRequest(int argc, char** argv);
// After the application object has taken Qt's options: anything left that kelvor does not know
// is refused with one line on standard error; the status to end with, or nothing to run.
std::optional<int> RefuseUnknownArguments(const QStringList& Arguments);
