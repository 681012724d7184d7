// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

// A sound decoded once into memory, ready to be handed to the audio sink as
// it is: interleaved 16-bit samples at the file's own rate and channel
// count. libsndfile reads the WAV clips and the sound theme's Ogg Vorbis
// files alike, synchronously and in a few milliseconds.
class DecodedSound
{
public:
    DecodedSound() = default;

    // An empty sound when the file is missing or cannot be decoded.
    static DecodedSound fromFile(const QString &path);
    // The same from a file's bytes held in memory.
    static DecodedSound fromData(const QByteArray &data);
    // A clip of the program's resources. A plain 16-bit PCM WAV stored
    // uncompressed is played from the program's own image, where it already
    // is: no copy is made, and its pages are read only when it first plays.
    // Anything else is decoded.
    static DecodedSound fromResource(const QString &path);
    // The samples of a plain little-endian 16-bit PCM WAV, referring to
    // data's own bytes (which must outlive the sound), or an empty sound
    // when data is anything else.
    static DecodedSound viewOfPcmWav(const QByteArray &data);

    bool isValid() const { return m_format.isValid() && !m_pcm.isEmpty(); }
    const QAudioFormat &format() const { return m_format; }
    const QByteArray &pcm() const { return m_pcm; }
    // Milliseconds of sound.
    qint64 durationMs() const;

private:
    QAudioFormat m_format;
    QByteArray m_pcm;
};
