// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

// Everything the child moves around is laid out for a 1366 x 768 screen at
// 1.5 x 1.15 of its design size and grows with the screen from there.
struct ScreenScale
{
    double x = 1.5;
    double y = 1.15;

    // Each factor is the double nearest to its exact value (at 768 lines
    // the vertical one lies just below 1.15).
    static ScreenScale forScreen(QSize screen);
};

// A design length times its factor, truncated toward zero (never rounded).
// The exact product is truncated, not the product rounded to a double: at
// 768 lines 20 becomes 22 rather than 23.
int scaleLength(int designValue, double factor);
