// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One exercise as an object: what the child does goes in, events and the
// journal's record come out. Then the same from the real window, played
// with the mouse and the keys.
#include "programfixture.h"

#include "blocks/keyboardmove.h"
#include "model/exercise.h"
#include "results/childbadge.h"
#include "storage/journal.h"
#include "storage/journalwriter.h"
#include "widgets/menubar.h"

#include <QAccessible>
#include <QMainWindow>
#include <QMenuBar>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <QTest>
#include <QTimeZone>

namespace {

// Records every event of an exercise as text.
struct EventLog
{
    // The listener captures this, so a log must stay in place while its exercise can still report.
    // It hears only what happens after it was made: create it before begin() to have "shown" in
    // it.
    explicit EventLog(Exercise &exercise)
    {
        exercise.addListener([this](const Exercise &, const ExerciseEvent &event) { lines << event.describe(); });
    }
    // One entry for each event, the name and the milliseconds since the showing, as in "in1@500".
    QStringList lines;
};

// Plays a script on the exercise: "+300" lets 300 ms pass; "in2", "out2"
// put block 2 into the area or take it out; "join"; "hint"; "type12" is the
// answer box holding "12"; "arrow", "settings", "close" end it.
void play(Exercise &exercise, FixedClock &clock, const QString &script)
{
    // Each word is one step, taken in order, and time moves only with a "+" step. So "+500 in1"
    // adds 500 to the clock and then puts block 1 in, while "in1 in3 join" all happen at the same
    // moment.
    for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The prefixes are told apart by their first letters: "in", "out" and "type" carry the
        // rest of the word as their argument. "type" alone passes an empty text, the answer box
        // cleared. An unknown word marks the test failed and leaves play(), but the calling test
        // goes on to its own checks.
        if (step.startsWith(QLatin1Char('+')))
            clock.ticks += step.mid(1).toUInt();
        else if (step.startsWith(QLatin1String("in")))
            exercise.putIntoArea(step.mid(2).toInt());
        else if (step.startsWith(QLatin1String("out")))
            exercise.takeOutOfArea(step.mid(3).toInt());
        else if (step == QLatin1String("join"))
            exercise.join();
        else if (step == QLatin1String("hint"))
            exercise.pressHint();
        else if (step.startsWith(QLatin1String("type")))
            exercise.answerChanged(step.mid(4));
        else if (step == QLatin1String("arrow"))
            exercise.end(ExerciseEvent::ByArrow);
        else if (step == QLatin1String("settings"))
            exercise.end(ExerciseEvent::BySettings);
        else if (step == QLatin1String("close"))
            exercise.end(ExerciseEvent::ByClosing);
        else
            QFAIL(qPrintable(QStringLiteral("unknown step %1").arg(step)));
    }
}

// Four blocks, counted from 1: the addends are blocks 1 and 3, and the values 5 and 1 fill blocks
// 2 and 4. That is why the scripts join after "in1 in3". A test that needs other numbers changes
// only a and b; the block count of 4 and the largest number of 6 are checked in the record.
Exercise::Setup setupOf(int a, int b, bool typing)
{
    Exercise::Setup setup;
    setup.blockValues = { a, 5, b, 1 };
    setup.firstAddend = a;
    setup.secondAddend = b;
    setup.plusWord = QStringLiteral("+");
    setup.equalsWord = QStringLiteral("=");
    setup.largestNumber = 6;
    setup.typing = typing;
    return setup;
}

} // namespace

// The first three tests drive a bare Exercise with a clock set by hand; the others go through
// Program and its window. Qt Test runs each private slot as a test, and a slot named with _data
// supplies the rows for the slot of the same name.
class TestExercise : public QObject
{
    Q_OBJECT

private slots:
    void stepsInEventsAndRecordOut_data();
    void stepsInEventsAndRecordOut();
    void aNewExerciseForgetsTheLastOne();
    void blocksOutsideTheTableAreNeverInTheArea();

    // From here on the tests use the real window, with a WindowLog as its recorder.
    void aMouseExerciseReportsEachStep();
    void aKeyboardExerciseReportsTheSameSteps();
    void theSettingsWindowsOkAbandonsTheExercise();
    void closingRecordsOnlyAnExerciseBegun_data();
    void closingRecordsOnlyAnExerciseBegun();
    void theChildWhoPlaysIsShownAtTheMenu_data();
    void theChildWhoPlaysIsShownAtTheMenu();
    void anotherChildPlaysFromANewExercise_data();
    void anotherChildPlaysFromANewExercise();
    void theJournalKeepsEachExerciseForItsChild();
};

// Each row is a whole exercise told as text: the script for play(), then everything expected of
// the events and of the record. All times are milliseconds since the showing.
void TestExercise::stepsInEventsAndRecordOut_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("typing");
    // Written in the words play() understands.
    QTest::addColumn<QString>("script");
    // The complete log joined by spaces, so an event too many, one missing or one out of order
    // fails the row.
    QTest::addColumn<QString>("events");
    // Times to the first block, the join and the right sum; the wrong sums.
    QTest::addColumn<QString>("times");
    // Written as the number typed and its time, "8@1100"; several are parted by a space, in the
    // order they were typed.
    QTest::addColumn<QString>("wrongSums");
    QTest::addColumn<bool>("hint");
    QTest::addColumn<bool>("finished");

    // The times add up: 500 for the first block, 500 + 700 = 1200 for the second, 1600 for the
    // join, 2500 for the right sum and 2800 for the arrow.
    QTest::newRow("typed right at once")
        << 3 << 4 << true << "+500 in1 +700 in3 +400 join +900 type7 +300 arrow"
        << "shown@0 in1@500 in3@1200 joined@1600 right7@2500 finished-by-arrow@2800"
        << "500 1600 2500" << "" << false << true;
    // Clearing the box at 1600 is not an answer: it gives neither an event nor a wrong sum, and
    // the 7 at 2100 is still accepted.
    QTest::newRow("a wrong sum first")
        << 3 << 4 << true << "+100 in1 in3 join +1000 type8 +500 type +500 type7 arrow"
        << "shown@0 in1@100 in3@100 joined@100 wrong8@1100 right7@2100 finished-by-arrow@2100"
        << "100 100 2100" << "8@1100" << false << true;
    // 6 + 5 is 11, so a 1 may be its beginning and passes in silence at 200; the answer is judged
    // once it reads 11.
    QTest::newRow("the first digit of a two-digit sum is not yet wrong")
        << 6 << 5 << true << "in1 in3 join +200 type1 +200 type11 arrow"
        << "shown@0 in1@0 in3@0 joined@0 right11@400 finished-by-arrow@400" << "0 0 400" << "" << false << true;
    // The sum is 5, a single digit, so here a 1 is already a whole answer and wrong. The 15 is
    // wrong as well, and both stay in the record after the right 5.
    QTest::newRow("every whole sum typed counts")
        << 2 << 3 << true << "in1 in3 join +200 type1 +100 type15 +100 type5 arrow"
        << "shown@0 in1@0 in3@0 joined@0 wrong1@200 wrong15@300 right5@400 finished-by-arrow@400" << "0 0 400"
        << "1@200 15@300" << false << true;
    // The clock stands still until the 7, so it is right at 0. The emptied box and the 9 that
    // follow leave no event and no wrong sum, and the exercise still ends as finished.
    QTest::newRow("what is typed after the right sum is play")
        << 3 << 4 << true << "in1 in3 join type7 +100 type +100 type9 arrow"
        << "shown@0 in1@0 in3@0 joined@0 right7@0 finished-by-arrow@200" << "0 0 0" << "" << false << true;
    // With no answer to type, the time of the right sum stays unset, shown as "-", and the arrow
    // after the join counts as finishing.
    QTest::newRow("without typing the join finishes it")
        << 2 << 2 << false << "+300 in1 +300 in3 +300 join +2500 arrow"
        << "shown@0 in1@300 in3@600 joined@900 finished-by-arrow@3400" << "300 900 -" << "" << false << true;
    // Presses at 100, 200 and 300 report a hint only at 100 and 300; the second press is silent.
    // The record holds one yes or no, however many presses there were.
    QTest::newRow("the hint, pressed twice, counts once")
        << 2 << 2 << false << "in1 in3 join +100 hint +100 hint +100 hint arrow"
        << "shown@0 in1@0 in3@0 joined@0 hint@100 hint@300 finished-by-arrow@300" << "0 0 -" << "" << true
        << true;
    // The time to the first block is set by block 2 at 100. Neither taking it out nor putting
    // block 1 in at 300 changes it.
    QTest::newRow("a block taken out again")
        << 3 << 4 << true << "+100 in2 +100 out2 +100 in1 settings"
        << "shown@0 in2@100 out2@200 in1@300 abandoned-by-settings@300" << "100 - -" << "" << false << false;
    // In a typing exercise the join is not enough to finish: without the right sum it ends as
    // abandoned, and the record keeps the wrong sum.
    QTest::newRow("joined, a wrong sum, then the settings")
        << 3 << 4 << true << "in1 in3 join +100 type9 settings"
        << "shown@0 in1@0 in3@0 joined@0 wrong9@100 abandoned-by-settings@100" << "0 0 -" << "9@100" << false
        << false;
    // The arrow before any join abandons the exercise. The later ends add no event, so the ending
    // stays the one of the first.
    QTest::newRow("only the first end counts")
        << 3 << 4 << true << "+50 arrow +50 settings close" << "shown@0 abandoned-by-arrow@50" << "- - -" << ""
        << false << false;
    // The second "in1" comes at 100, yet the log and the record know only the one at 50. The
    // script has no end step, so finished stays false.
    QTest::newRow("a block put in twice counts once")
        << 3 << 4 << true << "+50 in1 +50 in1" << "shown@0 in1@50" << "50 - -" << "" << false << false;
}

void TestExercise::stepsInEventsAndRecordOut()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, typing);
    QFETCH(QString, script);
    QFETCH(QString, events);
    QFETCH(QString, times);
    QFETCH(QString, wrongSums);
    QFETCH(bool, hint);
    QFETCH(bool, finished);

    // The log is attached before begin(), or the "shown@0" that opens every row would be missing.
    FixedClock clock;
    Exercise exercise(clock);
    EventLog log(exercise);
    // Only stored as the start of the record; the milliseconds are counted from the clock. A fixed
    // offset of 3600 seconds keeps the value the same whatever the machine's own time zone.
    const QDateTime shown(QDate(2026, 12, 17), QTime(9, 30), QTimeZone(3600));
    exercise.begin(setupOf(a, b, typing), shown);
    play(exercise, clock, script);

    // The events are compared first: when a row fails, the log shows at which step the exercise
    // went its own way.
    QCOMPARE(log.lines.join(QLatin1Char(' ')), events);
    const ExerciseRecord &record = exercise.record();
    // An unset time becomes "-", which keeps "never happened" apart from a real 0, as in the rows
    // where everything happens at once.
    auto ms = [](const std::optional<int> &v) { return v ? QString::number(*v) : QStringLiteral("-"); };
    QCOMPARE(QStringList({ ms(record.msToFirstBlock), ms(record.msToJoin), ms(record.msToRightSum) }).join(' '),
             times);
    QStringList wrong;
    for (const ExerciseRecord::WrongSum &w : record.wrongSums)
        wrong << QStringLiteral("%1@%2").arg(w.typed).arg(w.ms);
    QCOMPARE(wrong.join(QLatin1Char(' ')), wrongSums);
    QCOMPARE(record.hint, hint);
    QCOMPARE(record.finished, finished);
    // What was handed to begin() has to come back unchanged, whatever the script did.
    QCOMPARE(record.started, shown);
    QCOMPARE(record.firstAddend, a);
    QCOMPARE(record.secondAddend, b);
    QCOMPARE(record.blockCount, 4);
    QCOMPARE(record.largestNumber, 6);
    QCOMPARE(record.typing, typing);
}

void TestExercise::aNewExerciseForgetsTheLastOne()
{
    FixedClock clock;
    Exercise exercise(clock);
    // The first exercise leaves a trace in every part that must be reset: blocks in the area, the
    // join, a hint, a wrong sum and an end.
    exercise.begin(setupOf(3, 4, true));
    play(exercise, clock, QStringLiteral("+100 in1 in3 join hint type8 arrow"));
    exercise.setMerged(true);
    // usedValues() gives access to the set itself; the 3 put in here is looked for again after the
    // next begin().
    exercise.usedValues() << 3;

    // Its blocks freed, no block stands in the area while the next
    // exercise's blocks are made, before it begins.
    exercise.clearBlocks();
    QVERIFY(!exercise.inArea(1));
    QCOMPARE(exercise.countInArea(), 0);
    QVERIFY(!exercise.merged());
    // Clearing the blocks does not touch the record: the wrong 8 can still be read until the next
    // begin().
    QCOMPARE(exercise.record().wrongSums.size(), 1);

    // The second exercise starts at 1100 on the clock, so the 40 expected below proves that its
    // times are counted from its own showing.
    clock.ticks += 1000;
    exercise.begin(setupOf(1, 2, true));
    QCOMPARE(exercise.countInArea(), 0);
    QVERIFY(!exercise.joined());
    QVERIFY(!exercise.merged());
    QCOMPARE(exercise.hintPhase(), 0);
    QVERIFY(!exercise.ended());
    QVERIFY(!exercise.record().msToFirstBlock);
    QVERIFY(exercise.record().wrongSums.isEmpty());
    QVERIFY(!exercise.record().hint);
    // The values dealt belong to the dealing, which runs before the showing.
    QCOMPARE(exercise.usedValues(), QSet<int> { 3 });
    play(exercise, clock, QStringLiteral("+40 in2"));
    QCOMPARE(*exercise.record().msToFirstBlock, 40);
}

void TestExercise::blocksOutsideTheTableAreNeverInTheArea()
{
    FixedClock clock;
    Exercise exercise(clock);
    EventLog log(exercise);
    // Nothing ends before anything began.
    exercise.end(ExerciseEvent::ByClosing);
    QVERIFY(log.lines.isEmpty());
    exercise.begin(setupOf(3, 4, false));
    // The four blocks are 1 to 4. Tried are a negative number, 0, the first one past the end and
    // one far beyond; each must be ignored without an event and have the value 0.
    for (int block : { -1, 0, 5, 14 }) {
        exercise.putIntoArea(block);
        QVERIFY(!exercise.inArea(block));
        QCOMPARE(exercise.value(block), 0);
    }
    QCOMPARE(log.lines, QStringList { "shown@0" });
    play(exercise, clock, QStringLiteral("in3 in1"));
    // Block 3 went in first, yet the values come in the order of the blocks: 3 from block 1, then
    // 4 from block 3.
    QCOMPARE(exercise.valuesInArea(), (QList<int> { 3, 4 }));
}

// --- the real window --------------------------------------------------------

namespace {

// The window's exercise events, and what it hands to its recorder.
struct WindowLog : ExerciseRecorder
{
    // Makes itself the recorder of the window. Most tests create it after startWith(), so the
    // "shown" of the first exercise is not in its lines; a "shown" found there belongs to the next
    // one.
    explicit WindowLog(Program &p)
    {
        p.model().addListener([this](const Exercise &, const ExerciseEvent &event) {
            // Only the name is kept, "in1@700" becoming "in1"; times are checked in the records
            // where a test needs them.
            lines << event.describe().section(QLatin1Char('@'), 0, 0);
        });
        p.operacje.setRecorder(this);
    }
    void record(const ExerciseRecord &exercise) override
    {
        // The two lists grow together, so childOf at an index names the child of the record at the
        // same index. The child is the one set at the moment of handing over.
        records << exercise;
        childOf << playing;
    }
    // The window both sets the child here and asks for it through child(), so a test can choose
    // who plays by writing to playing.
    void setChild(int child) override { playing = child; }
    int child() const override { return playing; }
    QStringList lines;
    QList<ExerciseRecord> records;
    // Whose each record is, as handed over.
    QList<int> childOf;
    int playing = FirstChild;
};

// Number, name and picture. A WindowLog starts with FirstChild, which the tests below take to be
// Ola.
const Journal::Child Ola { 1, QStringLiteral("Ola"), 3 };
const Journal::Child Stas { 2, QStringLiteral("Staś"), 6 };

} // namespace

void TestExercise::aMouseExerciseReportsEachStep()
{
    Program p;
    // Typing is part of the setup an exercise begins with, so the option has to be set before
    // startWith().
    p.options.setOn(OptionSet::CBWpiszSam, true);
    QVERIFY(p.startWith({ 3, 4, 5 }, 1, 2));
    WindowLog log(p);
    p.fakes.clock.ticks += 700;

    // The snap puts both addends, 3 and 4, into the area and joins them, all at 700 on the
    // exercise's clock.
    QVERIFY(p.snap());
    QTest::keyClicks(p.ui().EWynik, QStringLiteral("8"));
    // Without clearing, the 7 would be added to the 8 and make 87. The clearing itself is no
    // event.
    p.ui().EWynik->clear();
    p.fakes.clock.ticks += 300;
    QTest::keyClicks(p.ui().EWynik, QStringLiteral("7"));
    // The timers are fired by hand, in the order the window goes through them, so the test need
    // not wait for real time.
    QVERIFY(Program::fire(p.inside.TimerPokazScalone));
    QVERIFY(Program::fire(p.inside.TimerPokazBKropkuj));
    p.ui().BKropkuj->click();
    QVERIFY(p.ui().PDalej->isEnabled());
    p.inside.PDalejClick();

    QCOMPARE(log.lines, (QStringList { "in1", "in2", "joined", "wrong8", "right7", "hint", "finished-by-arrow",
                                       "shown" }));
    // The next exercise has been shown but not ended, so only the first one has been handed over.
    QCOMPARE(log.records.size(), 1);
    const ExerciseRecord &record = log.records.first();
    QCOMPARE(record.firstAddend + record.secondAddend, 7);
    // The wrong 8 comes at 700 as well, since time stood still after the snap; the right 7 comes
    // 300 later, at 1000.
    QCOMPARE(*record.msToFirstBlock, 700);
    QCOMPARE(*record.msToRightSum, 1000);
    QCOMPARE(record.wrongSums, (QList<ExerciseRecord::WrongSum> { { 8, 700 } }));
    QVERIFY(record.hint);
    QVERIFY(record.finished);
    QVERIFY(record.typing);
    QCOMPARE(record.blockCount, 3);
    QCOMPARE(record.ending, ExerciseEvent::ByArrow);
    // The next exercise is the model's now, and its blocks, made before it
    // began, say nothing of the last one's.
    QCOMPARE(p.model().blockCount(), p.blockCount());
    QCOMPARE(p.model().countInArea(), 0);
    for (int i = 1; i <= p.blockCount(); ++i)
        QCOMPARE(p.block(i)->accessibleName(), QStringLiteral("Klocek: %1").arg(p.block(i)->GetValue()));
}

void TestExercise::aKeyboardExerciseReportsTheSameSteps()
{
    Program p;
    // With typing off the join alone completes the exercise, so the log below has no "right" event
    // before the finish.
    p.options.setOn(OptionSet::CBWpiszSam, false);
    QVERIFY(p.startWith({ 2, 6, 1 }, 1, 2));
    WindowLog log(p);

    // Each block put into the problem by its key, the second against the
    // first: the snap.
    for (int i : { 1, 2 }) {
        // The key goes to the block itself, which has to hold the focus as it would for a child at
        // the keyboard.
        p.block(i)->setFocus();
        QTest::keyClick(p.block(i), KeyboardMove::PutIntoProblemKey);
    }
    QVERIFY(p.model().joined());
    QVERIFY(Program::fire(p.inside.TimerPokazScalone));
    QVERIFY(Program::fire(p.inside.TimerPokazBKropkuj));
    // The praise first; the arrow takes keys after it.
    QVERIFY(Program::fire(p.inside.TimerNagroda));
    QVERIFY(p.ui().PDalej->isEnabled());
    QTest::keyClick(p.ui().PDalej, Qt::Key_Return);

    QCOMPARE(log.lines, (QStringList { "in1", "in2", "joined", "finished-by-arrow", "shown" }));
    QCOMPARE(log.records.size(), 1);
    QVERIFY(!log.records.first().typing);
    QVERIFY(log.records.first().finished);
}

void TestExercise::theSettingsWindowsOkAbandonsTheExercise()
{
    Program p;
    QVERIFY(p.startWith({ 3, 4, 5 }, 1, 2));
    WindowLog log(p);
    // Dropping the block 60 below the line's top puts it into the area, as the "in1" below
    // confirms.
    p.dragTo(p.block(1), QPoint(100, p.lineTop() + 60));
    // Sends the settings window's signal directly instead of opening the window and pressing its
    // button.
    emit p.parametry.newExerciseRequested();

    QCOMPARE(log.lines, (QStringList { "in1", "abandoned-by-settings", "shown" }));
    QCOMPARE(log.records.size(), 1);
    QVERIFY(!log.records.first().finished);
    QCOMPARE(log.records.first().ending, ExerciseEvent::BySettings);
}

void TestExercise::closingRecordsOnlyAnExerciseBegun_data()
{
    QTest::addColumn<bool>("touched");
    QTest::newRow("untouched") << false;
    QTest::newRow("a block in the area") << true;
}

void TestExercise::closingRecordsOnlyAnExerciseBegun()
{
    QFETCH(bool, touched);
    Program p;
    QVERIFY(p.startWith({ 3, 4, 5 }, 1, 2));
    WindowLog log(p);
    if (touched)
        p.dragTo(p.block(1), QPoint(100, p.lineTop() + 60));
    p.operacje.close();
    // The event comes in both rows; only the handing over to the recorder depends on whether a
    // block was moved.
    QCOMPARE(log.records.size(), touched ? 1 : 0);
    QCOMPARE(log.lines.last(), QStringLiteral("abandoned-by-closing"));
}

void TestExercise::theChildWhoPlaysIsShownAtTheMenu_data()
{
    QTest::addColumn<QList<Journal::Child>>("children");
    // The number the recorder gives as the playing child; 0 stands for nobody chosen, and a number
    // missing from the list falls back to the first child.
    QTest::addColumn<int>("playing");
    // Empty: nothing shown.
    QTest::addColumn<QString>("shown");
    // Where nothing is shown the test returns before comparing it, so -1 is only a filler in those
    // rows.
    QTest::addColumn<int>("picture");

    QTest::newRow("no journal") << QList<Journal::Child>() << 0 << QString() << -1;
    // A single child without a name is treated like no journal at all; the unnamed get a label
    // only beside others, as in a later row.
    QTest::newRow("one child without a name") << QList<Journal::Child> { { 1, QString(), -1 } } << 0 << QString() << -1;
    QTest::newRow("one named child") << QList<Journal::Child> { Ola } << 0 << "Ola" << 3;
    QTest::newRow("the first, nobody chosen") << QList<Journal::Child> { Ola, Stas } << 0 << "Ola" << 3;
    QTest::newRow("the second, chosen") << QList<Journal::Child> { Ola, Stas } << 2 << "Staś" << 6;
    QTest::newRow("one removed meanwhile") << QList<Journal::Child> { Ola, Stas } << 9 << "Ola" << 3;
    // The picker's way: an unnamed child among named ones has a name to
    // show and a picture by its place.
    QTest::newRow("the unnamed one among named")
        << QList<Journal::Child> { { 1, QString(), -1 }, Stas } << 1 << "bez imienia" << 0;
    const QString longest = QStringLiteral("Szymon Aleksander Konstanty Wiśniewski");
    QTest::newRow("a whole class's longest name")
        << QList<Journal::Child> { Ola, { 5, longest, 11 } } << 5 << longest << 11;
}

void TestExercise::theChildWhoPlaysIsShownAtTheMenu()
{
    QFETCH(QList<Journal::Child>, children);
    QFETCH(int, playing);
    QFETCH(QString, shown);
    QFETCH(int, picture);

    Program p;
    WindowLog log(p);
    // Set before the children arrive, because the badge is chosen from the recorder's child.
    log.playing = playing;
    QVERIFY(p.start());
    QMenuBar *bar = p.ui().MainMenu1;
    // The exercise stands right under a bar of its entries alone, as in a
    // window of that size without a place for the child.
    QMainWindow bare;
    // The comparison needs the same font, entries and window size, as each of them can change the
    // height of a menu bar.
    auto *plain = new MenuBar(&bare);
    plain->setFont(bar->font());
    for (QAction *entry : bar->actions())
        plain->addAction(entry->text());
    bare.setMenuBar(plain);
    bare.setCentralWidget(new QWidget(&bare));
    bare.setFixedSize(p.operacje.size());
    bare.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bare));
    QCOMPARE(p.ui().centralwidget->y(), bare.centralWidget()->y());
    bare.hide();
    // Measured before the children are set, to be compared afterwards.
    const QRect area = p.ui().centralwidget->geometry();
    const int barHeight = bar->height();
    const QRect about = bar->actionGeometry(p.ui().MenuItem3);

    p.operacje.setChildren(children);
    ChildBadge *badge = p.operacje.childBadge();
    // Until a child has a name there is nothing new in the window, not even
    // hidden, where a screen reader would find it.
    QCOMPARE(bool(badge), !shown.isEmpty());
    QVERIFY(!badge || badge->isVisible());
    // Nothing of the exercise moves for it, nor anything of the menu.
    QCOMPARE(p.ui().centralwidget->geometry(), area);
    QCOMPARE(bar->height(), barHeight);
    QCOMPARE(bar->actionGeometry(p.ui().MenuItem3), about);
    if (shown.isEmpty())
        return;
    QCOMPARE(badge->childName(), shown);
    QCOMPARE(badge->picture(), picture);
    // The name is shown whole, even the longest one, and not cut with dots.
    QCOMPARE(badge->text(), shown);
    QCOMPARE(badge->accessibleName(), QStringLiteral("Zmień dziecko"));
    QVERIFY(badge->accessibleDescription().contains(shown));
    // A screen reader finds it in the tree: a control its parent does not
    // count is one that Orca will not speak.
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(badge);
    QVERIFY(node && node->parent());
    QVERIFY(node->parent()->indexOfChild(node) >= 0);
    // The way down has to lead back to the same node: the index its parent gives for the badge
    // must yield the badge.
    QCOMPARE(node->parent()->child(node->parent()->indexOfChild(node)), node);
    // At the right of the bar, all of it inside the window, beside "o programie".
    const QRect at(badge->mapTo(&p.operacje, QPoint(0, 0)), badge->size());
    QVERIFY2(p.operacje.rect().contains(at), qPrintable(QStringLiteral("badge at %1,%2 %3x%4")
                                                             .arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())));
    QVERIFY(at.left() > about.right());
    // QRect::right() is the last column inside, so a badge touching the edge gives 1 here. In a
    // window 800 wide, for example, right() has to be at least 785.
    QVERIFY(p.operacje.width() - at.right() < 16);
}

void TestExercise::anotherChildPlaysFromANewExercise_data()
{
    QTest::addColumn<bool>("touched");
    // The child the picker gives: 0 when it was closed.
    QTest::addColumn<int>("chosen");
    // Ola plays at the start, so choosing 1 changes nothing, just as closing the picker does.
    QTest::addColumn<bool>("changed");

    QTest::newRow("a touched exercise, Staś chosen") << true << 2 << true;
    QTest::newRow("an untouched exercise, Staś chosen") << false << 2 << true;
    QTest::newRow("the same child again") << true << 1 << false;
    QTest::newRow("the picker closed") << true << 0 << false;
}

void TestExercise::anotherChildPlaysFromANewExercise()
{
    QFETCH(bool, touched);
    QFETCH(int, chosen);
    QFETCH(bool, changed);

    Program p;
    QVERIFY(p.startWith({ 3, 4, 5 }, 1, 2));
    WindowLog log(p);
    p.operacje.setChildren({ Ola, Stas });
    int asked = 0;
    // The checks sit in a lambda of their own because QCOMPARE leaves its function with a plain
    // return, which the picker, having to return a number, does not allow.
    p.operacje.setChildPicking([&](QWidget *parent, const QList<Journal::Child> &children, int current) {
        ++asked;
        // Over the exercise, with the playing child ready to keep.
        [&] {
            QCOMPARE(parent, &p.operacje);
            QCOMPARE(children, (QList<Journal::Child> { Ola, Stas }));
            QCOMPARE(current, Ola.id);
        }();
        return chosen;
    });
    if (touched)
        p.dragTo(p.block(1), QPoint(100, p.lineTop() + 60));
    // A QPointer turns null when its object is deleted, which tells whether the old exercise's
    // blocks are still there.
    const QPointer<TMojPanel> first = p.block(1);

    // A press on the child's picture asks who plays.
    QTest::mouseClick(p.operacje.childBadge(), Qt::LeftButton);
    QCOMPARE(asked, 1);
    if (!changed) {
        // The same exercise goes on, nothing ended.
        QVERIFY(first);
        QVERIFY(!p.model().ended());
        QVERIFY(log.records.isEmpty());
        QCOMPARE(p.operacje.childBadge()->childName(), QStringLiteral("Ola"));
        return;
    }
    // A new exercise, the new child's; the last one kept as Ola's, ended
    // by the change, where she had touched it.
    QVERIFY(!first);
    // Only the last two are compared, since a touched exercise has an "in1" before them.
    QCOMPARE(log.lines.mid(log.lines.size() - 2),
             (QStringList { QStringLiteral("abandoned-by-child-change"), QStringLiteral("shown") }));
    QCOMPARE(log.records.size(), touched ? 1 : 0);
    if (touched) {
        QCOMPARE(log.records.first().ending, ExerciseEvent::ByChildChange);
        QVERIFY(!log.records.first().finished);
        // The record has to be handed over before the recorder is told of the new child; the other
        // way round Ola's exercise would be kept as Staś's.
        QCOMPARE(log.childOf.first(), ExerciseRecorder::FirstChild);
    }
    QCOMPARE(log.playing, Stas.id);
    QCOMPARE(p.operacje.childBadge()->childName(), QStringLiteral("Staś"));
    QVERIFY(!p.ui().PDalej->isEnabled());
    // Called directly, as the arrow is still disabled. Ended this way even an untouched exercise
    // is recorded, unlike one ended by closing, and the record is the new child's.
    p.inside.PDalejClick();
    QCOMPARE(log.childOf.last(), Stas.id);
}

void TestExercise::theJournalKeepsEachExerciseForItsChild()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("journal.sqlite"));
    int ola = 0;
    int stas = 0;
    {
        Journal journal(path);
        QVERIFY(journal.open());
        // A new journal already has its unnamed child, so Ola is made by renaming that one and
        // only Staś is added.
        QVERIFY(journal.renameChild(Journal::UnnamedChild, QStringLiteral("Ola"), 3));
        ola = Journal::UnnamedChild;
        stas = journal.addChild(QStringLiteral("Staś"), 6);
        QVERIFY(stas > 0);
        journal.close();
    }

    Program p;
    QVERIFY(p.startWith({ 3, 4, 5 }, 1, 2));
    // The writer works on the file prepared above, which was closed first.
    JournalWriter writer(path);
    p.operacje.setRecorder(&writer);
    // The children come from the writer once it has opened the journal,
    // as in the program: nothing is read before.
    QObject::connect(&writer, &JournalWriter::childrenRead, &p.operacje, &TFOperacje::setChildren);
    QVERIFY(!p.operacje.childBadge());
    writer.open();
    // The children arrive some time after open() returns, so the test keeps the event loop running
    // until the badge appears.
    QTRY_VERIFY(p.operacje.childBadge() && p.operacje.childBadge()->isVisible());
    QCOMPARE(p.operacje.childBadge()->childName(), QStringLiteral("Ola"));
    Journal reader(path);
    QVERIFY(reader.open());
    // Answers at once with Staś, so no picker window opens.
    p.operacje.setChildPicking([stas](QWidget *, const QList<Journal::Child> &, int) { return stas; });

    p.dragTo(p.block(1), QPoint(100, p.lineTop() + 60));
    p.operacje.changeChild();
    p.inside.PDalejClick();
    // What was recorded must be in the file before the query below reads it through the other
    // connection.
    writer.flush();

    QSqlQuery rows(reader.database());
    QVERIFY(rows.exec(QStringLiteral("SELECT child_id, ended_by, finished FROM exercises ORDER BY id")));
    QList<QStringList> kept;
    while (rows.next())
        kept << QStringList { rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString() };
    // In the order of writing: Ola's touched exercise, ended by the change, then Staś's, ended by
    // the arrow before anything was joined. Neither was finished.
    QCOMPARE(kept, (QList<QStringList> { { QString::number(ola), QStringLiteral("child-change"), QStringLiteral("0") },
                                         { QString::number(stas), QStringLiteral("arrow"), QStringLiteral("0") } }));
}

// The test class is defined in a .cpp file, so the moc output for its Q_OBJECT has to be included
// here at the end.
QTEST_MAIN(TestExercise)
#include "tst_exercise.moc"
