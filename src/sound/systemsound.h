// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "soundoutput.h"

#include <functional>
#include <memory>

// The program's sound output on the system it runs on, made once at start.
struct SystemSound
{
    std::unique_ptr<SoundOutput> output;
    // What is left to do once the first exercise is on the screen (loading
    // the sound libraries where they are many), or nothing.
    std::function<void()> whenShown;
};

// On Linux the sound module, loaded once shown; on Windows the system's own
// sound calls.
SystemSound systemSound();
