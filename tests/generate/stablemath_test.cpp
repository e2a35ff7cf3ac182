#include "base/stablemath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kalidora;

// The portable functions must agree with the C library closely enough that nobody could tell
// the maps apart; they exist so that the results do not depend on the library at all.
TEST(StableMath, AgreesWithTheCLibrary) {
    const double angles[] = {0,          1e-9, 0.1, 0.5,       0.785398, 1,    1.5707963, 2,    3,
                             3.14159265, 4,    5.5, 6.2831853, 7.3,      13.4, -0.3,      -2.5, -7};
    for (double a : angles) {
        EXPECT_NEAR(stableSin(a), std::sin(a), 4e-16) << a;
        EXPECT_NEAR(stableCos(a), std::cos(a), 4e-16) << a;
    }
    const double pairs[][2] = {{0, 1},  {1, 0},    {0, -1},   {-1, 0},  {1, 1},      {-1, -1},
                               {3, -4}, {-0.2, 7}, {1e-8, 1}, {250, 3}, {-5, -1e-6}, {0.5, -0.5}};
    for (const auto& p : pairs)
        EXPECT_NEAR(stableAtan2(p[0], p[1]), std::atan2(p[0], p[1]), 8e-16) << p[0] << " " << p[1];
    const double bases[] = {1e-9, 0.001, 0.05, 0.3, 0.5, 0.7071, 0.99, 1, 1.5, 10, 12345.6};
    for (double x : bases)
        for (double e : {0.2, 0.5, 0.7, 1.6, 1.7, 3.0}) {
            const double want = std::pow(x, e);
            EXPECT_NEAR(stablePow(x, e), want, 2e-14 * std::fmax(1, want)) << x << "^" << e;
        }
    EXPECT_EQ(stablePow(0, 1.6), 0);
    EXPECT_EQ(stablePow(0.3, 0), 1);
    EXPECT_EQ(stablePow(1, 1.7), 1);
    EXPECT_TRUE(std::isnan(stableSin(INFINITY)));
}
