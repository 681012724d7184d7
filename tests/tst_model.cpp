// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise model: block placement, the addition problem and the check
// of the blocks in the problem area.
#include "modelfixture.h"

#include <QTest>

using O = OptionSet;

// Exercises the model through a ModelFixture, which holds the options, the board with its blocks,
// the slots, the problem and the checker. A typical test sets the options, lets nextExercise()
// deal the blocks, and then overwrites the drawn values so that the outcome is known. From there
// it builds a problem from the block values, or drops blocks into the problem area and asks the
// checker. Blocks, slots and addends are numbered from 1, while the lists and traces that describe
// them start at 0. The area's count and the blocks' own marks are kept separately, so the helpers
// have to change them together.
class TestModel : public QObject
{
    Q_OBJECT

private slots:
    void slotsTakeTheRescaledMarkers();
    void placedBlocksStandOnDistinctSlotsAndTraceThem_data();
    void placedBlocksStandOnDistinctSlotsAndTraceThem();
    void resetFreesAllSlotsAndReadsTheCount();
    void blockCountOutsideTheSlotsIsKeptWithinThem_data();
    void blockCountOutsideTheSlotsIsKeptWithinThem();
    void dimmingGreysTheOthersAndHidesTheProblemDigits();

    void problemTextAndAnswerPosition_data();
    void problemTextAndAnswerPosition();
    void textWithoutEqualsWordEndsInABlank();
    void buildTakesTwoDifferentBlocks();
    void equalAddendsMakeOneValue();
    void firstAddendBlockIsTheLeftmostForEqualAddends();
    void firstAddendBlockFollowsTheProblemNotThePosition();

    void areaBoundaryIsTheLowerLine_data();
    void areaBoundaryIsTheLowerLine();
    void checkAcceptsExactlyTheAddends_data();
    void checkAcceptsExactlyTheAddends();
    void clearEmptiesTheCount();
};

namespace {

// Gives the fixture's blocks fixed values and sets the problem a + b.
void setProblem(ModelFixture &fx, const QList<int> &values, int a, int b)
{
    // The count has to be set before nextExercise(), which deals as many blocks as the options ask
    // for; the loop below relies on one block for each value.
    fx.options.setCount(O::EPoziom, values.size());
    fx.options.setOn(O::CBNoRepeat, false);
    fx.nextExercise();
    for (int i = 1; i <= values.size(); ++i)
        fx.block(i)->Value = values[i - 1];
    // The values are held by the blocks and by the model, so both get the same list; otherwise the
    // two would describe different exercises.
    fx.model.setBlockValues(values);
    fx.dzialanie->Addends[1] = a;
    fx.dzialanie->Addends[2] = b;
    // A set keeps equal addends once: 2 + 2 leaves { 2 }, while 3 + 4 leaves { 3, 4 }.
    fx.dzialanie->ValueSet = { a, b };
    fx.dzialanie->Sum = a + b;
}

// Drops block i into the problem area the way the drop counts it.
void putInArea(ModelFixture &fx, int i)
{
    TMojPanel *block = fx.block(i);
    block->move(block->x(), fx.sprawdzacz->LineTop + 40);
    // This has to come before the block is marked as inside, because EntersArea() is false for a
    // block already there. A failure leaves only this helper, and the calling test goes on.
    QVERIFY(fx.sprawdzacz->EntersArea(block->y(), block->inProblem()));
    fx.model.putIntoArea(i);
    // The checker does not count by itself here. Without this step the blocks would be in the area
    // while InCount still said otherwise.
    ++fx.sprawdzacz->InCount;
}

// The values of the blocks in the problem area, as a drop hands them to the
// checker.
QList<int> valuesInArea(ModelFixture &fx)
{
    // The values come out in the order of the block numbers, not of the drops: with blocks 3, 4,
    // 1, 3, dropping block 4 and then block 2 gives 4, 3.
    QList<int> values;
    for (int i = 1; i <= fx.obdzielacz->BlockCount; ++i) {
        if (fx.block(i) && fx.block(i)->inProblem())
            values << fx.block(i)->GetValue();
    }
    return values;
}

} // namespace

void TestModel::slotsTakeTheRescaledMarkers()
{
    ModelFixture fx;
    QCOMPARE(fx.obdzielacz->BlockCount, 4);
    QCOMPARE(fx.obdzielacz->slot(1).Left, 72);
    QCOMPARE(fx.obdzielacz->slot(1).Top, 88);
    QCOMPARE(fx.obdzielacz->slot(10).Left, 648);
    QCOMPARE(fx.obdzielacz->slot(10).Top, 219);
    QCOMPARE(fx.obdzielacz->slot(13).Left, 12);
    QCOMPARE(fx.obdzielacz->slot(13).Top, 228);
    // Building the fixture places no blocks, so every slot is still free.
    for (int k = 1; k <= TObdzielacz::SlotCount; ++k)
        QVERIFY(!fx.obdzielacz->slot(k).Taken);
}

void TestModel::placedBlocksStandOnDistinctSlotsAndTraceThem_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("2") << 2;
    QTest::newRow("4") << 4;
    QTest::newRow("10") << 10;
    QTest::newRow("13, every slot") << 13;
}

void TestModel::placedBlocksStandOnDistinctSlotsAndTraceThem()
{
    QFETCH(int, count);
    ModelFixture fx;
    fx.options.setOn(O::CBNoRepeat, false);
    fx.options.setCount(O::EPoziom, count);
    // The slots are drawn anew each round. The row with 13 blocks also shows that nextExercise()
    // frees the old slots first, as a second round would otherwise find none.
    for (int round = 0; round < 10; ++round) {
        fx.nextExercise();
        const QStringList trace = fx.trace->text().split(QLatin1Char(' '));
        // "7 2 11 4 ": each number followed by one blank.
        QCOMPARE(trace.size(), count + 1);
        // The blank after the last number makes split() add an empty part at the end, which is why
        // four blocks give five parts.
        QCOMPARE(trace.last(), QString());
        QSet<int> used;
        for (int i = 1; i <= count; ++i) {
            const int k = trace[i - 1].toInt();
            QVERIFY(k >= 1 && k <= 13);
            used.insert(k);
            const auto &slot = fx.obdzielacz->slot(k);
            QVERIFY(slot.Taken);
            QCOMPARE(fx.block(i)->pos(), QPoint(slot.Left, slot.Top));
            QCOMPARE(fx.block(i)->parentWidget(), &fx.area);
            // Every block has its dots on itself.
            for (int d = 1; d <= TMojPanel::DotCount; ++d)
                QCOMPARE(fx.block(i)->shape(d)->parentWidget(), fx.block(i));
        }
        // A slot drawn twice would enter the set once and make it smaller than the count.
        QCOMPARE(used.size(), count);
        int taken = 0;
        for (int k = 1; k <= TObdzielacz::SlotCount; ++k)
            taken += fx.obdzielacz->slot(k).Taken;
        // All the traced slots were found taken above, so an equal total means that no slot
        // outside the trace is marked.
        QCOMPARE(taken, count);
    }
}

void TestModel::resetFreesAllSlotsAndReadsTheCount()
{
    ModelFixture fx;
    // Blocks are placed first so that there are taken slots for ResetSlots() to free.
    PlaceBlocks(fx.board, fx.trace);
    fx.options.setCount(O::EPoziom, 7);
    fx.clearBlocks();
    fx.obdzielacz->ResetSlots();
    // The fixture began with 4 blocks, so 7 can only come from the option, read again at the
    // reset.
    QCOMPARE(fx.obdzielacz->BlockCount, 7);
    for (int k = 1; k <= TObdzielacz::SlotCount; ++k)
        QVERIFY(!fx.obdzielacz->slot(k).Taken);
}

// The upper bound is the 13 slots. The lower bound is 2, because a problem is made from two
// different blocks.
void TestModel::blockCountOutsideTheSlotsIsKeptWithinThem_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("placed");
    QTest::newRow("20") << 20 << 13;
    QTest::newRow("14") << 14 << 13;
    QTest::newRow("1") << 1 << 2;
    QTest::newRow("0") << 0 << 2;
}

void TestModel::blockCountOutsideTheSlotsIsKeptWithinThem()
{
    QFETCH(int, asked);
    QFETCH(int, placed);
    ModelFixture fx;
    fx.options.setOn(O::CBNoRepeat, false);
    fx.options.setCount(O::EPoziom, asked);
    fx.nextExercise();
    QCOMPARE(int(fx.obdzielacz->BlockCount), placed);
    QVERIFY(fx.block(placed));
    // The problem still comes from two different blocks.
    QVERIFY(fx.dzialanie->ValueSet.size() >= 1);
    // PickFreeSlot() gives 0 when no slot is left. That holds with 13 blocks placed; with 2 there
    // are eleven free slots and the result must not be 0.
    QCOMPARE(fx.obdzielacz->PickFreeSlot() == 0, placed == 13);
}

void TestModel::dimmingGreysTheOthersAndHidesTheProblemDigits()
{
    ModelFixture fx;
    setProblem(fx, { 3, 4, 5, 1 }, 3, 4);
    fx.model.putIntoArea(1);
    fx.model.putIntoArea(2);
    // Read before dimming, to show later that the blocks in the problem keep their own colour.
    const QColor dotColour = fx.block(1)->shape(1)->fillColor();

    DimOtherBlocks(fx.board);

    const QColor silver(0xC0, 0xC0, 0xC0);
    for (int i : { 3, 4 }) {
        QVERIFY(!fx.block(i)->isEnabled());
        // isHidden() asks for the label's own state, so the answer does not depend on whether the
        // window around it is shown.
        QVERIFY(!fx.block(i)->LCyfra->isHidden());
        for (int d = 1; d <= TMojPanel::DotCount; ++d) {
            QCOMPARE(fx.block(i)->shape(d)->fillColor(), silver);
            QCOMPARE(fx.block(i)->shape(d)->outlineColor(), silver);
        }
    }
    // The blocks of the problem stay enabled and coloured and lose only their digits.
    for (int i : { 1, 2 }) {
        QVERIFY(fx.block(i)->isEnabled());
        QVERIFY(fx.block(i)->LCyfra->isHidden());
        QCOMPARE(fx.block(i)->shape(1)->fillColor(), dotColour);
        QCOMPARE(fx.block(i)->shape(1)->outlineColor(), QColor(Qt::black));
    }
}

void TestModel::problemTextAndAnswerPosition_data()
{
    QTest::addColumn<int>("plus");
    QTest::addColumn<int>("equals");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");

    // The offset is the sum of a part for each word. Against "=", "jest" adds 44 and "równa się"
    // 144; against "+", "i" takes off 10 and "dodać" adds 80. So "dodać jest" is 116 + 80 + 44 =
    // 240.
    QTest::newRow("+ =") << int(O::RBAddOperPlus) << int(O::RBEqOperEq) << "3 + 4 =" << 116;
    QTest::newRow("+ jest") << int(O::RBAddOperPlus) << int(O::RBEqOperIs) << "3 + 4 jest" << 160;
    QTest::newRow("+ równa się") << int(O::RBAddOperPlus) << int(O::RBEqOperRownaSie) << "3 + 4 równa się" << 260;
    QTest::newRow("i =") << int(O::RBAddOperAnd) << int(O::RBEqOperEq) << "3 i 4 =" << 106;
    QTest::newRow("i jest") << int(O::RBAddOperAnd) << int(O::RBEqOperIs) << "3 i 4 jest" << 150;
    QTest::newRow("i równa się") << int(O::RBAddOperAnd) << int(O::RBEqOperRownaSie) << "3 i 4 równa się" << 250;
    QTest::newRow("dodać =") << int(O::RBAddOperDodac) << int(O::RBEqOperEq) << "3 dodać 4 =" << 196;
    QTest::newRow("dodać jest") << int(O::RBAddOperDodac) << int(O::RBEqOperIs) << "3 dodać 4 jest" << 240;
    QTest::newRow("dodać równa się") << int(O::RBAddOperDodac) << int(O::RBEqOperRownaSie) << "3 dodać 4 równa się" << 340;
}

void TestModel::problemTextAndAnswerPosition()
{
    QFETCH(int, plus);
    QFETCH(int, equals);
    QFETCH(QString, text);
    QFETCH(int, offset);

    ModelFixture fx;
    // The choices travel through the data table as int and are turned back into the enum here.
    fx.options.check(O::Choice(plus));
    fx.options.check(O::Choice(equals));
    fx.options.setOn(O::CBNoRepeat, false);
    fx.options.setCount(O::EPoziom, 2);
    fx.nextExercise();
    fx.block(1)->Value = 3;
    fx.block(2)->Value = 4;
    // Block 1 first, then block 2 (the draw of block 1 again is skipped).
    fx.fakes.random.queued = { 0, 0, 1 };
    // nextExercise() has already built a problem from the drawn values, so it is built again now
    // that the blocks hold 3 and 4.
    fx.dzialanie->Build(blockValues(fx.board));

    QCOMPARE(fx.dzialanie->GetText(), text);
    QCOMPARE(fx.dzialanie->ResultLeft, 144 + offset);
    QCOMPARE(fx.dzialanie->GetSum(), 7);
    QCOMPARE(fx.dzialanie->ValueSet, (QSet<int> { 3, 4 }));
}

void TestModel::textWithoutEqualsWordEndsInABlank()
{
    ModelFixture fx;
    fx.dzialanie->Addends[1] = 0;
    fx.dzialanie->Addends[2] = 5;
    fx.dzialanie->EqualsWord.clear();
    // Only the word is left out. The blank before it stays, and an addend of 0 is written like any
    // other number.
    QCOMPARE(fx.dzialanie->GetText(), QStringLiteral("0 + 5 "));
}

void TestModel::buildTakesTwoDifferentBlocks()
{
    ModelFixture fx;
    fx.options.setOn(O::CBNoRepeat, false);
    fx.options.setCount(O::EPoziom, 2);
    QSet<QPair<int, int>> orders;
    // The order of the addends is drawn, so many rounds are needed for both orders to turn up.
    for (int round = 0; round < 40; ++round) {
        fx.nextExercise();
        fx.block(1)->Value = 1;
        fx.block(2)->Value = 2;
        fx.dzialanie->Build(blockValues(fx.board));
        const auto order = qMakePair(int(fx.dzialanie->Addends[1]), int(fx.dzialanie->Addends[2]));
        // The values 1 and 2 tell the blocks apart: a pair such as (1, 1) would mean that one
        // block was used for both addends.
        QVERIFY(order == qMakePair(1, 2) || order == qMakePair(2, 1));
        orders.insert(order);
    }
    QCOMPARE(orders.size(), 2);
}

void TestModel::equalAddendsMakeOneValue()
{
    ModelFixture fx;
    fx.options.setOn(O::CBNoRepeat, false);
    fx.options.setCount(O::EPoziom, 2);
    fx.nextExercise();
    fx.block(1)->Value = 5;
    fx.block(2)->Value = 5;
    fx.dzialanie->Build(blockValues(fx.board));
    // The sum comes from the two addends, not from the set, which holds a single 5 here.
    QCOMPARE(fx.dzialanie->GetSum(), 10);
    QCOMPARE(fx.dzialanie->ValueSet, (QSet<int> { 5 }));
    QCOMPARE(fx.dzialanie->GetText(), QStringLiteral("5 + 5 ="));
}

void TestModel::firstAddendBlockIsTheLeftmostForEqualAddends()
{
    ModelFixture fx;
    setProblem(fx, { 5, 2, 5 }, 5, 5);
    putInArea(fx, 1);
    putInArea(fx, 3);
    // Only x changes. Keeping y leaves the block below the line, where putInArea() set it down.
    fx.block(1)->move(400, fx.block(1)->y());
    fx.block(3)->move(100, fx.block(3)->y());
    // Both blocks hold 5, so the value cannot tell them apart and the position does: block 3 at
    // 100 stands left of block 1 at 400.
    QCOMPARE(fx.block(fx.dzialanie->FirstAddendBlock(blockRecords(fx.board))), fx.block(3));
    QCOMPARE(fx.block(fx.dzialanie->SecondAddendBlock(blockRecords(fx.board))), fx.block(1));

    // The roles follow the positions.
    fx.block(1)->move(50, fx.block(1)->y());
    // With block 1 at 50 and block 3 still at 100 the answers swap, so the roles are worked out at
    // each call and not remembered.
    QCOMPARE(fx.block(fx.dzialanie->FirstAddendBlock(blockRecords(fx.board))), fx.block(1));
    QCOMPARE(fx.block(fx.dzialanie->SecondAddendBlock(blockRecords(fx.board))), fx.block(3));
}

void TestModel::firstAddendBlockFollowsTheProblemNotThePosition()
{
    ModelFixture fx;
    setProblem(fx, { 4, 1, 3 }, 3, 4);
    putInArea(fx, 1);
    putInArea(fx, 3);
    // Block 1 holds 4 and stands on the left, yet the problem reads 3 + 4, so block 3 has to be
    // the first addend. Position counts only between equal values.
    fx.block(1)->move(10, fx.block(1)->y());
    fx.block(3)->move(500, fx.block(3)->y());
    QCOMPARE(fx.block(fx.dzialanie->FirstAddendBlock(blockRecords(fx.board))), fx.block(3));
    QCOMPARE(fx.block(fx.dzialanie->SecondAddendBlock(blockRecords(fx.board))), fx.block(1));
    // Outside the area, nothing qualifies.
    fx.model.takeOutOfArea(1);
    fx.model.takeOutOfArea(3);
    // The blocks have not moved, so it is their mark and not their place on the screen that rules
    // them out.
    QCOMPARE(fx.block(fx.dzialanie->FirstAddendBlock(blockRecords(fx.board))), nullptr);
    QCOMPARE(fx.block(fx.dzialanie->SecondAddendBlock(blockRecords(fx.board))), nullptr);
}

// The line itself still counts as outside. With the line at 511, a block outside enters at 512,
// and a block inside leaves at 511. A block already on the right side does neither.
void TestModel::areaBoundaryIsTheLowerLine_data()
{
    QTest::addColumn<int>("below");
    QTest::addColumn<bool>("inProblem");
    QTest::addColumn<bool>("enters");
    QTest::addColumn<bool>("leaves");

    QTest::newRow("on the line, outside") << 0 << false << false << false;
    QTest::newRow("one lower, outside") << 1 << false << true << false;
    QTest::newRow("on the line, inside") << 0 << true << false << true;
    QTest::newRow("one lower, inside") << 1 << true << false << false;
    QTest::newRow("above, outside") << -50 << false << false << false;
}

void TestModel::areaBoundaryIsTheLowerLine()
{
    QFETCH(int, below);
    QFETCH(bool, inProblem);
    QFETCH(bool, enters);
    QFETCH(bool, leaves);

    // The checker alone, on plain numbers: no block, no window.
    TSprawdzacz checker(511);
    QCOMPARE(checker.EntersArea(checker.LineTop + below, inProblem), enters);
    QCOMPARE(checker.LeavesArea(checker.LineTop + below, inProblem), leaves);
    // The window's lower line at 1366 x 768 is where it starts.
    QCOMPARE(ModelFixture().sprawdzacz->LineTop, 511);
}

void TestModel::checkAcceptsExactlyTheAddends_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QList<int>>("inArea");
    QTest::addColumn<bool>("accepted");

    // The lists in the rows name blocks, not values: blocks 1 and 4 hold 3, block 2 holds 4, block
    // 3 holds 1, and blocks 5 and 6 hold 2.
    const QList<int> blocks = { 3, 4, 1, 3, 2, 2 };
    QTest::newRow("3+4 with 4 and 3") << blocks << 3 << 4 << QList<int> { 2, 1 } << true;
    QTest::newRow("3+4 with another 3") << blocks << 3 << 4 << QList<int> { 4, 2 } << true;
    QTest::newRow("3+4 with 3 alone") << blocks << 3 << 4 << QList<int> { 1 } << false;
    QTest::newRow("3+4 with a third block") << blocks << 3 << 4 << QList<int> { 1, 2, 3 } << false;
    // The number of blocks is right and 3 belongs to the problem, but the 4 is missing, so neither
    // the count nor membership alone is enough.
    QTest::newRow("3+4 with 3 and 3") << blocks << 3 << 4 << QList<int> { 1, 4 } << false;
    QTest::newRow("2+2 with two 2s") << blocks << 2 << 2 << QList<int> { 5, 6 } << true;
    // One block already covers the set { 2 }, so this row fails only because two blocks are
    // needed.
    QTest::newRow("2+2 with one 2") << blocks << 2 << 2 << QList<int> { 5 } << false;
    QTest::newRow("2+2 with 2 and 1") << blocks << 2 << 2 << QList<int> { 5, 3 } << false;
    QTest::newRow("empty area") << blocks << 3 << 4 << QList<int>() << false;
}

void TestModel::checkAcceptsExactlyTheAddends()
{
    QFETCH(QList<int>, values);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QList<int>, inArea);
    QFETCH(bool, accepted);

    ModelFixture fx;
    setProblem(fx, values, a, b);
    for (int i : inArea)
        putInArea(fx, i);
    QCOMPARE(fx.sprawdzacz->Check(*fx.dzialanie, valuesInArea(fx)), accepted);
}

void TestModel::clearEmptiesTheCount()
{
    ModelFixture fx;
    setProblem(fx, { 3, 4 }, 3, 4);
    putInArea(fx, 1);
    putInArea(fx, 2);
    fx.sprawdzacz->Beeped = true;
    // The answer has to be accepted first, or the refusal after Clear() would prove nothing.
    QVERIFY(fx.sprawdzacz->Check(*fx.dzialanie, valuesInArea(fx)));
    fx.sprawdzacz->Clear();
    QCOMPARE(fx.sprawdzacz->InCount, 0);
    QVERIFY(!fx.sprawdzacz->Beeped);
    // No block was taken out of the area, so the values are still 3 and 4; with the count at 0 the
    // same answer is refused.
    QVERIFY(!fx.sprawdzacz->Check(*fx.dzialanie, valuesInArea(fx)));
}

// The blocks are widgets, so these tests need the full application object that QTEST_MAIN creates.
QTEST_MAIN(TestModel)
#include "tst_model.moc"
