// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays sounds through the program's real sound layer, for the sound test.
//   soundprobe clip NAME | file PATH | beep [DELAY_MS] [HOLD_MS]
//       one sound DELAY_MS after start, then HOLD_MS of event loop
//   soundprobe exercises ROUNDS FANFARE_FILE
//       in one process, ROUNDS times what an exercise plays, in its order
//       and with gaps like an exercise's: the beep of a block entering the
//       problem area, "sprobujjeszczeraz" after a wrong sum, the fanfare,
//       then the two other rewards; two quiet seconds between rounds
// Prints "request KIND MS" for every sound (and "quiet MS" as a quiet
// moment begins), MS the wall-clock millisecond of the call, so the test can
// line requests up with its recording. A single
// sound comes before anything loaded the sound module, as a sound asked for
// in the program's first moments would: it loads the module on the spot.
#include "sound/modulesoundoutput.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// "WORDS MS", MS the wall-clock millisecond now.
void printStamped(const QByteArray &words)
{
    std::printf("%s %lld\n", words.constData(), static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    std::fflush(stdout);
}

void printRequest(const char *kind)
{
    printStamped(QByteArray("request ") + kind);
}

struct Step
{
    const char *kind;
    // Pause after this sound's request: its length and a breath.
    int gapMs;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's sound layer as the program has it: the sound module,
    // not loaded yet.
    ModuleSoundOutput sound(ModuleSoundOutput::pluginLoader(QStringLiteral(WELMORA_SOUND_MODULE_PATH)));

    if (args.value(1) == QLatin1String("exercises") && args.size() == 4) {
        // Loaded at once, as the program loads it after its first paint.
        sound.load();
        const int rounds = args[2].toInt();
        const QString fanfare = args[3];
        const std::vector<Step> round {
            { "beep", 700 },
            { "sprobujjeszczeraz", 3300 },
            { "fanfare", 1700 },
            { "dobrzebrawo", 3400 },
            { "oklaski", 2700 },
        };
        auto play = [&](const Step &step) {
            printRequest(step.kind);
            const QString kind = QLatin1String(step.kind);
            if (kind == QLatin1String("beep"))
                sound.beep();
            else if (kind == QLatin1String("fanfare"))
                sound.playFile(fanfare);
            else
                sound.playClip(kind);
        };
        // Timers in a chain, the way the exercise's own timers follow one
        // another; the first sound comes after the window would be shown.
        // Between rounds, two quiet seconds announced with "quiet MS", in
        // which the test plays a reference of its own.
        int at = 1000;
        for (int r = 0; r < rounds; ++r) {
            for (const Step &step : round) {
                QTimer::singleShot(at, Qt::PreciseTimer, &app, [&play, step] { play(step); });
                at += step.gapMs;
            }
            if (r + 1 < rounds) {
                QTimer::singleShot(at, Qt::PreciseTimer, &app, [] { printStamped("quiet"); });
                at += 2000;
            }
        }
        QTimer::singleShot(at + 500, &app, &QCoreApplication::quit);
        return app.exec();
    }

    if (args.size() < 2 || (args[1] != QLatin1String("beep") && args.size() < 3)) {
        std::fprintf(stderr, "usage: soundprobe clip NAME | file PATH | beep [DELAY_MS] [HOLD_MS]\n"
                             "       soundprobe exercises ROUNDS FANFARE_FILE\n");
        return 2;
    }
    const QString what = args[1];
    const QString name = what == QLatin1String("beep") ? QString() : args[2];
    const int next = what == QLatin1String("beep") ? 2 : 3;
    const int delay = args.value(next, QStringLiteral("500")).toInt();
    const int hold = args.value(next + 1, QStringLiteral("3500")).toInt();

    QTimer::singleShot(delay, &app, [&] {
        printRequest(what.toLatin1().constData());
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
