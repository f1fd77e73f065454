#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <tuple>
#include <vector>

#include "model/fitness.h"
#include "program_fixture.h"

namespace {

using PauseAndStep = ProgramTest;

// Everything a run can show: the read-outs and every critter, down to its label.
struct TShown {
    std::vector<QString> ReadOuts;
    std::vector<std::tuple<std::string, double, double, int32_t, int32_t, int32_t, int32_t, int32_t,
                           uint32_t>>
        Pop;
    int64_t Cycles, Births;

    static TShown Of(TProgram& P) {
        TShown S;
        for (const char* Name : {"aveFitnessEdit", "populationEdit", "birthsEdit", "cyclesEdit"})
            S.ReadOuts.push_back(P.ControlWindow.findChild<TLabeledEdit*>(Name)->text());
        for (const kelvor::TCritter& C : P.Host.simulation().Pop().All())
            S.Pop.emplace_back(std::string(C.Genome.View()), C.Energy, C.Fitness, C.Age, C.DX, C.DY,
                               C.Label.Left, C.Label.Top, C.Label.Font.Color);
        S.Cycles = P.Host.simulation().Cycles();
        S.Births = P.Host.simulation().Births();
        return S;
    }
    bool operator==(const TShown&) const = default;
};

TEST_F(PauseAndStep, StepsWhilePausedGiveWhatTheSameTicksGive) {
    // Two runs from one seed, with the same edits at the same cycles: one ticks throughout,
    // the other is paused at different points and stepped.
    auto Ticked = Start(77u);
    auto Stepped = Start(77u);
    Retype(*Ticked, "foodEdit", "300");
    Retype(*Stepped, "foodEdit", "300");
    Ticks(*Ticked, 40);
    Ticks(*Stepped, 25);
    Stepped->Host.setPaused(true);
    for (int I = 0; I < 15; ++I)
        Stepped->RunControl.stepAction()->trigger();
    ASSERT_EQ(TShown::Of(*Ticked), TShown::Of(*Stepped));

    // A target typed while paused rescores at once, as the running one does before its next
    // cycle.
    Retype(*Ticked, "targetEdit", "Kelvor");
    Retype(*Stepped, "targetEdit", "Kelvor");
    EXPECT_EQ(Stepped->Host.simulation().Target(), "Kelvor");
    Ticked->Host.takeInEdits();
    ASSERT_EQ(TShown::Of(*Ticked), TShown::Of(*Stepped));
    Ticks(*Ticked, 30);
    for (int I = 0; I < 30; ++I)
        Stepped->Host.step();
    EXPECT_EQ(TShown::Of(*Ticked), TShown::Of(*Stepped));
    EXPECT_GT(Stepped->Host.simulation().Births(), 0);
    EXPECT_GT(Stepped->Host.simulation().Pop().Count(), 10u);
}

TEST_F(PauseAndStep, PauseHoldsTheClockAndResumeStartsItAgain) {
    Host().clock()->start();
    QAction* Pause = Program->RunControl.pauseAction();
    QAction* Step = Program->RunControl.stepAction();
    EXPECT_EQ(Pause->text(), "&Pause");
    EXPECT_FALSE(Step->isEnabled());

    Pause->trigger();
    EXPECT_TRUE(Host().isPaused());
    EXPECT_FALSE(Host().clock()->isActive());
    EXPECT_EQ(Pause->text(), "&Resume");
    EXPECT_TRUE(Step->isEnabled());

    Pause->trigger();
    EXPECT_FALSE(Host().isPaused());
    EXPECT_TRUE(Host().clock()->isActive());
    EXPECT_EQ(Host().clock()->interval(), 100);
    EXPECT_FALSE(Step->isEnabled());
    Host().clock()->stop();
}

TEST_F(PauseAndStep, AStepWhileRunningDoesNotOvertakeTheClock) {
    Ticks(3);
    Host().step();
    Program->RunControl.stepAction()->trigger();  // disabled: does nothing
    EXPECT_EQ(Sim().Cycles(), 3);
    EXPECT_EQ(Text("cyclesEdit"), "3");
}

TEST_F(PauseAndStep, TheTankShowsThatItIsPaused) {
    auto* Badge = TankWindow().findChild<QLabel*>();
    ASSERT_NE(Badge, nullptr);
    EXPECT_FALSE(Badge->isVisible());
    Host().setPaused(true);
    EXPECT_EQ(TankWindow().windowTitle(), "Kelvor Tank (paused)");
    EXPECT_TRUE(Badge->isVisible());
    EXPECT_TRUE(Badge->text().contains("Space")) << Badge->text().toStdString();
    EXPECT_TRUE(TankWindow().rect().contains(Badge->geometry()));
    // The critters stay within the mouse's reach through it.
    EXPECT_TRUE(Badge->testAttribute(Qt::WA_TransparentForMouseEvents));
    // It stays on the tank's top edge when the tank is resized.
    TankWindow().resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_TRUE(TankWindow().rect().contains(Badge->geometry()));
    EXPECT_LT(Badge->y(), 20);
    Host().setPaused(false);
    Host().clock()->stop();
    EXPECT_EQ(TankWindow().windowTitle(), "Kelvor Tank");
    EXPECT_FALSE(Badge->isVisible());
}

TEST_F(PauseAndStep, EditsAndThePlagueWorkWhilePausedAndTheNextCycleUsesThem) {
    Retype("foodEdit", "400");
    Ticks(60);
    Host().setPaused(true);
    const QString Cycles = Text("cyclesEdit");
    const QString Average = Text("aveFitnessEdit");
    Retype("targetEdit", "aaaa");
    EXPECT_EQ(Sim().Target(), "aaaa");
    for (const kelvor::TCritter& C : Sim().Pop().All())
        ASSERT_EQ(C.Fitness, kelvor::Fitness(C.Genome.View(), "aaaa"));
    Retype("foodEdit", "abc");
    EXPECT_EQ(Sim().Food(), 80);
    QTest::mouseClick(ControlWindow().findChild<QPushButton*>("plagueButton"), Qt::LeftButton);
    EXPECT_EQ(Sim().Pop().Count(), 5u);
    // Nothing ran: the read-outs wait for the next cycle.
    EXPECT_EQ(Sim().Cycles(), 60);
    EXPECT_EQ(Text("cyclesEdit"), Cycles);
    EXPECT_EQ(Text("aveFitnessEdit"), Average);
    const int64_t BirthsBefore = Sim().Births();
    Host().step();
    EXPECT_EQ(Text("cyclesEdit"), "61");
    // The five survivors and their newborns were fed, all scored against the new target.
    EXPECT_EQ(Text("populationEdit"), QString::number(5 + Sim().Births() - BirthsBefore));
    EXPECT_NE(Text("aveFitnessEdit"), Average);
}

TEST_F(PauseAndStep, MinimisedWhilePausedTheTitleCarriesTheAverage) {
    Host().setPaused(true);
    ControlWindow().showMinimized();
    EXPECT_EQ(ControlWindow().windowTitle(), "Kelvor");  // no cycle yet: no average to show
    ControlWindow().showNormal();
    Host().step();
    ControlWindow().showMinimized();
    EXPECT_EQ(ControlWindow().windowTitle(), "Kelvor 1.00");
    ControlWindow().showNormal();
    EXPECT_EQ(ControlWindow().windowTitle(), "Kelvor");
}

}  // namespace
