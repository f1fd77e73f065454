// The controls a lesson needs in the control window: pause, step, speed, a new run, the
// selection switch, and opening a saved run; each as the user reaches it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "model/run_file.h"
#include "model/run_history.h"
#include "program_fixture.h"
#include "run_saver.h"
#include "tank_panel.h"
#include "when_open.h"

namespace {

using Lesson = ProgramTest;

std::vector<std::tuple<std::string, double, double, int32_t>> CrittersOf(TProgram& P) {
    std::vector<std::tuple<std::string, double, double, int32_t>> Critters;
    for (const kelvor::TCritter& C : P.Host.simulation().Pop().All())
        Critters.emplace_back(std::string(C.Genome.View()), C.Energy, C.Fitness, C.Age);
    return Critters;
}

TEST_F(Lesson, TheRunsKeysWorkFromTheTargetAndNeverTypeIntoIt) {
    ControlWindow().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ControlWindow()));
    TLabeledEdit* Target = Edit("targetEdit");
    Target->setFocus();
    auto* Pause = ControlWindow().findChild<QPushButton*>("pauseButton");
    EXPECT_EQ(Pause->accessibleName(), "Pause");
    QTest::keyClick(ControlWindow().windowHandle(), Qt::Key_F5);
    EXPECT_TRUE(Host().isPaused());
    EXPECT_EQ(Pause->accessibleName(), "Resume");
    EXPECT_EQ(Pause->text(), "&Resume");
    QTest::keyClick(ControlWindow().windowHandle(), Qt::Key_F6);
    QTest::keyClick(ControlWindow().windowHandle(), Qt::Key_F6);
    EXPECT_EQ(Sim().Cycles(), 2);
    EXPECT_EQ(Target->text(), "Zuppel was wrong.");
    EXPECT_TRUE(Pause->toolTip().contains("F5")) << Pause->toolTip().toStdString();
    QTest::keyClick(ControlWindow().windowHandle(), Qt::Key_F5);
    EXPECT_FALSE(Host().isPaused());
}

TEST_F(Lesson, TheButtonsPauseAndStep) {
    auto* Pause = ControlWindow().findChild<QPushButton*>("pauseButton");
    auto* Step = ControlWindow().findChild<QPushButton*>("stepButton");
    EXPECT_FALSE(Step->isEnabled());
    QTest::mouseClick(Pause, Qt::LeftButton);
    ASSERT_TRUE(Host().isPaused());
    ASSERT_TRUE(Step->isEnabled());
    QTest::mouseClick(Step, Qt::LeftButton);
    EXPECT_EQ(Sim().Cycles(), 1);
    EXPECT_EQ(Text("cyclesEdit"), "1");
}

TEST_F(Lesson, SpeedSetsTheClock) {
    auto* Speed = ControlWindow().findChild<QComboBox*>("speedBox");
    ASSERT_EQ(Speed->count(), 6);
    EXPECT_EQ(Speed->currentIndex(), 1);
    const std::pair<int, int> Intervals[] = {{0, 200}, {1, 100}, {2, 50}, {3, 20}, {4, 10}, {5, 0}};
    for (const auto& [Index, Milliseconds] : Intervals) {
        Speed->setCurrentIndex(Index);
        emit Speed->activated(Index);
        EXPECT_EQ(Host().clock()->interval(), Milliseconds) << Speed->currentText().toStdString();
    }
}

TEST_F(Lesson, ANewRunIsTheStartOfThatSeedWithTheTargetAndFoodAsTyped) {
    Retype("foodEdit", "300");
    Ticks(30);
    Retype("targetEdit", "Cats like fish.");
    WhenOpen<QInputDialog>([](QInputDialog& Dialog) {
        Dialog.setTextValue("4242");
        Dialog.accept();
    });
    ControlWindow().newRunAction()->trigger();
    EXPECT_EQ(Sim().Cycles(), 0);
    EXPECT_EQ(Text("cyclesEdit"), "");
    EXPECT_EQ(Text("aveFitnessEdit"), "");
    EXPECT_EQ(Host().recordedRun().Seed, 4242u);
    Host().clock()->stop();
    Ticks(40);
    // A program started with that seed and the same edits before its first cycle.
    auto Fresh = Start(4242u);
    Retype(*Fresh, "targetEdit", "Cats like fish.");
    Retype(*Fresh, "foodEdit", "300");
    Ticks(*Fresh, 40);
    EXPECT_EQ(CrittersOf(*Program), CrittersOf(*Fresh));
    EXPECT_EQ(Program->Recorder.history().First().Cycle, 0);
    EXPECT_EQ(Program->Recorder.history().Latest().Cycle, 40);
    // A seed that is none is asked for again; cancelled, the run goes on.
    WhenOpen<QInputDialog>([](QInputDialog& Dialog) {
        Dialog.setTextValue("-1");
        Dialog.accept();
        WhenOpen<QInputDialog>([](QInputDialog& Again) { Again.reject(); });
    });
    ControlWindow().newRunAction()->trigger();
    EXPECT_EQ(Sim().Cycles(), 40);
}

TEST_F(Lesson, SelectionOffActsFromTheNextCycleAndIsKeptInTheRun) {
    Retype("foodEdit", "300");
    Ticks(20);
    auto* Selection = ControlWindow().findChild<QCheckBox*>("selectionBox");
    ASSERT_TRUE(Selection->isChecked());
    EXPECT_EQ(Selection->accessibleName(), "Selection");
    Selection->click();
    EXPECT_FALSE(Sim().SelectionOn());
    const std::vector<kelvor::TRunEvent> Events = Host().recordedRun().Events;
    ASSERT_FALSE(Events.empty());
    EXPECT_EQ(Events.back().Kind, kelvor::TRunEvent::EKind::Selection);
    EXPECT_EQ(Events.back().Cycle, 21);
    EXPECT_FALSE(Events.back().Selection);
    // A new run keeps the switch as it stands, and its record says so from the start.
    Host().newRun(5u);
    EXPECT_FALSE(Sim().SelectionOn());
    EXPECT_FALSE(Selection->isChecked());
    ASSERT_EQ(Host().recordedRun().Events.size(), 1u);
    EXPECT_EQ(Host().recordedRun().Events[0].Cycle, 1);
}

TEST_F(Lesson, TypingASentenceMakesOneChartMarkLabelledWithWhatItEndedAs) {
    Host().setPaused(true);  // each key takes effect at once
    TLabeledEdit* Target = Edit("targetEdit");
    Target->selectAll();
    QTest::keyClicks(Target, "Cats like fish.");
    Host().step();
    const auto Marks = Program->Recorder.history().Marks();
    ASSERT_EQ(Marks.size(), 1u);
    EXPECT_EQ(Marks[0].Target, "Cats like fish.");
    EXPECT_EQ(Marks[0].TargetLength, 15);
    // The run keeps every keystroke, so that it replays exactly.
    EXPECT_EQ(Host().recordedRun().Events.size(), 15u);
    // So does a food typed, 200 by way of 2 and 20, and the target's mark stays as it was.
    TLabeledEdit* Food = Edit("foodEdit");
    Food->selectAll();
    QTest::keyClicks(Food, "200");
    Host().step();
    const auto Both = Program->Recorder.history().Marks();
    ASSERT_EQ(Both.size(), 2u);
    EXPECT_EQ(Both[0].Target, "Cats like fish.");
    EXPECT_EQ(Both[1].Kind, kelvor::TRunEvent::EKind::Food);
    EXPECT_EQ(Both[1].Food, 200);
    EXPECT_EQ(Host().recordedRun().Events.size(), 18u);
}

TEST_F(Lesson, TheLabelZoomShowsTheTankLargerAndIsKept) {
    TTankPanel& Panel = *TankWindow().tankPanel();
    const QSize Shown = Panel.size();
    QTest::keyClick(TankWindow().windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(Panel.zoom(), 2);
    // The model's tank is the panel's pixels over two, rounded up: its world is that much smaller.
    EXPECT_EQ(Panel.tank().Width(), (Shown.width() + 1) / 2);
    EXPECT_EQ(Panel.tank().Height(), (Shown.height() + 1) / 2);
    EXPECT_EQ(Panel.tankPoint(QPoint(41, 9)), QPoint(20, 4));
    EXPECT_EQ(QSettings().value("tank/labelZoom").toInt(), 2);
    for (int I = 0; I < 5; ++I)
        TankWindow().zoomActions()[0]->trigger();
    EXPECT_EQ(Panel.zoom(), TTankPanel::kMostZoom);
    // The size the next cycle sees is the run's: a replay of it stays exact.
    Ticks(1);
    const std::vector<kelvor::TRunEvent> Events = Host().recordedRun().Events;
    ASSERT_FALSE(Events.empty());
    EXPECT_EQ(Events.back().Kind, kelvor::TRunEvent::EKind::Tank);
    EXPECT_EQ(Events.back().Width, Panel.tank().Width());
    TankWindow().zoomActions()[2]->trigger();
    EXPECT_EQ(Panel.zoom(), 1);
    EXPECT_EQ(Panel.tank().Width(), Shown.width());
    EXPECT_EQ(QSettings().value("tank/labelZoom").toInt(), 1);
}

// Whether every read-out and caption shows its whole text, and every control lies inside the
// window and the window inside the screen's free area.
std::string Clipped(TControlWindow& Window) {
    for (const TLabeledEdit* E : Window.findChildren<TLabeledEdit*>()) {
        const QFontMetrics Caption(E->editLabel()->font());
        if (E->editLabel()->width() < Caption.horizontalAdvance(E->editLabel()->text()) ||
            E->editLabel()->height() < Caption.height())
            return E->editLabel()->text().toStdString();
        if (E->textArea().height() < E->fontMetrics().height() ||
            E->textArea().width() < E->fontMetrics().horizontalAdvance(E->text()))
            return E->objectName().toStdString();
    }
    // The design puts the boxes' top edge a pixel above the window, two when drawn twice as large.
    for (const QWidget* W : Window.findChildren<QWidget*>()) {
        if (!W->isWindow() && W->isVisibleTo(&Window) &&
            !W->parentWidget()->rect().adjusted(0, -2, 0, 0).contains(W->geometry()))
            return W->objectName().toStdString() + " outside";
    }
    if (!Window.screen()->availableGeometry().contains(Window.frameGeometry()))
        return "window outside the screen";
    return "";
}

TEST_F(Lesson, TheReadOutsGrowWithTheLabelsOnlyWhenAsked) {
    Ticks(1);
    Edit("cyclesEdit")->setText("1234567");
    const QSize Designed = ControlWindow().size();
    QAction* Follow = ControlWindow().followZoomAction();
    ASSERT_FALSE(Follow->isChecked());
    // As it starts, the zoom leaves the control window as it was designed.
    TankWindow().setZoom(2);
    EXPECT_EQ(ControlWindow().size(), Designed);
    EXPECT_EQ(Edit("aveFitnessEdit")->font().pixelSize(), 10);
    // Asked, it grows with the zoom, as far as the screen has room, and nothing is clipped.
    Follow->trigger();
    EXPECT_TRUE(QSettings().value("controls/followLabelZoom").toBool());
    const double Room = ControlWindow().scale();
    EXPECT_GT(Room, 1.5);
    EXPECT_LE(Room, 2);
    EXPECT_GT(Edit("aveFitnessEdit")->font().pixelSize(), 15);
    EXPECT_GT(Edit("aveFitnessEdit")->width(), 55 * 3 / 2);
    EXPECT_EQ(Clipped(ControlWindow()), "");
    TankWindow().setZoom(4);
    EXPECT_GE(ControlWindow().scale(), Room);
    EXPECT_EQ(Clipped(ControlWindow()), "");
    // The choice is kept: a program started next grows at once.
    {
        const std::unique_ptr<TProgram> Next = Start(7);
        EXPECT_EQ(Next->ControlWindow.scale(),
                  Next->TankWindow.tankPanel()->zoom() > 1 ? ControlWindow().scale() : 1.0);
        EXPECT_TRUE(Next->ControlWindow.followZoomAction()->isChecked());
    }
    // Normal label size brings the design size back, and so does unchecking.
    TankWindow().zoomActions()[2]->trigger();
    EXPECT_EQ(ControlWindow().size(), Designed);
    EXPECT_EQ(Edit("aveFitnessEdit")->font().pixelSize(), 10);
    TankWindow().setZoom(3);
    Follow->trigger();
    EXPECT_EQ(ControlWindow().size(), Designed);
    EXPECT_EQ(Clipped(ControlWindow()), "");
    TankWindow().setZoom(1);
}

std::vector<std::tuple<std::string, double, double, int32_t>> CrittersOf(
    const kelvor::TSimulation& Sim) {
    std::vector<std::tuple<std::string, double, double, int32_t>> Critters;
    for (const kelvor::TCritter& C : Sim.Pop().All())
        Critters.emplace_back(std::string(C.Genome.View()), C.Energy, C.Fitness, C.Age);
    return Critters;
}

TEST_F(Lesson, CompareRunsATwinWithoutSelectionGivenTheRunsEdits) {
    Retype("foodEdit", "300");
    Ticks(30);
    auto* Compare = ControlWindow().findChild<QCheckBox*>("compareBox");
    Compare->click();
    ASSERT_NE(Host().twin(), nullptr);
    EXPECT_TRUE(Compare->isChecked());
    EXPECT_EQ(Host().twin()->Cycles(), 30);
    Retype("targetEdit", "Cats");
    Ticks(10);
    Host().plague();
    Ticks(10);
    // The twin is the run the same seed makes with selection off from the start.
    auto Without = Start(2024u);
    Without->ControlWindow.findChild<QCheckBox*>("selectionBox")->click();
    Retype(*Without, "foodEdit", "300");
    Ticks(*Without, 30);
    Retype(*Without, "targetEdit", "Cats");
    Ticks(*Without, 10);
    Without->Host.plague();
    Ticks(*Without, 10);
    EXPECT_EQ(CrittersOf(*Host().twin()), CrittersOf(Without->Host.simulation()));
    // Its curve runs from the start of the run, on the run's chart.
    ASSERT_NE(Program->Recorder.twinHistory(), nullptr);
    EXPECT_EQ(Program->Recorder.twinHistory()->First().Cycle, 0);
    EXPECT_EQ(Program->Recorder.twinHistory()->Latest().Cycle, 50);
    Compare->click();
    EXPECT_EQ(Host().twin(), nullptr);
    EXPECT_EQ(Program->Recorder.twinHistory(), nullptr);
}

class OpeningARun : public Lesson {
protected:
    QString Write(const QString& Name, const QByteArray& Text) {
        const QString Path = Folder.filePath(Name);
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Text);
        return Path;
    }
    QTemporaryDir Folder;
};

TEST_F(OpeningARun, ABadFileSaysItsLineAndWhyAndTheRunGoesOn) {
    Ticks(12);
    const auto Before = CrittersOf(*Program);
    const QString Path =
        Write("bad.kelvor-run", "kelvor-run 1\nseed 1\ncycles 10\ntarget x\nfood 80\ntank 9\n");
    QString Said;
    WhenOpen<QMessageBox>([&Said](QMessageBox& Box) {
        Said = Box.text();
        Box.accept();
    });
    EXPECT_FALSE(Program->Opener.openRunFile(Path));
    EXPECT_TRUE(Said.contains("line 6")) << Said.toStdString();
    EXPECT_TRUE(Said.contains("WIDTHxHEIGHT")) << Said.toStdString();
    EXPECT_EQ(CrittersOf(*Program), Before);
    EXPECT_EQ(Sim().Cycles(), 12);
    EXPECT_FALSE(Host().isPaused());
    // A file not there at all, likewise.
    WhenOpen<QMessageBox>([](QMessageBox& Box) { Box.accept(); });
    EXPECT_FALSE(Program->Opener.openRunFile(Folder.filePath("none.kelvor-run")));
    EXPECT_EQ(Sim().Cycles(), 12);
}

TEST_F(OpeningARun, AFileDroppedOnTheTankIsOpened) {
    const QString Path = Write(
        "run.kelvor-run", "kelvor-run 1\nseed 9\ncycles 30\ntarget x\nfood 200\ntank 400x200\n");
    emit TankWindow().runFileDropped(Path);
    EXPECT_EQ(Sim().Cycles(), 30);
    EXPECT_TRUE(Host().isPaused());
    EXPECT_EQ(Text("targetEdit"), "x");
    EXPECT_EQ(Text("foodEdit"), "200");
    EXPECT_EQ(TankWindow().tankPanel()->size(), QSize(400, 200));
    EXPECT_EQ(Host().recordedRun().Seed, 9u);
    // Going on records nothing of the opening: the tank is the one the run ended in.
    Host().step();
    EXPECT_TRUE(Host().recordedRun().Events.empty());
}

}  // namespace
