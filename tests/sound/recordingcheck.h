// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Reads a recording of the test server's sink against the requests made
// while it ran: for every sound asked for, when it was heard and for how
// long, on the wall clock.
//
// The recording's own time (its sample count) is not taken for the wall
// clock: a sound server that misses cycles on a busy machine records less
// than the time that passed, so its timeline drifts. Reference sounds,
// played through a path of their own at the start and at the end of a run,
// give the map between the two: a straight line (recording ms against wall
// ms) fitted to all references at once, each kind of sound keeping its own
// path delay, and bent through the references between. Every program
// request is then judged on that clock.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace RecordingCheck {

constexpr int Rate = 44100;
constexpr int Channels = 2;
// 0.5 % of full scale.
constexpr int Loud = 164;

// One line of a test's events file: "reference|program KIND WALL_MS FILE".
struct Request
{
    bool reference = false;
    QString kind;
    qint64 wallMs = 0;
    QString file;
    // Its own allowance, where a line gives one; 0: the run's.
    double maxDelayMs = 0;
};

// Interleaved 16-bit samples.
struct Samples
{
    const qint16 *data = nullptr;
    qint64 frames = 0;
    int channels = Channels;
    int rate = Rate;
};

struct Span
{
    double onsetMs;
    double endMs;
    double length() const { return endMs - onsetMs; }
};

// First and last loud frame within [fromMs, toMs), in ms of the samples'
// own time.
std::optional<Span> loudSpan(const Samples &samples, double fromMs, double toMs);

// Recording ms = slope * (wall ms - start) + bend(wall ms - start) +
// offset[kind]. The bend follows the references of kinds heard more than
// once, off the straight line, from one to the next (and level before the
// first and after the last): a clock that drifts unevenly between them.
struct Clock
{
    double slope = 1;
    QMap<QString, double> offset;
    std::vector<std::pair<double, double>> bends; // wall ms since the start, ms off the line
    double bend(double wallMs) const;
    // The largest distance of a reference from the line, in ms.
    double worstResidual = 0;
    int references = 0;
};

struct Result
{
    bool ok = false;
    Clock clock;
    // One line per reference and per request, "ok  " or "FAIL" first for a
    // request, then per kind the median and worst delay.
    QStringList lines;
};

// Every program request must be heard once, whole (first to last loud
// sample within 10 % of its file's, or 15 ms for a sound under 150 ms),
// starting within maxDelayMs of its request (plus its kind's path delay),
// either way, with nothing else sounding before the next request.
// expectedMs gives each file's own loud length.
Result check(const Samples &samples, qint64 startMs, std::vector<Request> requests,
             const QMap<QString, double> &expectedMs, double maxDelayMs = 100);

// Parses an events file's text; lines of another shape are left out.
std::vector<Request> parseRequests(const QString &text);

} // namespace RecordingCheck
