// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program killed at any moment of play, often in the middle of a write,
// leaves a journal that opens, checks whole and holds every exercise it
// said it kept; at most what was on its way is missing. A full disk stops
// nothing: the exercises wait for room and are said once.
#include "journalrows.h"
#include "testseed.h"

#include "storage/journal.h"
#include "storage/journalwriter.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

class TestJournalKill : public QObject
{
    Q_OBJECT

private slots:
    void aKillAtAnyMomentLosesNothingKept();
    void aFullDiskLetsPlayGoOnAndKeepsWhatWaited();
    void exercisesWaitingForTheDiskSurviveAKill();
};

void TestJournalKill::aKillAtAnyMomentLosesNothingKept()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("Welmora/journal.sqlite");
    QRandomGenerator random(testSeed(300));
    constexpr int Kills = 200;
    int next = 0;
    int keptInAll = 0;
    int cutInFlight = 0;

    for (int kill = 0; kill < Kills; ++kill) {
        QProcess probe;
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start(QStringLiteral(WELMORA_JOURNALPROBE), { path, QString::number(next), QStringLiteral("0") });
        QVERIFY2(probe.waitForReadyRead(10000), qPrintable(probe.errorString()));
        QCOMPARE(probe.readLine().trimmed(), QByteArray("ready"));
        // Somewhere in its play: it hands over an exercise every
        // millisecond or so, and commits every few.
        QThread::usleep(random.bounded(5000, 60000));
        QCOMPARE(::kill(pid_t(probe.processId()), SIGKILL), 0);
        QVERIFY(probe.waitForFinished(10000));
        QCOMPARE(probe.exitStatus(), QProcess::CrashExit);
        int kept = 0;
        const QRegularExpression keptLine(QStringLiteral("^kept (\\d+)$"));
        for (const QByteArray &line : probe.readAllStandardOutput().split('\n')) {
            const auto match = keptLine.match(QString::fromLatin1(line));
            if (match.hasMatch())
                kept = match.captured(1).toInt();
        }

        Journal journal(path);
        QVERIFY(journal.open());
        QVERIFY2(journal.setAsidePath().isEmpty(), qPrintable(journal.takeProblems().join('\n')));
        QSqlQuery check(journal.database());
        QVERIFY(check.exec("PRAGMA integrity_check") && check.next());
        QCOMPARE(check.value(0).toString(), QStringLiteral("ok"));
        const QList<int> numbers = numbersInJournal(journal.database());
        // A prefix of what was handed over, in order, each row whole; the
        // kept ones all there.
        for (int k = 0; k < numbers.size(); ++k) {
            QCOMPARE(numbers.at(k), k);
            if (k >= keptInAll)
                QCOMPARE(differenceFromNumbered(journal.database(), k + 1, k), QString());
        }
        QVERIFY2(numbers.size() >= next + kept,
                 qPrintable(QStringLiteral("kill %1: %2 rows, %3 kept").arg(kill).arg(numbers.size()).arg(next + kept)));
        cutInFlight += numbers.size() > next + kept;
        keptInAll = static_cast<int>(numbers.size());
        next = keptInAll;
    }
    qInfo("%d kills, %d exercises kept; %d kills came after a commit the program had not yet heard of",
          Kills, next, cutInFlight);
    QVERIFY(next > Kills);
}

void TestJournalKill::aFullDiskLetsPlayGoOnAndKeepsWhatWaited()
{
    if (::geteuid() != 0)
        QSKIP("A small disk of its own needs the superuser (CI runs as root)");
    QTemporaryDir dir;
    const QString mount = dir.filePath("small");
    QVERIFY(QDir().mkpath(mount));
    if (QProcess::execute("mount", { "-t", "tmpfs", "-o", "size=512k", "tmpfs", mount }) != 0)
        QSKIP("tmpfs cannot be mounted here");
    struct Unmount {
        QString at;
        ~Unmount() { QProcess::execute("umount", { at }); }
    } unmount { mount };
    const QString path = mount + "/journal.sqlite";
    {
        Journal journal(path);
        QVERIFY(journal.open());
    }
    // The disk filled by something else.
    QFile filler(mount + "/filler");
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();

    JournalWriter writer(path);
    QSignalSpy problems(&writer, &JournalWriter::problem);
    QSignalSpy written(&writer, &JournalWriter::written);
    writer.open();
    for (int n = 0; n < 40; ++n)
        writer.record(numberedExercise(n));
    writer.flush();
    QTRY_COMPARE(problems.size(), 1);
    QVERIFY2(problems.first().first().toString().contains("cannot be"),
             qPrintable(problems.first().first().toString()));
    QCOMPARE(written.size(), 0);

    // Room again: the next exercise takes those that waited with it.
    QVERIFY(filler.remove());
    writer.record(numberedExercise(40));
    writer.flush();
    QTRY_COMPARE(written.size(), 1);
    QCOMPARE(written.last().first().toInt(), 41);
    QCOMPARE(problems.size(), 1);
    Journal journal(path);
    QVERIFY(journal.open());
    QCOMPARE(numbersInJournal(journal.database()).size(), 41);
}

void TestJournalKill::exercisesWaitingForTheDiskSurviveAKill()
{
    // The journal can never be opened (a file stands where its folder
    // would), so every exercise waits, and is kept in a file of waiting
    // exercises as it comes. The program is killed: the next run takes
    // them all in.
    QTemporaryDir dir;
    const QString blocked = dir.filePath("blocked");
    const QString path = blocked + "/journal.sqlite";
    const QString spare = dir.filePath("spare");
    {
        QFile blocker(blocked);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const auto waitingInFile = [&spare] {
        int count = 0;
        for (const QString &file : JournalWriter::waitingFilesIn(spare)) {
            QFile waiting(file);
            if (waiting.open(QIODevice::ReadOnly))
                count += int(QJsonDocument::fromJson(waiting.readAll())["exercises"].toArray().size());
        }
        return count;
    };
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(WELMORA_JOURNALPROBE), { path, QStringLiteral("0"), QStringLiteral("0"), spare });
    QVERIFY2(probe.waitForReadyRead(10000), qPrintable(probe.errorString()));
    QCOMPARE(probe.readLine().trimmed(), QByteArray("ready"));
    QTRY_VERIFY_WITH_TIMEOUT(waitingInFile() >= 50, 20000);
    QCOMPARE(::kill(pid_t(probe.processId()), SIGKILL), 0);
    QVERIFY(probe.waitForFinished(10000));
    const int waited = waitingInFile();
    QVERIFY(waited >= 50);

    QVERIFY(QFile::remove(blocked));
    {
        JournalWriter writer(path);
        writer.setWaitingPlaces({ blocked, spare });
        writer.open();
        writer.flush();
    }
    Journal journal(path);
    QVERIFY(journal.open());
    const QList<int> numbers = numbersInJournal(journal.database());
    QCOMPARE(numbers.size(), waited);
    for (int k = 0; k < waited; ++k)
        QCOMPARE(numbers.at(k), k);
    QCOMPARE(waitingInFile(), 0);
}

QTEST_GUILESS_MAIN(TestJournalKill)
#include "tst_journalkill.moc"
