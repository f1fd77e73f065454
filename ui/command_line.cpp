#include "command_line.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "run_opener.h"
#include "translations.h"

namespace {

// The status of a command line that kelvor cannot follow, as kelvor-sim ends with.
constexpr int kUsageStatus = 2;

// The standard options every Qt application takes (QGuiApplication's and QApplication's, the
// X11 spellings among them), by name, and whether each takes a value. The application object
// acts on them; they are declared here only so that reading the command line before it exists
// lets them pass.
struct TQtOption {
    const char* Name;
    bool TakesValue;
};
constexpr TQtOption kQtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"session", true},       {"display", true},
    {"geometry", true},      {"title", true},
    {"icon", true},          {"style", true},
    {"stylesheet", true},    {"dialogs", true},
    {"fontengine", true},    {"reverse", false},
    {"widgetcount", false},
};

void AddQtOptions(QCommandLineParser& Parser) {
    for (const TQtOption& Option : kQtOptions) {
        QCommandLineOption Declared(QString::fromLatin1(Option.Name));
        if (Option.TakesValue) {
            Declared.setValueName(QStringLiteral("value"));
        }
        Declared.setFlags(QCommandLineOption::HiddenFromHelp);
        Parser.addOption(Declared);
    }
}

void Print(std::FILE* Stream, const QString& Text) {
    std::fputs(Text.toLocal8Bit().constData(), Stream);
    std::fflush(Stream);
}

QStringList ArgumentList(int argc, char** argv) {
    QStringList Arguments;
    for (int I = 0; I < argc; ++I) {
        Arguments << QString::fromLocal8Bit(argv[I]);
    }
    return Arguments;
}

}  // namespace

TCommandLine::TCommandLine() : Help(Parser.addHelpOption()), Version(Parser.addVersionOption()) {
    Parser.setApplicationDescription(QCoreApplication::translate(
        "TCommandLine", "Watch natural selection evolve text toward a sentence you type."));
    // Qt's own options are single-dash words (-platform, -reverse), never bundled letters.
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Parser.addPositionalArgument(
        QStringLiteral("run"),
        QCoreApplication::translate("TCommandLine",
                                    "A saved run (.kelvor-run) to replay and go on with, paused."),
        QStringLiteral("[FILE.kelvor-run]"));
    AddQtOptions(Parser);
}

TCommandLine::ERequest TCommandLine::read(const QStringList& Arguments) {
    Error.clear();
    RunFile.clear();
    if (!Parser.parse(Arguments)) {
        Error = Parser.errorText();
        return ERequest::Error;
    }
    if (Parser.isSet(Help)) {
        return ERequest::Help;
    }
    if (Parser.isSet(Version)) {
        return ERequest::Version;
    }
    if (Parser.isSet(QStringLiteral("help-all"))) {
        return ERequest::HelpWithQtOptions;
    }
    if (const QStringList Extra = Parser.positionalArguments(); Extra.size() > 1) {
        Error = QCoreApplication::translate("TCommandLine", "Unexpected argument '%1'.")
                    .arg(Extra.at(1));
        return ERequest::Error;
    } else if (!Extra.isEmpty()) {
        RunFile = Extra.first();
    }
    return ERequest::Run;
}

QString TCommandLine::versionText() {
    return QCoreApplication::applicationName() + QLatin1Char(' ') +
           QCoreApplication::applicationVersion() + QLatin1Char('\n');
}

void TCommandLine::showHelpWithQtOptions(const QStringList& Arguments) {
    Parser.process(Arguments);
    // process() has shown the help and ended the program by now.
    std::exit(0);
}

std::optional<int> RefuseUnreadableRun(const QString& Path) {
    const TRunOpener::TRead Read = TRunOpener::readRun(Path);
    if (Read.Run) {
        return std::nullopt;
    }
    Print(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") + Path +
                      QStringLiteral(": ") + Read.Error + QLatin1Char('\n'));
    return kUsageStatus;
}

std::optional<int> AnswerCommandLine(int argc, char** argv, QString& RunFile) {
    const QStringList Arguments = ArgumentList(argc, argv);
    TCommandLine CommandLine;
    const TCommandLine::ERequest Request = CommandLine.read(Arguments);
    if (Request == TCommandLine::ERequest::Run) {
        RunFile = CommandLine.runFile();
        if (RunFile.isEmpty()) {
            return std::nullopt;
        }
        int CoreArgc = 1;
        const QCoreApplication Core(CoreArgc, argv);
        const TTranslations Translations;
        return RefuseUnreadableRun(RunFile);
    }
    if (Request == TCommandLine::ERequest::HelpWithQtOptions) {
        // Only a GUI application object lists Qt's options, and it needs a platform: the
        // offscreen one needs no display and shows no window.
        int GuiArgc = 3;
        char Platform[] = "-platform";
        char Offscreen[] = "offscreen";
        char* GuiArgv[] = {argv[0], Platform, Offscreen, nullptr};
        const QGuiApplication Gui(GuiArgc, GuiArgv);
        const TTranslations Translations;
        TCommandLine InTheirLanguage;
        InTheirLanguage.showHelpWithQtOptions(Arguments);
    }
    // A core application, which needs no display, names the program in the usage line and
    // speaks the user's language.
    int CoreArgc = 1;
    const QCoreApplication Core(CoreArgc, argv);
    const TTranslations Translations;
    TCommandLine InTheirLanguage;
    switch (InTheirLanguage.read(Arguments)) {
        case TCommandLine::ERequest::Help:
            Print(stdout, InTheirLanguage.helpText());
            return 0;
        case TCommandLine::ERequest::Version:
            Print(stdout, TCommandLine::versionText());
            return 0;
        default:
            break;
    }
    Print(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") +
                      InTheirLanguage.errorText() + QLatin1Char('\n'));
    return kUsageStatus;
}
