// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "soundoutput.h"

#include <QHash>
#include <QObject>

class QAudioOutput;
class QMediaPlayer;
class QSoundEffect;

// Sound through QtMultimedia: one preloaded QSoundEffect per clip, so a clip
// starts at once, and a media player for system sound files. Without an
// audio device everything stays silent.
class QtSoundOutput : public QObject, public SoundOutput
{
    Q_OBJECT

public:
    explicit QtSoundOutput(QObject *parent = nullptr);
    ~QtSoundOutput() override;

    void playClip(const QString &name) override;
    void playFile(const QString &path) override;
    void beep() override;

private:
    void stopAll();
    QSoundEffect *effect(const QString &name);

    QHash<QString, QSoundEffect *> m_effects;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audioOutput = nullptr;
};
