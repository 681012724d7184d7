// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program killed at a random moment while it keeps its options leaves the
// old file or the new one, whole: never a mixture, never a file that reads
// badly, never a lock that stops the next run from keeping them.
#include "keepsets.h"
#include "testseed.h"

#include "storage/settingsstore.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/types.h>

namespace {

bool same(const OptionSet::Values &a, const OptionSet::Values &b)
{
    return a.counts == b.counts && a.switches == b.switches && a.choices == b.choices;
}

} // namespace

class TestKeepKill : public QObject
{
    Q_OBJECT

private slots:
    void aKillDuringAKeepLeavesTheOldOptionsOrTheNew();
};

void TestKeepKill::aKillDuringAKeepLeavesTheOldOptionsOrTheNew()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath("Welmora/welmora.conf");
    const OptionSet::Values sets[] = { keptSet(false), keptSet(true) };
    QRandomGenerator random(testSeed(200));
    int seen[2] = {};
    constexpr int Kills = 250;

    for (int kill = 0; kill < Kills; ++kill) {
        QProcess probe;
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start(QStringLiteral(WELMORA_KEEPPROBE), { file });
        QVERIFY2(probe.waitForReadyRead(10000), qPrintable(probe.errorString()));
        QCOMPARE(probe.readLine().trimmed(), QByteArray("ready"));
        // Somewhere in its keeping: each takes a few milliseconds.
        QThread::usleep(random.bounded(30000));
        QCOMPARE(::kill(pid_t(probe.processId()), SIGKILL), 0);
        QVERIFY(probe.waitForFinished(10000));
        QCOMPARE(probe.exitStatus(), QProcess::CrashExit);

        QVERIFY(QFile::exists(file));
        const SettingsStore::Start start = SettingsStore(file, QString()).load();
        QVERIFY2(start.problems.isEmpty(),
                 qPrintable(QStringLiteral("kill %1: %2").arg(kill).arg(start.problems.join('\n'))));
        const bool first = same(start.values, sets[0]);
        const bool second = same(start.values, sets[1]);
        QVERIFY2(first || second, qPrintable(QStringLiteral("kill %1: a mixture of the two").arg(kill)));
        ++seen[second];
    }
    // Keeping went on after the kills: their lock files did not stop it.
    qInfo("%d kills: the first set %d times, the second %d times", Kills, seen[0], seen[1]);
    QVERIFY(seen[0] > Kills / 10);
    QVERIFY(seen[1] > Kills / 10);
    // Nothing but the file, its lock and the new files that kills cut short
    // (which nothing reads) is left in the folder.
    const QStringList left = QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden);
    const QRegularExpression cutShort(QStringLiteral("^welmora\\.conf\\.[A-Za-z0-9]{6}$"));
    for (const QString &name : left) {
        QVERIFY2(name == "welmora.conf" || name == "welmora.conf.lock" || cutShort.match(name).hasMatch(),
                 qPrintable(left.join(' ')));
    }
}

QTEST_GUILESS_MAIN(TestKeepKill)
#include "tst_keepkill.moc"
