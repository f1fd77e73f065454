/*
 * Checks which critter's label box lies at a point of the tank, and that the newest one wins where
 * boxes overlap. The fixture adds five critters in a fixed order and puts hand-picked boxes over
 * their labels, so a box's index is its place in that order. The tests then ask for points at
 * edges and overlaps, shrink the tank size given with the query, and delete the oldest critter to
 * see the indexes shift.
 */
#include "model/label_hit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/fixed_metrics_tank.h"

namespace kelvor {
namespace {

// Labels placed by hand in a 100 x 50 tank: 0 and 1 overlap, 2 hangs over the right and bottom
// edges, 3 over the top left corner, and 4 lies exactly over 0's top left quarter.
class TopmostLabel : public ::testing::Test {
protected:
    void SetUp() override {
        Place(10, 10, 30, 20);
        Place(30, 20, 30, 20);
        Place(90, 40, 30, 20);
        Place(-5, -5, 10, 10);
        Place(10, 10, 15, 10);
    }
    void Place(int32_t Left, int32_t Top, int16_t Width, int16_t Height) {
        // All four numbers of the box are overwritten below, so neither the random position nor
        // the measured size that AddCritter gave it matters.
        TCritter& C = Pop.AddCritter("a", 1.0, {Random, Tank, Scorer});
        C.Label.Left = Left;
        C.Label.Top = Top;
        C.Label.Width = Width;
        C.Label.Height = Height;
    }

    TFixedMetricsTank Tank{100, 50};
    TRandom Random{1};
    TTargetScorer Scorer{"a"};
    TPop Pop;
};

TEST_F(TopmostLabel, IsTheNewestBoxHoldingThePointWithinTheTank) {
    struct TCase {
        int32_t X, Y;
        std::optional<size_t> Expected;
        const char* Why;
    };
    const TCase Cases[] = {
        {35, 15, 0, "inside 0 alone"},
        {35, 25, 1, "where 0 and 1 overlap, the newer"},
        {12, 12, 4, "where 4 covers 0 exactly, the newer"},
        {25, 12, 0, "just right of 4"},
        {10, 10, 4, "the top left corner belongs to the box"},
        {39, 19, 0, "the last column and a row above 1"},
        {40, 15, std::nullopt, "the column after 0's last"},
        {15, 30, std::nullopt, "the row below 0's last"},
        {59, 39, 1, "1's bottom right pixel"},
        {60, 39, std::nullopt, "past 1's right edge"},
        {95, 45, 2, "a box running off the tank, in the tank"},
        {99, 49, 2, "the tank's last pixel"},
        {100, 45, std::nullopt, "in the box but right of the tank"},
        {95, 50, std::nullopt, "in the box but below the tank"},
        {0, 0, 3, "the tank's first pixel"},
        {-1, 0, std::nullopt, "in the box but left of the tank"},
        {0, -1, std::nullopt, "in the box but above the tank"},
        {70, 5, std::nullopt, "open water"},
    };
    for (const TCase& C : Cases) {
        EXPECT_EQ(TopmostLabelAt(Pop, C.X, C.Y, 100, 50), C.Expected)
            << C.Why << " (" << C.X << ", " << C.Y << ")";
    }
}

TEST_F(TopmostLabel, FindsNothingInAnEmptyOrShrunkTank) {
    EXPECT_EQ(TopmostLabelAt(TPop(), 35, 15, 100, 50), std::nullopt);
    EXPECT_EQ(TopmostLabelAt(Pop, 35, 15, 0, 0), std::nullopt);
    // A tank shrunk under its labels clips them.
    EXPECT_EQ(TopmostLabelAt(Pop, 35, 25, 30, 30), std::nullopt);
    // Column 29 is the last of a tank 30 wide, and box 0 spans columns 10 to 39; box 1 starts at
    // column 30.
    EXPECT_EQ(TopmostLabelAt(Pop, 29, 25, 30, 30), 0u);
}

TEST_F(TopmostLabel, AfterDeathsTheIndexIsTheSurvivorsOwn) {
    Pop.DeleteOldest(1);
    // Box 0 was the only one over (35, 15). The others move down by one: box 1 is now index 0 and
    // box 4 is index 3.
    EXPECT_EQ(TopmostLabelAt(Pop, 35, 15, 100, 50), std::nullopt);
    EXPECT_EQ(TopmostLabelAt(Pop, 35, 25, 100, 50), 0u);
    EXPECT_EQ(TopmostLabelAt(Pop, 12, 12, 100, 50), 3u);
}

}  // namespace
}  // namespace kelvor
