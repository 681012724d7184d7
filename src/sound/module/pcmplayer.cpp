// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pcmplayer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>

namespace {

// A sound's samples followed by silence, read from where they lie: the
// clips are not copied out of the program's image, nor a sound into a
// buffer of its own for every time it plays.
class SoundWithSilence : public QIODevice
{
public:
    SoundWithSilence(const QByteArray &pcm, qint64 silenceBytes, QObject *parent)
        : QIODevice(parent)
        , m_pcm(pcm)
        , m_size(pcm.size() + silenceBytes)
    {
    }

    qint64 size() const override { return m_size; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 from = pos();
        const qint64 count = std::clamp<qint64>(m_size - from, 0, maxSize);
        const qint64 sound = std::clamp<qint64>(m_pcm.size() - from, 0, count);
        if (sound > 0)
            std::memcpy(data, m_pcm.constData() + from, size_t(sound));
        std::memset(data + sound, 0, size_t(count - sound));
        return count;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    // Shares the sound's bytes (or its view of the program's image).
    const QByteArray m_pcm;
    const qint64 m_size;
};

} // namespace

PcmPlayer::PcmPlayer(QObject *parent)
    : QObject(parent)
{
    m_release.setSingleShot(true);
    connect(&m_release, &QTimer::timeout, this, &PcmPlayer::stop);
}

PcmPlayer::~PcmPlayer()
{
    stop();
}

bool PcmPlayer::play(const DecodedSound &sound)
{
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    // A fresh sink, and so a fresh stream, for every sound; it also follows
    // the user to other speakers. The stream itself is made by start()
    // either way.
    m_sink = new QAudioSink(device, sound.format(), this);
    m_sink->setBufferSize(sound.format().bytesForDuration(BufferMs * 1000));
    // The sound is followed by silence, and the stream is closed by the
    // release timer while that silence plays: the stream never runs dry.
    // Qt 6.4 answers a stream that runs dry at its end with a drain whose
    // late reply reaches the sink even after it is gone (a crash), or
    // leaves a reused sink unheard.
    auto *samples = new SoundWithSilence(sound.pcm(), sound.format().bytesForDuration(TailMs * 1000), m_sink);
    samples->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_sink->start(samples);
    if (m_sink->error() == QAudio::OpenError || m_sink->error() == QAudio::FatalError) {
        stop();
        return false;
    }
    m_release.start(int(sound.durationMs()) + BufferMs + 200);
    return true;
}

void PcmPlayer::stop()
{
    m_release.stop();
    if (m_sink) {
        m_sink->stop();
        // Qt's own stream callbacks may still be queued for it.
        m_sink->deleteLater();
        m_sink = nullptr;
    }
}
