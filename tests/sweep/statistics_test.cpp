/*
 * Checks the numerics behind a sample's description: Student's t quantile and distribution, the
 * regularized beta function, the summary of a sample and the interpolated quantile. Expected
 * values come from tables, closed forms and identities between the functions, so the tolerances
 * differ with the accuracy of each source.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "describe.h"
#include "student_t.h"

namespace kelvor::sweep {
namespace {

// Two-sided 95% points from the printed tables, to their three decimals, and the normal
// distribution's 1.960 for large samples.
TEST(StudentTQuantile, MatchesTheTables) {
    const struct {
        double Df, Expected;
    } Cases[] = {{1, 12.706}, {2, 4.303},   {3, 3.182},    {5, 2.571},   {10, 2.228},
                 {30, 2.042}, {100, 1.984}, {1000, 1.962}, {1e6, 1.960}, {1e9, 1.960}};
    for (const auto& C : Cases) {
        // 5e-4 is half a unit of the table's third decimal, the most that rounding can hide.
        EXPECT_NEAR(StudentTQuantile(0.975, C.Df), C.Expected, 5e-4) << "df " << C.Df;
    }
    // Where closed forms exist: df 1 is the Cauchy distribution, df 2 has t = (2p-1)/sqrt(2p(1-p)).
    for (const double P : {0.6, 0.9, 0.975, 0.995, 0.9995}) {
        // The tolerance grows with the value because the Cauchy tail is steep: at p = 0.9995 the
        // quantile is about 636.6, so 1e-9 relative allows about 6e-7.
        EXPECT_NEAR(StudentTQuantile(P, 1), std::tan(M_PI * (P - 0.5)),
                    1e-9 * std::tan(M_PI * (P - 0.5)));
        EXPECT_NEAR(StudentTQuantile(P, 2), (2 * P - 1) / std::sqrt(2 * P * (1 - P)), 1e-9);
    }
}

TEST(StudentTQuantile, IsTheDistributionsInverseAndSymmetric) {
    for (const double Df : {1.0, 2.5, 7.0, 29.0, 250.0}) {
        for (const double P : {0.001, 0.05, 0.3, 0.5, 0.8, 0.975, 0.999}) {
            const double T = StudentTQuantile(P, Df);
            EXPECT_NEAR(StudentTCdf(T, Df), P, 1e-11) << "df " << Df << ", p " << P;
            // The floor of 1 keeps the tolerance above zero at p = 0.5, where T is 0; far out in
            // the tails it scales with T instead.
            EXPECT_NEAR(StudentTQuantile(1 - P, Df), -T, 1e-9 * std::max(1.0, std::fabs(T)));
        }
    }
    // At p = 0 or 1 the quantile would be infinite, and 0 degrees of freedom give no distribution;
    // these return NaN and do not throw.
    EXPECT_TRUE(std::isnan(StudentTQuantile(0, 5)));
    EXPECT_TRUE(std::isnan(StudentTQuantile(1, 5)));
    EXPECT_TRUE(std::isnan(StudentTQuantile(0.5, 0)));
}

TEST(RegularizedBeta, MatchesClosedForms) {
    // I_x(1, b) = 1 - (1 - x)^b, I_x(a, 1) = x^a, and I_x(a, b) = 1 - I_(1-x)(b, a).
    for (const double X : {0.01, 0.3, 0.5, 0.77, 0.99}) {
        EXPECT_NEAR(RegularizedBeta(X, 1, 3.5), 1 - std::pow(1 - X, 3.5), 1e-13);
        EXPECT_NEAR(RegularizedBeta(X, 4.25, 1), std::pow(X, 4.25), 1e-13);
        EXPECT_NEAR(RegularizedBeta(X, 20, 0.5), 1 - RegularizedBeta(1 - X, 0.5, 20), 1e-13);
    }
    EXPECT_EQ(RegularizedBeta(0, 2, 3), 0);
    EXPECT_EQ(RegularizedBeta(1, 2, 3), 1);
}

TEST(Describe, GivesMeanDeviationIntervalAndMedian) {
    // 2, 4, 4, 4, 5, 5, 7, 9: mean 5, sample variance 32 / 7.
    const TDescription D = Describe({9, 2, 4, 5, 4, 7, 4, 5});
    EXPECT_EQ(D.N, 8u);
    EXPECT_DOUBLE_EQ(*D.Mean, 5.0);
    EXPECT_DOUBLE_EQ(*D.Sd, std::sqrt(32.0 / 7.0));
    // Eight values leave 7 degrees of freedom, and the half width t * sd / sqrt(n) is about 2.365
    // * 2.138 / 2.828 = 1.79.
    const double Half = 2.3646242515927 * std::sqrt(32.0 / 7.0) / std::sqrt(8.0);  // t(0.975, 7)
    EXPECT_NEAR(*D.Low, 5 - Half, 1e-10);
    EXPECT_NEAR(*D.High, 5 + Half, 1e-10);
    // The input is unsorted, and the median of an even count is the mean of the middle two in
    // order, here 4 and 5.
    EXPECT_DOUBLE_EQ(*D.Median, 4.5);
    EXPECT_DOUBLE_EQ(*Describe({3, 1, 2}).Median, 2.0);
}

TEST(Describe, LeavesOutWhatTooSmallASampleLacks) {
    const TDescription None = Describe({});
    EXPECT_EQ(None.N, 0u);
    EXPECT_FALSE(None.Mean || None.Sd || None.Low || None.High || None.Median);
    const TDescription One = Describe({42});
    EXPECT_EQ(*One.Mean, 42);
    EXPECT_EQ(*One.Median, 42);
    EXPECT_FALSE(One.Sd || One.Low || One.High);
    // Equal values still have a deviation, of zero, and so an interval of zero width; that differs
    // from a single value, which has neither.
    const TDescription Same = Describe({3, 3, 3});
    EXPECT_EQ(*Same.Sd, 0);
    EXPECT_EQ(*Same.Low, 3);
    EXPECT_EQ(*Same.High, 3);
}

TEST(Quantile, InterpolatesBetweenOrderStatistics) {
    const std::vector<double> Sorted = {10, 20, 30, 40};
    EXPECT_EQ(Quantile(Sorted, 0), 10);
    // The position is p * (n - 1): 0.25 * 3 = 0.75, three quarters of the way from 10 to 20.
    EXPECT_EQ(Quantile(Sorted, 0.25), 17.5);
    EXPECT_EQ(Quantile(Sorted, 0.5), 25);
    EXPECT_EQ(Quantile(Sorted, 1), 40);
    EXPECT_EQ(Quantile({7}, 0.75), 7);
}

}  // namespace
}  // namespace kelvor::sweep
