// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decodedsound.h"

#include <QObject>
#include <QTimer>

class QAudioSink;

// One voice: plays one decoded sound at a time through an audio sink of
// its own. Playing a sound stops the one this voice is playing. A stream is
// open on the sound server only while a sound plays, so the server may
// suspend the device in between.
class PcmPlayer : public QObject
{
    Q_OBJECT

public:
    explicit PcmPlayer(QObject *parent = nullptr);
    ~PcmPlayer() override;

    // Returns false when no stream could be opened (no sound server).
    bool play(const DecodedSound &sound);
    void stop();

    // The server-side buffer asked for: small, so a sound starts at once and
    // a new one cuts the old one short, yet large enough to ride out a busy
    // moment of the user-interface thread, which feeds the stream.
    static constexpr int BufferMs = 200;
    // Silence after each sound, longer than the time from the sound's end
    // to the release of its stream.
    static constexpr int TailMs = 1000;

private:
    QAudioSink *m_sink = nullptr;
    // Closes the stream once the sound has played.
    QTimer m_release;
};
