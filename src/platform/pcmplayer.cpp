// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pcmplayer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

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
    const qint64 tailBytes = sound.format().bytesForDuration(TailMs * 1000);
    auto *buffer = new QBuffer(m_sink);
    buffer->setData(sound.pcm() + QByteArray(qsizetype(tailBytes), '\0'));
    buffer->open(QIODevice::ReadOnly);
    m_sink->start(buffer);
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
