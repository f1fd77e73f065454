#pragma once

namespace kelvor::sweep {

// The regularized incomplete beta function I_x(A, B), for X in [0, 1] and A, B > 0.
double RegularizedBeta(double X, double A, double B);

// The distribution function of Student's t with Df degrees of freedom (Df > 0).
double StudentTCdf(double T, double Df);

// The P-quantile of Student's t with Df degrees of freedom, for P in (0, 1): the t that
// StudentTCdf takes to P, to about 1e-12.
double StudentTQuantile(double P, double Df);

}  // namespace kelvor::sweep
