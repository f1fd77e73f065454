#include "student_t.h"

#include <cmath>
#include <limits>

namespace kelvor::sweep {
namespace {

// The continued fraction of the incomplete beta function, evaluated by Lentz's method; it
// converges quickly for X < (A + 1) / (A + B + 2), and the other side is had by symmetry.
double BetaFraction(double X, double A, double B) {
    constexpr double Tiny = 1e-300;
    constexpr double Epsilon = 1e-16;
    constexpr int MostTerms = 10000;
    const auto Guard = [](double V) { return std::fabs(V) < Tiny ? Tiny : V; };
    double C = 1;
    double D = 1 / Guard(1 - (A + B) * X / (A + 1));
    double Result = D;
    for (int M = 1; M <= MostTerms; ++M) {
        const double TwoM = 2.0 * M;
        // The even step, then the odd one, of the fraction's terms.
        const double Even = M * (B - M) * X / ((A + TwoM - 1) * (A + TwoM));
        D = 1 / Guard(1 + Even * D);
        C = Guard(1 + Even / C);
        Result *= D * C;
        const double Odd = -(A + M) * (A + B + M) * X / ((A + TwoM) * (A + TwoM + 1));
        D = 1 / Guard(1 + Odd * D);
        C = Guard(1 + Odd / C);
        const double Step = D * C;
        Result *= Step;
        if (std::fabs(Step - 1) < Epsilon) {
            break;
        }
    }
    return Result;
}

}  // namespace

double RegularizedBeta(double X, double A, double B) {
    if (X <= 0) {
        return 0;
    }
    if (X >= 1) {
        return 1;
    }
    const double LogFront =
        std::lgamma(A + B) - std::lgamma(A) - std::lgamma(B) + A * std::log(X) + B * std::log1p(-X);
    const double Front = std::exp(LogFront);
    if (X < (A + 1) / (A + B + 2)) {
        return Front * BetaFraction(X, A, B) / A;
    }
    return 1 - Front * BetaFraction(1 - X, B, A) / B;
}

double StudentTCdf(double T, double Df) {
    if (std::isinf(T)) {
        return T > 0 ? 1 : 0;
    }
    // The tail beyond |T| is half of I_x(Df/2, 1/2) at x = Df / (Df + T^2).
    const double Tail = 0.5 * RegularizedBeta(Df / (Df + T * T), Df / 2, 0.5);
    return T >= 0 ? 1 - Tail : Tail;
}

double StudentTQuantile(double P, double Df) {
    if (!(P > 0 && P < 1) || !(Df > 0)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (P < 0.5) {
        return -StudentTQuantile(1 - P, Df);
    }
    // The distribution function rises with T: bracket the quantile, then halve the bracket
    // until it is as narrow as doubles allow.
    double Low = 0, High = 1;
    while (StudentTCdf(High, Df) < P && High < 1e300) {
        Low = High;
        High *= 2;
    }
    for (int I = 0; I < 2000 && High - Low > 1e-13 * std::max(1.0, High); ++I) {
        const double Middle = (Low + High) / 2;
        (StudentTCdf(Middle, Df) < P ? Low : High) = Middle;
    }
    return (Low + High) / 2;
}

}  // namespace kelvor::sweep
