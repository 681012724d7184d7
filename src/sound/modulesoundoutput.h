// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "soundoutput.h"

#include <QString>

#include <functional>
#include <memory>

// The program's sound output, which forwards every sound to the sound module
// (see soundmodule.h). The program loads the module once its window is
// painted; a sound asked for before that loads the module on the spot and is
// played at once, so no sound is lost or played twice, and the module's own
// rule that a new clip or file stops the one playing holds across the load.
// A module that is missing or cannot be loaded leaves the program silent,
// with one warning for the whole run.
class ModuleSoundOutput : public SoundOutput
{
public:
    // Loads the module and returns its sound output, or null with the reason
    // in *error.
    using Loader = std::function<std::unique_ptr<SoundOutput>(QString *error)>;

    explicit ModuleSoundOutput(Loader loader);
    ~ModuleSoundOutput() override;

    // Loads the module, unless that was tried before.
    void load();
    bool isLoaded() const;

    void playClip(const QString &name) override;
    void playFile(const QString &path) override;
    void beep() override;

    // The sound module installed with the program, found from the running
    // executable, so an installed tree and the build tree work alike and
    // wherever they are moved.
    static QString installedModulePath();
    // A loader of the Qt plugin at path, which must offer SoundModule.
    static Loader pluginLoader(const QString &path);

private:
    // The module's output, loaded on the spot if need be; null if there is none.
    SoundOutput *output();

    Loader m_loader;
    bool m_tried = false;
    std::unique_ptr<SoundOutput> m_output;
};
