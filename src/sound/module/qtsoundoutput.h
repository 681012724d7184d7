// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "decodedsound.h"
#include "sound/soundoutput.h"

#include <QDateTime>
#include <QHash>
#include <QObject>

class PcmPlayer;

// Sound through QtMultimedia's audio sink. Every sound is played from
// memory, so it reaches the server within milliseconds of its request,
// every time: the fanfare file and the sound theme's bell decoded once, the
// clips where they lie in the program's image. Clips and files share one voice, so a new one stops
// the one playing; the beep has a voice of its own. Without a sound server
// everything stays silent, with one line on stderr for the whole run.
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
    const DecodedSound &clip(const QString &key);
    const DecodedSound &file(const QString &path);
    const DecodedSound &bell();
    void play(PcmPlayer *voice, const DecodedSound &sound);
    // Tells once per run that there is no sound.
    void reportSilence();

    PcmPlayer *m_voice = nullptr;
    PcmPlayer *m_beepVoice = nullptr;
    QHash<QString, DecodedSound> m_clips;

    // The last file played, kept decoded until its path or contents change.
    QString m_filePath;
    QDateTime m_fileModified;
    qint64 m_fileSize = -1;
    DecodedSound m_file;

    bool m_bellLooked = false;
    DecodedSound m_bell;
    bool m_silenceReported = false;
};
