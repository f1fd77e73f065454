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
    // One run reads the model after every key, which makes it score each edit at once; the
    // other types a burst between ticks and is scored once, before its next cycle.
    auto EveryKey = Start(31u);
    auto Burst = Start(31u);
    for (TProgram* P : {EveryKey.get(), Burst.get()}) {
        Retype(*P, "edFood1", "400");
        Ticks(*P, 60);
    }
    const QString Keys = "Kelvor was right";
    for (int Round = 0; Round < 4; ++Round) {
        for (TProgram* P : {EveryKey.get(), Burst.get()}) {
            TLabeledEdit* Target = Edit(*P, "edTarget1");
            for (const QChar Key : Keys.mid(Round * 4, 4)) {
                QTest::keyClicks(Target, QString(Key));
                if (P == EveryKey.get()) {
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

TEST_F(Typing, TheFitnessReadOutShowsTheNewTargetAtTheNextTick) {
    Ticks(1);
    ASSERT_EQ(Text("AveFitness1"), "1.00");
    // Several edits before the tick; the seed "a" then scores 1 - (1 + 0) / 2 against "A".
    Retype("edTarget1", "Zz");
    QTest::keyClick(Edit("edTarget1"), Qt::Key_Backspace);
    QTest::keyClick(Edit("edTarget1"), Qt::Key_Backspace);
    QTest::keyClicks(Edit("edTarget1"), "A");
    ASSERT_EQ(Text("AveFitness1"), "1.00");  // no read-out changes between ticks
    Ticks(1);
    EXPECT_EQ(Text("AveFitness1"), "0.50");
    Retype("edTarget1", "");
    Ticks(1);
    EXPECT_EQ(Text("AveFitness1"), "-1.00");
}

}  // namespace
