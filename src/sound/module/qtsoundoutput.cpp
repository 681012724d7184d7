// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtsoundoutput.h"

#include "sound/fanfare.h"
#include "pcmplayer.h"
#include "sound/soundtheme.h"

#include <QApplication>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTimer>

#include <cstdio>

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt's audio back end warns on its own, without a category, when it finds
// no sound server, and its categories warn on every sound that cannot be
// opened; the one line of reportSilence() says all of that. Every other
// message goes on to the handler before.
void quietAudioHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool audio = QLatin1String(context.category ? context.category : "").startsWith(QLatin1String("qt.multimedia"))
        || message.startsWith(QLatin1String("PulseAudioService:"));
    if (audio && type == QtWarningMsg)
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        qt_message_output(type, context, message);
}

} // namespace

QtSoundOutput::QtSoundOutput(QObject *parent)
    : QObject(parent)
    , m_voice(new PcmPlayer(this))
    , m_beepVoice(new PcmPlayer(this))
{
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(quietAudioHandler);
    // The fanfare and the bell are decoded once the program has shown its
    // window: the first sound is asked for well after that, and decoding
    // (a few milliseconds) would otherwise delay the start. A sound asked
    // for sooner is decoded on the spot. The clips need no decoding: they
    // play from the program's image, and are looked at when first asked for.
    QTimer::singleShot(500, this, [this] {
        file(fanfarePath());
        bell();
        // Connects to the sound server now rather than at the first sound.
        if (QMediaDevices::defaultAudioOutput().isNull())
            reportSilence();
    });
}

QtSoundOutput::~QtSoundOutput() = default;

const DecodedSound &QtSoundOutput::clip(const QString &key)
{
    auto it = m_clips.find(key);
    if (it == m_clips.end()) {
        const QString path = Clips::resourcePath(key);
        it = m_clips.insert(key, path.isEmpty() ? DecodedSound() : DecodedSound::fromResource(path));
    }
    return it.value();
}

const DecodedSound &QtSoundOutput::file(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        static const DecodedSound none;
        return none;
    }
    if (path != m_filePath || info.lastModified() != m_fileModified || info.size() != m_fileSize) {
        m_file = DecodedSound::fromFile(path);
        m_filePath = path;
        m_fileModified = info.lastModified();
        m_fileSize = info.size();
    }
    return m_file;
}

const DecodedSound &QtSoundOutput::bell()
{
    if (!m_bellLooked) {
        m_bellLooked = true;
        const QString path = SoundTheme::eventFile(QStringLiteral("bell"));
        if (!path.isEmpty())
            m_bell = DecodedSound::fromFile(path);
    }
    return m_bell;
}

void QtSoundOutput::play(PcmPlayer *voice, const DecodedSound &sound)
{
    if (!voice->play(sound))
        reportSilence();
}

void QtSoundOutput::reportSilence()
{
    if (m_silenceReported)
        return;
    m_silenceReported = true;
    std::fprintf(stderr, "welmora: no sound server answers; the program plays without sound\n");
}

void QtSoundOutput::playClip(const QString &name)
{
    const DecodedSound &sound = clip(name.toLower());
    if (!sound.isValid()) {
        m_voice->stop();
        beep();
        return;
    }
    play(m_voice, sound);
}

void QtSoundOutput::playFile(const QString &path)
{
    const DecodedSound &sound = file(path);
    if (!sound.isValid()) {
        m_voice->stop();
        beep();
        return;
    }
    play(m_voice, sound);
}

void QtSoundOutput::beep()
{
    const DecodedSound &sound = bell();
    if (!sound.isValid()) {
        // No sound theme on this system: the X server's bell.
        QApplication::beep();
        return;
    }
    play(m_beepVoice, sound);
}
