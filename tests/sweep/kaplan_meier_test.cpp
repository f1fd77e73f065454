#include "kaplan_meier.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvor::sweep {
namespace {

TEST(KaplanMeierMedian, GivesTheTextbookMedianAndItsLogLogInterval) {
    // Freireich's 6-MP arm (21 patients, 12 censored): the curve steps 0.857, 0.807, 0.753,
    // 0.690, 0.627, 0.538, 0.448 at 6, 7, 10, 13, 16, 22, 23; its median is 23, and the
    // log-log interval's lower band is below one half from 13 on, its upper band never.
    const std::vector<TTimeToEvent> SixMp = {
        {6, true},   {6, true},   {6, true},   {6, false},  {7, true},   {9, false},  {10, true},
        {10, false}, {11, false}, {13, true},  {16, true},  {17, false}, {19, false}, {20, false},
        {22, true},  {23, true},  {25, false}, {32, false}, {32, false}, {34, false}, {35, false}};
    const TSurvivalMedian M = KaplanMeierMedian(SixMp);
    EXPECT_EQ(M.Censored, 12u);
    EXPECT_EQ(M.Median, 23.0);
    EXPECT_EQ(M.Low, 13.0);
    EXPECT_FALSE(M.High.has_value());
}

TEST(KaplanMeierMedian, CensoredRunsStillCountAtTheirOwnTime) {
    struct TCase {
        const char* Name;
        std::vector<TTimeToEvent> Times;
        std::optional<double> Median;
        size_t Censored;
    };
    const TCase Cases[] = {
        // Without censoring it is the first time half have met it.
        {"all met", {{40, true}, {10, true}, {30, true}, {20, true}}, 20.0, 0},
        // The two censored at 15 leave 2 at risk at 20: S = 4/5 at 10, then 2/5 at 20.
        {"censored between",
         {{10, true}, {15, false}, {15, false}, {20, true}, {30, true}},
         20.0,
         2},
        // Met and censored at one time: the censored were at risk there.
        {"a tie", {{10, true}, {10, false}, {20, true}}, 20.0, 1},
        // The runs that never met it keep the curve above one half: no median.
        {"too few met", {{5, true}, {100, false}, {100, false}}, std::nullopt, 2},
        {"none", {}, std::nullopt, 0},
    };
    for (const TCase& C : Cases) {
        const TSurvivalMedian M = KaplanMeierMedian(C.Times);
        EXPECT_EQ(M.Median, C.Median) << C.Name;
        EXPECT_EQ(M.Censored, C.Censored) << C.Name;
        if (M.Low && M.Median) {
            EXPECT_LE(*M.Low, *M.Median) << C.Name;
        }
        if (M.High && M.Median) {
            EXPECT_GE(*M.High, *M.Median) << C.Name;
        }
    }
}

}  // namespace
}  // namespace kelvor::sweep
