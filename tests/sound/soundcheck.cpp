// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Reads a recording of the test server's sink and tells, for every sound
// that was asked for, when it was heard and for how long.
//   soundcheck RECORDING START_MS EVENTS [MAX_DELAY_MS]
// RECORDING is raw 16-bit stereo at 44 100 Hz whose first sample was taken
// about START_MS (wall-clock milliseconds). EVENTS has one line per
// request: "reference|program KIND WALL_MS FILE". A reference is the same
// FILE played by paplay, alone: its delay from request to sound is the
// listening path's own (recorder, server, process start), and is taken
// from the program's delay for sounds of the same KIND. Every program
// request must be heard once, whole (first to last loud sample within 10 %
// of the decoded file's), starting within MAX_DELAY_MS (100) of the
// request (its due time), and nothing else may sound before the next request. (For a
// sound shorter than 150 ms, within 15 ms instead of 10 %.)
// Prints one line per request and per kind the median and worst delay;
// exits 1 when a sound breaks the rule.
#include "sound/module/decodedsound.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr int Rate = 44100;
constexpr int Loud = 164; // 0.5 % of full scale

struct Span
{
    double onsetMs;
    double endMs;
    double length() const { return endMs - onsetMs; }
};

// First and last loud frame of interleaved 16-bit samples, in ms, within
// [fromMs, toMs).
std::optional<Span> loudSpan(const qint16 *samples, qint64 frames, int channels, int rate,
                             double fromMs, double toMs)
{
    const qint64 first = std::clamp<qint64>(qint64(fromMs * rate / 1000), 0, frames);
    const qint64 last = std::clamp<qint64>(qint64(toMs * rate / 1000), 0, frames);
    qint64 onset = -1, end = -1;
    for (qint64 f = first; f < last; ++f) {
        for (int c = 0; c < channels; ++c) {
            if (std::abs(int(samples[f * channels + c])) > Loud) {
                if (onset < 0)
                    onset = f;
                end = f;
            }
        }
    }
    if (onset < 0)
        return std::nullopt;
    return Span { onset * 1000.0 / rate, (end + 1) * 1000.0 / rate };
}

struct Event
{
    bool reference;
    QString kind;
    qint64 wallMs;
    QString file;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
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
    const auto *samples = reinterpret_cast<const qint16 *>(recording.constData());
    const qint64 frames = recording.size() / 4;
    const qint64 startMs = args[2].toLongLong();
    const double maxDelay = args.value(4, QStringLiteral("100")).toDouble();

    std::vector<Event> events;
    QFile eventsFile(args[3]);
    if (!eventsFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[3]));
        return 2;
    }
    QTextStream in(&eventsFile);
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() == 4)
            events.push_back({ f[0] == QLatin1String("reference"), f[1], f[2].toLongLong(), f[3] });
    }
    std::sort(events.begin(), events.end(), [](const Event &a, const Event &b) { return a.wallMs < b.wallMs; });

    // The decoded files' own loud spans.
    QMap<QString, double> expected;
    for (const Event &e : events) {
        if (expected.contains(e.file))
            continue;
        const DecodedSound sound = DecodedSound::fromFile(e.file);
        const auto span = sound.isValid()
            ? loudSpan(reinterpret_cast<const qint16 *>(sound.pcm().constData()),
                       sound.pcm().size() / sound.format().bytesPerFrame(), sound.format().channelCount(),
                       sound.format().sampleRate(), 0, 1e9)
            : std::nullopt;
        if (!span) {
            std::fprintf(stderr, "cannot decode %s\n", qPrintable(e.file));
            return 2;
        }
        expected.insert(e.file, span->length());
    }

    auto toWall = [&](double recordingMs) { return startMs + recordingMs; };
    auto toRecording = [&](double wallMs) { return wallMs - startMs; };
    bool ok = true;

    // The listening path's delay, per kind, from the references. A
    // reference stands alone in the recording, with three seconds of
    // silence around it; the recording's start may lag START_MS by more
    // than a second.
    QMap<QString, double> path;
    for (size_t i = 0; i < events.size(); ++i) {
        const Event &e = events[i];
        if (!e.reference)
            continue;
        double to = toRecording(e.wallMs) + expected.value(e.file) + 1500;
        if (i + 1 < events.size())
            to = std::min(to, toRecording(events[i + 1].wallMs) - 2500);
        const auto span = loudSpan(samples, frames, 2, Rate, toRecording(e.wallMs) - 2500, to);
        if (!span) {
            std::printf("FAIL reference %s: paplay was not heard\n", qPrintable(e.kind));
            ok = false;
            continue;
        }
        path.insert(e.kind, toWall(span->onsetMs) - e.wallMs);
        std::printf("reference %-18s path delay %6.1f ms, heard %6.1f ms of %6.1f\n", qPrintable(e.kind),
                    path.value(e.kind), span->length(), expected.value(e.file));
    }

    std::vector<const Event *> program;
    for (const Event &e : events) {
        if (!e.reference)
            program.push_back(&e);
    }
    QMap<QString, std::vector<double>> delays;
    QMap<QString, int> heard;
    for (size_t i = 0; i < program.size(); ++i) {
        const Event &e = *program[i];
        const double own = path.value(e.kind, 0);
        // From a little before the earliest moment the sound can be heard to
        // the same moment of the next request.
        const double from = toRecording(e.wallMs + own) - 150;
        const double to = i + 1 < program.size()
            ? toRecording(program[i + 1]->wallMs + path.value(program[i + 1]->kind, 0)) - 150
            : from + 150 + expected.value(e.file) + 1500;
        const int n = ++heard[e.kind];
        const auto span = loudSpan(samples, frames, 2, Rate, from, to);
        if (!span) {
            std::printf("FAIL %-18s #%d: not heard\n", qPrintable(e.kind), n);
            ok = false;
            continue;
        }
        const double delay = toWall(span->onsetMs) - e.wallMs - own;
        const double want = expected.value(e.file);
        delays[e.kind].push_back(delay);
        // 10 %, but never finer than the servers' 10 ms blocks allow: the
        // bell lasts 113 ms.
        const bool whole = std::abs(span->length() - want) <= std::max(0.1 * want, 15.0);
        // Within the allowance either way: a reward that comes too soon is
        // as wrong as one that comes late.
        const bool onTime = std::abs(delay) <= maxDelay;
        std::printf("%s %-18s #%d: delay %6.1f ms, heard %6.1f ms of %6.1f\n",
                    whole && onTime ? "ok  " : "FAIL", qPrintable(e.kind), n, delay, span->length(), want);
        ok = ok && whole && onTime;
    }
    for (auto it = delays.cbegin(); it != delays.cend(); ++it) {
        std::printf("%-18s delay median %6.1f ms, worst %6.1f ms (%zu sounds)\n", qPrintable(it.key()),
                    median(it.value()), *std::max_element(it.value().begin(), it.value().end()),
                    it.value().size());
    }
    return ok ? 0 : 1;
}
