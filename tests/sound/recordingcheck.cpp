// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordingcheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace RecordingCheck {

std::optional<Span> loudSpan(const Samples &samples, double fromMs, double toMs)
{
    const qint64 first = std::clamp<qint64>(qint64(fromMs * samples.rate / 1000), 0, samples.frames);
    const qint64 last = std::clamp<qint64>(qint64(toMs * samples.rate / 1000), 0, samples.frames);
    qint64 onset = -1, end = -1;
    for (qint64 f = first; f < last; ++f) {
        for (int c = 0; c < samples.channels; ++c) {
            if (std::abs(int(samples.data[f * samples.channels + c])) > Loud) {
                if (onset < 0)
                    onset = f;
                end = f;
            }
        }
    }
    if (onset < 0)
        return std::nullopt;
    return Span { onset * 1000.0 / samples.rate, (end + 1) * 1000.0 / samples.rate };
}

std::vector<Request> parseRequests(const QString &text)
{
    std::vector<Request> requests;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() < 4 || f.size() > 5
            || (f[0] != QLatin1String("reference") && f[0] != QLatin1String("program")))
            continue;
        bool number = false;
        const qint64 wallMs = f[2].toLongLong(&number);
        // A fifth field: the request's own allowance in milliseconds.
        bool allowance = true;
        const double maxDelayMs = f.size() == 5 ? f[4].toDouble(&allowance) : 0;
        if (number && allowance && maxDelayMs >= 0)
            requests.push_back({ f[0] == QLatin1String("reference"), f[1], wallMs, f[3], maxDelayMs });
    }
    return requests;
}

double Clock::bend(double wallMs) const
{
    if (bends.empty())
        return 0;
    if (wallMs <= bends.front().first)
        return bends.front().second;
    if (wallMs >= bends.back().first)
        return bends.back().second;
    const auto next = std::upper_bound(bends.begin(), bends.end(), std::pair { wallMs, 0.0 },
                                       [](const auto &a, const auto &b) { return a.first < b.first; });
    const auto before = next - 1;
    if (next->first == before->first)
        return before->second;
    const double t = (wallMs - before->first) / (next->first - before->first);
    return before->second + t * (next->second - before->second);
}

namespace {

struct Point
{
    double x; // wall ms since the start
    double y; // recording ms of the onset
    QString kind;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Least-squares slope of y on x, each point taken around the mean of its
// group; none while the points of a group lie within a second of each other.
std::optional<double> slopeAround(const std::vector<Point> &points, const std::function<QString(const Point &)> &group)
{
    QMap<QString, std::pair<double, double>> mean; // group: mean x, mean y
    QMap<QString, int> count;
    for (const Point &p : points) {
        mean[group(p)].first += p.x;
        mean[group(p)].second += p.y;
        ++count[group(p)];
    }
    for (auto it = mean.begin(); it != mean.end(); ++it) {
        it->first /= count[it.key()];
        it->second /= count[it.key()];
    }
    double sxy = 0, sxx = 0;
    for (const Point &p : points) {
        const auto [mx, my] = mean[group(p)];
        sxy += (p.x - mx) * (p.y - my);
        sxx += (p.x - mx) * (p.x - mx);
    }
    if (sxx < 500.0 * 500.0)
        return std::nullopt;
    return sxy / sxx;
}

// The clock through the references found so far. Each kind keeps its own
// offset (a file's quiet first milliseconds belong to its delay), so the
// slope comes from kinds heard more than once, around each kind's mean. Until
// one is, the recording's own clock stands; only to place the next reference
// (`guess`) do all references share one offset, which is good enough for a
// window but not to judge the program by.
Clock fit(const std::vector<Point> &points, bool guess)
{
    Clock clock;
    clock.references = int(points.size());
    if (const auto slope = slopeAround(points, [](const Point &p) { return p.kind; }))
        clock.slope = *slope;
    else if (const auto common = guess ? slopeAround(points, [](const Point &) { return QString(); }) : std::nullopt)
        clock.slope = *common;

    QMap<QString, int> count;
    for (const Point &p : points) {
        clock.offset[p.kind] += p.y - clock.slope * p.x;
        ++count[p.kind];
    }
    for (auto it = clock.offset.begin(); it != clock.offset.end(); ++it)
        *it /= count[it.key()];
    for (const Point &p : points) {
        const double residual = p.y - clock.slope * p.x - clock.offset.value(p.kind);
        clock.worstResidual = std::max(clock.worstResidual, std::abs(residual));
        // A kind heard once sits on the line by its own offset: it tells
        // nothing about the bend.
        if (count[p.kind] > 1)
            clock.bends.push_back({ p.x, residual });
    }
    std::sort(clock.bends.begin(), clock.bends.end());
    return clock;
}

// A kind never played as a reference takes the others' mean path delay.
double offsetOf(const Clock &clock, const QString &kind)
{
    if (clock.offset.contains(kind))
        return clock.offset.value(kind);
    if (clock.offset.isEmpty())
        return 0;
    double sum = 0;
    for (double o : clock.offset)
        sum += o;
    return sum / clock.offset.size();
}

} // namespace

Result check(const Samples &samples, qint64 startMs, std::vector<Request> requests,
             const QMap<QString, double> &expectedMs, double maxDelayMs)
{
    Result result;
    std::stable_sort(requests.begin(), requests.end(),
                     [](const Request &a, const Request &b) { return a.wallMs < b.wallMs; });
    auto wall = [&](const Request &r) { return double(r.wallMs - startMs); };
    auto predicted = [&](const Clock &clock, const Request &r) {
        return clock.slope * wall(r) + clock.bend(wall(r)) + offsetOf(clock, r.kind);
    };
    bool ok = true;

    // The references, in order, each looked for where the clock so far puts
    // it: it stands alone, with seconds of silence around it, but not
    // necessarily where the wall clock says.
    std::vector<Point> points;
    Clock clock;
    for (size_t i = 0; i < requests.size(); ++i) {
        const Request &r = requests[i];
        if (!r.reference)
            continue;
        const double at = predicted(clock, r);
        double from = at - 2500;
        if (i > 0) {
            const Request &before = requests[i - 1];
            from = std::max(from, predicted(clock, before) + clock.slope * expectedMs.value(before.file) + 300);
        }
        double to = at + clock.slope * expectedMs.value(r.file) + 1500;
        if (i + 1 < requests.size())
            to = std::min(to, predicted(clock, requests[i + 1]) - 150);
        const auto span = loudSpan(samples, from, to);
        if (!span) {
            result.lines << QStringLiteral("FAIL reference %1: not heard").arg(r.kind);
            ok = false;
            continue;
        }
        points.push_back({ wall(r), span->onsetMs, r.kind });
        clock = fit(points, true);
    }
    clock = fit(points, false);
    for (auto it = clock.offset.cbegin(); it != clock.offset.cend(); ++it) {
        result.lines << QStringLiteral("reference %1 path delay %2 ms")
                            .arg(it.key(), -18)
                            .arg(it.value() / clock.slope, 6, 'f', 1);
    }
    result.lines << QStringLiteral("clock: the recording ran at %1 % of the wall clock; %2 references, "
                                   "the farthest %3 ms off the straight line")
                        .arg(100 * clock.slope, 0, 'f', 3)
                        .arg(clock.references)
                        .arg(clock.worstResidual, 0, 'f', 1);

    QMap<QString, std::vector<double>> delays;
    QMap<QString, int> heard;
    for (size_t i = 0; i < requests.size(); ++i) {
        const Request &r = requests[i];
        if (r.reference)
            continue;
        const double at = predicted(clock, r);
        const double want = expectedMs.value(r.file);
        // From a little before the earliest moment the sound can be heard to
        // the same moment of the next request.
        const double from = at - clock.slope * 150;
        const double to = i + 1 < requests.size() ? predicted(clock, requests[i + 1]) - clock.slope * 150
                                                  : at + clock.slope * (want + 1500);
        const int n = ++heard[r.kind];
        const auto span = loudSpan(samples, from, to);
        if (!span) {
            result.lines << QStringLiteral("FAIL %1 #%2: not heard").arg(r.kind, -18).arg(n);
            ok = false;
            continue;
        }
        const double delay = (span->onsetMs - at) / clock.slope;
        const double length = span->length() / clock.slope;
        delays[r.kind].push_back(delay);
        // 10 %, but never finer than the servers' 10 ms blocks allow: the
        // bell lasts 113 ms.
        const bool whole = std::abs(length - want) <= std::max(0.1 * want, 15.0);
        // Within the allowance either way: a reward that comes too soon is
        // as wrong as one that comes late.
        const bool onTime = std::abs(delay) <= (r.maxDelayMs > 0 ? r.maxDelayMs : maxDelayMs);
        result.lines << QStringLiteral("%1 %2 #%3: delay %4 ms, heard %5 ms of %6")
                            .arg(whole && onTime ? QStringLiteral("ok  ") : QStringLiteral("FAIL"))
                            .arg(r.kind, -18)
                            .arg(n)
                            .arg(delay, 6, 'f', 1)
                            .arg(length, 6, 'f', 1)
                            .arg(want, 6, 'f', 1);
        ok = ok && whole && onTime;
    }
    for (auto it = delays.cbegin(); it != delays.cend(); ++it) {
        result.lines << QStringLiteral("%1 delay median %2 ms, worst %3 ms (%4 sounds)")
                            .arg(it.key(), -18)
                            .arg(median(it.value()), 6, 'f', 1)
                            .arg(*std::max_element(it.value().begin(), it.value().end()), 6, 'f', 1)
                            .arg(it.value().size());
    }
    result.ok = ok;
    result.clock = clock;
    return result;
}

} // namespace RecordingCheck
