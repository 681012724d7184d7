// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The counting block: size, digit, dots, the value it deals and the three
// arrangements of its dots.
#include "modelfixture.h"

#include <QTest>

using O = OptionSet;

namespace {

// A block on the area with its dots, dealt the given value (zero allowed,
// repeats allowed, so the value is the first draw).
TMojPanel *makeBlock(ModelFixture &fx, int value)
{
    // makeBlock sets these two options itself, while layout, kind, colour and digit options are
    // left alone, so a test has to set those on the fixture before calling it.
    fx.options.setOn(O::CBZero, true);
    fx.options.setOn(O::CBNoRepeat, false);
    auto *block = new TMojPanel(fx.board, &fx.area);
    block->Kreuj_9_Shapow();
    // Qt hides a widget when its parent changes, so show() has to follow setParent(). With the
    // order swapped the dots would end up hidden.
    for (int d = 1; d <= TMojPanel::DotCount; ++d) {
        block->shape(d)->setParent(block);
        block->shape(d)->show();
    }
    // The value is queued only after Kreuj_9_Shapow, because creating the dots also draws numbers
    // when random kinds or colours are chosen and would use it up. Putting it at the front makes
    // it the next draw even if something else is already waiting.
    fx.fakes.random.queued.push_front(value);
    block->SetValue();
    return block;
}

// Lists the numbers of the dots that are not hidden, in ascending order. isHidden() is asked
// rather than isVisible() because it reflects the dot's own state, so the answer is right even
// while the area itself has not been shown.
QList<int> shownCells(const TMojPanel &block)
{
    QList<int> cells;
    for (int d = 1; d <= TMojPanel::DotCount; ++d) {
        if (!block.shape(d)->isHidden())
            cells << d;
    }
    return cells;
}

} // namespace

// Qt Test runs the private slots in the order of declaration, and a slot ending in _data only
// supplies the rows for the slot of the same name. Each test builds its own ModelFixture, so
// options, queued draws and blocks do not carry over from one test or row to the next.
class TestBlocks : public QObject
{
    Q_OBJECT

private slots:
    void blockAndDotsFollowTheScreen();
    void digitShowsOnlyWithItsOption_data();
    void digitShowsOnlyWithItsOption();

    void lineShowsTheFirstDotsInOneRow_data();
    void lineShowsTheFirstDotsInOneRow();
    void dominoShowsThePatternOfEachValue_data();
    void dominoShowsThePatternOfEachValue();
    void gridCellsStandRightOfTheDigit();
    void randomCellsAreDistinctAndAsManyAsTheValue();

    void kindsAndColoursFollowTheOptions_data();
    void kindsAndColoursFollowTheOptions();
    void randomKindIsChosenAgainWhenShownButColourIsNot();

    void valuesStayWithinTheOptions_data();
    void valuesStayWithinTheOptions();
    void allDifferentSixBlocksShowOneToSix();
    void allDifferentWithNoValueLeftRepeatsInsteadOfHanging();

    void pressOnDigitOrDotReachesTheBlock_data();
    void pressOnDigitOrDotReachesTheBlock();
    void freeingABlockFreesDotsThatStandElsewhere();
};

void TestBlocks::blockAndDotsFollowTheScreen()
{
    ModelFixture fx;
    TMojPanel *block = makeBlock(fx, 3);
    QCOMPARE(block->size(), QSize(225, 80));
    QCOMPARE(block->shape(1)->size(), QSize(17, 17));
    // The digit stands 5 from the left edge, with its top 27 above the bottom of the 80 high
    // block, that is at y = 53.
    QCOMPARE(block->LCyfra->pos(), QPoint(5, 80 - 27));
    QCOMPARE(block->LCyfra->text(), QStringLiteral("3"));
    QCOMPARE(block->LCyfra->font().pointSize(), 12);
    QCOMPARE(block->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(block->shape(5)->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(block->frameShape(), QFrame::Panel);
    QCOMPARE(block->frameShadow(), QFrame::Raised);
    QCOMPARE(block->lineWidth(), 3);
    QVERIFY(!block->inProblem());
    QVERIFY(!block->PawShown);
}

void TestBlocks::digitShowsOnlyWithItsOption_data()
{
    QTest::addColumn<bool>("showDigits");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestBlocks::digitShowsOnlyWithItsOption()
{
    QFETCH(bool, showDigits);
    ModelFixture fx;
    fx.options.setOn(O::CBShowCyfry, showDigits);
    // Zero is the value where the digit is the only thing to see: the text must be set even when
    // the label is hidden, and no dot may show.
    TMojPanel *block = makeBlock(fx, 0);
    QCOMPARE(!block->LCyfra->isHidden(), showDigits);
    QCOMPARE(block->LCyfra->text(), QStringLiteral("0"));
    QVERIFY(shownCells(*block).isEmpty());
}

void TestBlocks::lineShowsTheFirstDotsInOneRow_data()
{
    QTest::addColumn<int>("value");
    for (int v = 0; v <= 6; ++v)
        QTest::addRow("%d", v) << v;
}

// For the value 3 the expected cells are 1, 2 and 3; for 0 the list is empty. Positions are
// compared for all dots, hidden ones too, so dot 2 must stand at 30 x 1.5 = 45 whatever the value.
void TestBlocks::lineShowsTheFirstDotsInOneRow()
{
    QFETCH(int, value);
    ModelFixture fx;
    fx.options.check(O::RBLinia);
    TMojPanel *block = makeBlock(fx, value);

    QList<int> expected;
    for (int d = 1; d <= value; ++d)
        expected << d;
    QCOMPARE(shownCells(*block), expected);
    // 10, 30, 50 ... before scaling, at 22: x 1.5 and x 1.15 truncated.
    for (int d = 1; d <= TMojPanel::DotCount; ++d)
        QCOMPARE(block->shape(d)->pos(), QPoint(int((20 * (d - 1) + 10) * 1.5), 25));
}

void TestBlocks::dominoShowsThePatternOfEachValue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("cells");

    // Cells are numbered row by row from the top left: 1 to 3 on top, 4 to 6 in the middle, 7 to 9
    // at the bottom. The value 6 therefore fills the top and bottom rows.
    QTest::newRow("0") << 0 << QList<int>();
    QTest::newRow("1") << 1 << QList<int> { 5 };
    QTest::newRow("2 centre and right of it") << 2 << QList<int> { 5, 6 };
    QTest::newRow("3") << 3 << QList<int> { 1, 5, 9 };
    QTest::newRow("4 right two of top and bottom") << 4 << QList<int> { 2, 3, 8, 9 };
    QTest::newRow("5") << 5 << QList<int> { 1, 3, 5, 7, 9 };
    QTest::newRow("6") << 6 << QList<int> { 1, 2, 3, 7, 8, 9 };
}

void TestBlocks::dominoShowsThePatternOfEachValue()
{
    QFETCH(int, value);
    QFETCH(QList<int>, cells);
    ModelFixture fx;
    fx.options.check(O::RBDomino);
    TMojPanel *block = makeBlock(fx, value);
    QCOMPARE(shownCells(*block), cells);
}

void TestBlocks::gridCellsStandRightOfTheDigit()
{
    ModelFixture fx;
    fx.options.check(O::RBDomino);
    TMojPanel *block = makeBlock(fx, 6);
    // Columns at 63, 91, 119 and rows at 7, 25, 43 before scaling.
    const int columns[] = { 94, 136, 178 };
    // The fractions are cut off, not rounded: 91 x 1.5 = 136.5 gives 136 and 25 x 1.15 = 28.75
    // gives 28.
    const int rows[] = { 8, 28, 49 };
    // Dot 6 has column index 5 % 3 = 2 and row index 5 / 3 = 1, so it belongs at (178, 28).
    for (int d = 1; d <= TMojPanel::DotCount; ++d)
        QCOMPARE(block->shape(d)->pos(), QPoint(columns[(d - 1) % 3], rows[(d - 1) / 3]));
}

void TestBlocks::randomCellsAreDistinctAndAsManyAsTheValue()
{
    ModelFixture fx;
    fx.options.check(O::RBLosowo);
    QSet<QList<int>> layouts;
    for (int round = 0; round < 40; ++round) {
        const int value = round % 7;
        TMojPanel *block = makeBlock(fx, value);
        const QList<int> cells = shownCells(*block);
        // A dot can appear only once in the list, so if the same cell were picked twice the list
        // would come out shorter than the value.
        QCOMPARE(cells.size(), value);
        // Only layouts of one value are collected, since different values give different lists
        // anyway and would make the final check pass by themselves. Over 40 rounds the value 6
        // comes up five times, in rounds 6, 13, 20, 27 and 34.
        if (value == 6)
            layouts.insert(cells);
        delete block;
    }
    // Blocks with the same value do not all share one layout.
    QVERIFY(layouts.size() > 1);
}

void TestBlocks::kindsAndColoursFollowTheOptions_data()
{
    QTest::addColumn<int>("kindOption");
    QTest::addColumn<int>("colourOption");
    QTest::addColumn<ShapeWidget::Kind>("kind");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("circle black") << int(O::RBCircle) << int(O::RBBlack) << ShapeWidget::Circle << QColor(0, 0, 0);
    QTest::newRow("square green") << int(O::RBSquare) << int(O::RBGreen) << ShapeWidget::Square << QColor(0, 128, 0);
    QTest::newRow("diamond red") << int(O::RBDiamond) << int(O::RBRed) << ShapeWidget::Diamond << QColor(255, 0, 0);
    QTest::newRow("triangle black") << int(O::RBTriangle) << int(O::RBBlack) << ShapeWidget::Triangle << QColor(0, 0, 0);
}

void TestBlocks::kindsAndColoursFollowTheOptions()
{
    QFETCH(int, kindOption);
    QFETCH(int, colourOption);
    QFETCH(ShapeWidget::Kind, kind);
    QFETCH(QColor, colour);

    ModelFixture fx;
    fx.options.check(O::Choice(kindOption));
    fx.options.check(O::Choice(colourOption));
    TMojPanel *block = makeBlock(fx, 4);
    // All dots are checked, including those that the value 4 leaves hidden. The outline stays
    // black whatever the fill colour.
    for (int d = 1; d <= TMojPanel::DotCount; ++d) {
        QCOMPARE(block->shape(d)->kind(), kind);
        QCOMPARE(block->shape(d)->fillColor(), colour);
        QCOMPARE(block->shape(d)->outlineColor(), QColor(Qt::black));
    }
}

// The block is built by hand instead of with makeBlock, because the draws for creation must be
// queued before Kreuj_9_Shapow runs and those for dealing after it.
void TestBlocks::randomKindIsChosenAgainWhenShownButColourIsNot()
{
    ModelFixture fx;
    fx.options.setOn(O::CBZero, true);
    fx.options.setOn(O::CBNoRepeat, false);
    fx.options.check(O::RBRandomShape);
    fx.options.check(O::RBRandomColor);
    auto *block = new TMojPanel(fx.board, &fx.area);

    // At creation each dot draws a kind, then a colour: all circles, each
    // colour in turn.
    for (int d = 1; d <= TMojPanel::DotCount; ++d) {
        // For the first three dots the queue reads 0, 0, 0, 1, 0, 2: circle black, circle green,
        // circle red.
        fx.fakes.random.queued.push_back(0);
        fx.fakes.random.queued.push_back((d - 1) % 3);
    }
    block->Kreuj_9_Shapow();
    // The value, then a fresh kind per dot: all triangles.
    fx.fakes.random.queued.push_back(6);
    // A kind is queued for each dot, not just for the six that the value shows.
    for (int d = 1; d <= TMojPanel::DotCount; ++d)
        fx.fakes.random.queued.push_back(3);
    block->SetValue();

    const QColor colours[] = { QColor(0, 0, 0), QColor(0, 128, 0), QColor(255, 0, 0) };
    for (int d = 1; d <= TMojPanel::DotCount; ++d) {
        QCOMPARE(block->shape(d)->kind(), ShapeWidget::Triangle);
        QCOMPARE(block->shape(d)->fillColor(), colours[(d - 1) % 3]);
    }
    QCOMPARE(block->Value, 6);
    // Nothing may be left over: a dot that skipped its draw, at creation or at dealing, would
    // leave a number in the queue.
    QVERIFY(fx.fakes.random.queued.empty());
    delete block;
}

void TestBlocks::valuesStayWithinTheOptions_data()
{
    QTest::addColumn<int>("largest");
    QTest::addColumn<bool>("zero");

    QTest::newRow("1 without zero") << 1 << false;
    QTest::newRow("1 with zero") << 1 << true;
    QTest::newRow("4 without zero") << 4 << false;
    QTest::newRow("6 with zero") << 6 << true;
}

void TestBlocks::valuesStayWithinTheOptions()
{
    QFETCH(int, largest);
    QFETCH(bool, zero);

    ModelFixture fx;
    fx.options.setOn(O::CBNoRepeat, false);
    fx.options.setCount(O::ENPLiczba, largest);
    fx.options.setOn(O::CBZero, zero);
    // Collects the distinct values dealt. With zero allowed the range 0 to largest holds largest +
    // 1 values, so the row "6 with zero" must end with seven.
    QSet<int> seen;
    for (int round = 0; round < 200; ++round) {
        TMojPanel block(fx.board, &fx.area);
        block.Kreuj_9_Shapow();
        block.SetValue();
        QVERIFY(block.Value >= (zero ? 0 : 1) && block.Value <= largest);
        seen.insert(block.Value);
    }
    // Every admissible value turns up.
    QCOMPARE(seen.size(), largest + (zero ? 1 : 0));
    // With repeats allowed, dealing leaves no value marked as used.
    QVERIFY(fx.model.usedValues().isEmpty());
}

void TestBlocks::allDifferentSixBlocksShowOneToSix()
{
    ModelFixture fx;
    fx.options.setOn(O::CBNoRepeat, true);
    fx.options.setOn(O::CBZero, false);
    fx.options.setCount(O::ENPLiczba, 6);
    fx.options.setCount(O::EPoziom, 6);
    for (int round = 0; round < 20; ++round) {
        // Six blocks use up all six values, so this also checks that each exercise starts with
        // none marked as used. The set compared below would lack a number if any value were dealt
        // twice.
        fx.nextExercise();
        QSet<int> values;
        for (int i = 1; i <= 6; ++i)
            values.insert(fx.block(i)->Value);
        QCOMPARE(values, (QSet<int> { 1, 2, 3, 4, 5, 6 }));
        QCOMPARE(fx.model.usedValues(), values);
    }
}

void TestBlocks::allDifferentWithNoValueLeftRepeatsInsteadOfHanging()
{
    // Three blocks but only the values 1 and 2: the settings window never
    // allows this, but the deal must still end.
    ModelFixture fx;
    fx.options.setOn(O::CBNoRepeat, true);
    fx.options.setOn(O::CBZero, false);
    fx.options.setCount(O::ENPLiczba, 2);
    fx.options.setCount(O::EPoziom, 3);
    fx.nextExercise();

    QSet<int> values;
    for (int i = 1; i <= 3; ++i) {
        QVERIFY(fx.block(i)->Value == 1 || fx.block(i)->Value == 2);
        values.insert(fx.block(i)->Value);
    }
    // The first two still differ; only the third repeats.
    QCOMPARE(values.size(), 2);
    QVERIFY(fx.block(1)->Value != fx.block(2)->Value);
    // The repeated value adds nothing new, so the used values remain 1 and 2.
    QCOMPARE(fx.model.usedValues(), (QSet<int> { 1, 2 }));
}

void TestBlocks::pressOnDigitOrDotReachesTheBlock_data()
{
    QTest::addColumn<int>("dot"); // 0 for the digit label
    QTest::newRow("digit") << 0;
    QTest::newRow("dot 1") << 1;
    QTest::newRow("dot 3") << 3;
}

void TestBlocks::pressOnDigitOrDotReachesTheBlock()
{
    QFETCH(int, dot);
    ModelFixture fx;
    // In one row the value 5 shows dots 1 to 5, so dots 1 and 3 are certain to be there for the
    // press.
    fx.options.check(O::RBLinia);
    TMojPanel *block = makeBlock(fx, 5);
    block->move(100, 100);
    fx.area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fx.area));

    // The cast gives both branches of the conditional a common type, QWidget pointer.
    QWidget *target = dot == 0 ? static_cast<QWidget *>(block->LCyfra) : block->shape(dot);
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(2, 2));
    // The press lands on a child widget, yet the block must record it, and in global coordinates
    // rather than those of the child.
    QCOMPARE(block->LastMouse, target->mapToGlobal(QPoint(2, 2)));
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(2, 2));

    // Once the handlers are detached, a press does nothing.
    block->LastMouse = QPoint(-1, -1);
    block->BlokujHandlery();
    // The target and point are the same as before, so the detached handlers are the only
    // difference, and any write would replace the (-1, -1) set above.
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(block->LastMouse, QPoint(-1, -1));
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(2, 2));
}

void TestBlocks::freeingABlockFreesDotsThatStandElsewhere()
{
    ModelFixture fx;
    TMojPanel *block = makeBlock(fx, 4);
    // Declared after the fixture, so it is destroyed first and takes itself off the area's
    // children before the area goes.
    QWidget other(&fx.area);
    QPointer<TMojShape> dot = block->shape(2);
    // From here the dot is no longer a child of the block, so Qt's own deletion of children would
    // not reach it; the block has to free it itself. The QPointer turns null once that has
    // happened.
    dot->setParent(&other);
    delete block;
    QVERIFY(dot.isNull());
    QVERIFY(other.children().isEmpty());
}

// Supplies main(). The moc file is included after it because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestBlocks)
#include "tst_blocks.moc"
