// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenscale.h"

// Derives the factors that stretch design lengths to a screen: 1366 by 768 gives 1.5 across and
// 1.15 down.
ScreenScale ScreenScale::forScreen(QSize screen)
{
    ScreenScale s;
    s.x = static_cast<double>(static_cast<long double>(screen.width()) / 1366.0L * 1.5L);
    s.y = static_cast<double>(static_cast<long double>(screen.height()) / 768.0L * 1.15L);
    return s;
}

int scaleLength(int designValue, double factor)
{
    // The cast drops the fraction: 101 at factor 1.5 gives 151.
    return static_cast<int>(static_cast<long double>(designValue) * static_cast<long double>(factor));
}
