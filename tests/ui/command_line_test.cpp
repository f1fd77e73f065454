#include <gtest/gtest.h>

#include <QCoreApplication>

#include "command_line.h"
#include "kelvor/version.h"

namespace {

using ERequest = TCommandLine::ERequest;

struct TCase {
    QStringList Arguments;  // after the program's name
    bool Tolerant;
    ERequest Expected;
    const char* Error;  // part of the error line, if one
};

TEST(CommandLine, KelvorTakesHelpAndVersionAndNothingElseOfItsOwn) {
    const TCase Cases[] = {
        {{}, false, ERequest::Run, ""},
        {{"--help"}, false, ERequest::Help, ""},
        {{"-h"}, false, ERequest::Help, ""},
        {{"--version"}, false, ERequest::Version, ""},
        {{"-v"}, false, ERequest::Version, ""},
        {{"--help-all"}, false, ERequest::HelpWithQtOptions, ""},
        {{"--frobnicate"}, false, ERequest::Error, "Unknown option 'frobnicate'"},
        {{"tank.txt"}, false, ERequest::Error, "Unexpected argument 'tank.txt'"},
        // Before the application has taken Qt's options they are unknown; --help and
        // --version are still answered, and a Qt option is never read as bundled letters.
        {{"-platform", "offscreen", "--version"}, true, ERequest::Version, ""},
        {{"-reverse", "--help"}, true, ERequest::Help, ""},
        {{"-reverse"}, true, ERequest::Error, "Unknown option 'reverse'"},
        {{"-platform", "xcb"}, true, ERequest::Error, ""},
    };
    for (const TCase& C : Cases) {
        TCommandLine CommandLine;
        const QStringList Arguments = QStringList{"kelvor"} + C.Arguments;
        EXPECT_EQ(CommandLine.read(Arguments, C.Tolerant), C.Expected)
            << Arguments.join(' ').toStdString();
        EXPECT_TRUE(CommandLine.errorText().contains(C.Error))
            << CommandLine.errorText().toStdString();
        EXPECT_EQ(CommandLine.errorText().isEmpty(), C.Expected != ERequest::Error);
    }
}

TEST(CommandLine, HelpListsTheOptionsAndVersionIsTheBuildsOwn) {
    TCommandLine CommandLine;
    const QString Help = CommandLine.helpText();
    for (const char* Option : {"--help", "--help-all", "--version"})
        EXPECT_TRUE(Help.contains(Option)) << Option;
    EXPECT_TRUE(Help.contains("natural selection"));
    QCoreApplication::setApplicationName("kelvor");
    QCoreApplication::setApplicationVersion(KELVOR_VERSION);
    EXPECT_EQ(TCommandLine::versionText(), QStringLiteral("kelvor " KELVOR_VERSION "\n"));
}

TEST(CommandLine, NoArgumentsLeftOverRunsAndAStrayOneIsRefused) {
    EXPECT_EQ(RefuseUnknownArguments({"kelvor"}), std::nullopt);
    EXPECT_EQ(RefuseUnknownArguments({"kelvor", "--frobnicate"}), 2);
    EXPECT_EQ(RefuseUnknownArguments({"kelvor", "stray"}), 2);
}

}  // namespace
