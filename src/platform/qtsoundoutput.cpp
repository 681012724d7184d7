// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtsoundoutput.h"

#include <QApplication>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

QtSoundOutput::QtSoundOutput(QObject *parent)
    : QObject(parent)
{
    // The clips are loaded once the program has shown its window: opening
    // the sound server and decoding them would otherwise delay the start,
    // and no clip is asked for in the first half second. A clip asked for
    // sooner is loaded on the spot.
    QTimer::singleShot(500, this, [this] {
        for (const QString &clip : { Clips::DobrzeBrawo, Clips::Oklaski, Clips::SprobujJeszczeRaz })
            effect(clip);
    });
}

QtSoundOutput::~QtSoundOutput() = default;

QSoundEffect *QtSoundOutput::effect(const QString &name)
{
    const QString key = name.toLower();
    if (QSoundEffect *existing = m_effects.value(key))
        return existing;
    const QString path = Clips::resourcePath(key);
    if (path.isEmpty())
        return nullptr;
    auto *fx = new QSoundEffect(this);
    fx->setSource(QUrl(QStringLiteral("qrc") + path));
    m_effects.insert(key, fx);
    return fx;
}

void QtSoundOutput::stopAll()
{
    for (QSoundEffect *fx : std::as_const(m_effects))
        fx->stop();
    if (m_player)
        m_player->stop();
}

void QtSoundOutput::playClip(const QString &name)
{
    stopAll();
    QSoundEffect *fx = effect(name);
    if (!fx || fx->status() == QSoundEffect::Error) {
        beep();
        return;
    }
    fx->play();
}

void QtSoundOutput::playFile(const QString &path)
{
    stopAll();
    if (!QFileInfo(path).isFile()) {
        beep();
        return;
    }
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_audioOutput = new QAudioOutput(this);
        m_player->setAudioOutput(m_audioOutput);
    }
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
}

void QtSoundOutput::beep()
{
    QApplication::beep();
}
