// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound tests' reader of recordings, on recordings made here: a run laid
// out as the real one is (references, three rounds of an exercise's sounds,
// references again), its recording running fast or slow against the wall
// clock as a busy sound server's does. Sounds on time must pass at any such
// speed; a sound late or missing must fail at every speed.
#include "recordingcheck.h"

#include <QTest>

#include <cmath>
#include <vector>

using namespace RecordingCheck;

namespace {

struct Sound
{
    QString kind;
    double lengthMs;
};

const Sound Beep { QStringLiteral("beep"), 113 };
const Sound Fanfare { QStringLiteral("fanfare"), 1200 };
const Sound Clip { QStringLiteral("clip"), 1700 };

QString fileOf(const QString &kind)
{
    return QStringLiteral("/sounds/%1.wav").arg(kind);
}

enum class Fault { None, Late, Early, Missing };

// A run's requests and its recording. The recorder starts 800 ms after
// START_MS and its samples run at `speed` times the wall clock, falling
// behind by up to `sagMs` more in the middle of the run; the path to the
// sink takes 40 ms; references leave up to 12 ms early or late, as a
// shell's do, the bell again between rounds; the program's sounds come
// 25 ms after their requests, but the second clip comes according to
// `fault`.
struct Run
{
    static constexpr qint64 StartMs = 1'765'000'000'000;
    std::vector<Request> requests;
    std::vector<qint16> samples;

    Run(double speed, Fault fault, double sagMs = 0, bool laterReferences = true)
    {
        std::vector<std::pair<double, Sound>> heard; // wall ms since the start
        double at = 2000;
        int n = 0;
        auto reference = [&](const Sound &s) {
            const double jitter = (n++ % 5 - 2) * 6.0;
            requests.push_back({ true, s.kind, StartMs + qint64(at), fileOf(s.kind) });
            heard.push_back({ at + jitter + 40, s });
            at += s.lengthMs + 3000;
        };
        for (const Sound &s : { Beep, Fanfare, Clip })
            reference(s);
        int clips = 0;
        for (int round = 0; round < 3; ++round) {
            for (const auto &[s, gap] : { std::pair { Beep, 700.0 }, { Clip, 3300.0 }, { Fanfare, 1700.0 } }) {
                requests.push_back({ false, s.kind, StartMs + qint64(at), fileOf(s.kind) });
                double delay = 25;
                if (s.kind == Clip.kind && ++clips == 2) {
                    if (fault == Fault::Late)
                        delay += 150;
                    else if (fault == Fault::Early)
                        delay -= 150;
                }
                if (!(fault == Fault::Missing && s.kind == Clip.kind && clips == 2))
                    heard.push_back({ at + delay + 40, s });
                at += gap;
            }
            if (round < 2 && laterReferences) {
                at += 600;
                reference(Beep);
                at -= 1700;
            }
        }
        at += 2000;
        if (laterReferences) {
            for (const Sound &s : { Beep, Fanfare })
                reference(s);
        }

        const double end = at + 1000;
        const auto frameAt = [&](double wallMs) {
            const double sag = sagMs * std::sin(M_PI * wallMs / end);
            return qint64(std::llround((wallMs - 800 - sag) * speed * Rate / 1000));
        };
        samples.assign(size_t(frameAt(end)) * Channels, 0);
        for (const auto &[wallMs, s] : heard) {
            const qint64 first = frameAt(wallMs);
            const qint64 frames = qint64(std::llround(s.lengthMs * speed * Rate / 1000));
            for (qint64 f = 0; f < frames; ++f) {
                const auto value = qint16(8000 * std::sin(2 * M_PI * 440 * f / (speed * Rate)));
                for (int c = 0; c < Channels; ++c)
                    samples[size_t(first + f) * Channels + c] = value;
            }
        }
    }

    Result check() const
    {
        const QMap<QString, double> expected { { fileOf(Beep.kind), Beep.lengthMs },
                                               { fileOf(Fanfare.kind), Fanfare.lengthMs },
                                               { fileOf(Clip.kind), Clip.lengthMs } };
        return RecordingCheck::check({ samples.data(), qint64(samples.size()) / Channels }, StartMs, requests,
                                     expected);
    }
};

} // namespace

Q_DECLARE_METATYPE(Fault)

class TestSoundCheck : public QObject
{
    Q_OBJECT

private slots:
    void judgesOnTheReferencesClock_data();
    void judgesOnTheReferencesClock();
    void aRunWithReferencesAtTheStartAloneKeepsTheRecordingsClock();
    void eventLinesOfAnotherShapeAreLeftOut();
    void aRequestMayCarryItsOwnAllowance();
};

void TestSoundCheck::judgesOnTheReferencesClock_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<double>("sagMs");
    QTest::addColumn<bool>("passes");

    for (const double speed : { 1.0, 0.98, 1.02, 0.994 }) {
        for (const double sag : { 0.0, 300.0 }) {
            const QByteArray at = QByteArray::number(speed * 100, 'f', 1) + " %"
                + (sag ? QByteArray(", sagging ") + QByteArray::number(sag) + " ms" : QByteArray());
            QTest::newRow(("on time, " + at).constData()) << speed << Fault::None << sag << true;
            QTest::newRow(("150 ms late, " + at).constData()) << speed << Fault::Late << sag << false;
            QTest::newRow(("150 ms early, " + at).constData()) << speed << Fault::Early << sag << false;
            QTest::newRow(("missing, " + at).constData()) << speed << Fault::Missing << sag << false;
        }
    }
}

void TestSoundCheck::judgesOnTheReferencesClock()
{
    QFETCH(double, speed);
    QFETCH(Fault, fault);
    QFETCH(double, sagMs);
    QFETCH(bool, passes);

    const Result result = Run(speed, fault, sagMs).check();
    const QString report = result.lines.join(QLatin1Char('\n'));
    QVERIFY2(result.ok == passes, qPrintable(report));
    if (sagMs == 0)
        QVERIFY2(std::abs(result.clock.slope - speed) < 0.001, qPrintable(report));
    QCOMPARE(result.clock.references, 7);
    // Every other sound stays "ok"; the one at fault is the one named.
    const QStringList failures = result.lines.filter(QRegularExpression(QStringLiteral("^FAIL")));
    if (passes) {
        QVERIFY2(failures.isEmpty(), qPrintable(report));
        QCOMPARE(result.lines.filter(QRegularExpression(QStringLiteral("^ok  "))).size(), 9);
    } else {
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().contains(QRegularExpression(QStringLiteral("^FAIL clip +#2: "))),
                 qPrintable(report));
    }
}

// With references at the start alone, a recording whose clock is true is judged
// as before: on its own time, each kind with its path delay.
void TestSoundCheck::aRunWithReferencesAtTheStartAloneKeepsTheRecordingsClock()
{
    const Result result = Run(1.0, Fault::None, 0, false).check();
    QVERIFY2(result.ok, qPrintable(result.lines.join(QLatin1Char('\n'))));
    QCOMPARE(result.clock.references, 3);
    QCOMPARE(result.clock.slope, 1.0);

    QVERIFY(!Run(1.0, Fault::Late, 0, false).check().ok);
}

void TestSoundCheck::eventLinesOfAnotherShapeAreLeftOut()
{
    const std::vector<Request> requests = parseRequests(QStringLiteral(
        "reference beep 1000 /a.oga\n"
        "program fanfare 2000 /b.oga\n"
        "program fanfare soon /b.oga\n"
        "request beep 3000\n"
        "noise\n"
        "program beep 4000 /a.oga extra\n"
        "program beep 5000 /a.oga 250\n"));
    QCOMPARE(requests.size(), size_t(3));
    QVERIFY(requests[0].reference);
    QCOMPARE(requests[0].kind, QStringLiteral("beep"));
    QCOMPARE(requests[0].wallMs, 1000);
    QVERIFY(!requests[1].reference);
    QCOMPARE(requests[1].file, QStringLiteral("/b.oga"));
    QCOMPARE(requests[1].maxDelayMs, 0.0);
    QCOMPARE(requests[2].maxDelayMs, 250.0);
}

// A sound that may come later than the others (one that loads the sound
// module on the spot) is judged by its own allowance, and only that one.
void TestSoundCheck::aRequestMayCarryItsOwnAllowance()
{
    Run late(1.0, Fault::Late, 0);
    QVERIFY(!late.check().ok);
    // The second clip the program asked for is the late one (175 ms).
    int clips = 0;
    for (Request &r : late.requests) {
        if (!r.reference && r.kind == Clip.kind && ++clips == 2)
            r.maxDelayMs = 200;
    }
    const Result result = late.check();
    QVERIFY2(result.ok, qPrintable(result.lines.join(QLatin1Char('\n'))));
    for (Request &r : late.requests)
        r.maxDelayMs = r.maxDelayMs > 0 ? 120 : 0;
    QVERIFY(!late.check().ok);
}

QTEST_APPLESS_MAIN(TestSoundCheck)
#include "tst_soundcheck.moc"
