// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "systemsound.h"

#include "modulesoundoutput.h"

SystemSound systemSound()
{
    auto output = std::make_unique<ModuleSoundOutput>(
        ModuleSoundOutput::pluginLoader(ModuleSoundOutput::installedModulePath()));
    ModuleSoundOutput *module = output.get();
    // The sound libraries are many and take a while to load: they come in
    // once the first exercise is on the screen, long before a child can have
    // put two blocks together and typed a sum. A sound asked for sooner
    // loads them on the spot.
    return { std::move(output), [module] { module->load(); } };
}
