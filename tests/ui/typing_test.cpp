#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <tuple>
#include <vector>

#include "model/fitness.h"
#include "program_fixture.h"

namespace {

using Typing = ProgramTest;

std::vector<std::tuple<std::string, double, double, int32_t>> CrittersOf(TProgram& P) {
    std::vector<std::tuple<std::string, double, double, int32_t>> Critters;
    for (const kelvor::TCritter& C : P.Host.simulation().Pop().All())
        Critters.emplace_back(std::string(C.Genome.View()), C.Energy, C.Fitness, C.Age);
    return Critters;
}

TEST_F(Typing, KeysBetweenTwoTicksScoreAsScoringAtEveryKeyWould) {
    // One run scores each edit at once; the other types a burst between ticks and is scored
    // once, before its next cycle.
    auto EveryKey = Start(31u);
    auto Burst = Start(31u);
    for (TProgram* P : {EveryKey.get(), Burst.get()}) {
        Retype(*P, "foodEdit", "400");
        Ticks(*P, 60);
    }
    const QString Keys = "Kelvor was right";
    for (int Round = 0; Round < 4; ++Round) {
        for (TProgram* P : {EveryKey.get(), Burst.get()}) {
            TLabeledEdit* Target = Edit(*P, "targetEdit");
            for (const QChar Key : Keys.mid(Round * 4, 4)) {
                QTest::keyClicks(Target, QString(Key));
                if (P == EveryKey.get()) {
                    P->Host.takeInEdits();
                    ASSERT_EQ(P->Host.simulation().Target(), Target->text().toStdString());
                }
            }
            QTest::keyClick(Target, Qt::Key_Backspace);
            Ticks(*P, 3);
        }
        ASSERT_EQ(CrittersOf(*EveryKey), CrittersOf(*Burst)) << "round " << Round;
    }
    // And the scores are those of the target as it ends up.
    const std::string Target = Burst->Host.simulation().Target();
    for (const kelvor::TCritter& C : Burst->Host.simulation().Pop().All())
        ASSERT_EQ(C.Fitness, kelvor::Fitness(C.Genome.View(), Target));
}

TEST_F(Typing, ReadingTheModelNeverScoresWhatWasTyped) {
    Ticks(1);
    const kelvor::TSimulation& Sim = Host().simulation();
    const double Before = Sim.Pop().Items(0).Fitness;
    Retype("targetEdit", "a");
    // Every read sees the model the last tick left: the old target and its scores.
    EXPECT_EQ(Sim.Target(), "Zuppel was wrong.");
    EXPECT_EQ(Sim.Pop().Items(0).Fitness, Before);
    EXPECT_TRUE(Host().recordedRun().Events.empty());
    Ticks(1);
    EXPECT_EQ(Sim.Target(), "a");
    EXPECT_EQ(Sim.Pop().Items(0).Fitness, kelvor::Fitness(Sim.Pop().Items(0).Genome.View(), "a"));
    ASSERT_EQ(Host().recordedRun().Events.size(), 1u);
}

TEST_F(Typing, TheFitnessReadOutShowsTheNewTargetAtTheNextTick) {
    Ticks(1);
    ASSERT_EQ(Text("aveFitnessEdit"), "1.00");
    // Several edits before the tick; the seed "a" then scores 1 - (1 + 0) / 2 against "A".
    Retype("targetEdit", "Zz");
    QTest::keyClick(Edit("targetEdit"), Qt::Key_Backspace);
    QTest::keyClick(Edit("targetEdit"), Qt::Key_Backspace);
    QTest::keyClicks(Edit("targetEdit"), "A");
    ASSERT_EQ(Text("aveFitnessEdit"), "1.00");  // no read-out changes between ticks
    Ticks(1);
    EXPECT_EQ(Text("aveFitnessEdit"), "0.50");
    Retype("targetEdit", "");
    Ticks(1);
    EXPECT_EQ(Text("aveFitnessEdit"), "-1.00");
}

}  // namespace
