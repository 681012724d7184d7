// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "winsoundoutput.h"

#include <QDir>
#include <QResource>

#include <windows.h>
#include <mmsystem.h>

WinSoundOutput::Api WinSoundOutput::systemApi()
{
    return {
        [](const void *sound, const wchar_t *file, unsigned flags) {
            return PlaySoundW(sound ? static_cast<LPCWSTR>(sound) : file, nullptr, flags) != FALSE;
        },
        [](unsigned type) { return MessageBeep(type) != FALSE; },
        [] { waveOutGetNumDevs(); },
    };
}

WinSoundOutput::WinSoundOutput(Api api)
    : m_api(std::move(api))
{
}

void WinSoundOutput::playClip(const QString &name)
{
    // The clips are stored uncompressed: the resource's bytes are the WAV
    // file itself, and they stay where they are while the program runs.
    const QString path = Clips::resourcePath(name);
    const QResource clip(path);
    if (path.isEmpty() || !clip.isValid() || clip.compressionAlgorithm() != QResource::NoCompression) {
        beep();
        return;
    }
    m_api.playSound(clip.data(), nullptr, SND_MEMORY | SND_ASYNC);
}

void WinSoundOutput::playFile(const QString &path)
{
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    m_api.playSound(nullptr, file.c_str(), SND_FILENAME | SND_ASYNC);
}

void WinSoundOutput::beep()
{
    m_api.messageBeep(0);
}

void WinSoundOutput::prepare()
{
    if (m_api.loadWaveOutput)
        m_api.loadWaveOutput();
}
