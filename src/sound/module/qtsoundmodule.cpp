// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtsoundmodule.h"

#include "qtsoundoutput.h"

std::unique_ptr<SoundOutput> QtSoundModule::createSoundOutput()
{
    return std::make_unique<QtSoundOutput>();
}
