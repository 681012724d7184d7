// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/systemsound.h"

#include "winsoundoutput.h"

SystemSound systemSound()
{
    // winmm is part of every Windows and linked into the program. Its wave
    // output is loaded once the first exercise is on the screen: the first
    // sound would otherwise wait for it (some 50 ms more than the next ones).
    auto output = std::make_unique<WinSoundOutput>();
    WinSoundOutput *wave = output.get();
    return { std::move(output), [wave] { wave->prepare(); } };
}
