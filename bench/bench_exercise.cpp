// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a child waits for during play: laying out an exercise, one drag
// step, and the turnover to the next exercise. Run with -median N for
// medians: bench_exercise -median 9
#include "modelfixture.h"
#include "programfixture.h"

#include "storage/journalwriter.h"

#include <QTemporaryDir>

#include <QTest>

class BenchExercise : public QObject
{
    Q_OBJECT

private slots:
    void layOutAndFreeTenBlocks();
    void dragStep();
    void nextExerciseOfTenBlocks();
    void nextExerciseOfTenBlocksPainted();
    void recordingAnEndedExercise();
};

void BenchExercise::layOutAndFreeTenBlocks()
{
    // Placement, dots, values and the problem, then freeing it all.
    ModelFixture fx;
    fx.options.setCount(OptionSet::EPoziom, 10);
    fx.options.setOn(OptionSet::CBNoRepeat, false);
    QBENCHMARK {
        fx.nextExercise();
        fx.clearBlocks();
    }
}

void BenchExercise::dragStep()
{
    // One pointer move on a block with the left button held, and the
    // repaint it causes.
    Program p;
    QVERIFY(p.start());
    TMojPanel *block = p.block(1);
    QTest::mousePress(block, Qt::LeftButton, {}, QPoint(5, 5));
    int step = 1;
    QBENCHMARK {
        QTest::mouseMove(block, QPoint(5 + step, 5));
        step = -step;
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(block, Qt::LeftButton, {}, QPoint(5, 5));
}

namespace {

// The next exercises will have ten blocks (values may repeat, as ten
// different ones do not exist).
void askForTenBlocks(Program &p)
{
    p.options.setCount(OptionSet::EPoziom, 10);
    p.options.setOn(OptionSet::CBNoRepeat, false);
}

} // namespace

void BenchExercise::nextExerciseOfTenBlocks()
{
    Program p;
    QVERIFY(p.start());
    askForTenBlocks(p);
    QBENCHMARK {
        p.inside.PDalejClick();
    }
}

void BenchExercise::nextExerciseOfTenBlocksPainted()
{
    // The same, until the new exercise is painted on the (offscreen) screen.
    Program p;
    QVERIFY(p.start());
    askForTenBlocks(p);
    QBENCHMARK {
        p.inside.PDalejClick();
        p.operacje.repaint();
    }
}

void BenchExercise::recordingAnEndedExercise()
{
    // What the next-exercise path adds for the journal: the ended exercise
    // handed to the writer, whose thread writes it.
    QTemporaryDir dir;
    JournalWriter writer(dir.filePath("journal.sqlite"));
    writer.open();
    Program p;
    QVERIFY(p.start());
    QVERIFY(p.snap());
    p.model().end(ExerciseEvent::ByArrow);
    const ExerciseRecord record = p.model().record();
    QBENCHMARK {
        writer.record(record);
    }
    writer.flush();
}

QTEST_MAIN(BenchExercise)
#include "bench_exercise.moc"
