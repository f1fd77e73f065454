// A run kept in the windows and replayed by kelvor-sim: the real control and tank windows,
// driven offscreen with typed edits, a plague and resizes, give the same critters and the same
// read-outs as kelvor-sim --replay of the saved file, cycle for cycle.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "cli/run.h"
#include "cli/run_plan.h"
#include "labeled_edit.h"
#include "model/fixed_format.h"
#include "model/fixed_metrics_tank.h"
#include "model/run_event.h"
#include "model/run_file.h"
#include "output/report.h"
#include "program.h"
#include "statistics_saver.h"
#include "tank_panel.h"
#include "when_open.h"

namespace {

using kelvor::TRunEvent;

// What the control window shows after a tick, and the state of the window's model then.
struct TShown {
    QString Fitness, Population, Births, Cycles;
    kelvor::TRunSample State;
};

// kelvor-sim in-process, from its command line to its output.
std::string RunSim(const std::vector<std::string>& Args) {
    const std::vector<std::string_view> Views(Args.begin(), Args.end());
    kelvor::sim::TRunPlan Plan = kelvor::sim::ParseCommandLine(Views);
    kelvor::sim::LoadReplay(Plan);
    EXPECT_TRUE(Plan.SeedGiven) << "a seed from the clock replays nothing";
    char* Buffer = nullptr;
    size_t Size = 0;
    std::FILE* Stream = open_memstream(&Buffer, &Size);
    {
        kelvor::sim::TOutput Out(Stream);
        kelvor::sim::RunSimulation(Plan, Out);
        Out.Flush();
    }
    std::fclose(Stream);
    std::string Text(Buffer, Size);
    std::free(Buffer);
    return Text;
}

// The fields of one csv or tab-separated line, a quoted field unquoted.
std::vector<std::string> Fields(std::string_view Line, char Separator) {
    std::vector<std::string> Out(1);
    bool Quoted = false;
    for (size_t I = 0; I < Line.size(); ++I) {
        const char C = Line[I];
        if (Quoted && C == '"' && I + 1 < Line.size() && Line[I + 1] == '"') {
            Out.back() += '"';
            ++I;
        } else if (C == '"') {
            Quoted = !Quoted;
        } else if (C == Separator && !Quoted) {
            Out.emplace_back();
        } else {
            Out.back() += C;
        }
    }
    return Out;
}

std::vector<std::vector<std::string>> Rows(const std::string& Text, std::string_view LineEnd,
                                           char Separator) {
    std::vector<std::vector<std::string>> Out;
    size_t Start = Text.find(LineEnd) + LineEnd.size();  // past the header
    for (size_t End; (End = Text.find(LineEnd, Start)) != std::string::npos;
         Start = End + LineEnd.size()) {
        Out.push_back(Fields(std::string_view(Text).substr(Start, End - Start), Separator));
    }
    return Out;
}

std::string ColorText(kelvor::TColor C) {
    char Text[8];
    std::snprintf(Text, sizeof Text, "#%02X%02X%02X", C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF);
    return Text;
}

class WindowReplay : public ::testing::Test {
protected:
    void SetUp() override {
        Program = std::make_unique<TProgram>(31337u);
        Program->ControlWindow.show();
        Program->Host.clock()->stop();  // ticks come from the test alone
        ASSERT_TRUE(Folder.isValid());
    }

    TLabeledEdit* Edit(const char* Name) {
        return Program->ControlWindow.findChild<TLabeledEdit*>(Name);
    }
    QString Text(const char* Name) { return Edit(Name)->text(); }
    // The model as the next cycle will find it, what was typed scored.
    const kelvor::TSimulation& Sim() {
        Program->Host.takeInEdits();
        return Program->Host.simulation();
    }
    void Ticks(int N) {
        for (int I = 0; I < N; ++I) {
            Program->Host.onClockTick();
            Shown.push_back({Text("aveFitnessEdit"), Text("populationEdit"), Text("birthsEdit"),
                             Text("cyclesEdit"), kelvor::SampleOf(Sim())});
        }
    }
    void Retype(const char* Name, const QString& NewText) {
        Edit(Name)->selectAll();
        QTest::keyClick(Edit(Name), Qt::Key_Delete);
        QTest::keyClicks(Edit(Name), NewText);
    }
    void ResizeTank(int Width, int Height) {
        Program->TankWindow.resize(Width, Height);
        QCoreApplication::processEvents();
    }
    std::vector<TRunEvent> Events() { return Program->Host.recordedRun().Events; }
    static kelvor::TRunRecord ReadBack(const QString& Path) {
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Path.toStdString();
        return kelvor::ReadRunFile(File.readAll().toStdString());
    }
    QString Saved(const QString& Name) {
        const QString Path = Folder.filePath(Name);
        EXPECT_EQ(Program->Saver.saveRunTo(Path), QString());
        return Path;
    }

    std::unique_ptr<TProgram> Program;
    std::vector<TShown> Shown;  // after tick 1, 2, ...
    QTemporaryDir Folder;
};

TEST_F(WindowReplay, KelvorSimReplaysWhatTheWindowsShowed) {
    Ticks(40);
    QTest::keyClick(Edit("targetEdit"), Qt::Key_End);
    QTest::keyClick(Edit("targetEdit"), Qt::Key_Backspace);
    QTest::keyClicks(Edit("targetEdit"), "!");
    Ticks(25);
    Retype("foodEdit", "400");
    Ticks(40);
    ResizeTank(300, 180);
    Ticks(15);
    ASSERT_GT(Sim().Pop().Count(), 20u);
    QTest::mouseClick(Program->ControlWindow.findChild<QPushButton*>("plagueButton"),
                      Qt::LeftButton);
    ASSERT_EQ(Sim().Pop().Count(), 5u);
    Ticks(10);
    // Selection off for a while, from the check box, and on again.
    QCheckBox* Selection = Program->ControlWindow.findChild<QCheckBox*>("selectionBox");
    Selection->click();
    ASSERT_FALSE(Sim().SelectionOn());
    Ticks(12);
    Selection->click();
    ASSERT_TRUE(Sim().SelectionOn());
    Ticks(8);
    // Pasted, as only a paste can bring them: a tab, a line break and a character outside
    // Latin-1, which the target holds as "?".
    Edit("targetEdit")->selectAll();
    Edit("targetEdit")->insert(QString::fromUtf8("Zup\tpel\nwas \xE2\x82\xAC wr\xC3\xB6ng"));
    ASSERT_EQ(Sim().Target(), "Zup\tpel\nwas ? wr\xF6ng");
    Ticks(20);
    Retype("foodEdit", "$3");
    ResizeTank(500, 260);
    ResizeTank(420, 250);  // only the size the next cycle sees counts
    Ticks(30);
    Retype("foodEdit", "120");
    Ticks(30);
    QTest::keyClicks(Edit("targetEdit"), "?");  // after the last tick: never takes effect
    const int64_t N = Sim().Cycles();
    ASSERT_EQ(N, 230);

    const QString File = Saved(QStringLiteral("run.kelvor-run"));
    const std::string Path = File.toStdString();
    const std::string Csv = RunSim({"--replay", Path, "--format", "csv"});
    // The window's statistics for a worksheet are kelvor-sim's rows, byte for byte.
    const QString Table = Folder.filePath(QStringLiteral("run.csv"));
    ASSERT_EQ(WriteStatisticsCsv(ReadBack(File), Table), QString());
    {
        QFile Written(Table);
        ASSERT_TRUE(Written.open(QIODevice::ReadOnly));
        EXPECT_EQ(Written.readAll().toStdString(), Csv);
    }
    const auto Stats = Rows(Csv, "\r\n", ',');
    ASSERT_EQ(Stats.size(), static_cast<size_t>(N) + 1);  // cycle 0 and every cycle after

    // The headless run of the same file, for what the read-outs show but kelvor-sim's rows do
    // not: the average after the births and the population as it was fed.
    const kelvor::TRunRecord Run = ReadBack(File);
    kelvor::TFixedMetricsTank Tank(Run.TankWidth, Run.TankHeight);
    kelvor::TSimulation Replay(Run.Seed, Run.Target);
    Replay.ChangeFoodText(Run.FoodText);
    Replay.AttachTank(Tank);
    Replay.AddSeedCritter();
    auto Next = Run.Events.begin();

    const std::string Point = QLocale().decimalPoint().toStdString();
    for (int64_t Cycle = 1; Cycle <= N; ++Cycle) {
        for (; Next != Run.Events.end() && Next->Cycle == Cycle; ++Next) {
            kelvor::Apply(*Next, Replay, Tank);
        }
        const kelvor::TCycleReport Report = Replay.Tick().Cycle;
        const TShown& S = Shown[Cycle - 1];
        const std::vector<std::string>& Row = Stats[Cycle];
        SCOPED_TRACE("cycle " + std::to_string(Cycle));
        // Alike by definition: the cycles run and the births so far (blank until the first).
        ASSERT_EQ(S.Cycles.toStdString(), Row[0]);
        ASSERT_EQ(S.Births.toStdString(), Row[2] == "0" ? "" : Row[2]);
        // kelvor-sim's rows hold the population after the cycle and the mean fitness of the
        // critters alive then: the window's model at the same moment.
        ASSERT_EQ(std::to_string(S.State.Population), Row[1]);
        ASSERT_EQ(std::to_string(S.State.Food), Row[3]);
        ASSERT_EQ(S.State.AveFitness, std::strtod(Row[4].c_str(), nullptr));
        ASSERT_EQ(kelvor::FormatFixed2(S.State.AveFitness),
                  kelvor::FormatFixed2(std::strtod(Row[4].c_str(), nullptr)));
        ASSERT_EQ(S.State.BestFitness, std::strtod(Row[5].c_str(), nullptr));
        ASSERT_EQ(S.State.BestGenome, Row[6]);
        // The read-outs of the population fed and the average after the births, against the
        // same cycle's report of the file replayed.
        ASSERT_EQ(S.Population.toStdString(), std::to_string(Report.Fed));
        ASSERT_EQ(S.Fitness.toStdString(), kelvor::FormatFixed2(Report.AveFitness, Point));
    }
    ASSERT_NE(Next, Run.Events.end());
    EXPECT_EQ(Next->Cycle, N + 1);  // the edit after the last tick, still to come

    // The last population, critter by critter; only where its label lies may differ.
    const std::string Dump = RunSim({"--replay", Path, "--dump"});
    std::vector<std::vector<std::string>> Last;
    for (auto& Row : Rows(Dump, "\n", '\t')) {
        if (Row[0] == std::to_string(N)) {
            Last.push_back(std::move(Row));
        }
    }
    const kelvor::TPop& Pop = Sim().Pop();
    ASSERT_EQ(Last.size(), Pop.Count());
    for (size_t I = 0; I < Pop.Count(); ++I) {
        const kelvor::TCritter& C = Pop.Items(I);
        SCOPED_TRACE("critter " + std::to_string(I));
        EXPECT_EQ(Last[I][2], C.Genome.Str());
        EXPECT_EQ(std::strtod(Last[I][3].c_str(), nullptr), C.Energy);
        EXPECT_EQ(std::strtod(Last[I][4].c_str(), nullptr), C.Fitness);
        EXPECT_EQ(Last[I][5], std::to_string(C.Age));
        EXPECT_EQ(Last[I][12], ColorText(C.Label.Font.Color));
    }

    // Opened in the windows, the file gives back the very critters, their labels where they
    // were, paused at its last cycle with the edit after it still to come.
    TProgram Opened(1u);
    Opened.Host.clock()->stop();
    ASSERT_TRUE(Opened.Opener.openRunFile(File));
    EXPECT_TRUE(Opened.Host.isPaused());
    const kelvor::TSimulation& Again = Opened.Host.simulation();
    ASSERT_EQ(Again.Cycles(), N);
    ASSERT_EQ(Again.Pop().Count(), Pop.Count());
    for (size_t I = 0; I < Pop.Count(); ++I) {
        const kelvor::TCritter& A = Pop.Items(I);
        const kelvor::TCritter& B = Again.Pop().Items(I);
        SCOPED_TRACE("critter " + std::to_string(I));
        EXPECT_EQ(A.Genome.Str(), B.Genome.Str());
        EXPECT_EQ(A.Energy, B.Energy);
        EXPECT_EQ(A.Fitness, B.Fitness);
        EXPECT_EQ(A.Age, B.Age);
        EXPECT_EQ(std::pair(A.Label.Left, A.Label.Top), std::pair(B.Label.Left, B.Label.Top));
    }
    EXPECT_EQ(Opened.ControlWindow.findChild<TLabeledEdit*>("cyclesEdit")->text(),
              QString::number(N));
    // Both go on alike, the pending edit taken in before the next cycle.
    Program->Host.onClockTick();
    Opened.Host.step();
    EXPECT_EQ(Opened.Host.simulation().Target(), Sim().Target());
    EXPECT_EQ(SampleOf(Opened.Host.simulation()).AveFitness, SampleOf(Sim()).AveFitness);
    EXPECT_EQ(Opened.Host.recordedRun().Events.size(), Program->Host.recordedRun().Events.size());
}

TEST_F(WindowReplay, KeepsTheStartAndOnlyTheEditsThatChangedTheSimulation) {
    const QSize StartTank = Program->TankWindow.tankPanel()->size();
    // The same text retyped rescored nothing; a plague with five or fewer alive killed none.
    TLabeledEdit* Target = Edit("targetEdit");
    Target->setSelection(Target->text().size() - 1, 1);
    QTest::keyClicks(Target, ".");
    QTest::mouseClick(Program->ControlWindow.findChild<QPushButton*>("plagueButton"),
                      Qt::LeftButton);
    EXPECT_TRUE(Events().empty());
    Ticks(3);
    // Every food edit counts, even one that leaves the supply as it was.
    Retype("foodEdit", "abc");
    QTest::keyClicks(Target, "!");
    // As a save takes it: with the target typed since the last cycle.
    Program->Host.takeInEdits();
    const kelvor::TRunRecord Run = Program->Host.recordedRun();
    EXPECT_EQ(Run.Seed, 31337u);
    EXPECT_EQ(Run.Cycles, 3);
    EXPECT_EQ(Run.Target, "Zuppel was wrong.");
    EXPECT_EQ(Run.FoodText, "80");
    EXPECT_EQ(QSize(Run.TankWidth, Run.TankHeight), StartTank);
    std::vector<std::pair<int64_t, std::string>> Kept;
    for (const TRunEvent& E : Run.Events) {
        Kept.push_back({E.Cycle, E.Text});
    }
    EXPECT_EQ(Kept, (std::vector<std::pair<int64_t, std::string>>{
                        {4, ""}, {4, "a"}, {4, "ab"}, {4, "abc"}, {4, "Zuppel was wrong.!"}}));
}

TEST_F(WindowReplay, KeepsTheTankSizeEachCycleSaw) {
    TTankPanel* Tank = Program->TankWindow.tankPanel();
    const QSize Start = Tank->size();
    ResizeTank(200, 100);
    ResizeTank(250, 120);  // before the first cycle: only this one counts
    Ticks(2);
    ResizeTank(300, 150);
    ResizeTank(250, 120);  // and back before the next cycle: nothing it would see
    Ticks(1);
    ResizeTank(0, 0);
    const QSize Smallest = Tank->size();
    ASSERT_NE(Smallest, QSize(250, 120));
    Ticks(1);
    ResizeTank(640, 400);  // no cycle has seen it yet
    const kelvor::TRunRecord Run = Program->Host.recordedRun();
    EXPECT_EQ(QSize(Run.TankWidth, Run.TankHeight), Start);
    std::vector<std::tuple<int64_t, int, int>> Sizes;
    for (const TRunEvent& E : Run.Events) {
        ASSERT_EQ(E.Kind, TRunEvent::EKind::Tank);
        Sizes.push_back({E.Cycle, E.Width, E.Height});
    }
    EXPECT_EQ(Sizes, (std::vector<std::tuple<int64_t, int, int>>{
                         {1, 250, 120}, {4, Smallest.width(), Smallest.height()}}));
}

TEST_F(WindowReplay, SavingWritesTheRunAsItWasWhenAsked) {
    Ticks(5);
    Retype("foodEdit", "99");
    // Cycles go on while the dialog is open; the file holds the run as it was when asked.
    WhenOpen<QFileDialog>([this](QFileDialog& Dialog) {
        Ticks(3);
        Dialog.selectFile(Folder.filePath(QStringLiteral("mine")));
        QMetaObject::invokeMethod(&Dialog, "accept");  // as the Save button does
    });
    Program->Saver.saveRun();
    const QString Path = Folder.filePath(QStringLiteral("mine.kelvor-run"));  // suffix added
    const kelvor::TRunRecord Run = ReadBack(Path);
    EXPECT_EQ(Run.Cycles, 5);
    EXPECT_EQ(Run.Events.size(), 3u);
    EXPECT_EQ(Run.Events.back().Text, "99");
    EXPECT_EQ(Sim().Cycles(), 8);
    // Saved again over it: the run as it is now.
    EXPECT_EQ(Program->Saver.saveRunTo(Path), QString());
    EXPECT_EQ(ReadBack(Path).Cycles, 8);
}

TEST_F(WindowReplay, AFailedSaveSaysWhereAndWhy) {
    // A folder that cannot be: its parent is a file.
    QFile Plain(Folder.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(Plain.open(QIODevice::WriteOnly));
    Plain.close();
    const QString Path = Folder.filePath(QStringLiteral("plain/run.kelvor-run"));
    EXPECT_NE(Program->Saver.saveRunTo(Path), QString());
    QString Said;
    WhenOpen<QMessageBox>([&Said](QMessageBox& Box) {
        Said = Box.text();
        Box.accept();
    });
    EXPECT_FALSE(Program->Saver.save(Program->Host.recordedRun(), Path));
    EXPECT_TRUE(Said.contains(QDir::toNativeSeparators(Path))) << Said.toStdString();
    EXPECT_FALSE(QFile::exists(Path));
    // The dialog cancelled writes nothing.
    WhenOpen<QFileDialog>([](QFileDialog& Dialog) { Dialog.reject(); });
    Program->Saver.saveRun();
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("plain")});
}

}  // namespace
