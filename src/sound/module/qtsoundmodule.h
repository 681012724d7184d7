// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/soundmodule.h"

#include <QObject>

// The sound module's entry point: hands out the Qt Multimedia sound output.
class QtSoundModule : public QObject, public SoundModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WelmoraSoundModule_iid)
    Q_INTERFACES(SoundModule)

public:
    std::unique_ptr<SoundOutput> createSoundOutput() override;
};
