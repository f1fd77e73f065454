#include "web/visible_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/fixed_metrics_tank.h"
#include "model/simulation.h"

namespace kelvor::web {
namespace {

// Which label each pixel shows when every label is drawn oldest first: -1 for the bare tank.
std::vector<int64_t> Picture(const TPop& Pop, int32_t Width, int32_t Height) {
    std::vector<int64_t> Shown(static_cast<size_t>(Width) * static_cast<size_t>(Height), -1);
    const auto All = Pop.All();
    for (size_t I = 0; I < All.size(); ++I) {
        const TCritterLabel& L = All[I].Label;
        for (int32_t Y = std::max(0, L.Top); Y < std::min(Height, L.Top + L.Height); ++Y) {
            for (int32_t X = std::max(0, L.Left); X < std::min(Width, L.Left + L.Width); ++X) {
                Shown[static_cast<size_t>(Y) * static_cast<size_t>(Width) +
                      static_cast<size_t>(X)] = static_cast<int64_t>(I);
            }
        }
    }
    return Shown;
}

struct TCase {
    std::string Name;
    std::string Food;
    int Cycles;
    int32_t Width, Height;  // the tank the picture is taken of
};

// A crowded tank, a sparse one, and pictures of a tank shrunk and grown after the critters
// spread: labels cut by the edge, and labels wholly outside it.
class VisibleLabels : public testing::TestWithParam<TCase> {};

TEST_P(VisibleLabels, KeepsEveryLabelThePictureShowsAndFewOthers) {
    const TCase& C = GetParam();
    TFixedMetricsTank Tank;
    TSimulation Sim(42);
    Sim.AttachTank(Tank);
    Sim.ChangeFoodText(C.Food);
    Sim.AddSeedCritter();
    for (int I = 0; I < C.Cycles; ++I) {
        Sim.Tick();
    }
    TVisibleLabels Visible;
    const auto Kept = Visible.Select(Sim.Pop(), C.Width, C.Height);
    ASSERT_TRUE(std::is_sorted(Kept.begin(), Kept.end()));
    const std::set<uint32_t> KeptSet(Kept.begin(), Kept.end());
    std::set<uint32_t> Shown;
    for (const int64_t I : Picture(Sim.Pop(), C.Width, C.Height)) {
        if (I >= 0) {
            Shown.insert(static_cast<uint32_t>(I));
        }
    }
    for (const uint32_t I : Shown) {
        EXPECT_TRUE(KeptSet.count(I)) << "label " << I << " shows but was left out";
    }
    // Kept but hidden: only labels whose open cells newer ones cover in slivers.
    EXPECT_LE(Kept.size(), Shown.size() + Shown.size() / 2 + 8) << Sim.Pop().Count() << " critters";
}

INSTANTIATE_TEST_SUITE_P(Tanks, VisibleLabels,
                         testing::Values(TCase{"Crowded", "3000", 200, 643, 344},
                                         TCase{"Sparse", "80", 150, 643, 344},
                                         TCase{"Shrunk", "3000", 200, 300, 200},
                                         TCase{"Grown", "3000", 200, 900, 500}),
                         [](const testing::TestParamInfo<TCase>& Info) { return Info.param.Name; });

struct TBoxCase {
    const char* Name;
    int32_t Left, Top;
    int16_t Width, Height;
    TLabelBox Expected;  // in a tank of 100 x 50
};

// Labels inside the tank, cut by each edge, outside it, and at the ends of 32-bit positions,
// where the far edge would overflow in 32 bits.
TEST(ClippedLabelBox, KeepsThePartInTheTank) {
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    const TBoxCase Cases[] = {
        {"inside", 10, 20, 24, 15, {10, 20, 34, 35}},
        {"cut left and top", -5, -7, 24, 15, {0, 0, 19, 8}},
        {"cut right and bottom", 90, 40, 24, 15, {90, 40, 100, 50}},
        {"the whole tank and more", -10, -10, 200, 100, {0, 0, 100, 50}},
        {"beyond the right", 100, 10, 24, 15, {100, 10, 100, 25}},
        {"above the top", 10, -15, 24, 15, {10, 0, 34, 0}},
        {"at the largest position", Max - 3, Max - 3, 24, 15, {100, 50, 100, 50}},
        {"at the smallest position", Min, Min, 24, 15, {0, 0, 0, 0}},
    };
    for (const TBoxCase& C : Cases) {
        TCritterLabel Label;
        Label.Left = C.Left;
        Label.Top = C.Top;
        Label.Width = C.Width;
        Label.Height = C.Height;
        const TLabelBox Box = ClippedLabelBox(Label, 100, 50);
        EXPECT_EQ(std::tie(Box.X0, Box.Y0, Box.X1, Box.Y1),
                  std::tie(C.Expected.X0, C.Expected.Y0, C.Expected.X1, C.Expected.Y1))
            << C.Name;
        EXPECT_EQ(Box.Empty(), C.Expected.X0 >= C.Expected.X1 || C.Expected.Y0 >= C.Expected.Y1)
            << C.Name;
    }
    TCritterLabel Label;
    Label.Width = 24;
    Label.Height = 15;
    EXPECT_TRUE(ClippedLabelBox(Label, 0, 0).Empty()) << "a tank of no size";
}

}  // namespace
}  // namespace kelvor::web
