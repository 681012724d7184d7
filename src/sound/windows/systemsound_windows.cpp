// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/systemsound.h"

#include "winsoundoutput.h"

SystemSound systemSound()
{
    // winmm is part of every Windows and linked into the program: nothing
    // is left to load.
    return { std::make_unique<WinSoundOutput>(), {} };
}
