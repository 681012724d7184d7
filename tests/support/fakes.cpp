// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes.h"

void ScriptedRandom::seed(std::uint32_t s)
{
    lastSeed = s;
    ++seedCalls;
    m_generator.seed(s);
}

int ScriptedRandom::below(int n)
{
    // Leaves the queue untouched and keeps the modulo from dividing by zero.
    if (n < 1)
        return 0;
    if (!queued.empty()) {
        const int v = queued.front();
        queued.pop_front();
        // Brings negative values into range: -1 with n = 5 gives 4.
        return ((v % n) + n) % n;
    }
    return m_generator.below(n);
}
