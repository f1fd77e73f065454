#include "chart/axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace kelvor::chart {
namespace {

bool IsRound(double Step) {
    const double Mantissa = Step / std::pow(10.0, std::floor(std::log10(Step) + 1e-9));
    return std::fabs(Mantissa - 1) < 1e-9 || std::fabs(Mantissa - 2) < 1e-9 ||
           std::fabs(Mantissa - 5) < 1e-9;
}

TEST(NiceAxis, RoundStepsThatHoldTheValues) {
    struct TCase {
        double Low, High;
        int About;
        double LeastStep;
        double From, To, Step;
    };
    const TCase Cases[] = {
        {0, 17, 5, 0, 0, 20, 5},     {0, 5000, 8, 1, 0, 5000, 1000},
        {0, 600, 8, 1, 0, 600, 100}, {-1.5, 1, 5, 0, -1.5, 1, 0.5},
        {0, 83, 4, 1, 0, 100, 50},   {0, 1000000, 4, 1, 0, 1000000, 500000},
        {0, 0.7, 7, 0, 0, 0.7, 0.1}, {0, 3, 8, 1, 0, 3, 1},  // a count never steps by halves
        {17, 17, 5, 0, 17, 18, 1},   {5, -5, 5, 0, -6, 6, 2},
    };
    for (const TCase& C : Cases) {
        const TAxis Axis = NiceAxis(C.Low, C.High, C.About, C.LeastStep);
        SCOPED_TRACE(std::to_string(C.Low) + ".." + std::to_string(C.High));
        EXPECT_NEAR(Axis.From, C.From, 1e-9);
        EXPECT_NEAR(Axis.To, C.To, 1e-9);
        EXPECT_NEAR(Axis.Step, C.Step, 1e-12);
        EXPECT_TRUE(IsRound(Axis.Step));
    }
}

TEST(NiceAxis, TicksReadAsRoundValuesFromEndToEnd) {
    // Steps of 0.1 added up drift off the round values, and the last can fall past the end.
    const std::vector<double> Ticks = NiceAxis(0, 0.7, 7).Ticks();
    const double Round[] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7};
    ASSERT_EQ(Ticks.size(), std::size(Round));
    for (size_t I = 0; I < Ticks.size(); ++I) {
        EXPECT_NEAR(Ticks[I], Round[I], 1e-12);
    }
    // An axis cut at the run's end keeps only the ticks inside it.
    EXPECT_EQ((TAxis{0, 1234, 200}.Ticks()),
              (std::vector<double>{0, 200, 400, 600, 800, 1000, 1200}));
    EXPECT_EQ((TAxis{-10, 40, 10}.Ticks()), (std::vector<double>{-10, 0, 10, 20, 30, 40}));
    // A broken axis gives no ticks rather than a run of billions.
    EXPECT_TRUE((TAxis{0, 1e12, 1e-3}.Ticks()).empty());
    EXPECT_TRUE((TAxis{0, std::numeric_limits<double>::infinity(), 1}.Ticks()).empty());
}

TEST(TPanel, MapsValuesIntoItsBox) {
    const TPanel Panel({100, 50, 900, 350}, {0, 1000, 100}, {-10, 40, 10});
    EXPECT_DOUBLE_EQ(Panel.XAt(0), 100);
    EXPECT_DOUBLE_EQ(Panel.XAt(1000), 900);
    EXPECT_DOUBLE_EQ(Panel.YAt(-10), 350);
    EXPECT_DOUBLE_EQ(Panel.YAt(40), 50);
    EXPECT_DOUBLE_EQ(Panel.YAt(0), 290);
}

}  // namespace
}  // namespace kelvor::chart
