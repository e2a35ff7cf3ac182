/*
 * Evaluates sine, cosine, arctangent, logarithm, exponential and power with a fixed sequence of
 * double operations. Each core function first answers special inputs, then shrinks its argument to
 * a small interval, sums a polynomial there and undoes the shrinking. Sine and cosine share one
 * reduction and two kernels, the two-argument arctangent builds on the one-argument form, and the
 * power chains logarithm and exponential. Nothing keeps state between calls. The order of
 * operations is part of the result: regrouping a sum changes its rounding.
 */
#include "base/stablemath.h"

#include <cmath>
#include <limits>

namespace kalidora {

namespace {

constexpr double kPi = 3.14159265358979311600e+00;
constexpr double kHalfPi = 1.57079632679489655800e+00;
// pi/2 split so that n * kHalfPiHi is exact for the quadrant counts a map needs.
constexpr double kHalfPiHi = 1.57079632673412561417e+00;
// What kHalfPiHi leaves out of pi/2. The two must stay a pair, since reduce subtracts one after
// the other.
constexpr double kHalfPiLo = 6.07710050650619224932e-11;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;

// Minimax polynomials on [-pi/4, pi/4].
double kernelSin(double x) {
    const double z = x * x;
    const double r = 8.33333333332248946124e-03 +
                     z * (-1.98412698298579493134e-04 +
                          z * (2.75573137070700676789e-06 +
                               z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)));
    return x + x * z * (-1.66666666666666324348e-01 + z * r);
}

// The subtraction 1 - z/2 rounds, and (1.0 - w) - hz recovers exactly what that rounding lost. The
// term looks like zero algebraically, but simplifying it away costs the last bits.
double kernelCos(double x) {
    const double z = x * x;
    const double r =
        z * (4.16666666666666019037e-02 +
             z * (-1.38888888888741095749e-03 +
                  z * (2.48015872894767294178e-05 +
                       z * (-2.75573143513906633035e-07 +
                            z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));
    const double hz = 0.5 * z;
    const double w = 1.0 - hz;
    return w + (((1.0 - w) - hz) + z * r);
}

// Reduces x to r in [-pi/4, pi/4] and the quadrant n mod 4.
int reduce(double x, double& r) {
    // Rounds to the nearest multiple of pi/2. For x = 3, 1.91 + 0.5 floors to n = 2 and r = 3 - pi
    // = -0.1416, so stableSin takes case 2 and returns -sin(-0.1416) = 0.1411.
    const double n = std::floor(x * kTwoOverPi + 0.5);
    r = (x - n * kHalfPiHi) - n * kHalfPiLo;
    // A floored modulus keeps the quadrant in 0..3 for negative n as well: n = -1 gives -1 + 4 =
    // 3. Staying in double until the cast also avoids overflowing int when n is large.
    const double q = n - 4.0 * std::floor(n / 4.0);
    return static_cast<int>(q);
}

} // namespace

double stableSin(double x) {
    // Must come before reduce, where an infinity would turn into a NaN and the cast of that to int
    // is undefined.
    if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
    double r = 0;
    switch (reduce(x, r)) {
    case 0:
        return kernelSin(r);
    case 1:
        return kernelCos(r);
    case 2:
        return -kernelSin(r);
    default:
        return -kernelCos(r);
    }
}

double stableCos(double x) {
    if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
    double r = 0;
    // Same reduction as the sine, moved on by a quarter turn: cos(r + pi/2) = -sin(r), hence the
    // kernels swap and the signs differ.
    switch (reduce(x, r)) {
    case 0:
        return kernelCos(r);
    case 1:
        return -kernelSin(r);
    case 2:
        return -kernelCos(r);
    default:
        return kernelSin(r);
    }
}

double stableAtan(double x) {
    if (std::isnan(x)) return x;
    if (std::isinf(x)) return x > 0 ? kHalfPi : -kHalfPi;
    const bool negative = x < 0;
    double a = negative ? -x : x;
    double offset = 0;
    // Besides shortening the range, the flip keeps a * a at most 1 below, so it cannot overflow.
    if (a > 1) { // atan(a) = pi/2 - atan(1/a)
        a = 1 / a;
        offset = kHalfPi;
    }
    // Two halvings, atan(a) = 2 atan(a / (1 + sqrt(1 + a^2))), bring a below tan(pi/16).
    a = a / (1 + std::sqrt(1 + a * a));
    a = a / (1 + std::sqrt(1 + a * a));
    const double z = a * a;
    double sum = 0;
    for (int k = 12; k >= 0; --k)
        sum = 1.0 / (2 * k + 1) - z * sum;
    // The factor 4 undoes the two halvings. For x = 2, a goes 0.5, 0.2361, 0.1164, r is 0.4636,
    // and pi/2 - r gives 1.1071.
    double r = 4 * a * sum;
    if (offset != 0) r = offset - r;
    return negative ? -r : r;
}

double stableAtan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0) {
        if (y == 0) return std::signbit(x) ? (std::signbit(y) ? -kPi : kPi) : y;
        return y > 0 ? kHalfPi : -kHalfPi;
    }
    if (std::isinf(x) || std::isinf(y)) return std::atan2(y, x); // exact constants only
    const double t = stableAtan(y / x);
    if (x > 0) return t;
    // The arctangent covers only the right half plane, so a negative x needs a shift by pi: y = 1,
    // x = -1 gives -pi/4 + pi = 3pi/4. signbit, unlike y < 0, sends y = -0.0 to -pi.
    return std::signbit(y) ? t - kPi : t + kPi;
}

double stableLog(double x) {
    if (std::isnan(x) || x < 0) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0) return -std::numeric_limits<double>::infinity();
    if (std::isinf(x)) return x;
    int e = 0;
    double m = std::frexp(x, &e); // x = m 2^e, m in [0.5, 1), exact
    // Moves m into about [0.707, 1.414), which makes e zero for x on either side of 1. Otherwise x
    // = 1.01 would be computed as ln 2 plus a nearly equal negative logarithm, and digits would
    // cancel.
    if (m < 0.70710678118654752440) {
        m *= 2;
        e -= 1;
    }
    // log(m) = 2 atanh(s), s = (m - 1) / (m + 1), |s| < 0.1716.
    const double s = (m - 1) / (m + 1);
    const double z = s * s;
    // 1 / (2k + 1), folded at compile time: the same values as dividing at run time.
    static constexpr double kOdd[14] = {1.0 / 1,  1.0 / 3,  1.0 / 5,  1.0 / 7,  1.0 / 9,  1.0 / 11, 1.0 / 13,
                                        1.0 / 15, 1.0 / 17, 1.0 / 19, 1.0 / 21, 1.0 / 23, 1.0 / 25, 1.0 / 27};
    double sum = 0;
    for (int k = 13; k >= 0; --k)
        sum = kOdd[k] + z * sum;
    const double logM = 2 * s * sum;
    constexpr double kLn2Hi = 6.93147180369123816490e-01;
    constexpr double kLn2Lo = 1.90821492927058770002e-10;
    return (e * kLn2Hi + logM) + e * kLn2Lo;
}

double stableExp(double x) {
    if (std::isnan(x)) return x;
    // The two cut-offs also catch the infinities and hold n between -1075 and 1024, so the cast to
    // int below is in range.
    if (x > 709.78) return std::numeric_limits<double>::infinity();
    if (x < -745.2) return 0;
    constexpr double kLn2Hi = 6.93147180369123816490e-01;
    constexpr double kLn2Lo = 1.90821492927058770002e-10;
    constexpr double kInvLn2 = 1.44269504088896338700e+00;
    // Splits x into n ln 2 + r, so e^x = 2^n e^r. For x = 1, n = 1, r = 0.3069, and 2 * 1.3591 =
    // 2.7183.
    const double n = std::floor(x * kInvLn2 + 0.5);
    const double r = (x - n * kLn2Hi) - n * kLn2Lo; // |r| <= 0.35
    // Taylor series in Horner form with 1/k! folded at compile time (|r| <= 0.35: 15 terms
    // leave the error far below one unit in the last place).
    static constexpr double kInvFact[15] = {1.0,
                                            1.0,
                                            1.0 / 2,
                                            1.0 / 6,
                                            1.0 / 24,
                                            1.0 / 120,
                                            1.0 / 720,
                                            1.0 / 5040,
                                            1.0 / 40320,
                                            1.0 / 362880,
                                            1.0 / 3628800,
                                            1.0 / 39916800,
                                            1.0 / 479001600,
                                            1.0 / 6227020800.0,
                                            1.0 / 87178291200.0};
    double sum = kInvFact[14];
    for (int k = 13; k >= 0; --k)
        sum = kInvFact[k] + r * sum;
    // ldexp applies the exponent in one step. For x = 709.5, n is 1024, and 2^1024 alone is no
    // finite double although the scaled result is.
    return std::ldexp(sum, static_cast<int>(n));
}

double stablePow(double x, double y) {
    // The order of these tests matters: a zero exponent gives 1 even for a NaN base, and x == 1
    // answers before an infinite y could multiply a zero logarithm into NaN.
    if (y == 0) return 1;
    if (std::isnan(x) || std::isnan(y) || x < 0) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0) return y > 0 ? 0 : std::numeric_limits<double>::infinity();
    if (x == 1) return 1;
    if (y == 1) return x;
    return stableExp(y * stableLog(x));
}

} // namespace kalidora
