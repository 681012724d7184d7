// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the delay from a play call to the first sound heard, from inside
// one process: it listens to the source welmora_capture (the test server's
// sink monitor) while it plays, and notes when the first loud samples
// arrive.
//   latencyprobe layer CLIP_NAME      through the program's sound layer
//   latencyprobe paplay FILE          by starting paplay on the file
// Prints the delay in milliseconds, or fails after 5 s of silence.
#include "sound/modulesoundoutput.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: latencyprobe layer CLIP | paplay FILE\n");
        return 2;
    }

    QAudioDevice monitor;
    for (const QAudioDevice &device : QMediaDevices::audioInputs()) {
        if (device.id() == "welmora_capture")
            monitor = device;
    }
    if (monitor.isNull()) {
        std::fprintf(stderr, "no source welmora_capture\n");
        return 2;
    }
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    QAudioSource source(monitor, format);
    source.setBufferSize(4410 * 4 / 10); // 10 ms
    QIODevice *input = source.start();
    if (!input) {
        std::fprintf(stderr, "cannot record\n");
        return 2;
    }

    // The program's sound layer as the program has it: the sound module,
    // loaded before the first sound as the program loads it after its first
    // paint.
    ModuleSoundOutput sound(ModuleSoundOutput::pluginLoader(QStringLiteral(WELMORA_SOUND_MODULE_PATH)));
    sound.load();
    QElapsedTimer sincePlay;
    bool playing = false;
    QObject::connect(input, &QIODevice::readyRead, &app, [&] {
        const QByteArray data = input->readAll();
        if (!playing)
            return;
        const auto *samples = reinterpret_cast<const qint16 *>(data.constData());
        for (qsizetype i = 0; i < data.size() / 2; ++i) {
            if (std::abs(samples[i]) > 164) { // 0.5 % of full scale
                std::printf("%lld\n", static_cast<long long>(sincePlay.elapsed()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
                return;
            }
        }
    });

    // Let the recording settle, then play.
    QTimer::singleShot(700, &app, [&] {
        playing = true;
        sincePlay.start();
        if (args[1] == QLatin1String("layer"))
            sound.playClip(args[2]);
        else
            QProcess::startDetached(QStringLiteral("paplay"), { args[2] });
    });
    QTimer::singleShot(5700, &app, [] { QCoreApplication::exit(1); });
    return app.exec();
}
