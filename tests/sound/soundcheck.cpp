// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Reads a recording of the test server's sink and tells, for every sound
// that was asked for, when it was heard and for how long.
//   soundcheck RECORDING START_MS EVENTS [MAX_DELAY_MS]
// RECORDING is raw 16-bit stereo at 44 100 Hz whose first sample was taken
// about START_MS (wall-clock milliseconds). EVENTS has one line per
// request: "reference|program KIND WALL_MS FILE". A reference is the same
// FILE played alone through a path of the test's own, at the start of the
// run and again at its end: the references map the recording's time onto
// the wall clock and give each KIND's listening-path delay (recorder,
// server), which is taken from the program's delay for sounds of that KIND.
// Every program request must be heard once, whole (first to last loud
// sample within 10 % of the decoded file's), starting within MAX_DELAY_MS
// (100) of the request (its due time), and nothing else may sound before
// the next request. (For a sound shorter than 150 ms, within 15 ms instead
// of 10 %.) Prints one line per request and per kind the median and worst
// delay; exits 1 when a sound breaks the rule (recordingcheck.h).

#include "sound/module/decodedsound.h"

#include "recordingcheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>

#include <cstdio>

int main(int argc, char *argv[])
{
    using namespace RecordingCheck;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: soundcheck RECORDING START_MS EVENTS [MAX_DELAY_MS]\n");
        return 2;
    }
    QFile recordingFile(args[1]);
    if (!recordingFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 2;
    }
    const QByteArray recording = recordingFile.readAll();
    const Samples samples { reinterpret_cast<const qint16 *>(recording.constData()), recording.size() / 4 };
    const qint64 startMs = args[2].toLongLong();
    const double maxDelay = args.value(4, QStringLiteral("100")).toDouble();

    QFile eventsFile(args[3]);
    if (!eventsFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[3]));
        return 2;
    }
    const std::vector<Request> requests = parseRequests(QString::fromUtf8(eventsFile.readAll()));

    // The decoded files' own loud spans.
    QMap<QString, double> expected;
    for (const Request &r : requests) {
        if (expected.contains(r.file))
            continue;
        const DecodedSound sound = DecodedSound::fromFile(r.file);
        const Samples decoded { reinterpret_cast<const qint16 *>(sound.pcm().constData()),
                                sound.isValid() ? sound.pcm().size() / sound.format().bytesPerFrame() : 0,
                                sound.format().channelCount(), sound.format().sampleRate() };
        const auto span = sound.isValid() ? loudSpan(decoded, 0, 1e9) : std::nullopt;
        if (!span) {
            std::fprintf(stderr, "cannot decode %s\n", qPrintable(r.file));
            return 2;
        }
        expected.insert(r.file, span->length());
    }

    const Result result = check(samples, startMs, requests, expected, maxDelay);
    for (const QString &line : result.lines)
        std::printf("%s\n", qPrintable(line));
    return result.ok ? 0 : 1;
}
