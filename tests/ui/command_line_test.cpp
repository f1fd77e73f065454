/*
 * Checks how the program's arguments become a request or an error line, what the help and version
 * texts hold, and which starts end before the windows open. AnswerCommandLine and
 * RefuseUnreadableRun return an optional exit status, where nullopt means that the program goes
 * on. The last test holds the window's wording of each reason for refusing a run file against the
 * reader's.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <set>
#include <string>
#include <vector>

#include "command_line.h"
#include "kelvor/version.h"
#include "model/run_file.h"
#include "run_file_reasons.h"

namespace {

using ERequest = TCommandLine::ERequest;

struct TCase {
    QStringList Arguments;  // after the program's name
    ERequest Expected;
    const char* Error;  // part of the error line, if one
};

TEST(CommandLine, KelvorTakesHelpAndVersionAndNothingElseOfItsOwn) {
    // A Qt option that takes a value must consume it: otherwise ":1" and "400x300+0+0" in the
    // -display case would count as two run files and give an error. -reverse and -widgetcount take
    // none, so what follows them is read by itself.
    const TCase Cases[] = {
        {{}, ERequest::Run, ""},
        {{"--help"}, ERequest::Help, ""},
        {{"-h"}, ERequest::Help, ""},
        {{"--version"}, ERequest::Version, ""},
        {{"-v"}, ERequest::Version, ""},
        {{"--help-all"}, ERequest::HelpWithQtOptions, ""},
        {{"--frobnicate"}, ERequest::Error, "Unknown option 'frobnicate'"},
        {{"run.kelvor-run"}, ERequest::Run, ""},
        {{"run.kelvor-run", "tank.txt"}, ERequest::Error, "Unexpected argument 'tank.txt'"},
        // Qt's own options are read before the application object has taken them away, in
        // either spelling, and never as bundled letters.
        {{"-platform", "offscreen", "--version"}, ERequest::Version, ""},
        {{"-reverse", "--help"}, ERequest::Help, ""},
        {{"-reverse"}, ERequest::Run, ""},
        {{"--platform=xcb", "-style", "Fusion", "-qwindowtitle", "T"}, ERequest::Run, ""},
        {{"-display", ":1", "-geometry", "400x300+0+0", "-widgetcount"}, ERequest::Run, ""},
        {{"-platform"}, ERequest::Error, "Missing value after '-platform'"},
        {{"-platform", "xcb", "--frobnicate"}, ERequest::Error, "Unknown option 'frobnicate'"},
        {{"-rev"}, ERequest::Error, "Unknown option 'rev'"},
    };
    for (const TCase& C : Cases) {
        // A new object for each case, so that no error text carries over from the one before.
        TCommandLine CommandLine;
        // The program's name goes first, as in argv; read() expects it there.
        const QStringList Arguments = QStringList{"kelvor"} + C.Arguments;
        EXPECT_EQ(CommandLine.read(Arguments), C.Expected) << Arguments.join(' ').toStdString();
        EXPECT_TRUE(CommandLine.errorText().contains(C.Error))
            << CommandLine.errorText().toStdString();
        // An empty Error is contained in any text, so the check above proves nothing for cases
        // without an error. This one demands a text exactly when the request is Error.
        EXPECT_EQ(CommandLine.errorText().isEmpty(), C.Expected != ERequest::Error);
    }
}

TEST(CommandLine, HelpListsTheOptionsAndVersionIsTheBuildsOwn) {
    TCommandLine CommandLine;
    const QString Help = CommandLine.helpText();
    for (const char* Option : {"--help", "--help-all", "--version"})
        EXPECT_TRUE(Help.contains(Option)) << Option;
    EXPECT_TRUE(Help.contains("natural selection"));
    // Name and version are process-wide settings of QCoreApplication, and versionText() is static
    // with no arguments, so they are set before it is called.
    QCoreApplication::setApplicationName("kelvor");
    QCoreApplication::setApplicationVersion(KELVOR_VERSION);
    EXPECT_EQ(TCommandLine::versionText(), QStringLiteral("kelvor " KELVOR_VERSION "\n"));
}

TEST(CommandLine, HelpHidesQtsOptionsThatOnlyHelpAllLists) {
    const QString Help = TCommandLine().helpText();
    // The whole text is searched, so these words may not turn up in a description either.
    for (const char* Option : {"platform", "reverse", "style"})
        EXPECT_FALSE(Help.contains(Option)) << Option;
}

TEST(CommandLine, AnOrdinaryStartGoesOnToTheWindows) {
    // Arrays instead of literals, because argv's elements are pointers to writable char. The
    // closing nullptr is not counted in the 3.
    char Program[] = "kelvor";
    char Platform[] = "-platform";
    char Offscreen[] = "offscreen";
    char* Argv[] = {Program, Platform, Offscreen, nullptr};
    QString RunFile;
    EXPECT_EQ(AnswerCommandLine(3, Argv, RunFile), std::nullopt);
    // Offscreen is the value of -platform and must not end up as the run file. A null QString
    // equals an empty one, so either passes.
    EXPECT_EQ(RunFile, QString());
}

TEST(CommandLine, ASavedRunThatCannotBeReadEndsTheProgramAsAUsageError) {
    QTemporaryDir Folder;
    const QString Bad = Folder.filePath("bad.kelvor-run");
    QFile File(Bad);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    // The first line is well formed and the seed is not a number, so the refusal comes from the
    // contents, while the next path tested does not exist at all. Both give 2.
    File.write("kelvor-run 1\nseed x\n");
    // Closing writes out what QFile still buffers, before the file is read by its path.
    File.close();
    EXPECT_EQ(RefuseUnreadableRun(Bad), 2);
    EXPECT_EQ(RefuseUnreadableRun(Folder.filePath("none.kelvor-run")), 2);
    QFile Good(Folder.filePath("good.kelvor-run"));
    ASSERT_TRUE(Good.open(QIODevice::WriteOnly));
    Good.write("kelvor-run 1\nseed 1\ncycles 0\ntarget x\nfood 80\ntank 10x10\n");
    Good.close();
    EXPECT_EQ(RefuseUnreadableRun(Good.fileName()), std::nullopt);
}

// In English the windows give the reader's own words for every reason, so that the dialog
// says what kelvor-sim says.
TEST(CommandLine, TheReasonsARunFileIsRefusedAreTheReadersOwnInEnglish) {
    std::set<std::string> Distinct;
    // The cast from a counter needs the reasons to be numbered from 0 without gaps, with
    // kRunFileReasons as their count.
    for (int Reason = 0; Reason < kelvor::kRunFileReasons; ++Reason) {
        const auto Why = static_cast<kelvor::ERunFileReason>(Reason);
        const std::vector<std::string> Arguments{"7", "9"};
        const std::string English = kelvor::RunFileProblem(Why, Arguments);
        EXPECT_EQ(TRunFileReasons::problem(Why, Arguments).toStdString(), English) << Reason;
        Distinct.insert(English);
    }
    // Two reasons sharing a text would collapse to one entry in the set and leave it smaller than
    // the count.
    EXPECT_EQ(Distinct.size(), static_cast<size_t>(kelvor::kRunFileReasons));
}

}  // namespace
