/*
 * Checks how a critter moves, where it is placed at random and what feeding does to it. The random
 * source is scripted: each Int gives the value to be drawn and the size of its range, so a test
 * fixes the outcome and can also check that every scripted draw was made.
 */
#include <gtest/gtest.h>

#include "model/critter.h"
#include "script.h"

namespace kelvor {
namespace {

using test::TScript;

// A 30 x 15 label in a 643 x 344 tank: it is turned below Top 5 and above Top 344-15-5 = 324.
TCritter LabelAt(int32_t Left, int32_t Top, int32_t DX, int32_t DY) {
    TCritter C{TGenome("abcd")};
    C.Label = {Left, Top, 30, 15, kCritterFont};
    C.DX = DX;
    C.DY = DY;
    return C;
}

struct TMoveCase {
    const char* Name;
    int32_t Top, DY, StepY;  // StepY: the velocity's random step, -1..1
    int32_t NewDY, NewTop;
};

// The velocity takes its random step and is held within -5 to 5, the old position decides the
// turn, and then the label moves. From Top 329 with velocity 5, 329 is past 324, so the velocity
// becomes -5 and Top 324.
TEST(Move, TurnsAtTheWallsOnThePositionBeforeTheStep) {
    const TMoveCase Cases[] = {
        {"above the top margin turns down", 4, -3, 0, 3, 7},
        {"at the top margin is not turned", 5, -3, 0, -3, 2},
        {"velocity held at -5", 100, -5, -1, -5, 95},
        {"velocity held at 5", 100, 5, 1, 5, 105},
        {"at the far edge is not turned", 324, 4, 1, 5, 329},
        {"past the far edge turns back", 329, 5, 0, -5, 324},
        {"zero at a wall stays zero", 2, 1, -1, 0, 2},
        {"left outside a shrunk tank comes back by 5", 500, 5, 0, -5, 495},
    };
    for (const TMoveCase& C : Cases) {
        TCritter Critter = LabelAt(100, C.Top, 0, C.DY);
        // The vertical draw comes first. A draw of 0 to 2 stands for a step of -1 to 1, hence the
        // added 1; the second draw of 1 leaves the horizontal velocity at zero.
        TRandom Source = TScript().Int(C.StepY + 1, 3).Int(1, 3).Source();
        Critter.Move(Source, 643, 344);
        EXPECT_EQ(Critter.DY, C.NewDY) << C.Name;
        EXPECT_EQ(Critter.Label.Top, C.NewTop) << C.Name;
        EXPECT_EQ(Critter.Label.Left, 100) << C.Name;
        EXPECT_TRUE(Source.ScriptExhausted()) << C.Name;
    }
}

TEST(Move, HorizontalAxisFollowsTheVerticalAndTheTanksCurrentWidth) {
    // Far edge: 200 - 30 - 5 = 165.
    TCritter C = LabelAt(166, 100, 2, 0);
    // The step of 1 makes the velocity 3, and 166 is past 165, so it turns to -3 and Left becomes
    // 163.
    TRandom Source = TScript().Int(1, 3).Int(2, 3).Source();
    C.Move(Source, 200, 344);
    EXPECT_EQ(C.DX, -3);
    EXPECT_EQ(C.Label.Left, 163);
    TCritter Low = LabelAt(3, 100, -2, 0);
    TRandom Again = TScript().Int(1, 3).Int(0, 3).Source();
    Low.Move(Again, 200, 344);
    EXPECT_EQ(Low.DX, 3);
    EXPECT_EQ(Low.Label.Left, 6);
}

// The draw covers the limit less 10 and is shifted by 5: for 613 it runs from 0 to 602, giving
// positions 5 to 607.
TEST(RandomPos, KeepsFivePixelsClear) {
    TRandom Low = TScript().Int(0, 603).Source();
    EXPECT_EQ(TCritter::RandomPos(Low, 613), 5);
    TRandom High = TScript().Int(602, 603).Source();
    EXPECT_EQ(TCritter::RandomPos(High, 613), 607);
    // A span of 10 or less leaves no room: 5, with the draw still made.
    for (int32_t Limit : {10, 3, -20}) {
        TRandom Source = TScript().Int(0, 1).Source();
        EXPECT_EQ(TCritter::RandomPos(Source, Limit), 5);
        EXPECT_TRUE(Source.ScriptExhausted());
    }
}

TEST(Feed, AddsTheAmountAndAgesByOne) {
    TCritter C{TGenome("a")};
    C.Energy = 2.5;
    // Energy may go below zero here; feeding neither stops at zero nor removes the critter.
    C.Feed(-3.0);
    EXPECT_EQ(C.Energy, -0.5);
    EXPECT_EQ(C.Age, 1);
}

}  // namespace
}  // namespace kelvor
