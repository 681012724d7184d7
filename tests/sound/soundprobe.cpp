// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays one sound through the program's real sound layer, for the sound
// test: "soundprobe clip NAME | file PATH | beep [DELAY_MS] [HOLD_MS]".
// Prints the wall-clock millisecond at which the play call was made, then
// keeps the event loop running while the sound plays.
#include "platform/modulesoundoutput.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || (args[1] != QLatin1String("beep") && args.size() < 3)) {
        std::fprintf(stderr, "usage: soundprobe clip NAME | file PATH | beep [DELAY_MS] [HOLD_MS]\n");
        return 2;
    }
    const QString what = args[1];
    const QString name = what == QLatin1String("beep") ? QString() : args[2];
    const int next = what == QLatin1String("beep") ? 2 : 3;
    const int delay = args.value(next, QStringLiteral("500")).toInt();
    const int hold = args.value(next + 1, QStringLiteral("3500")).toInt();

    // The program's sound layer as the program has it, the sound module not
    // yet loaded: the sound comes in the first second, as if asked for
    // before the program's load after its first paint, and must load the
    // module on the spot and be heard once.
    ModuleSoundOutput sound(ModuleSoundOutput::pluginLoader(QStringLiteral(WELMORA_SOUND_MODULE_PATH)));
    QTimer::singleShot(delay, &app, [&] {
        std::printf("play-at %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        std::fflush(stdout);
        if (what == QLatin1String("clip"))
            sound.playClip(name);
        else if (what == QLatin1String("file"))
            sound.playFile(name);
        else
            sound.beep();
    });
    QTimer::singleShot(delay + hold, &app, &QCoreApplication::quit);
    return app.exec();
}
