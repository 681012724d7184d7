// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "soundoutput.h"

#include <QtPlugin>

#include <memory>

// What the sound module offers the program: its real sound output. The
// module is a Qt plugin of its own, so that the program does not load the
// sound libraries (Qt Multimedia and all it draws in) before its window is
// painted; ModuleSoundOutput loads it afterwards.
class SoundModule
{
public:
    virtual ~SoundModule() = default;

    // A new sound output, owned by the caller; valid while the module stays
    // loaded, which it does until the program ends.
    virtual std::unique_ptr<SoundOutput> createSoundOutput() = 0;
};

// The interface's version is in its id: a module built for another version
// of the interface is refused instead of called wrongly.
#define WelmoraSoundModule_iid "org.welmora.SoundModule/1"
Q_DECLARE_INTERFACE(SoundModule, WelmoraSoundModule_iid)
