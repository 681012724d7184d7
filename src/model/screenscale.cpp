// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenscale.h"

#include <cmath>

ScreenScale ScreenScale::forScreen(QSize screen)
{
    // width / 1366 * 1.5 and height / 768 * 1.15, each as one division of
    // exact numbers, which the floating-point unit rounds once: the double
    // nearest to the exact quotient, the same on every machine. (A wider
    // intermediate, where there is one, rounds to the same double for every
    // screen size there is.)
    ScreenScale s;
    s.x = (3.0 * screen.width()) / 2732.0;
    s.y = (23.0 * screen.height()) / 15360.0;
    return s;
}

int scaleLength(int designValue, double factor)
{
    if (designValue < 0)
        return -scaleLength(-designValue, factor);
    // The product rounded to a double can reach the next whole number where
    // the exact product lies just below it (20 x 1.15 at 768 lines is
    // 22.9999...). The rounding error of a product is itself a double, which
    // a fused multiply-add gives exactly: together they truncate the exact
    // product, whatever precision the machine's long double has.
    const double product = designValue * factor;
    const double error = std::fma(static_cast<double>(designValue), factor, -product);
    const double whole = std::floor(product);
    if (whole == product && error < 0)
        return static_cast<int>(whole) - 1;
    return static_cast<int>(whole);
}
