// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/soundoutput.h"

#include <functional>

// The sound output on Windows, with the system's own calls. A clip is played
// from the program's image, where its bytes lie (PlaySound with SND_MEMORY |
// SND_ASYNC); a file by its path (SND_FILENAME | SND_ASYNC); the beep is
// MessageBeep(0). As PlaySound does, a new clip or file stops the one
// playing, and a file it cannot find sounds the system's default sound. An
// unknown clip sounds the beep.
class WinSoundOutput : public SoundOutput
{
public:
    // The system's calls, so that a test can see what is asked of it.
    struct Api
    {
        std::function<bool(const void *sound, const wchar_t *file, unsigned flags)> playSound;
        std::function<bool(unsigned type)> messageBeep;
        // Loads the system's wave output, which the first sound would
        // otherwise wait for.
        std::function<void()> loadWaveOutput;
    };
    // PlaySoundW, MessageBeep and waveOutGetNumDevs of winmm and user32.
    static Api systemApi();

    explicit WinSoundOutput(Api api = systemApi());

    void playClip(const QString &name) override;
    void playFile(const QString &path) override;
    void beep() override;

    // Readies the wave output ahead of the first sound, so that the first
    // reward is as prompt as the next ones. Nothing is heard.
    void prepare();

private:
    Api m_api;
};
