#pragma once
// Trigonometry, powers and logarithms from IEEE double arithmetic, sqrt and floor alone, so that
// generated maps come out bit for bit the same with every compiler and C library. They agree with
// the C library to within a few units in the last place.

namespace kalidora {

double stableSin(double x);
double stableCos(double x);
double stableAtan(double x);
double stableAtan2(double y, double x);
double stableLog(double x); // natural logarithm; x > 0
double stableExp(double x);
// x^y for x >= 0 (0^y is 0 for y > 0 and 1 for y == 0).
double stablePow(double x, double y);

} // namespace kalidora
