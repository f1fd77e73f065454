#include "command_line.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "translations.h"

namespace {

// The status of a command line that kelvor cannot follow, as kelvor-sim ends with.
constexpr int kUsageStatus = 2;

void Print(std::FILE* Stream, const QString& Text) {
    std::fputs(Text.toLocal8Bit().constData(), Stream);
    std::fflush(Stream);
}

}  // namespace

TCommandLine::TCommandLine() : Help(Parser.addHelpOption()), Version(Parser.addVersionOption()) {
    Parser.setApplicationDescription(QCoreApplication::translate(
        "TCommandLine", "Watch natural selection evolve text toward a sentence you type."));
    // Qt's own options are single-dash words (-platform, -reverse), never bundled letters.
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

TCommandLine::ERequest TCommandLine::read(const QStringList& Arguments, bool Tolerant) {
    Error.clear();
    const bool Parsed = Parser.parse(Arguments);
    if (Parsed || Tolerant) {
        if (Parser.isSet(Help)) {
            return ERequest::Help;
        }
        if (Parser.isSet(Version)) {
            return ERequest::Version;
        }
    }
    if (!Parsed) {
        Error = Parser.errorText();
        return ERequest::Error;
    }
    if (Parser.isSet(QStringLiteral("help-all"))) {
        return ERequest::HelpWithQtOptions;
    }
    if (const QStringList Extra = Parser.positionalArguments(); !Extra.isEmpty()) {
        Error = QCoreApplication::translate("TCommandLine", "Unexpected argument '%1'.")
                    .arg(Extra.first());
        return ERequest::Error;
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

std::optional<int> AnswerInformationRequest(int argc, char** argv) {
    QStringList Arguments;
    for (int I = 0; I < argc; ++I) {
        Arguments << QString::fromLocal8Bit(argv[I]);
    }
    TCommandLine CommandLine;
    const TCommandLine::ERequest Request = CommandLine.read(Arguments, true);
    if (Request != TCommandLine::ERequest::Help && Request != TCommandLine::ERequest::Version) {
        return std::nullopt;
    }
    // A core application, which needs no display, names the program in the usage line and
    // speaks the user's language.
    int CoreArgc = 1;
    const QCoreApplication Core(CoreArgc, argv);
    const TTranslations Translations;
    const TCommandLine InTheirLanguage;
    Print(stdout, Request == TCommandLine::ERequest::Help ? InTheirLanguage.helpText()
                                                          : TCommandLine::versionText());
    return 0;
}

std::optional<int> RefuseUnknownArguments(const QStringList& Arguments) {
    TCommandLine CommandLine;
    switch (CommandLine.read(Arguments)) {
        case TCommandLine::ERequest::Run:
            return std::nullopt;
        case TCommandLine::ERequest::HelpWithQtOptions:
            CommandLine.showHelpWithQtOptions(Arguments);
        case TCommandLine::ERequest::Help:
        case TCommandLine::ERequest::Version:
            // Answered before the application was made.
            return 0;
        case TCommandLine::ERequest::Error:
            break;
    }
    Print(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") +
                      CommandLine.errorText() + QLatin1Char('\n'));
    return kUsageStatus;
}
