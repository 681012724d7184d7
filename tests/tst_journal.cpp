// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal: rows as exercises leave them, a schema that grows by steps,
// files that cannot be used set aside and never overwritten, trouble
// writing said once, and two programs writing one journal.
#include "journalrows.h"
#include "programfixture.h"

#include "storage/journal.h"
#include "storage/journalwriter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>
#include <thread>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A query that fails or gives no row comes back as -1, so a broken statement fails a comparison
// with any expected count or id instead of passing for 0. Text that is no number, and NULL, read
// as 0: columns where that matters are read through a QSqlQuery and not through here.
int scalar(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// A plain SQLite connection of the test's own, outside the journal.
struct RawFile
{
    // Qt keeps connections by name, and adding one under a name in use replaces the first, so each
    // object takes the next serial: raw-1, raw-2 and on. The result of open() is not kept; a file
    // that could not be opened shows as false from exec().
    explicit RawFile(const QString &path)
        : name(QStringLiteral("raw-%1").arg(++serial))
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
    }
    ~RawFile()
    {
        // The order matters: Qt warns that a connection is still in use if removeDatabase() is
        // called while a QSqlDatabase handle to it lives. The member is therefore closed, then
        // replaced by an empty handle, and only then is the name removed.
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    bool exec(const QString &sql)
    {
        // The query lives only for this call, so no statement stays active and holds a lock on the
        // file once exec() has returned.
        QSqlQuery q(db);
        return q.exec(sql);
    }
    static inline int serial = 0;
    QString name;
    QSqlDatabase db;
};

QByteArray contents(const QString &path)
{
    // Missing, unreadable and empty files all give an empty array. Two such results compare equal,
    // so tests on links also check the link itself. Not to be called on a pipe: opening one for
    // reading blocks until somebody opens it for writing.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A journal of many pages: the numbered exercises 0, 1, ... in one write.
bool writeNumbered(Journal &journal, int count)
{
    // One call of write() takes the whole list, which makes thousands of rows quick to lay down.
    // The tests that spoil pages need a file far larger than one page.
    QList<ExerciseRecord> many;
    for (int n = 0; n < count; ++n)
        many << numberedExercise(n);
    return journal.write(many);
}

// A journal as the first released program made it, with a row in it,
// written here the way that program wrote it.
bool writeFirstSchema(const QString &path)
{
    // The connection is the only one on the file and closes on return, so SQLite folds the log
    // back into the file and the caller finds a journal that was ended cleanly.
    RawFile raw(path);
    // The statements run one by one, each committed on its own, since the journal mode cannot be
    // changed inside a transaction. Tables come before the indexes and rows that need them, and
    // the version number comes last. The exercise is 2 + 3 by child 1, with the right sum after
    // 4000 ms, the value the upgrade test looks for.
    for (const char *sql : {
             "PRAGMA journal_mode = WAL",
             "CREATE TABLE children (id INTEGER PRIMARY KEY, name TEXT NOT NULL)",
             "INSERT INTO children (id, name) VALUES (1, '')",
             "CREATE TABLE exercises (id INTEGER PRIMARY KEY, child_id INTEGER NOT NULL REFERENCES children (id),"
             " started_utc TEXT NOT NULL, utc_offset_s INTEGER NOT NULL, first_addend INTEGER NOT NULL,"
             " second_addend INTEGER NOT NULL, plus_word TEXT NOT NULL, equals_word TEXT NOT NULL,"
             " block_count INTEGER NOT NULL, largest_number INTEGER NOT NULL, typing INTEGER NOT NULL,"
             " ms_to_first_block INTEGER, ms_to_join INTEGER, ms_to_right_sum INTEGER,"
             " wrong_sum_count INTEGER NOT NULL, hint INTEGER NOT NULL, finished INTEGER NOT NULL,"
             " ended_by TEXT NOT NULL)",
             "CREATE TABLE wrong_sums (exercise_id INTEGER NOT NULL REFERENCES exercises (id),"
             " position INTEGER NOT NULL, typed INTEGER NOT NULL, ms INTEGER NOT NULL,"
             " PRIMARY KEY (exercise_id, position))",
             "CREATE INDEX exercises_by_child_fact ON exercises (child_id, first_addend, second_addend,"
             " finished, wrong_sum_count, ms_to_right_sum)",
             "CREATE INDEX exercises_by_child_time ON exercises (child_id, started_utc)",
             "INSERT INTO exercises VALUES (1, 1, '2026-03-02T08:00:00.000Z', 3600, 2, 3, '+', '=', 4, 6, 1,"
             " 900, 1500, 4000, 0, 0, 1, 'arrow')",
             "PRAGMA user_version = 1" }) {
        if (!raw.exec(QString::fromUtf8(sql)))
            return false;
    }
    return true;
}

} // namespace

// Qt Test calls the private slots in the order declared here, and takes the slot ending in _data
// as the table of rows for the one it is named after. Each test works in a temporary folder of its
// own, so none needs another to have run first. A new test needs its line here as well as its
// body.
class TestJournal : public QObject
{
    Q_OBJECT

private slots:
    void aRecordBecomesOneRowWithItsWrongSums();
    void playedExercisesBecomeRows();
    void valuesAreBoundNeverSpliced();
    void aNewJournalStartsAtTheLatestSchema();
    void aJournalOfTheFirstSchemaKeepsItsRows();
    void aJournalUpgradedByAnotherProgramMeanwhileIsUsed();
    void aSecondConnectionOfThisProgramFindsTheJournalAsItIs();
    void childrenAreAddedRenamedAndRemovedWithTheirExercises();
    void aChildThatPlayedUnnamedKeepsItsExercisesWhenAnotherIsAdded();
    void twoChildrenOrMoreMakeTheStartAsk();
    void theWriterKeepsEachExerciseForTheChildChosenThen();
    void anUnusableFileIsSetAsideAndANewJournalBegun_data();
    void anUnusableFileIsSetAsideAndANewJournalBegun();
    void aJournalDamagedWhilePlayingIsSetAsideAtTheNextWrite();
    void aPageWrittenOverAfterACleanEndIsFoundBeforeTheNextWrite();
    void aReadOnlyRunLeavesNoLogThatOutlastsIt();
    void aCopyOfTheJournalMadeWhilePlayingHoldsWhatWasWritten();
    void aJournalThisProgramDidNotCloseLastIsLookedIntoAtStart();
    void waitingExercisesSurviveAClose();
    void waitingExercisesAreTakenInOnce();
    void aDamagedFileOfWaitingExercisesIsSetAside();
    void closingWithExercisesNothingCouldKeepAsksFirst();
    void anUnwritableFolderIsSaidOnceForManyExercises();
    void theWriterOpensTheJournalWithTheFirstExercise();
    void twoProgramsWritingOneJournalKeepEveryRow();
};

// Three records go in by one write, and ids 1, 2 and 3 must follow the order of the list, so that
// id 2 is checked against exercise 10. The wrong sums are a table of their own: these three
// records bring 1, 1 and 2 of them, four rows in all.
void TestJournal::aRecordBecomesOneRowWithItsWrongSums()
{
    QTemporaryDir dir;
    Journal journal(dir.filePath("journal.sqlite"));
    QVERIFY(journal.open());
    QVERIFY(journal.write({ numberedExercise(7), numberedExercise(10), numberedExercise(11) }));
    const QSqlDatabase db = journal.database();
    QCOMPARE(scalar(db, "SELECT count(*) FROM exercises"), 3);
    QCOMPARE(scalar(db, "SELECT count(*) FROM wrong_sums"), 1 + 1 + 2);
    QCOMPARE(numbersInJournal(db), (QList<int> { 7, 10, 11 }));
    for (int id = 1; id <= 3; ++id)
        QCOMPARE(differenceFromNumbered(db, id, QList<int> { 7, 10, 11 }.at(id - 1)), QString());
    // Started: UTC, and the offset of the local time then.
    QSqlQuery q(db);
    // 07:00:07 UTC with an offset of 3600 seconds is 08:00:07 on the clock of the place. No child
    // was named in the write, so the row must belong to the unnamed one.
    QVERIFY(q.exec("SELECT started_utc, utc_offset_s, child_id FROM exercises WHERE id = 1") && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("2026-01-01T07:00:07.000Z"));
    QCOMPARE(q.value(1).toInt(), 3600);
    QCOMPARE(q.value(2).toInt(), Journal::UnnamedChild);
    // Success alone does not prove silence: open() returns true even after it had to set a file
    // aside, and tells of it only in this list.
    QCOMPARE(journal.takeProblems(), QStringList());
}

void TestJournal::playedExercisesBecomeRows()
{
    // The window's records, as a game leaves them, through the writer.
    QTemporaryDir dir;
    const QString path = dir.filePath("journal.sqlite");
    {
        // The writer is declared before the program, so it is destroyed after it: the window holds
        // a pointer to it as its recorder for as long as it lives. The end of this block also
        // makes the writer put down what it still holds, before the journal is opened for reading
        // below.
        JournalWriter writer(path);
        writer.open();
        Program p;
        p.options.setOn(OptionSet::CBWpiszSam, true);
        QVERIFY(p.startWith({ 3, 4, 5 }, 1, 2));
        p.operacje.setRecorder(&writer);
        // The clock is a fake that moves only when told to. It goes 400 ms ahead before the blocks
        // are joined and then stands still, which is why the time to the first block and the time
        // to the right sum both come out as 400.
        p.fakes.clock.ticks += 400;
        QVERIFY(p.snap());
        // Of the blocks 3, 4 and 5 the joined pair is 3 + 4 = 7, so 9 is a wrong sum and must be
        // kept as typed. The field is emptied before the 7 goes in; otherwise it would read 97.
        QTest::keyClicks(p.ui().EWynik, QStringLiteral("9"));
        p.ui().EWynik->clear();
        QTest::keyClicks(p.ui().EWynik, QStringLiteral("7"));
        // The timers are fired by hand, in the order the window needs them, so the test does not
        // wait for real time. Each must report that it could be fired before the hint button is
        // clicked, and that click is what sets the hint column to 1.
        QVERIFY(Program::fire(p.inside.TimerPokazScalone));
        QVERIFY(Program::fire(p.inside.TimerPokazBKropkuj));
        p.ui().BKropkuj->click();
        p.inside.PDalejClick();
        // The next one abandoned through the settings window.
        p.newExercise({ 1, 2 }, 1, 2);
    }
    Journal journal(path);
    QVERIFY(journal.open());
    QSqlQuery q(journal.database());
    // The values are read by position, from 0 for the sum to 8 for the number of blocks, so a
    // column added in the middle shifts the checks below. Ordering by id gives the exercises as
    // they were ended.
    QVERIFY(q.exec("SELECT first_addend + second_addend, typing, ms_to_first_block, ms_to_right_sum,"
                   " wrong_sum_count, hint, finished, ended_by, block_count FROM exercises ORDER BY id"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 7);
    QCOMPARE(q.value(1).toInt(), 1);
    QCOMPARE(q.value(2).toInt(), 400);
    QCOMPARE(q.value(3).toInt(), 400);
    QCOMPARE(q.value(4).toInt(), 1);
    QCOMPARE(q.value(5).toInt(), 1);
    QCOMPARE(q.value(6).toInt(), 1);
    QCOMPARE(q.value(7).toString(), QStringLiteral("arrow"));
    QCOMPARE(q.value(8).toInt(), 3);
    QVERIFY(q.next());
    // A time that never came is NULL and not 0. It has to be asked with isNull(), since toInt()
    // would give 0 for both.
    QVERIFY(q.value(2).isNull());
    QCOMPARE(q.value(6).toInt(), 0);
    QCOMPARE(q.value(7).toString(), QStringLiteral("settings"));
    // Only two rows: the exercise that the settings window began in place of the abandoned one was
    // not ended by the player, and it leaves no row when the program goes.
    QVERIFY(!q.next());
    QCOMPARE(scalar(journal.database(), "SELECT typed FROM wrong_sums"), 9);
}

// The first word holds a quote that would end an SQL string, followed by a statement that would
// drop the table; the second holds double quotes and a letter outside ASCII. Both must come back
// character for character, and the SELECT itself needs the table to be there still.
void TestJournal::valuesAreBoundNeverSpliced()
{
    QTemporaryDir dir;
    Journal journal(dir.filePath("journal.sqlite"));
    QVERIFY(journal.open());
    ExerciseRecord odd = numberedExercise(1);
    odd.plusWord = QStringLiteral("'); DROP TABLE exercises; --");
    odd.equalsWord = QStringLiteral("\"ą\"");
    QVERIFY(journal.write({ odd }));
    QSqlQuery q(journal.database());
    QVERIFY(q.exec("SELECT plus_word, equals_word FROM exercises") && q.next());
    QCOMPARE(q.value(0).toString(), odd.plusWord);
    QCOMPARE(q.value(1).toString(), odd.equalsWord);
}

void TestJournal::aNewJournalStartsAtTheLatestSchema()
{
    QTemporaryDir dir;
    // The folder is made as needed.
    const QString path = dir.filePath("Welmora/journal.sqlite");
    Journal journal(path);
    QVERIFY(journal.open());
    QCOMPARE(scalar(journal.database(), "PRAGMA user_version"), Journal::SchemaVersion);
    // A new journal is not without children: it holds the unnamed one, so an exercise can be
    // written before anybody has been given a name.
    QCOMPARE(scalar(journal.database(), "SELECT count(*) FROM children"), 1);
    // The mode is a word, which scalar() would turn into 0. SQLite stores the write-ahead mode in
    // the file, so later connections find it without asking for it.
    QSqlQuery q(journal.database());
    QVERIFY(q.exec("PRAGMA journal_mode") && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("wal"));
    QVERIFY(journal.setAsidePath().isEmpty());
}

void TestJournal::aJournalOfTheFirstSchemaKeepsItsRows()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("journal.sqlite");
    QVERIFY(writeFirstSchema(path));
    Journal journal(path);
    QVERIFY(journal.open());
    QCOMPARE(scalar(journal.database(), "PRAGMA user_version"), Journal::SchemaVersion);
    // The old row has to come through the upgrade with its values and its id. The new exercise
    // then stands beside it, for two in all, and nothing may have been set aside on the way.
    QCOMPARE(scalar(journal.database(), "SELECT ms_to_right_sum FROM exercises WHERE id = 1"), 4000);
    QVERIFY(journal.write({ numberedExercise(3) }));
    QCOMPARE(scalar(journal.database(), "SELECT count(*) FROM exercises"), 2);
    QVERIFY(journal.setAsidePath().isEmpty());
    // The child kept then has no picture, and the results' index is there.
    QCOMPARE(journal.children(), (QList<Journal::Child> { { Journal::UnnamedChild, QString(), Journal::NoPicture } }));
    // The step from version 1 to 2 also exchanges an index. An upgrade that only raised the number
    // and added the picture column would pass the checks above and fail here.
    QCOMPARE(scalar(journal.database(),
                    "SELECT count(*) FROM sqlite_master WHERE name = 'exercises_by_child_fact_recent'"),
             1);
}

void TestJournal::aJournalUpgradedByAnotherProgramMeanwhileIsUsed()
{
    // Another program (or this one's writer) brings an old journal up to
    // date while this one opens it: this one waits, and finds it done.
    QTemporaryDir dir;
    const QString path = dir.filePath("journal.sqlite");
    QVERIFY(writeFirstSchema(path));
    // The promise holds this thread back until the other one has the lock. Without it the journal
    // could be opened first, and would do the upgrade itself with nobody to wait for.
    std::promise<void> locked;
    std::thread other([&path, &locked] {
        // A Qt database connection may be used only in the thread that made it, so this one is
        // made, used and removed inside the thread.
        RawFile raw(path);
        // IMMEDIATE takes the write lock at once and not at the first change. Until the COMMIT
        // other connections still read version 1. An opener that acted on that number after
        // waiting for the lock would add the picture column a second time, which SQLite refuses;
        // the number has to be read again once the lock is held.
        raw.exec("BEGIN IMMEDIATE");
        raw.exec("ALTER TABLE children ADD COLUMN picture INTEGER");
        raw.exec("DROP INDEX exercises_by_child_fact");
        raw.exec("CREATE INDEX exercises_by_child_fact_recent ON exercises (child_id, first_addend, second_addend, id)");
        raw.exec("PRAGMA user_version = 2");
        locked.set_value();
        // Long enough that this program's open falls inside it.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        raw.exec("COMMIT");
    });
    locked.get_future().wait();
    Journal journal(path);
    // The result is kept and checked only after join(). A failing QVERIFY returns from the
    // function at once, and a std::thread destroyed while it can still be joined ends the whole
    // program.
    const bool opened = journal.open();
    other.join();
    QVERIFY2(opened, qPrintable(journal.takeProblems().join('\n')));
    QVERIFY(journal.setAsidePath().isEmpty());
    QCOMPARE(scalar(journal.database(), "PRAGMA user_version"), Journal::SchemaVersion);
    QVERIFY(journal.write({ numberedExercise(3) }));
    QCOMPARE(scalar(journal.database(), "SELECT count(*) FROM exercises"), 2);
}

void TestJournal::aSecondConnectionOfThisProgramFindsTheJournalAsItIs()
{
    // The writer has written more than the file holds yet: the new pages
    // stand in the log. The results window opens the journal meanwhile: it
    // is neither taken for cut short nor read through, and shows them.
    QTemporaryDir dir;
    const QString path = dir.filePath("journal.sqlite");
    Journal writer(path);
    QVERIFY(writer.open());
    QList<ExerciseRecord> many;
    for (int n = 1; n <= 300; ++n)
        many << numberedExercise(n);
    QVERIFY(writer.write(many));
    // This is the state the test is about, so it is checked before the second connection opens: a
    // log larger than the file it belongs to. With fewer exercises the sizes could be the other
    // way round and the test would show nothing.
    QVERIFY(QFileInfo(path + "-wal").size() > QFileInfo(path).size());
    Journal reader(path);
    QVERIFY(reader.open());
    QVERIFY2(reader.setAsidePath().isEmpty(), qPrintable(reader.takeProblems().join('\n')));
    QCOMPARE(scalar(reader.database(), "SELECT count(*) FROM exercises"), 300);
    // A journal set aside is moved away from its path. That the file is still there, with all 300
    // rows seen through the reader, shows that the writer's journal was left in place.
    QVERIFY(QFileInfo::exists(path));
}

void TestJournal::childrenAreAddedRenamedAndRemovedWithTheirExercises()
{
    QTemporaryDir dir;
    Journal journal(dir.filePath("journal.sqlite"));
    QVERIFY(journal.open());
    // The first name goes to the child that has played nothing yet.
    const int ola = journal.addChild(QStringLiteral("Ola"), 3);
    QCOMPARE(ola, Journal::UnnamedChild);
    // Only the first name is given to the unnamed child. This one makes a new row, so its id must
    // be greater.
    const int stas = journal.addChild(QStringLiteral("Staś"), 7);
    QVERIFY(stas > ola);
    QVERIFY(journal.write({ numberedExercise(1), numberedExercise(2) }, ola));
    QVERIFY(journal.write({ numberedExercise(3), numberedExercise(4) }, stas));
    QVERIFY(journal.renameChild(stas, QStringLiteral("Stanisław"), 8));
    QCOMPARE(journal.children(), (QList<Journal::Child> { { ola, QStringLiteral("Ola"), 3 },
                                                          { stas, QStringLiteral("Stanisław"), 8 } }));
    // An UPDATE that matches no row is no error in SQL, so refusing an unknown id takes more than
    // looking at whether the statement ran.
    QVERIFY(!journal.renameChild(99, QStringLiteral("Nikt"), 1));

    // Removing results empties a child's exercises and keeps the child; removing a child takes
    // both. Each child has two exercises here, so the count goes from 4 to 2 and then to 0. The 1
    // in the query is the id of the unnamed child, which became Ola.
    QVERIFY(journal.removeResults(ola));
    QCOMPARE(journal.children().size(), 2);
    QCOMPARE(scalar(journal.database(), "SELECT count(*) FROM exercises WHERE child_id = 1"), 0);
    QCOMPARE(scalar(journal.database(), "SELECT count(*) FROM exercises"), 2);
    QVERIFY(journal.removeChild(stas));
    QCOMPARE(journal.children(), (QList<Journal::Child> { { ola, QStringLiteral("Ola"), 3 } }));
    QCOMPARE(scalar(journal.database(), "SELECT count(*) FROM exercises"), 0);
    // Wrong sums are tied to exercises by id, and SQLite may give the id of a removed last row to
    // the next one. Rows left here would then belong to a later exercise, or collide with its own
    // on the key of exercise and position.
    QCOMPARE(scalar(journal.database(), "SELECT count(*) FROM wrong_sums"), 0);
    QVERIFY(!journal.hasChild(stas));
    // The last child stays, to keep what is played next.
    QVERIFY(!journal.removeChild(ola));
    QCOMPARE(journal.children().size(), 1);
    // The two refusals above, an unknown id and the last child, are answers to the caller and not
    // trouble with the file, so nothing may be noted for them.
    QCOMPARE(journal.takeProblems(), QStringList());
}

void TestJournal::twoChildrenOrMoreMakeTheStartAsk()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("journal.sqlite");
    Journal journal(path);
    QVERIFY(journal.open());
    QVERIFY(!Journal::asksWhoPlays(path));
    // Still one child after this, since the name goes to the unnamed one. The question begins with
    // the second child and ends again when one of the two is removed.
    const int ola = journal.addChild(QStringLiteral("Ola"), 0);
    QVERIFY(!Journal::asksWhoPlays(path));
    const int stas = journal.addChild(QStringLiteral("Staś"), 1);
    QVERIFY(Journal::asksWhoPlays(path));
    QVERIFY(journal.removeChild(ola));
    QVERIFY(!Journal::asksWhoPlays(path));
    // Unasked, the exercises are the first child's, whichever that is now.
    {
        // setChild() is not called. The child with the id of UnnamedChild has just been removed,
        // so a writer that fell back on that fixed id would write for nobody; it has to find the
        // one who is left.
        JournalWriter writer(path);
        writer.record(numberedExercise(1));
    }
    QCOMPARE(scalar(journal.database(), "SELECT child_id FROM exercises"), stas);
}

void TestJournal::aChildThatPlayedUnnamedKeepsItsExercisesWhenAnotherIsAdded()
{
    QTemporaryDir dir;
    Journal journal(dir.filePath("journal.sqlite"));
    QVERIFY(journal.open());
    QVERIFY(journal.write({ numberedExercise(1) }));
    const int added = journal.addChild(QStringLiteral("Ola"), 0);
    // The difference is the exercise written before: a child that has played is not renamed by
    // addChild(), or Ola would be given results that may not be hers. The journal then holds two
    // children, and the old exercise stays with the unnamed one.
    QVERIFY(added != Journal::UnnamedChild);
    QCOMPARE(journal.children().size(), 2);
    QCOMPARE(scalar(journal.database(), "SELECT child_id FROM exercises"), Journal::UnnamedChild);
}

void TestJournal::theWriterKeepsEachExerciseForTheChildChosenThen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("journal.sqlite");
    int ola = 0;
    int stas = 0;
    {
        Journal journal(path);
        QVERIFY(journal.open());
        ola = journal.addChild(QStringLiteral("Ola"), 0);
        stas = journal.addChild(QStringLiteral("Staś"), 1);
    }
    {
        JournalWriter writer(path);
        // An exercise belongs to the child set when record() is called, not to the one set when it
        // reaches the file. Exercises 1 and 2 are for one child and 3 for the other, though one
        // flush() covers all three.
        writer.setChild(stas);
        writer.record(numberedExercise(1));
        writer.record(numberedExercise(2));
        writer.setChild(ola);
        writer.record(numberedExercise(3));
        writer.flush();
        // A child removed while its exercise waits takes it along, and
        // what comes after is still written.
        {
            Journal other(path);
            QVERIFY(other.open());
            QVERIFY(other.removeChild(stas));
        }
        // The writer is given an id the journal no longer has. Exercise 4 has nowhere to go and is
        // dropped, while 5 must not be lost with it. With 1 and 2 gone along with their child,
        // rows 3 and 5 are what remains.
        writer.setChild(stas);
        writer.record(numberedExercise(4));
        writer.setChild(ola);
        writer.record(numberedExercise(5));
    }
    Journal journal(path);
    QVERIFY(journal.open());
    QSqlQuery q(journal.database());
    QVERIFY(q.exec("SELECT child_id, first_addend FROM exercises ORDER BY id"));
    QList<QPair<int, int>> rows;
    while (q.next())
        rows << qMakePair(q.value(0).toInt(), q.value(1).toInt());
    QCOMPARE(rows, (QList<QPair<int, int>> { { ola, numberedExercise(3).firstAddend },
                                             { ola, numberedExercise(5).firstAddend } }));
}

void TestJournal::anUnusableFileIsSetAsideAndANewJournalBegun_data()
{
    // The kind selects how the test spoils the file, and asideAs is the word expected in the name
    // of the file set aside. The title of a row is only what the test report shows. A new kind
    // needs a branch in the test, or the file is never spoilt.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("asideAs");
    QTest::newRow("cut short") << "truncated" << "damaged";
    QTest::newRow("random bytes") << "random" << "damaged";
    QTest::newRow("a folder in its place") << "folder" << "damaged";
    QTest::newRow("a newer schema") << "newer" << "newer";
    QTest::newRow("pages written over, after a run that did not end") << "overwritten" << "damaged";
    QTest::newRow("a CSV written over it") << "csv" << "damaged";
    QTest::newRow("schema version -1") << "minus one" << "damaged";
    QTest::newRow("version 1 that has the pictures of version 2") << "picture early" << "damaged";
    QTest::newRow("version 2 without a column") << "column missing" << "damaged";
    QTest::newRow("another program's database") << "foreign" << "foreign";
    QTest::newRow("a link to another program's database") << "link to foreign" << "foreign";
    QTest::newRow("a link to a journal elsewhere") << "link to journal" << "foreign";
    QTest::newRow("a link that leads nowhere") << "dangling link" << "foreign";
    QTest::newRow("a pipe") << "fifo" << "foreign";
    QTest::newRow("a link to the options as its log") << "wal link" << "foreign";
}

void TestJournal::anUnusableFileIsSetAsideAndANewJournalBegun()
{
    QFETCH(QString, kind);
    QFETCH(QString, asideAs);
    // Found from the name of the kind, so any kind with "link" in it is treated as one: left out
    // on Windows, given a link before the journal opens, and checked afterwards for what the link
    // leads to.
    const bool link = kind.contains(QLatin1String("link"));
#ifdef Q_OS_WIN
    if (link || kind == QLatin1String("fifo"))
        QSKIP("Links and pipes are POSIX files here");
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath("journal.sqlite");
    // What a link leads to, which must stay as it is.
    const QString elsewhere = dir.filePath("elsewhere/target");
    QVERIFY(QDir().mkpath(dir.filePath("elsewhere")));

    // A real journal of many pages first, then spoilt.
    const QStringList madeWhole { "truncated", "newer", "overwritten", "column missing" };
    // The journal is closed at the end of this block, before anything is spoilt, so the log is
    // folded into the file and what is done to the file is done to all of the rows.
    if (madeWhole.contains(kind) || kind == QLatin1String("link to journal")) {
        Journal journal(kind == QLatin1String("link to journal") ? elsewhere : path);
        QVERIFY(journal.open());
        QVERIFY(writeNumbered(journal, 3000));
    }
    QByteArray before;
    if (kind == QLatin1String("truncated")) {
        QFile file(path);
        QVERIFY(file.resize(file.size() / 2));
    } else if (kind == QLatin1String("random")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray noise(20000, '\0');
        // A fixed pattern in place of real chance, so a failure can be repeated. It begins with
        // byte 13, and an SQLite file begins with the letter S, so it cannot pass for a database.
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        file.write(noise);
    } else if (kind == QLatin1String("csv")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The literals are split on purpose. A hex escape takes every hex digit that follows, so
        // the D of "Dziecko" and the a of "anie" would be read as part of the escapes before them.
        file.write("\xEF\xBB\xBF" "Dziecko;Data;Dzia\xC5\x82" "anie\r\nOla;2026-12-01 17:00;3 + 4\r\n");
    } else if (kind == QLatin1String("folder")) {
        // The folder inside lets the test see later that the folder was moved whole, and not
        // replaced by an empty one.
        QVERIFY(QDir().mkpath(path + "/inside"));
    } else if (kind == QLatin1String("newer")) {
        RawFile raw(path);
        QVERIFY(raw.exec("PRAGMA user_version = 99"));
    } else if (kind == QLatin1String("minus one")) {
        QVERIFY(writeFirstSchema(path));
        RawFile raw(path);
        QVERIFY(raw.exec("PRAGMA user_version = -1"));
    } else if (kind == QLatin1String("picture early")) {
        QVERIFY(writeFirstSchema(path));
        RawFile raw(path);
        // The number says 1, but the table already has what the step to 2 would add, so the
        // upgrade cannot be carried out. Going by the number alone is not enough.
        QVERIFY(raw.exec("ALTER TABLE children ADD COLUMN picture INTEGER"));
    } else if (kind == QLatin1String("column missing")) {
        RawFile raw(path);
        // The opposite case: the number is right and the file is sound as a database, and only a
        // look at the columns shows that exercises could not be written to it.
        QVERIFY(raw.exec("ALTER TABLE exercises DROP COLUMN ended_by"));
    } else if (kind == QLatin1String("foreign") || kind == QLatin1String("link to foreign")) {
        // A sound database whose version number is 0, the same as in a file just created. Its
        // tables are what tells it from an empty one that may be filled. For the link it is made
        // at the far end, and the link is added below.
        RawFile raw(kind == QLatin1String("foreign") ? path : elsewhere);
        QVERIFY(raw.exec("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)"));
        QVERIFY(raw.exec("INSERT INTO notes (text) VALUES ('zakupy')"));
    } else if (kind == QLatin1String("overwritten")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // A third of the way in is past the first page, so the header still reads as that of a
        // good journal and the damage is found only by reading further.
        file.seek(file.size() / 3);
        file.write(QByteArray(8192, '\x55'));
        // The log a killed program leaves beside it: the journal is read
        // through at the next start.
        QFile log(path + "-wal");
        QVERIFY(log.open(QIODevice::WriteOnly));
        // A hundred bytes of 1 do not form a valid log header, so SQLite takes no pages from it.
        // What counts is that the log is there at all.
        log.write(QByteArray(100, '\x01'));
    }
#ifndef Q_OS_WIN
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("wal link")) {
        // Here the journal is sound and only its log is a link. The far end holds settings of the
        // program, which must not be taken for a log or written over.
        QVERIFY(writeFirstSchema(path));
        QFile options(elsewhere);
        QVERIFY(options.open(QIODevice::WriteOnly));
        options.write("[General]\nBlocks=6\n");
        options.close();
        QVERIFY(QFile::link(elsewhere, path + "-wal"));
    } else if (link) {
        QVERIFY(QFile::link(elsewhere, path));
    }
#endif
    // Both copies are taken after the spoiling and before the journal opens, as the state to
    // compare with. The far end of a link that leads nowhere gives an empty array.
    const QByteArray target = contents(elsewhere);
    // A folder has no bytes to compare, and a pipe would block the read for ever. For the linked
    // log the test looks at the link and its far end instead.
    if (kind != QLatin1String("folder") && kind != QLatin1String("fifo") && kind != QLatin1String("wal link"))
        before = contents(path);

    Journal journal(path);
    // The clock is fixed so that the name of the file set aside is known: 17 December 2026,
    // 9:05:07 gives journal-damaged-2026-12-17-090507.sqlite. It has to be set before open(),
    // where the name is made.
    journal.setClockForNames([] { return QDateTime(QDate(2026, 12, 17), QTime(9, 5, 7)); });
    QVERIFY(journal.open());
    const QString aside = dir.filePath(QStringLiteral("journal-%1-2026-12-17-090507.sqlite").arg(asideAs));
    QCOMPARE(journal.setAsidePath(), aside);
    // Set aside as it was: never written into, over or through.
    if (kind == QLatin1String("folder")) {
        QVERIFY(QFileInfo(aside + "/inside").isDir());
    } else if (kind == QLatin1String("fifo")) {
        // A pipe exists but is neither a file nor a folder, which is as much as can be asked of it
        // without opening it.
        QVERIFY(QFileInfo(aside).exists() && !QFileInfo(aside).isFile() && !QFileInfo(aside).isDir());
    } else if (kind == QLatin1String("wal link")) {
        QVERIFY(QFileInfo(aside + "-wal").isSymLink());
    } else {
        QCOMPARE(contents(aside), before);
    }
    if (link) {
        // The link itself is moved, not what it leads to. The far end keeps its bytes, and the new
        // journal is a file of its own at the old path and not one written through a link.
        QVERIFY(QFileInfo(kind == QLatin1String("wal link") ? aside + "-wal" : aside).isSymLink());
        QCOMPARE(contents(elsewhere), target);
        QVERIFY(!QFileInfo(path).isSymLink());
    }
    const QStringList problems = journal.takeProblems();
    // At least two lines: what was wrong with the file, and last where it went. The path closes
    // the last line, so whoever reads it can find the file.
    QVERIFY2(problems.size() >= 2, qPrintable(problems.join('\n')));
    QVERIFY(problems.last().contains(QStringLiteral("set aside as ") + aside));

    // A new journal, empty and usable.
    QCOMPARE(scalar(journal.database(), "SELECT count(*) FROM exercises"), 0);
    QVERIFY(journal.write({ numberedExercise(1) }));
    QCOMPARE(scalar(journal.database(), "SELECT count(*) FROM exercises"), 1);
    // Done last, after the bytes were compared, since opening a database can leave files beside
    // it. Version 99 must still be there: a journal from a newer program is neither upgraded nor
    // lowered.
    if (kind == QLatin1String("newer")) {
        RawFile raw(aside);
        QCOMPARE(scalar(raw.db, "PRAGMA user_version"), 99);
    }
}

void TestJournal::aJournalDamagedWhilePlayingIsSetAsideAtTheNextWrite()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("journal.sqlite");
    Journal journal(path);
    QVERIFY(journal.open());
    QVERIFY(writeNumbered(journal, 2000));
    // Moves the rows from the log into the file and empties the log. Without this the connection
    // could go on reading good pages from the log, and spoiling the file would go unnoticed.
    QVERIFY(journal.database().exec("PRAGMA wal_checkpoint(TRUNCATE)").isActive());
    {
        // Another hand spoils the pages of the table while the journal is open.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // With pages of 4096 bytes the first is spared, so the file still opens as a database, and
        // then every third page is spoilt: 2, 5, 8 and on.
        for (qint64 at = 4096; at < file.size(); at += 4096 * 3) {
            file.seek(at);
            file.write(QByteArray(4096, '\x33'));
        }
    }
    // What the connection holds in memory is read again from the disk.
    QVERIFY(journal.database().exec("PRAGMA shrink_memory").isActive());
    // The write that finds the damage goes into a new journal.
    QVERIFY(journal.write({ numberedExercise(5000) }));
    // write() returned true, so only this path tells the caller that the journal was exchanged
    // under it. The new one holds the single exercise 5000; the 2000 earlier ones stay in the file
    // set aside.
    QVERIFY(!journal.setAsidePath().isEmpty());
    QVERIFY(QFile::exists(journal.setAsidePath()));
    QCOMPARE(numbersInJournal(journal.database()), QList<int> { 5000 });
}

void TestJournal::anUnwritableFolderIsSaidOnceForManyExercises()
{
#ifdef Q_OS_WIN
    QSKIP("A read-only folder is a POSIX test here");
#else
    if (::geteuid() == 0)
        QSKIP("Folder permissions do not hold the superuser back; the full-disk test covers it");
    QTemporaryDir dir;
    const QString folder = dir.filePath("ro");
    QVERIFY(QDir().mkpath(folder));
    // Reading and entering are left, writing is not, so neither the journal nor anything beside it
    // can be created in the folder.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    JournalWriter writer(folder + "/journal.sqlite");
    // The exercises wait in a folder that can be written: the journal's
    // trouble is the only one.
    writer.setWaitingPlaces({ folder, dir.filePath("spare") });
    QSignalSpy problems(&writer, &JournalWriter::problem);
    writer.open();
    for (int n = 0; n < 5; ++n)
        writer.record(numberedExercise(n));
    writer.flush();
    // Five exercises and an open() all meet the same trouble, and one signal is allowed for them.
    // The check waits through the event loop, as the signal may arrive after flush() has returned.
    QTRY_COMPARE(problems.size(), 1);
    // Given back before the writer and then the temporary folder are destroyed, so neither meets
    // the read-only mode at the end.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#endif
}

void TestJournal::theWriterOpensTheJournalWithTheFirstExercise()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("journal.sqlite");
    {
        // Never told to open: the first exercise opens the journal, and what
        // it holds is written before the writer goes.
        JournalWriter writer(path);
        writer.record(numberedExercise(1));
        writer.record(numberedExercise(2));
    }
    Journal journal(path);
    QVERIFY(journal.open());
    QCOMPARE(numbersInJournal(journal.database()), (QList<int> { 1, 2 }));
}

void TestJournal::aPageWrittenOverAfterACleanEndIsFoundBeforeTheNextWrite()
{
    // The journal was closed cleanly; then 800 bytes went over a page of
    // its exercises. The writer reads every page as it opens the journal,
    // so the next exercise goes into a new one rather than beside damage.
    QTemporaryDir dir;
    const QString path = dir.filePath("journal.sqlite");
    int page = 0;
    int pageSize = 0;
    {
        Journal journal(path);
        QVERIFY(journal.open());
        QVERIFY(writeNumbered(journal, 3000));
        // SQLite numbers pages from 1, so page n begins at (n - 1) times the page size: page 5 of
        // 4096 bytes at 16384. Asking for the root page of the table makes sure the bytes hit the
        // exercises, and not a page whose damage another check would find. Page 1, with the file
        // header, is never a table's own root here.
        page = scalar(journal.database(), "SELECT rootpage FROM sqlite_master WHERE name = 'exercises'");
        pageSize = scalar(journal.database(), "PRAGMA page_size");
    }
    // No log means the journal was closed cleanly. That sets this case apart from the pages
    // written over after a killed run, where the log left behind gives the reason to read the file
    // through.
    QVERIFY(!QFileInfo::exists(path + "-wal"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(qint64(page - 1) * pageSize));
        file.write(QByteArray(800, '\x5a'));
    }
    const QByteArray damaged = contents(path);

    JournalWriter writer(path);
    QSignalSpy problems(&writer, &JournalWriter::problem);
    QSignalSpy setAside(&writer, &JournalWriter::setAside);
    writer.record(numberedExercise(5000));
    writer.flush();
    // Two lines by the time flush() returns, the damage first and then the setting aside. The
    // setAside signal may come later, so it is waited for.
    QCOMPARE(problems.size(), 2);
    QVERIFY2(problems.first().first().toString().contains("damaged"), qPrintable(problems.first().first().toString()));
    QTRY_COMPARE(setAside.size(), 1);
    const QString aside = setAside.first().first().toString();
    // The damaged file must be moved with its bytes as they were. The exercises in it that can
    // still be read are then not lost through an attempt to mend it.
    QCOMPARE(contents(aside), damaged);
    Journal journal(path);
    QVERIFY(journal.open());
    QCOMPARE(numbersInJournal(journal.database()), QList<int> { 5000 });
}

void TestJournal::aReadOnlyRunLeavesNoLogThatOutlastsIt()
{
#ifdef Q_OS_WIN
    QSKIP("File modes are POSIX here");
#else
    // The test starts its own program again with only this test to run. There the user id is 65534
    // and not 0, so the second run passes this branch by and does not start a third.
    if (::geteuid() == 0) {
        // File modes do not hold the superuser back: the test runs again as
        // nobody, in a folder nobody may write.
        QTemporaryDir temporary;
        QFile::setPermissions(temporary.path(), QFileDevice::Permissions(0x7777));
        QProcess again;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", temporary.path());
        environment.insert("HOME", temporary.path());
        // The file modes are what this run is about; a sanitizer's leak
        // report would want files that nobody may not be able to read.
        environment.remove("LSAN_OPTIONS");
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        again.setProcessEnvironment(environment);
        again.setProcessChannelMode(QProcess::MergedChannels);
        again.start("setpriv", { "--reuid=65534", "--regid=65534", "--clear-groups",
                                 QCoreApplication::applicationFilePath(), "aReadOnlyRunLeavesNoLogThatOutlastsIt" });
        // Not started means there is no setpriv. If it did start but could not run the test
        // program, it says so in its output, which is looked at below; both are reasons to skip
        // and not to fail.
        if (!again.waitForStarted())
            QSKIP("setpriv is not here to run the test as nobody");
        QVERIFY(again.waitForFinished(60000));
        const QByteArray said = again.readAll();
        if (said.contains("failed to execute"))
            QSKIP("Nobody may not run this test's program from where it was built");
        QVERIFY2(again.exitCode() == 0, said.constData());
        // The exit code is 0 for a skipped test as well, so the PASS line is asked for too. The
        // spacing is that of Qt Test's own output.
        QVERIFY2(said.contains("PASS   : TestJournal::aReadOnlyRunLeavesNoLogThatOutlastsIt()"), said.constData());
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("journal.sqlite");
    {
        Journal journal(path);
        QVERIFY(journal.open());
        QVERIFY(journal.write({ numberedExercise(1) }));
    }
    // A run on a journal that may not be written: its exercises wait.
    QFile::setPermissions(path, QFile::ReadOwner);
    {
        JournalWriter writer(path);
        writer.record(numberedExercise(2));
        writer.flush();
        // Waiting is the right outcome here: exercise 2 cannot go into the journal, and it must be
        // held for the next run and not dropped.
        QTRY_VERIFY(writer.isWaiting());
    }
    // Made writable again: the next run writes.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    {
        JournalWriter writer(path);
        QSignalSpy problems(&writer, &JournalWriter::problem);
        writer.record(numberedExercise(3));
        writer.flush();
        // The next run must meet no trouble at all. It takes in exercise 2 from the run before and
        // then writes its own 3, which gives the order 1, 2, 3 at the end.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.value(0).value(0).toString()));
    }
    Journal journal(path);
    QVERIFY(journal.open());
    QCOMPARE(numbersInJournal(journal.database()), (QList<int> { 1, 2, 3 }));
#endif
}

void TestJournal::aCopyOfTheJournalMadeWhilePlayingHoldsWhatWasWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("journal.sqlite");
    Journal journal(path);
    QVERIFY(journal.open());
    // A write for each exercise, as in play, and not one for all. The copy is made without the
    // log, so any row that stood only in the log would be missing from it.
    for (int n = 0; n < 300; ++n)
        QVERIFY(journal.write({ numberedExercise(n) }));
    // The file alone, copied while the program has it open.
    QVERIFY(QFile::copy(path, dir.filePath("copy.sqlite")));
    Journal copy(dir.filePath("copy.sqlite"));
    QVERIFY(copy.open());
    QCOMPARE(numbersInJournal(copy.database()).size(), 300);
}

void TestJournal::aJournalThisProgramDidNotCloseLastIsLookedIntoAtStart()
{
    using Ask = Journal::StartAsk;
    QTemporaryDir dir;
    const QString path = dir.filePath("journal.sqlite");
    // With no journal there is nobody to choose between and nothing to look into.
    QCOMPARE(Journal::whoPlaysAtStart(path), Ask::No);

    // A journal of two children copied in from another computer: no mark.
    const QString other = dir.filePath("other/journal.sqlite");
    {
        Journal journal(other);
        QVERIFY(journal.open());
        journal.addChild(QStringLiteral("Ola"), 0);
        journal.addChild(QStringLiteral("Staś"), 1);
    }
    // Only the journal is copied, without what the program keeps beside it. The quick question,
    // which does not read the journal, therefore answers no for two children, and the fuller one
    // says that the file has to be looked into.
    QVERIFY(QFile::copy(other, path));
    QVERIFY(!Journal::asksWhoPlays(path));
    QCOMPARE(Journal::whoPlaysAtStart(path), Ask::LookInto);
    {
        // The program looks into it once the exercise shows.
        JournalWriter writer(path);
        QList<Journal::Child> read;
        // The children arrive through the callback at some later time, so the test waits for them
        // before it leaves the block. Once the writer has read them and closed, the next start
        // knows that it has to ask.
        writer.readChildren([&read](const QList<Journal::Child> &children) { read = children; });
        QTRY_COMPARE(read.size(), 2);
    }
    QCOMPARE(Journal::whoPlaysAtStart(path), Ask::Ask);

    // One child: what this program closed last is trusted, nothing read.
    QVERIFY(QFile::remove(path));
    QFile::remove(dir.filePath("ask-who-plays"));
    {
        JournalWriter writer(path);
        writer.record(numberedExercise(1));
    }
    QCOMPARE(Journal::whoPlaysAtStart(path), Ask::No);
    // Changed since by another hand, or left open by a run that did not end.
    {
        // The plain connection changes the file without renewing the program's mark, so the mark
        // no longer fits the file.
        RawFile raw(path);
        QVERIFY(raw.exec("INSERT INTO children (name) VALUES ('Ula')"));
    }
    QCOMPARE(Journal::whoPlaysAtStart(path), Ask::LookInto);
    // Marks the file as it now is, without reading it. The journal holds two children by this time
    // and the answer is still No, so noteClosed() must be called only by someone who knows what is
    // in the journal.
    Journal::noteClosed(path);
    QCOMPARE(Journal::whoPlaysAtStart(path), Ask::No);
    {
        // The log is empty; that it exists is enough. A journal closed cleanly has none, so one
        // that is there means a run still going on or cut short.
        QFile log(path + "-wal");
        QVERIFY(log.open(QIODevice::WriteOnly));
    }
    QCOMPARE(Journal::whoPlaysAtStart(path), Ask::LookInto);
#ifndef Q_OS_WIN
    // A link in the mark's place, even one leading nowhere, is not written
    // through, and not trusted.
    QVERIFY(QFile::remove(path + "-wal"));
    QVERIFY(QFile::remove(path + "-seen"));
    const QString elsewhere = dir.filePath("elsewhere");
    QVERIFY(QFile::link(elsewhere, path + "-seen"));
    Journal::noteClosed(path);
    QVERIFY(!QFileInfo::exists(elsewhere));
    QCOMPARE(Journal::whoPlaysAtStart(path), Ask::LookInto);
#endif
}

namespace {

// A journal that can never be opened: a file stands where its folder would.
struct Blocked
{
    // The members are set in the order they are declared, and path is built from folder, so folder
    // has to stay first. The spare place is only named here; whoever first puts a file there has
    // to make it.
    explicit Blocked(const QTemporaryDir &dir)
        : folder(dir.filePath("blocked"))
        , path(folder + "/journal.sqlite")
        , spare(dir.filePath("spare"))
    {
        // An ordinary file where a folder is needed stops the superuser too, which taking away
        // permissions would not. Removing it is all that unblock() has to do, since opening a
        // journal makes the folder.
        QFile blocker(folder);
        blocker.open(QIODevice::WriteOnly);
    }
    void unblock() { QFile::remove(folder); }
    QString folder;
    QString path;
    QString spare;
};

} // namespace

void TestJournal::waitingExercisesSurviveAClose()
{
    QTemporaryDir dir;
    Blocked blocked(dir);
    {
        JournalWriter writer(blocked.path);
        // The places are tried in order. The first is the blocked folder itself, so the exercises
        // have to move on to the spare one.
        writer.setWaitingPlaces({ blocked.folder, blocked.spare });
        for (int n = 0; n < 3; ++n)
            writer.record(numberedExercise(n));
        writer.flush();
        QVERIFY(writer.isWaiting() || QTest::qWaitFor([&] { return writer.isWaiting(); }));
        // Exercises kept in a waiting file do not count as unkept. That number is for those held
        // nowhere but in memory, which would be lost at the end.
        QCOMPARE(writer.unkept(), 0);
    }
    // One file for the whole run, not one for each of the three exercises.
    QCOMPARE(JournalWriter::waitingFilesIn(blocked.spare).size(), 1);

    // The next run, with room: they come first, in the order played.
    blocked.unblock();
    {
        JournalWriter writer(blocked.path);
        // The next run has to be given the same places, or it would not find the file. It records
        // exercise 3 at once, yet 0, 1 and 2 must be written before it, so that the ids follow the
        // order of play.
        writer.setWaitingPlaces({ blocked.folder, blocked.spare });
        QVERIFY(writer.anyWaitingFromBefore());
        writer.record(numberedExercise(3));
        writer.flush();
        QVERIFY(!writer.isWaiting() || QTest::qWaitFor([&] { return !writer.isWaiting(); }));
    }
    Journal journal(blocked.path);
    QVERIFY(journal.open());
    QCOMPARE(numbersInJournal(journal.database()), (QList<int> { 0, 1, 2, 3 }));
    for (int id = 1; id <= 4; ++id)
        QCOMPARE(differenceFromNumbered(journal.database(), id, id - 1), QString());
    // The waiting file goes once its exercises are in the journal. The first place is looked into
    // as well, since it can be written to now.
    QVERIFY(JournalWriter::waitingFilesIn(blocked.spare).isEmpty());
    QVERIFY(JournalWriter::waitingFilesIn(blocked.folder).isEmpty());
}

void TestJournal::waitingExercisesAreTakenInOnce()
{
    // A run was cut short after it wrote what waited and before it let go
    // of the file: the exercises are in the journal and in the file.
    QTemporaryDir dir;
    Blocked blocked(dir);
    {
        JournalWriter writer(blocked.path);
        writer.setWaitingPlaces({ blocked.spare });
        // Exercises 3 to 7 go into the waiting file, and 0 to 4 are then written to the journal
        // directly, so 3 and 4 are in both.
        for (int n = 3; n < 8; ++n)
            writer.record(numberedExercise(n));
    }
    blocked.unblock();
    {
        Journal journal(blocked.path);
        QVERIFY(journal.open());
        for (int n = 0; n < 5; ++n)
            QVERIFY(journal.write({ numberedExercise(n) }));
    }
    {
        JournalWriter writer(blocked.path);
        writer.setWaitingPlaces({ blocked.spare });
        // No exercise is recorded in this run: opening alone must take in what waits. The result
        // is 0 to 7, each once, so 3 and 4 are passed over while 5, 6 and 7 from the same file are
        // still taken. The check is made for each exercise and not for the file as a whole.
        writer.open();
        writer.flush();
    }
    Journal journal(blocked.path);
    QVERIFY(journal.open());
    QCOMPARE(numbersInJournal(journal.database()), (QList<int> { 0, 1, 2, 3, 4, 5, 6, 7 }));
    QVERIFY(JournalWriter::waitingFilesIn(blocked.spare).isEmpty());
}

void TestJournal::aDamagedFileOfWaitingExercisesIsSetAside()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("journal.sqlite");
    // The name and the place are those the writer looks for: beside the journal, as no other
    // waiting places are set. The text breaks off in the middle of a key, as a write cut short
    // would leave it.
    QFile waiting(dir.filePath("journal-waiting-1.json"));
    QVERIFY(waiting.open(QIODevice::WriteOnly));
    waiting.write("{\"welmora-waiting-exercises\": 1, \"exercises\": [{\"child\": 0, \"sta");
    waiting.close();
    const QByteArray before = contents(waiting.fileName());
    JournalWriter writer(path);
    QSignalSpy problems(&writer, &JournalWriter::problem);
    writer.record(numberedExercise(1));
    writer.flush();
    QVERIFY(JournalWriter::waitingFilesIn(dir.path()).isEmpty());
    QCOMPARE(problems.size(), 1);
    const QString line = problems.first().first().toString();
    QVERIFY2(line.contains("cannot be read; set aside as"), qPrintable(line));
    // The path is taken from the message itself, as everything after the words "set aside as ", so
    // the line must end with it. The half-written text is kept byte for byte, and the new exercise
    // is written all the same.
    QCOMPARE(contents(line.section(QStringLiteral("set aside as "), 1)), before);
    Journal journal(path);
    QVERIFY(journal.open());
    QCOMPARE(numbersInJournal(journal.database()), QList<int> { 1 });
}

void TestJournal::closingWithExercisesNothingCouldKeepAsksFirst()
{
    QTemporaryDir dir;
    Blocked blocked(dir);
    JournalWriter writer(blocked.path);
    // Every place the exercises could wait in is blocked as well.
    writer.setWaitingPlaces({ blocked.folder, blocked.folder + "/more" });
    QSignalSpy problems(&writer, &JournalWriter::problem);
    Program p;
    p.operacje.setRecorder(&writer);
    QList<int> asked;
    bool answer = false;
    // Stands in for the question the window would put to the player. It notes how many exercises
    // were said to be lost and gives the answer held in the variable, which the test changes
    // between the two attempts to close.
    p.operacje.setLossQuestion([&](QWidget *, int exercises) {
        asked << exercises;
        return answer;
    });
    p.operacje.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.operacje));
    QCOMPARE(writer.unkept(), 0);
    writer.record(numberedExercise(1));
    writer.flush();
    QTRY_COMPARE(writer.unkept(), 1);
    // Looked for among all the signals, since the journal that cannot be opened may be told of as
    // well.
    QVERIFY(std::any_of(problems.cbegin(), problems.cend(), [](const QList<QVariant> &said) {
        return said.first().toString().contains("no file could be written");
    }));

    // The answer is no, so the window must stay open with the exercise still in memory. The second
    // attempt has to ask again, with the same count of 1, and a refusal may not be remembered as
    // an answer for later.
    QVERIFY(!p.operacje.close());
    QCOMPARE(asked, QList<int> { 1 });
    QVERIFY(p.operacje.isVisible());
    answer = true;
    QVERIFY(p.operacje.close());
    QCOMPARE(asked, (QList<int> { 1, 1 }));
}

void TestJournal::twoProgramsWritingOneJournalKeepEveryRow()
{
#ifndef WELMORA_JOURNALPROBE
    QSKIP("The probe runs where the test runs natively");
#else
    QTemporaryDir dir;
    const QString path = dir.filePath("journal.sqlite");
    {
        // The journal is made before the two programs start, so they compete over writing rows and
        // not over creating the tables.
        Journal journal(path);
        QVERIFY(journal.open());
    }
    constexpr int Each = 300;
    QProcess a, b;
    // The second argument is the first number each program writes: 0 to 299 for one, 100000 to
    // 100299 for the other. The number alone then tells whose row it is. Both are started before
    // either is waited for, so that their writes overlap.
    a.start(QStringLiteral(WELMORA_JOURNALPROBE), { path, "0", QString::number(Each) });
    b.start(QStringLiteral(WELMORA_JOURNALPROBE), { path, "100000", QString::number(Each) });
    QVERIFY(a.waitForFinished(60000));
    QVERIFY(b.waitForFinished(60000));
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);
    // A program that had to wait for the other's lock must not treat that as trouble, so both have
    // to end with nothing on their error output.
    QVERIFY2(a.readAllStandardError().isEmpty() && b.readAllStandardError().isEmpty(), "no trouble said");

    Journal journal(path);
    QVERIFY(journal.open());
    const QList<int> numbers = numbersInJournal(journal.database());
    // The total is checked before the lists are read by index. The rows of the two may be mixed in
    // any way; only the order within each program is fixed.
    QCOMPARE(numbers.size(), 2 * Each);
    QList<int> fromA, fromB;
    for (int n : numbers)
        (n < 100000 ? fromA : fromB) << n;
    // Each program's rows in its own order, none lost, none twice.
    for (int k = 0; k < Each; ++k) {
        QCOMPARE(fromA.at(k), k);
        QCOMPARE(fromB.at(k), 100000 + k);
    }
#endif
}

// The class is declared in this source file and not in a header, so the code moc makes for it has
// to be included here, after the class.
QTEST_MAIN(TestJournal)
#include "tst_journal.moc"
