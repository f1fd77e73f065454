#include "window_placement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The screens a lesson meets, with the control window and the tank where the program opens
// them there (frames included, in logical pixels), and the chart's frame sizes.
struct TScreenCase {
    std::string Name;
    QRect Available;
    QRect Control;
    QRect Tank;
    bool RoomBesideTheTank;
};

const QSize kChart(960 + 2, 600 + 21);
const QSize kLeastChart(480 + 2, 320 + 21);

class PlaceBesideOn : public ::testing::TestWithParam<TScreenCase> {};

TEST_P(PlaceBesideOn, OpensOnTheScreenClearOfTheControlWindowAndOfTheTankWhereThereIsRoom) {
    const TScreenCase& C = GetParam();
    const QRect Placed = PlaceBeside(C.Available, C.Control, kChart, kLeastChart, C.Tank);
    EXPECT_TRUE(C.Available.contains(Placed));
    EXPECT_FALSE(Placed.intersects(C.Control));
    EXPECT_EQ(Placed.intersects(C.Tank), !C.RoomBesideTheTank);
    EXPECT_LE(Placed.width(), kChart.width());
    EXPECT_LE(Placed.height(), kChart.height());
    if (C.RoomBesideTheTank) {
        EXPECT_GE(Placed.width(), kLeastChart.width());
        EXPECT_GE(Placed.height(), kLeastChart.height());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceBesideOn,
    ::testing::Values(
        // Beside the control window only under the tank, smaller than it would like.
        TScreenCase{"At1024x768", {0, 0, 1024, 768}, {569, 223, 199, 340}, {0, 0, 563, 322}, true},
        // 1920x1080 at scale 2: no room clear of both, so over the tank, whole on the screen.
        TScreenCase{"AtScale2", {0, 0, 960, 540}, {569, 110, 199, 340}, {0, 0, 563, 322}, false},
        // Room clear of both, right of the control window.
        TScreenCase{
            "At1920x1080", {0, 0, 1920, 1080}, {861, 370, 199, 340}, {0, 0, 717, 410}, true}),
    [](const auto& Info) { return Info.param.Name; });

TEST(PlaceBeside, TakesTheWholeSizeWhereItFitsAndNoTankIsNamed) {
    const QRect Placed = PlaceBeside({0, 0, 1920, 1080}, {300, 370, 199, 340}, kChart);
    EXPECT_EQ(Placed.size(), kChart);
    EXPECT_FALSE(Placed.intersects({300, 370, 199, 340}));
}

}  // namespace
