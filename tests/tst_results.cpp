// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the results window reads from the journal: each fact judged by its
// latest tries, the days of the last weeks by the clock where the child
// played, and the totals.
#include "exerciserecords.h"

#include "model/exercise.h"
#include "storage/journal.h"
#include "storage/results.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

// QTest carries the "knowledge" column from a data row to QFETCH inside a QVariant, which needs
// the enum known as a metatype.
Q_DECLARE_METATYPE(Results::Knowledge)

namespace {

// One exercise of a fact: how it went, in the order a child plays.
struct Try
{
    // The defaults make Try {} a typed, finished exercise, right at the first sum after one
    // second: the plain good answer of the cases below.
    bool typing = true;
    int wrongSums = 0;
    // When false, exercise() passes no time on at all, whatever thinkingMs holds.
    bool finished = true;
    int thinkingMs = 1000; // from the joined blocks to the right sum
};

// Builds the record through typedExercise(), handing it an empty time for an exercise that was
// given up.
ExerciseRecord exercise(int first, int second, const Try &t, const QDateTime &started)
{
    ExerciseRecord r = typedExercise(first, second, started, t.wrongSums,
                                     t.finished ? std::optional<int>(t.thinkingMs) : std::nullopt);
    // The record starts out as a typed one, so an exercise without typing needs the flag turned
    // off, the time to the right sum taken out and its own ending put in.
    if (!t.typing) {
        r.typing = false;
        r.msToRightSum.reset();
        r.finished = t.finished;
        r.ending = ExerciseEvent::ByArrow;
    }
    return r;
}

// The offset is in seconds east of UTC and stays with the time, so the same instant can fall on
// different dates: 00:30 at 3600 is 23:30 of the day before in UTC.
QDateTime at(int day, int hour, int offsetS = 3600)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, 0), QTimeZone(offsetS));
}

} // namespace

// The tests go from the inside out: the judgement of one hand-made fact, then grids and days read
// back from a journal in a temporary folder, a journal with damaged pages, and last the median
// alone. Those that need a journal each open a new one, so none depends on what another wrote.
class TestResults : public QObject
{
    Q_OBJECT

private slots:
    void aFactIsJudgedByItsTries_data();
    void aFactIsJudgedByItsTries();
    void theGridReadsTheLatestTriesOfEachFact();
    void eachChildHasItsOwnGrid();
    void daysFollowTheClockWhereTheChildPlayed();
    void aReadThatMeetsDamageSaysSo();
    void theMedianOfFewValues_data();
    void theMedianOfFewValues();
};

void TestResults::aFactIsJudgedByItsTries_data()
{
    QTest::addColumn<int>("tries");
    QTest::addColumn<int>("rightAtFirst");
    // In this column -1 stands for a fact with no median.
    QTest::addColumn<int>("medianMs");
    QTest::addColumn<Results::Knowledge>("knowledge");
    using K = Results::Knowledge;
    QTest::newRow("never tried") << 0 << 0 << -1 << K::NotYet;
    // One try is enough to count as known when it is right and quick.
    QTest::newRow("one quick right") << 1 << 1 << 1200 << K::Knows;
    QTest::newRow("five right, just quick") << 5 << 5 << Results::QuickMs << K::Knows;
    QTest::newRow("five right, a moment too slow") << 5 << 5 << Results::QuickMs + 1 << K::Practising;
    // The median is quick here, so it is the single miss that keeps the fact from being known.
    QTest::newRow("four of five right at first") << 5 << 4 << 900 << K::Practising;
    // Exactly half, 2 of 4, still counts as practising; 2 of 5 in the next row falls below half
    // and is often wrong.
    QTest::newRow("half right at first") << 4 << 2 << 900 << K::Practising;
    QTest::newRow("two of five right at first") << 5 << 2 << 900 << K::OftenWrong;
    QTest::newRow("one wrong try") << 1 << 0 << 4000 << K::OftenWrong;
    QTest::newRow("wrong sums only, no time") << 3 << 0 << -1 << K::OftenWrong;
}

void TestResults::aFactIsJudgedByItsTries()
{
    QFETCH(int, tries);
    QFETCH(int, rightAtFirst);
    QFETCH(int, medianMs);
    QFETCH(Results::Knowledge, knowledge);
    Results::Fact fact;
    fact.tries = tries;
    fact.rightAtFirst = rightAtFirst;
    // The optional median stays unset for -1, so "no time" reaches knowledge() as an absent value
    // and not as a number.
    if (medianMs >= 0)
        fact.medianMs = medianMs;
    QCOMPARE(fact.knowledge(), knowledge);
}

void TestResults::theGridReadsTheLatestTriesOfEachFact()
{
    QTemporaryDir dir;
    Journal journal(dir.filePath("journal.sqlite"));
    QVERIFY(journal.open());
    QList<ExerciseRecord> played;
    int hour = 0;
    // The counter is added as seconds, so each exercise starts one second after the one before.
    // These distinct, rising times are what give "latest" a meaning for the reader.
    auto play = [&](int first, int second, const Try &t) { played << exercise(first, second, t, at(1, 0).addSecs(++hour)); };
    // 2 + 3: long wrong, then five quick and right: known now.
    for (int k = 0; k < 4; ++k)
        play(2, 3, Try { true, 2, true, 9000 });
    for (int k = 0; k < 5; ++k)
        play(2, 3, Try { true, 0, true, 1000 + 200 * k });
    // 3 + 2: right, but after a wrong sum once, and slow once.
    play(3, 2, Try { true, 1, true, 2000 });
    // The three times are 2000, 6000 and 1000 ms: the slow one does not move the middle, which
    // stays at 2000.
    play(3, 2, Try { true, 0, true, 6000 });
    play(3, 2, Try { true, 0, true, 1000 });
    // 1 + 4: given up after wrong sums; an exercise left before any sum
    // and one without typing are no tries.
    play(1, 4, Try { true, 1, false, 0 });
    play(1, 4, Try { true, 0, false, 0 });
    play(1, 4, Try { false, 0, true, 0 });
    // 6 + 0: without typing only.
    play(6, 0, Try { false, 0, true, 0 });
    QVERIFY(journal.write(played));

    const Results::Grid grid = Results::Reader(journal.database()).grid(Journal::UnnamedChild);
    // The greatest number added, here from 6 + 0, not the greatest sum.
    QCOMPARE(grid.largest, 6);
    // The order of the two numbers matters: 2 + 3 and 3 + 2 are two facts, beside 1 + 4 and 6 + 0.
    QCOMPARE(grid.facts.size(), 4);

    const Results::Fact known = grid.fact(2, 3);
    // All 4 + 5 exercises are counted, but the four long wrong ones are too old to be among the
    // latest tries. What is left is 1000, 1200, 1400, 1600 and 1800 ms, with 1400 in the middle.
    QCOMPARE(known.exercises, 9);
    QCOMPARE(known.tries, Results::LatestTries);
    QCOMPARE(known.rightAtFirst, 5);
    QCOMPARE(known.medianMs, 1400);
    QCOMPARE(known.knowledge(), Results::Knowledge::Knows);

    const Results::Fact slow = grid.fact(3, 2);
    QCOMPARE(slow.tries, 3);
    QCOMPARE(slow.rightAtFirst, 2);
    QCOMPARE(slow.medianMs, 2000);
    // Quick enough at 2000 ms, but 2 of 3 right at first is not all of them.
    QCOMPARE(slow.knowledge(), Results::Knowledge::Practising);

    const Results::Fact wrong = grid.fact(1, 4);
    QCOMPARE(wrong.exercises, 3);
    // Of the three exercises just the one given up after a wrong sum is a try. It never reached
    // the right sum, so there is no time to take a median of.
    QCOMPARE(wrong.tries, 1);
    QCOMPARE(wrong.rightAtFirst, 0);
    QCOMPARE(wrong.medianMs, std::nullopt);
    QCOMPARE(wrong.knowledge(), Results::Knowledge::OftenWrong);

    const Results::Fact untyped = grid.fact(6, 0);
    QCOMPARE(untyped.exercises, 1);
    QCOMPARE(untyped.knowledge(), Results::Knowledge::NotYet);
    // A pair that was never played can be asked for too, and comes back as a fact with no
    // exercises.
    const Results::Fact never = grid.fact(0, 6);
    QCOMPARE(never.exercises, 0);
    QCOMPARE(never.knowledge(), Results::Knowledge::NotYet);
}

void TestResults::eachChildHasItsOwnGrid()
{
    QTemporaryDir dir;
    Journal journal(dir.filePath("journal.sqlite"));
    QVERIFY(journal.open());
    const int ola = journal.addChild(QStringLiteral("Ola"), 0);
    const int stas = journal.addChild(QStringLiteral("Staś"), 1);
    QVERIFY(journal.write({ exercise(1, 1, Try {}, at(1, 8)) }, ola));
    QVERIFY(journal.write({ exercise(4, 5, Try { true, 1 }, at(1, 9)), exercise(2, 2, Try {}, at(1, 9)) }, stas));
    const Results::Reader reader(journal.database());
    QCOMPARE(reader.grid(ola).largest, 1);
    QCOMPARE(reader.grid(ola).facts.size(), 1);
    QCOMPARE(reader.grid(stas).largest, 5);
    QCOMPARE(reader.grid(stas).fact(4, 5).knowledge(), Results::Knowledge::OftenWrong);
    QCOMPARE(reader.grid(stas).fact(2, 2).knowledge(), Results::Knowledge::Knows);
    QCOMPARE(reader.grid(stas).fact(1, 1).exercises, 0);
    // A child the journal does not know gets an empty grid, marked by -1, since 0 would mean that
    // 0 + 0 was played.
    QCOMPARE(reader.grid(99).largest, -1);
}

void TestResults::daysFollowTheClockWhereTheChildPlayed()
{
    QTemporaryDir dir;
    Journal journal(dir.filePath("journal.sqlite"));
    QVERIFY(journal.open());
    QVERIFY(journal.write({
        // Before the 30 days: left out.
        exercise(1, 1, Try {}, at(18, 23, 0).addDays(-30)),
        // The first of the 30 days, 00:30 in Warsaw: still 17 Nov in UTC.
        exercise(1, 2, Try { true, 0, true, 2000 }, QDateTime(QDate(2026, 11, 19), QTime(0, 30), QTimeZone(3600))),
        // 17 Dec, 23:30 in Kyiv in summer time (+3): 20:30 UTC.
        exercise(2, 2, Try { true, 1, true, 5000 }, QDateTime(QDate(2026, 12, 17), QTime(23, 30), QTimeZone(3 * 3600))),
        exercise(2, 3, Try { true, 0, true, 1000 }, at(17, 10)),
        exercise(2, 4, Try { false }, at(17, 11)),
        exercise(2, 5, Try { true, 2, false }, at(18, 9)),
        // Tomorrow, by a clock set ahead: not yet.
        exercise(3, 3, Try {}, at(19, 9)),
    }));
    // The last day is handed in, so the result does not hang on the real clock. Thirty days ending
    // on 18 December begin on 19 November.
    const Results::Days days = Results::Reader(journal.database()).days(Journal::UnnamedChild, QDate(2026, 12, 18));
    QCOMPARE(days.days.size(), 30);
    QCOMPARE(days.days.first().date, QDate(2026, 11, 19));
    QCOMPARE(days.days.last().date, QDate(2026, 12, 18));
    QCOMPARE(days.days.first().exercises, 1);
    QCOMPARE(days.days.first().rightAtFirst, 1);
    // Index 29 is the last day, so 28 is the day before. The late exercise in Kyiv belongs here by
    // its own clock, and the one without typing counts as an exercise but not as a try.
    const Results::Day &dec17 = days.days.at(28);
    QCOMPARE(dec17.date, QDate(2026, 12, 17));
    QCOMPARE(dec17.exercises, 3);
    QCOMPARE(dec17.tries, 2);
    QCOMPARE(dec17.rightAtFirst, 1);
    QCOMPARE(days.days.last().exercises, 1);
    // Given up after two wrong sums, it is a try that was not right at first.
    QCOMPARE(days.days.last().tries, 1);
    QCOMPARE(days.days.last().rightAtFirst, 0);
    int between = 0;
    for (int k = 1; k < 28; ++k)
        between += days.days.at(k).exercises;
    QCOMPARE(between, 0);

    // The summary adds up the three days played: 1 + 3 + 1 exercises, 1 + 2 + 1 tries, 1 + 1 + 0
    // right at first.
    QCOMPARE(days.summary.exercises, 5);
    QCOMPARE(days.summary.tries, 4);
    QCOMPARE(days.summary.rightAtFirst, 2);
    // 1000, 2000 and 5000 ms.
    QCOMPARE(days.summary.medianMs, 2000);
}

void TestResults::aReadThatMeetsDamageSaysSo()
{
    // The grid and the days are read past pages written over since the
    // journal was opened: the reader tells damage from a journal that is
    // merely empty, so that the window need not show nothing without a word.
    QTemporaryDir dir;
    const QString path = dir.filePath("journal.sqlite");
    Journal journal(path);
    QVERIFY(journal.open());
    QList<ExerciseRecord> played;
    // Enough rows to fill many pages of the file, spread over twelve facts and seventeen days.
    for (int n = 0; n < 2000; ++n)
        played << exercise(n % 4, n % 3, Try {}, at(1 + n % 17, 9));
    QVERIFY(journal.write(played));
    {
        // The same reads on the whole file must leave the flag down; otherwise the check at the
        // end would prove nothing. The block ends this reader before the journal is closed.
        const Results::Reader whole(journal.database());
        QVERIFY(whole.grid(Journal::UnnamedChild).largest >= 0);
        QVERIFY(!whole.metDamage());
    }
    journal.close();
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The first 8192 bytes are left alone, so that the journal can still be opened; after them
        // 800 bytes are written over at every step of 4096.
        for (qint64 at = 8192; at < file.size(); at += 4096) {
            file.seek(at);
            file.write(QByteArray(800, '\x33'));
        }
    }
    QVERIFY(journal.open());
    const Results::Reader reader(journal.database());
    // What the two reads return does not matter here, just the flag they leave on the reader.
    reader.grid(Journal::UnnamedChild);
    reader.days(Journal::UnnamedChild, QDate(2026, 12, 18));
    QVERIFY(reader.metDamage());
}

void TestResults::theMedianOfFewValues_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("expected");
    // No values give no median; the test turns that into -1.
    QTest::newRow("none") << QList<int> {} << -1;
    QTest::newRow("one") << QList<int> { 7 } << 7;
    QTest::newRow("odd, unsorted") << QList<int> { 9, 1, 5 } << 5;
    // An even count: the mean of the middle two, half a millisecond up.
    QTest::newRow("even, unsorted") << QList<int> { 4, 1, 3, 2 } << 3;
    QTest::newRow("two values") << QList<int> { 4300, 2200 } << 3250;
    QTest::newRow("half a millisecond rounds up") << QList<int> { 1001, 1000 } << 1001;
    // The sum 6001 halves to 3000.5 and is rounded up to 3001, one over the line. Rounding down
    // would make this pair count as quick.
    QTest::newRow("a pair just over the quick line") << QList<int> { 4001, 2000 } << Results::QuickMs + 1;
    QTest::newRow("a pair just on the quick line") << QList<int> { 3999, 2000 } << Results::QuickMs;
    QTest::newRow("the middle pair among others") << QList<int> { 9000, 100, 2999, 3002, 50, 8000 } << 3001;
}

void TestResults::theMedianOfFewValues()
{
    QFETCH(QList<int>, values);
    QFETCH(int, expected);
    QCOMPARE(Results::median(values).value_or(-1), expected);
}

QTEST_GUILESS_MAIN(TestResults)
#include "tst_results.moc"
