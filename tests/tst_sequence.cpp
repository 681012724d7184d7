// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One exercise from the first drag to the next exercise: dragging,
// the paw, snapping, the merged block, the hint and the arrow. Timers are
// fired by the test; the mouse is QTest's.
#include "programfixture.h"

#include "blocks/droprule.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using O = OptionSet;

namespace {

// QWidget keeps its children in stacking order: raise() moves a child to the end of children(),
// lower() to the beginning. The last entry of the result is therefore the block on top.
QList<TMojPanel *> blocksBottomToTop(QWidget *area)
{
    QList<TMojPanel *> order;
    for (QObject *child : area->children()) {
        auto *block = qobject_cast<TMojPanel *>(child);
        // The merged block casts to TMojPanel as well, so it has to be sorted out explicitly, or
        // it would appear in the order as one more block.
        if (block && !qobject_cast<TDoublePanel *>(block))
            order << block;
    }
    return order;
}

// What the window's client area shows inside `region` (client
// coordinates) is exactly the block, as it draws itself.
bool showsTheBlock(QWidget *area, TMojPanel *block, const QRect &region)
{
    // Both grabs are brought to one pixel format before they are compared. The region is in the
    // area's coordinates here and must be shifted by the block's position for its own grab: with
    // the block at (300, 40), the area's point (310, 45) is the block's (10, 5).
    const QImage seen = area->grab(region).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage own =
        block->grab(region.translated(-block->pos())).toImage().convertToFormat(QImage::Format_RGB32);
    // An empty region has no pixels that could differ, so it counts as a failure; otherwise a
    // block that misses the drawing altogether would pass.
    return !region.isEmpty() && seen == own;
}

// Visible dots of the merged block, left edges in order.
QList<int> visibleDotLefts(const TDoublePanel &merged)
{
    // The slots are walked from 1 to MergedCount and the result is not sorted, so a dot out of its
    // place shows up as a wrong list. isHidden() asks about the dot's own flag and does not depend
    // on whether its parents are on screen.
    QList<int> lefts;
    for (int k = 1; k <= TDoublePanel::MergedCount; ++k) {
        const TMojShape *dot = merged.mergedShape(k);
        if (dot && !dot->isHidden())
            lefts << dot->x();
    }
    return lefts;
}

} // namespace

// Each test builds its own Program on the stack, so nothing carries over from one to the next. A
// test brings the exercise to a stage by drags, clicks and fired timers, then compares the window,
// the timers and the checker's counters. A slot ending in _data supplies the rows for the slot of
// the same name.
class TestSequence : public QObject
{
    Q_OBJECT

private slots:
    void pressBringsTheBlockToTheFrontAndDragMovesItWithThePointer_data();
    void pressBringsTheBlockToTheFrontAndDragMovesItWithThePointer();
    void blocksSentBackStillCoverWhatIsDrawnOnTheWindow_data();
    void blocksSentBackStillCoverWhatIsDrawnOnTheWindow();
    void pawLiesUnderABlockAndLetsThePressThrough();
    void blockSentBackLiesUnderTheArrow();
    void moveWithoutTheLeftButtonDoesNothing();
    void touchDragMovesLikeAMouseDrag();

    void problemBlockEnteringIsCentredAndBeepsOnce_data();
    void problemBlockEnteringIsCentredAndBeepsOnce();
    void otherBlockEnteringIsCountedButNotMoved();
    void leavingTheAreaCountsOut();

    void snapTolerance_data();
    void snapTolerance();
    void secondBlockLeftOfTheFirstNeverSnaps();
    void snapShowsTheAnswerControl_data();
    void snapShowsTheAnswerControl();
    void dimmedBlocksDoNotDragByTheirDots();
    void thirdBlockTakesThePawAwayAndBack();
    void draggingTheFirstBlockTakesItsPawDown();
    void equalAddendsChangeRolesAtADrop();

    void mergedBlockCoversBothBlocks();
    void mergedBlockStaysInsideTheWindow_data();
    void mergedBlockStaysInsideTheWindow();
    void hintPushesTheGroupsTogetherAndApart();
    void hintWithSecondAddendZeroChangesNothingAndIsSilent();
    void pressedDotBlinksAndDotsDoNotDrag();
    void secondDotPressedBringsTheFirstBackAtOnce();
    void withoutTypingTheArrowComesWithTheHintButton();

    void arrowBlinksAfterACorrectSum();
    void wholeExerciseToTheNextOne();
    void noTickReachesAFreedExercise_data();
    void noTickReachesAFreedExercise();
    void mergedBlockFreedFirstHandsTheDotsBack();
};

void TestSequence::pressBringsTheBlockToTheFrontAndDragMovesItWithThePointer_data()
{
    QTest::addColumn<int>("grip"); // 0 block, -1 digit, n dot n
    QTest::newRow("block") << 0;
    QTest::newRow("digit") << -1;
    QTest::newRow("dot") << 2;
}

void TestSequence::pressBringsTheBlockToTheFrontAndDragMovesItWithThePointer()
{
    QFETCH(int, grip);
    Program p;
    // The list gives the numbers shown on blocks 1 to 4, and the last two arguments say which
    // blocks are the first and second addend. Here blocks 1 and 2 make 3 + 4, and blocks 3 and 4
    // do not belong to the problem.
    QVERIFY(p.startWith({ 3, 4, 1, 5 }, 1, 2));
    TMojPanel *b = p.block(3);
    // A press on the digit or on a dot goes to that child widget, not to the block, yet it has to
    // raise and drag the whole block just the same.
    QWidget *target = grip == 0 ? static_cast<QWidget *>(b)
                                : grip < 0 ? static_cast<QWidget *>(b->LCyfra) : b->shape(grip);
    const QPoint start = b->pos();

    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(3, 3));
    // Block 1 above block 2 and so on down; the pressed block on top.
    QCOMPARE(blocksBottomToTop(p.ui().centralwidget),
             (QList<TMojPanel *> { p.block(4), p.block(2), p.block(1), p.block(3) }));
    QTest::mouseMove(target, QPoint(3 + 37, 3 - 21));
    QCOMPARE(b->pos(), start + QPoint(37, -21));
    // Positions are in the target's own coordinates, and the target has moved along with the
    // block. This step therefore adds to the last one: 37 - 5 = 32 across and -21 + 2 = -19 down.
    QTest::mouseMove(target, QPoint(3 - 5, 3 + 2));
    QCOMPARE(b->pos(), start + QPoint(32, -19));
    // Letting go at the grip point adds no movement, so any change of position after this would
    // come from the drop itself.
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(b->pos(), start + QPoint(32, -19));
}

void TestSequence::blocksSentBackStillCoverWhatIsDrawnOnTheWindow_data()
{
    QTest::addColumn<QString>("under");
    // The two lines are read from the area's own rectangles; the third value is used as an object
    // name for findChild, so it must match the widget's name exactly.
    QTest::newRow("lower line") << "ld";
    QTest::newRow("upper line") << "lg";
    QTest::newRow("problem text") << "LDzialanie";
}

void TestSequence::blocksSentBackStillCoverWhatIsDrawnOnTheWindow()
{
    QFETCH(QString, under);
    Program p;
    QVERIFY(p.startWith({ 3, 4, 1, 5 }, 1, 2));
    ExerciseArea *area = p.ui().centralwidget;
    const QRect drawn = under == QLatin1String("ld") ? area->lowerLine()
                      : under == QLatin1String("lg") ? area->upperLine()
                                                     : area->findChild<QWidget *>(under)->geometry();
    TMojPanel *lying = p.block(3);
    // Across the line (still above the problem area), or over the start
    // of the problem text.
    const QPoint at = under == QLatin1String("ld") ? QPoint(300, p.lineTop() - 30)
                    : under == QLatin1String("lg") ? QPoint(500, 40)
                                                   : QPoint(drawn.x() + 20, 0);
    p.dragTo(lying, at);
    // The drop must leave the block where it was put, as the region checked below is cut from its
    // geometry.
    QCOMPARE(lying->pos(), at);
    const QRect region = lying->geometry() & drawn;
    QVERIFY(!region.isEmpty());
    // Without the block something is drawn there, so the check can fail.
    lying->hide();
    QVERIFY(!showsTheBlock(area, lying, region));
    lying->show();

    // A press on another block sends this one back among the blocks, but
    // not under what is drawn on the window.
    TMojPanel *other = p.block(4);
    // A press and release without a move is enough: the press alone raises the other block, and
    // nothing gets a new position.
    QTest::mousePress(other, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(other, Qt::LeftButton, {}, QPoint(3, 3));
    // Makes sure the first block really lost the top place; if it were still in front, the last
    // check would prove nothing.
    QCOMPARE(blocksBottomToTop(area).last(), other);
    QVERIFY(showsTheBlock(area, lying, region));
}

void TestSequence::pawLiesUnderABlockAndLetsThePressThrough()
{
    Program p;
    QVERIFY(p.startWith({ 3, 4, 1, 5 }, 1, 2));
    QWidget *area = p.ui().centralwidget;
    TMojPanel *first = p.block(1);
    TMojPanel *lying = p.block(3);
    p.dragTo(first, QPoint(100, p.lineTop() + 60));
    // On the line, so outside the problem area, where the paw will come.
    p.dragTo(lying, QPoint(first->x() + first->width() - 40, p.lineTop()));
    // With both addends in the area but far apart, the first block puts out its paw. The paw
    // starts at the right edge of that block, and the block lying on the line begins 40 pixels
    // left of that edge, so the two overlap.
    p.dragTo(p.block(2), QPoint(700, p.lineTop() + 60));
    QVERIFY(first->PawShown);
    const QRect region = first->Lapka->geometry() & lying->geometry();
    QVERIFY(!region.isEmpty());
    QVERIFY(showsTheBlock(area, lying, region));

    // A press there, through the window as a pointer gives it, reaches the
    // block, which comes to the front.
    const QPoint point = area->mapTo(&p.operacje, region.center());
    // The event goes to the window and not to a widget, so Qt itself looks up what lies under the
    // point. A press sent straight to the block would pass even if the paw were in the way.
    QTest::mousePress(p.operacje.windowHandle(), Qt::LeftButton, {}, point);
    QCOMPARE(blocksBottomToTop(area).last(), lying);
    QTest::mouseRelease(p.operacje.windowHandle(), Qt::LeftButton, {}, point);
    // The block was pressed and released without a move, so it is still on the line and still
    // outside the area.
    QVERIFY(!lying->inProblem());
}

void TestSequence::blockSentBackLiesUnderTheArrow()
{
    Program p;
    QVERIFY(p.startWith({ 3, 4, 1, 5 }, 1, 2));
    QWidget *area = p.ui().centralwidget;
    ArrowPanel *arrow = p.ui().PDalej;
    TMojPanel *lying = p.block(3);
    p.dragTo(lying, arrow->pos() - QPoint(10, 10));
    // childAt() gives the topmost widget at a point, which may be a dot or the digit of the block.
    // That is why the check is for "not the arrow" instead of for the block itself.
    QVERIFY(area->childAt(arrow->geometry().center()) != arrow);

    // Sent back, the block goes under the boxes, buttons and the arrow too,
    // so that a block dimmed there later cannot hide the arrow.
    QTest::mousePress(p.block(4), Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(p.block(4), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(area->childAt(arrow->geometry().center()), arrow);
}

void TestSequence::moveWithoutTheLeftButtonDoesNothing()
{
    Program p;
    QVERIFY(p.start());
    TMojPanel *b = p.block(1);
    const QPoint start = b->pos();
    // The same press, move and release as in a drag, but with the right button: the block must not
    // follow.
    QTest::mousePress(b, Qt::RightButton, {}, QPoint(3, 3));
    QTest::mouseMove(b, QPoint(60, 40));
    QTest::mouseRelease(b, Qt::RightButton, {}, QPoint(60, 40));
    QCOMPARE(b->pos(), start);
    // The release still ran the drop, which found nothing to change.
    QCOMPARE(p.inside.Sprawdzacz().InCount, 0);
}

void TestSequence::touchDragMovesLikeAMouseDrag()
{
    Program p;
    QVERIFY(p.startWith({ 3, 4, 1, 5 }, 1, 2));
    // The device is ours to delete: Qt 6.4 only registers it, and a device
    // per run of this test would pile up until the exit, where
    // LeakSanitizer counts it.
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QPointingDevice *finger = device.get();
    TMojPanel *b = p.block(1);
    QWidget *window = &p.operacje;
    const QPoint start = b->pos();
    // Touch points are given relative to the window, so the grip is converted once, before the
    // block moves.
    const QPoint grip = b->mapTo(window, QPoint(20, 20));

    // A touch sequence is sent when its temporary object is destroyed at the end of the statement.
    // One statement per step therefore gives separate press, move and release events, as a finger
    // would.
    QTest::touchEvent(window, finger).press(0, grip, window);
    QTest::touchEvent(window, finger).move(0, grip + QPoint(30, 15), window);
    // Window coordinates do not travel with the block, so the moves do not add up: the result is
    // 60 across, not 30 + 60. Adding lineTop() puts the top of the block below the line by as much
    // as its starting y.
    QTest::touchEvent(window, finger).move(0, grip + QPoint(60, p.lineTop()), window);
    QTest::touchEvent(window, finger).release(0, grip + QPoint(60, p.lineTop()), window);

    // Dropped below the line: it entered the area and was put on the row.
    QCOMPARE(b->x(), start.x() + 60);
    QVERIFY(b->inProblem());
    QCOMPARE(b->y(), p.lineTop() + 40);
}

void TestSequence::problemBlockEnteringIsCentredAndBeepsOnce_data()
{
    QTest::addColumn<bool>("soundEffect");
    QTest::newRow("with sound effect") << true;
    QTest::newRow("without") << false;
}

void TestSequence::problemBlockEnteringIsCentredAndBeepsOnce()
{
    QFETCH(bool, soundEffect);
    Program p;
    QVERIFY(p.startWith({ 3, 4, 1, 5 }, 1, 2));
    // Set after the exercise has been built: the option takes effect at the drop, without a new
    // exercise.
    p.options.setOn(O::CBSoundEffect, soundEffect);
    // The row on which a block is centred is 40 pixels below the line. A drop at 100 below the
    // line is pulled up by 60, while x stays as dropped.
    const int row = p.lineTop() + 40;

    p.dragTo(p.block(1), QPoint(100, p.lineTop() + 100));
    QCOMPARE(p.block(1)->pos(), QPoint(100, row));
    QVERIFY(p.block(1)->inProblem());
    QCOMPARE(p.fakes.sound.calls.count(QStringLiteral("beep")), soundEffect ? 1 : 0);
    QCOMPARE(p.inside.Sprawdzacz().Beeped, soundEffect);

    // The second block of the problem: with the sound effect the signal was
    // given, so it stays where dropped; without, it is centred too.
    p.dragTo(p.block(2), QPoint(600, p.lineTop() + 100));
    QCOMPARE(p.block(2)->y(), soundEffect ? p.lineTop() + 100 : row);
    QCOMPARE(p.fakes.sound.calls.count(QStringLiteral("beep")), soundEffect ? 1 : 0);
    // Both blocks are counted, whether or not the drop moved them to the row.
    QCOMPARE(p.inside.Sprawdzacz().InCount, 2);
}

void TestSequence::otherBlockEnteringIsCountedButNotMoved()
{
    Program p;
    QVERIFY(p.startWith({ 3, 4, 1, 5 }, 1, 2));
    // One pixel below the line is already inside the area. Together with the drop exactly on the
    // line in leavingTheAreaCountsOut, this fixes the border to the pixel.
    const QPoint drop(600, p.lineTop() + 1);
    p.dragTo(p.block(3), drop);
    QCOMPARE(p.block(3)->pos(), drop);
    QVERIFY(p.block(3)->inProblem());
    QCOMPARE(p.inside.Sprawdzacz().InCount, 1);
    QVERIFY(p.fakes.sound.calls.isEmpty());
    QVERIFY(!p.inside.Sprawdzacz().Beeped);
}

void TestSequence::leavingTheAreaCountsOut()
{
    Program p;
    QVERIFY(p.startWith({ 3, 4, 1, 5 }, 1, 2));
    p.dragTo(p.block(1), QPoint(100, p.lineTop() + 60));
    QVERIFY(p.inside.Sprawdzacz().Beeped);
    // Exactly on the line is outside.
    p.dragTo(p.block(1), QPoint(100, p.lineTop()));
    QVERIFY(!p.block(1)->inProblem());
    // Leaving undoes both marks of the entry: the count goes back to 0 and Beeped is cleared.
    QCOMPARE(p.inside.Sprawdzacz().InCount, 0);
    QVERIFY(!p.inside.Sprawdzacz().Beeped);
}

void TestSequence::snapTolerance_data()
{
    // dx is the distance from the right edge of the first block to the left edge of the second,
    // negative when they overlap; dy is how much lower the second one lies. A snap needs both to
    // be under 15 in size: (14, 14) snaps, (1, -15) does not, although the blocks nearly touch.
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("snaps");
    QTest::addColumn<bool>("byMouse");

    const struct
    {
        const char *name;
        int dx;
        int dy;
        bool snaps;
    } cases[] = {
        { "gap 14", 14, 0, true },
        { "gap 15", 15, 0, false },
        { "overlap 14", -14, 0, true },
        { "overlap 15", -15, 0, false },
        { "14 higher", 0, -14, true },
        { "15 lower", 0, 15, false },
        { "14 both ways", 14, 14, true },
        { "15 higher, touching", 1, -15, false },
    };
    // Dragged with the mouse, and put down by whatever else moves a block:
    // the same drop.
    for (const auto &c : cases) {
        // Each case gives two rows, so the 8 cases run 16 times. The suffix keeps the row names
        // distinct.
        QTest::addRow("%s, dragged", c.name) << c.dx << c.dy << c.snaps << true;
        QTest::addRow("%s, put down", c.name) << c.dx << c.dy << c.snaps << false;
    }
}

void TestSequence::snapTolerance()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(bool, snaps);
    QFETCH(bool, byMouse);

    Program p;
    QVERIFY(p.startWith({ 3, 4, 1, 5 }, 1, 2));
    TMojPanel *first = p.block(1);
    TMojPanel *second = p.block(2);
    // Puts a block down in one of two ways with the same expected outcome. Without the mouse the
    // block has to be moved before blockDropped is called, because the rule judges the place where
    // the block lies at that moment.
    const auto putDown = [&p, byMouse](TMojPanel *block, QPoint where) {
        if (byMouse) {
            p.dragTo(block, where);
            return;
        }
        block->move(where);
        DropRule::blockDropped(*block);
    };
    putDown(first, QPoint(100, p.lineTop() + 60));
    // Computed after the first block was put down, since that drop pulled it from 60 to 40 below
    // the line. dy is thus measured from the row, not from the place where the first block was let
    // go.
    putDown(second, QPoint(first->x() + first->width() + dx, first->y() + dy));

    QCOMPARE(p.ex().FirstAddendPanel(), first);
    QCOMPARE(p.ex().SecondAddendPanel(), second);
    // A snap shows in this timer: it is started to bring up the merged block later, and stays off
    // when the blocks are too far apart.
    QCOMPARE(p.inside.TimerPokazScalone->isEnabled(), snaps);
    if (snaps) {
        // Snapped blocks keep a gap of one pixel. With the first at 100 and 225 wide, the second
        // goes to 326, whether it was dropped too near or too far.
        QCOMPARE(second->pos(), QPoint(first->x() + first->width() + 1, first->y()));
        QCOMPARE(first->y(), p.lineTop() + 40);
        QVERIFY(!first->PawShown && !second->PawShown);
        QVERIFY(!p.inside.TimerLapka->isEnabled());
        // Without their handlers the snapped pair can no longer be dragged apart while the merged
        // block is awaited.
        QVERIFY(!first->handlersAttached() && !second->handlersAttached());
        // The other blocks are dimmed.
        QVERIFY(!p.block(3)->isEnabled() && !p.block(4)->isEnabled());
    } else {
        // Right blocks but not close enough: the first one shows the paw, and its timer runs to
        // animate it.
        QVERIFY(first->PawShown);
        QVERIFY(first->Lapka);
        // The paw begins exactly at the right edge of the first block and has its height, so it
        // marks the side on which the second block has to be put.
        QCOMPARE(first->Lapka->geometry(),
                 QRect(first->x() + first->width(), first->y(), TMojPanel::PawWidth, first->height()));
        QCOMPARE(first->Lapka->kind(), ShapeWidget::RoundRect);
        QCOMPARE(first->Lapka->outlineStyle(), ShapeWidget::Dotted);
        QVERIFY(p.inside.TimerLapka->isEnabled());
        // The second block must still be draggable, or the child could not bring it closer.
        QVERIFY(second->handlersAttached());
    }
}

void TestSequence::secondBlockLeftOfTheFirstNeverSnaps()
{
    Program p;
    QVERIFY(p.startWith({ 3, 4, 1, 5 }, 1, 2));
    TMojPanel *first = p.block(1);
    TMojPanel *second = p.block(2);
    p.dragTo(first, QPoint(500, p.lineTop() + 60));
    // The gap between the blocks is a single pixel, but on the wrong side. Nearness alone must not
    // be enough; the second addend belongs to the right of the first.
    p.dragTo(second, QPoint(first->x() - second->width() - 1, first->y()));
    QVERIFY(!p.inside.TimerPokazScalone->isEnabled());
    QVERIFY(first->PawShown);

    // The paw marches between dotted and dashed.
    QVERIFY(p.fire(p.inside.TimerLapka));
    QCOMPARE(first->Lapka->outlineStyle(), ShapeWidget::Dashed);
    QVERIFY(p.fire(p.inside.TimerLapka));
    QCOMPARE(first->Lapka->outlineStyle(), ShapeWidget::Dotted);
}

void TestSequence::snapShowsTheAnswerControl_data()
{
    QTest::addColumn<bool>("typing");
    QTest::addColumn<bool>("noAward");
    QTest::addColumn<bool>("rewardStarted");

    // The reward timer starts at the snap only when nothing has to be typed and a reward is
    // chosen. With typing on it stays off here, as the sum is still to be entered.
    QTest::newRow("typing") << true << false << false;
    QTest::newRow("button") << false << false << true;
    QTest::newRow("button, no reward") << false << true << false;
}

void TestSequence::snapShowsTheAnswerControl()
{
    QFETCH(bool, typing);
    QFETCH(bool, noAward);
    QFETCH(bool, rewardStarted);

    Program p;
    QVERIFY(p.start());
    // The options are set before newExercise, so that the exercise under test is built and played
    // with them from the beginning.
    p.options.setOn(O::CBWpiszSam, typing);
    if (noAward)
        p.options.check(O::RBNoAward);
    p.newExercise({ 3, 4, 1, 5 }, 1, 2);
    p.dragTo(p.block(1), QPoint(100, p.lineTop() + 60));
    // Dropped exactly at the right edge, which is a distance of 0 both ways and so a certain snap.
    p.dragTo(p.block(2), QPoint(p.block(1)->x() + p.block(1)->width(), p.block(1)->y()));

    const int resultLeft = 144 + 116;
    QCOMPARE(p.ui().BWynik->x(), resultLeft);
    QCOMPARE(p.ui().BWynik->isHidden(), typing);
    QCOMPARE(p.ui().EWynik->isHidden(), !typing);
    if (typing) {
        QCOMPARE(p.ui().EWynik->x(), resultLeft);
        // The box takes the focus by itself, so that the child can type without clicking into it.
        QVERIFY(p.ui().EWynik->hasFocus());
    }
    QCOMPARE(p.inside.TimerNagroda->isEnabled(), rewardStarted);
    QCOMPARE(p.inside.TimerNagroda->interval(), 1300);
    // The two blocks in the problem lose their digits.
    QVERIFY(p.block(1)->LCyfra->isHidden() && p.block(2)->LCyfra->isHidden());
}

void TestSequence::dimmedBlocksDoNotDragByTheirDots()
{
    Program p;
    QVERIFY(p.startWith({ 3, 4, 1, 5 }, 1, 2));
    QVERIFY(p.snap());
    TMojPanel *dimmed = p.block(3);
    QVERIFY(!dimmed->isEnabled());
    const QPoint at = dimmed->pos();
    // Tries the three places a block can be gripped by: a dot, the digit and the bare panel. The
    // children are widgets of their own, so a check on the panel alone would not cover them.
    for (QWidget *grip : { static_cast<QWidget *>(dimmed->shape(1)), static_cast<QWidget *>(dimmed->LCyfra),
                           static_cast<QWidget *>(dimmed) }) {
        QTest::mousePress(grip, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseMove(grip, QPoint(40, 40));
        QTest::mouseRelease(grip, Qt::LeftButton, {}, QPoint(40, 40));
        QCOMPARE(dimmed->pos(), at);
    }
    QCOMPARE(p.inside.Sprawdzacz().InCount, 2);
}

void TestSequence::thirdBlockTakesThePawAwayAndBack()
{
    Program p;
    QVERIFY(p.startWith({ 3, 4, 1, 5 }, 1, 2));
    p.dragTo(p.block(1), QPoint(100, p.lineTop() + 60));
    p.dragTo(p.block(2), QPoint(700, p.lineTop() + 60));
    QVERIFY(p.block(1)->PawShown);

    // A third block spoils the composition even though both addends are still there. The paw is
    // then not just hidden: Lapka becomes null, so it may be used only while PawShown is set.
    p.dragTo(p.block(3), QPoint(400, p.lineTop() + 60));
    QVERIFY(!p.block(1)->PawShown);
    QVERIFY(!p.block(1)->Lapka);
    QVERIFY(!p.inside.TimerLapka->isEnabled());

    // A y of 150 is above the line, so the extra block leaves the area and the composition is
    // right again. The addends have not been touched; the drop of another block brings the paw
    // back.
    p.dragTo(p.block(3), QPoint(400, 150));
    QVERIFY(p.block(1)->PawShown);
    QVERIFY(p.inside.TimerLapka->isEnabled());
}

void TestSequence::draggingTheFirstBlockTakesItsPawDown()
{
    Program p;
    QVERIFY(p.startWith({ 3, 4, 1, 5 }, 1, 2));
    p.dragTo(p.block(1), QPoint(100, p.lineTop() + 60));
    p.dragTo(p.block(2), QPoint(700, p.lineTop() + 60));
    QVERIFY(p.block(1)->PawShown);

    TMojPanel *first = p.block(1);
    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(3, 3));
    // Ten pixels to the right are enough: the paw must be gone while the block is still moving, or
    // it would stay behind at the old place.
    QTest::mouseMove(first, QPoint(13, 3));
    QVERIFY(!first->PawShown);
    QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(3, 3));
    // Dropped with the composition still right: a new paw at the new place.
    QVERIFY(first->PawShown);
    QCOMPARE(first->Lapka->x(), first->x() + first->width());
}

void TestSequence::equalAddendsChangeRolesAtADrop()
{
    Program p;
    // Two blocks show 5, so either can be the first addend. The roles are settled by which one
    // lies further left at a drop, not by the order given here.
    QVERIFY(p.startWith({ 5, 5, 1, 2 }, 1, 2));
    TMojPanel *a = p.block(1);
    TMojPanel *b = p.block(2);
    p.dragTo(a, QPoint(300, p.lineTop() + 60));
    p.dragTo(b, QPoint(800, p.lineTop() + 60));
    QCOMPARE(p.ex().FirstAddendPanel(), a);
    QVERIFY(a->PawShown);

    // Dropped left of the other, b becomes the first addend and puts out a
    // paw of its own; a keeps its paw until something takes it down.
    p.dragTo(b, QPoint(20, p.lineTop() + 60));
    // b now covers 20 to 245 and a starts at 300. The gap of 55 is too wide for a snap, so this
    // drop only swaps the roles.
    QCOMPARE(p.ex().FirstAddendPanel(), b);
    QCOMPARE(p.ex().SecondAddendPanel(), a);
    QVERIFY(b->PawShown);
    QVERIFY(a->PawShown);

    // Five pixels past the right edge of b is within the tolerance. The snap moves a, now the
    // second addend, and takes down both paws, including the one a kept from its former role.
    p.dragTo(a, QPoint(b->x() + b->width() + 5, b->y()));
    QVERIFY(p.inside.TimerPokazScalone->isEnabled());
    QVERIFY(!a->PawShown && !b->PawShown);
    QCOMPARE(a->pos(), QPoint(b->x() + b->width() + 1, b->y()));
}


void TestSequence::mergedBlockCoversBothBlocks()
{
    Program p;
    QVERIFY(p.startWith({ 3, 4, 1, 5 }, 1, 2));
    // Counted beforehand, so that only the beeps of this snap and merge are compared below.
    const int beepsBefore = p.fakes.sound.calls.count(QStringLiteral("beep"));
    TDoublePanel *merged = p.snapAndMerge();
    QVERIFY(merged);
    QVERIFY(p.model().merged());
    // The merged block starts where the first block lies and is as wide as both together: 2 * 225
    // = 450. The gap of one pixel between the snapped blocks is not included.
    QCOMPARE(merged->geometry(), QRect(100, p.lineTop() + 40, 450, 80));
    QCOMPARE(merged->parentWidget(), p.ui().centralwidget);
    QCOMPARE(merged->cursor().shape(), Qt::ArrowCursor);
    // One beep as the first block entered the area, one as the merged
    // block appeared.
    QCOMPARE(p.fakes.sound.calls.count(QStringLiteral("beep")), beepsBefore + 2);

    // The merged block takes over the very dot widgets of the two blocks and becomes their parent;
    // it makes no copies. Slots 1 to 9 belong to the first addend and slots from 10 on to the
    // second, whose dots are shifted by the width of one block: slot 1 at 15, slot 10 at 240.
    for (int j = 1; j <= TMojPanel::DotCount; ++j) {
        QCOMPARE(merged->mergedShape(j), p.block(1)->shape(j));
        QCOMPARE(merged->mergedShape(9 + j), p.block(2)->shape(j));
        QCOMPARE(merged->mergedShape(j)->parentWidget(), merged);
        QCOMPARE(merged->mergedShape(9 + j)->x(), merged->mergedShape(j)->x() + 225);
        QCOMPARE(merged->mergedShape(9 + j)->y(), merged->mergedShape(j)->y());
    }
    // 3 dots and 4 dots, in one row.
    QCOMPARE(visibleDotLefts(*merged), (QList<int> { 15, 45, 75, 240, 270, 300, 330 }));

    // Showing the merged block ends its own timer and leaves the next one to bring up the hint
    // button, which is also switched off once it has fired.
    QVERIFY(!p.inside.TimerPokazScalone->isEnabled());
    QVERIFY(p.fire(p.inside.TimerPokazBKropkuj));
    QVERIFY(!p.inside.TimerPokazBKropkuj->isEnabled());
    QPushButton *hint = p.ui().BKropkuj;
    QVERIFY(!hint->isHidden());
    // The button hangs 5 pixels under the merged block and 45 to the right of its left edge, so it
    // follows wherever the merged block was put.
    QCOMPARE(hint->pos(), QPoint(100 + 45, merged->y() + merged->height() + 5));
    QCOMPARE(p.model().hintPhase(), 0);
    // The child must still type: the arrow waits for a correct sum.
    QVERIFY(!p.ui().PDalej->isEnabled());
}

void TestSequence::mergedBlockStaysInsideTheWindow_data()
{
    QTest::addColumn<int>("firstLeft");
    QTest::addColumn<int>("mergedLeft");
    QTest::addColumn<int>("firstAfter");
    QTest::addColumn<int>("secondAfter");

    QTest::newRow("inside") << 100 << 100 << 100 << 326;
    // The merged block is brought to 10 and takes the first block with it. The second stays where
    // the snap put it: -20 + 225 + 1 = 206.
    QTest::newRow("off the left edge") << -20 << 10 << 10 << 206;
    // At 600 the merged block would reach to 1050, over the arrow at 960. Moved to 500 it ends at
    // 950, and here both blocks are placed at 500 under it.
    QTest::newRow("past the arrow") << 600 << 500 << 500 << 500;
}

void TestSequence::mergedBlockStaysInsideTheWindow()
{
    QFETCH(int, firstLeft);
    QFETCH(int, mergedLeft);
    QFETCH(int, firstAfter);
    QFETCH(int, secondAfter);

    Program p;
    QVERIFY(p.start());
    // The numbers in the table hold only for this position of the arrow. If the layout changes,
    // this line fails first and tells why.
    QCOMPARE(p.ui().PDalej->x(), 960);
    p.newExercise({ 3, 4, 1, 5 }, 1, 2);
    TDoublePanel *merged = p.snapAndMerge(firstLeft);
    QVERIFY(merged);
    QCOMPARE(merged->x(), mergedLeft);
    QCOMPARE(p.block(1)->x(), firstAfter);
    QCOMPARE(p.block(2)->x(), secondAfter);
    QCOMPARE(merged->width(), 450);
}

void TestSequence::hintPushesTheGroupsTogetherAndApart()
{
    Program p;
    QVERIFY(p.startWith({ 3, 2, 1, 5 }, 1, 2));
    TDoublePanel *merged = p.snapAndMerge();
    QVERIFY(merged);
    p.fire(p.inside.TimerPokazBKropkuj);
    QPushButton *hint = p.ui().BKropkuj;
    QLabel *hintText = p.ui().LDzialanie1;

    // The second round shows that pushing the groups apart restores the starting state completely,
    // so the hint can be used again and again.
    for (int cycle = 0; cycle < 2; ++cycle) {
        const int beeps = p.fakes.sound.calls.count(QStringLiteral("beep"));
        QTest::mouseClick(hint, Qt::LeftButton);
        QCOMPARE(hintText->text(), QStringLiteral("3 + 2 "));
        QCOMPARE(hintText->pos(), QPoint(merged->x() + 30, merged->y() - 30));
        QVERIFY(!hintText->isHidden());
        // The button is locked from the click until the timer has moved the dots, so a quick
        // second click cannot come in between.
        QVERIFY(!hint->isEnabled());
        QCOMPARE(p.inside.Dzialanie().EqualsWord, QStringLiteral("="));
        // The box is empty, so it takes the focus back for typing.
        QVERIFY(p.ui().EWynik->hasFocus());

        QVERIFY(p.fire(p.inside.TimerKropkuj));
        // The whole second group moves left by 128, from 240 and 270 to 112 and 142, and keeps its
        // spacing of 30. The first group does not move.
        QCOMPARE(visibleDotLefts(*merged), (QList<int> { 15, 45, 75, 112, 142 }));
        QVERIFY(hint->isEnabled());
        QCOMPARE(p.fakes.sound.calls.count(QStringLiteral("beep")), beeps + 1);

        // The way back needs no timer: this click moves the dots and hides the text at once.
        QTest::mouseClick(hint, Qt::LeftButton);
        QCOMPARE(visibleDotLefts(*merged), (QList<int> { 15, 45, 75, 240, 270 }));
        QVERIFY(hintText->isHidden());
        QCOMPARE(p.model().hintPhase(), 0);
    }
}

void TestSequence::hintWithSecondAddendZeroChangesNothingAndIsSilent()
{
    Program p;
    // With 0 as the second addend there is no visible dot to push, so the timer has nothing to
    // move and must not beep either.
    QVERIFY(p.startWith({ 3, 0, 1, 5 }, 1, 2));
    TDoublePanel *merged = p.snapAndMerge();
    QVERIFY(merged);
    p.fire(p.inside.TimerPokazBKropkuj);
    const QList<int> before = visibleDotLefts(*merged);
    const int beeps = p.fakes.sound.calls.count(QStringLiteral("beep"));
    QTest::mouseClick(p.ui().BKropkuj, Qt::LeftButton);
    QVERIFY(p.fire(p.inside.TimerKropkuj));
    QCOMPARE(visibleDotLefts(*merged), before);
    QCOMPARE(p.fakes.sound.calls.count(QStringLiteral("beep")), beeps);
}

void TestSequence::pressedDotBlinksAndDotsDoNotDrag()
{
    Program p;
    QVERIFY(p.startWith({ 3, 4, 1, 5 }, 1, 2));
    TDoublePanel *merged = p.snapAndMerge();
    QVERIFY(merged);
    TMojShape *dot = merged->mergedShape(2);
    const QPoint blockAt = p.block(1)->pos();

    // The press alone hides the dot and starts the timer; the tick shows it again.
    QTest::mousePress(dot, Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(dot->isHidden());
    QCOMPARE(p.ex().BlinkingShape.data(), dot);
    QVERIFY(p.inside.TimerBlink->isEnabled());
    QTest::mouseMove(dot, QPoint(50, 50));
    QTest::mouseRelease(dot, Qt::LeftButton, {}, QPoint(50, 50));
    // The first block still lies under the merged one at the same position. Its dots once dragged
    // it, so both positions are compared to make sure neither moves.
    QCOMPARE(p.block(1)->pos(), blockAt);
    QCOMPARE(merged->pos(), blockAt);

    QVERIFY(p.fire(p.inside.TimerBlink));
    QVERIFY(!dot->isHidden());
    QVERIFY(!p.inside.TimerBlink->isEnabled());
}

void TestSequence::secondDotPressedBringsTheFirstBackAtOnce()
{
    Program p;
    QVERIFY(p.startWith({ 3, 4, 1, 5 }, 1, 2));
    TDoublePanel *merged = p.snapAndMerge();
    QVERIFY(merged);
    TMojShape *firstDot = merged->mergedShape(1);
    // Slot 11 is 9 + 2, the second dot of the second addend. With 4 dots there it is visible to
    // begin with.
    TMojShape *secondDot = merged->mergedShape(11);

    QTest::mouseClick(firstDot, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseClick(secondDot, Qt::LeftButton, {}, QPoint(3, 3));
    // BlinkingShape holds one dot at a time. The first has to be shown before the second takes its
    // place, because the coming tick brings back only the dot held then, and the first would stay
    // hidden.
    QVERIFY(!firstDot->isHidden());
    QVERIFY(secondDot->isHidden());
    QCOMPARE(p.ex().BlinkingShape.data(), secondDot);
    QVERIFY(p.fire(p.inside.TimerBlink));
    QVERIFY(!secondDot->isHidden());
}

void TestSequence::withoutTypingTheArrowComesWithTheHintButton()
{
    Program p;
    QVERIFY(p.start());
    p.options.setOn(O::CBWpiszSam, false);
    p.options.check(O::RBDobrzeBrawo);
    p.newExercise({ 3, 4, 1, 5 }, 1, 2);
    QVERIFY(p.snapAndMerge());
    QVERIFY(p.inside.TimerNagroda->isEnabled());
    QVERIFY(p.fire(p.inside.TimerNagroda));
    QVERIFY(p.fakes.sound.calls.contains(QStringLiteral("clip:dobrzebrawo")));
    // The reward alone does not open the way to the next exercise. Without typing, the arrow is
    // enabled in the same step that shows the hint button.
    QVERIFY(!p.ui().PDalej->isEnabled());
    p.fire(p.inside.TimerPokazBKropkuj);
    QVERIFY(p.ui().PDalej->isEnabled());

    // The click replaces the button with the full sum in the problem text and starts the timer
    // that makes the arrow blink.
    QTest::mouseClick(p.ui().BWynik, Qt::LeftButton);
    QCOMPARE(p.ui().LDzialanie->text(), QStringLiteral("3 + 4 = 7"));
    QVERIFY(p.ui().BWynik->isHidden());
    QVERIFY(p.inside.TimerPDalej->isEnabled());
}

void TestSequence::arrowBlinksAfterACorrectSum()
{
    Program p;
    QVERIFY(p.startWith({ 3, 4, 1, 5 }, 1, 2));
    QVERIFY(p.snapAndMerge());
    ArrowPanel *arrow = p.ui().PDalej;
    QTest::keyClicks(p.ui().EWynik, QStringLiteral("7"));
    QVERIFY(arrow->isEnabled());
    QVERIFY(arrow->hasFocus());
    QVERIFY(p.inside.TimerPDalej->isEnabled());
    // The first wait is 2500 ms; from the first tick on the timer runs at 200 ms, which gives the
    // blinking.
    QCOMPARE(p.inside.TimerPDalej->interval(), 2500);

    // An invalid QColor stands for the default colour, so the arrow alternates between green and
    // its normal look.
    const QList<QColor> expected = { QColor(0, 128, 0), QColor(), QColor(0, 128, 0), QColor() };
    for (const QColor &colour : expected) {
        QVERIFY(p.fire(p.inside.TimerPDalej));
        QCOMPARE(arrow->color(), colour);
        QCOMPARE(p.inside.TimerPDalej->interval(), 200);
    }
    // The fifth tick turns the arrow green again. The click then comes in the coloured phase, so
    // the checks below show that it resets the colour and does not just find it right by chance.
    QVERIFY(p.fire(p.inside.TimerPDalej));
    QTest::mouseClick(arrow, Qt::LeftButton);
    QVERIFY(!arrow->isEnabled());
    QVERIFY(arrow->hasDefaultColor());
    QVERIFY(!p.inside.TimerPDalej->isEnabled());
    // The long interval must be restored, or the arrow of the next exercise would start blinking
    // after 200 ms.
    QCOMPARE(p.inside.TimerPDalej->interval(), 2500);
}

void TestSequence::wholeExerciseToTheNextOne()
{
    Program p;
    // The addends are given in the reverse order of the blocks: block 2 with its 2 comes first and
    // block 1 with its 6 second.
    QVERIFY(p.startWith({ 6, 2, 1, 5 }, 2, 1));
    QCOMPARE(p.ui().LDzialanie->text(), QStringLiteral("2 + 6 ="));

    // 2 + 6: the block showing 2 is the first addend.
    TDoublePanel *merged = nullptr;
    {
        TMojPanel *first = p.block(2);
        TMojPanel *second = p.block(1);
        p.dragTo(first, QPoint(200, p.lineTop() + 70));
        QVERIFY(!first->PawShown); // the 6 is not in the area yet
        p.dragTo(second, QPoint(700, p.lineTop() + 70));
        QVERIFY(first->PawShown);
        // Ten pixels to the right and ten higher are both within the tolerance. This time the
        // block is gripped by one of its dots, which must lead to the same snap.
        p.dragTo(second, QPoint(first->x() + first->width() + 10, first->y() - 10), second->shape(3));
        QVERIFY(p.fire(p.inside.TimerPokazScalone));
        merged = p.ex().MergedPanel;
        QVERIFY(merged);
    }
    QVERIFY(p.fire(p.inside.TimerPokazBKropkuj));
    QTest::mouseClick(p.ui().BKropkuj, Qt::LeftButton);
    QVERIFY(p.fire(p.inside.TimerKropkuj));
    QTest::keyClicks(p.ui().EWynik, QStringLiteral("8"));
    QVERIFY(p.fire(p.inside.TimerRedWynik));
    QVERIFY(p.inside.answerBoxIsRed());
    QVERIFY(p.fire(p.inside.TimerNagroda));
    QVERIFY(p.fakes.sound.calls.last().startsWith(QStringLiteral("file:")));
    QVERIFY(p.fire(p.inside.TimerPDalej));

    // A QPointer turns null when its widget is destroyed, so the list can tell after the click
    // whether the old blocks, dots and merged block were really freed.
    QList<QPointer<QWidget>> old;
    for (int i = 1; i <= 4; ++i) {
        old << p.block(i);
        for (int d = 1; d <= TMojPanel::DotCount; ++d)
            old << p.block(i)->shape(d);
    }
    old << merged;
    // Changed while the old exercise is still on screen, it shows in the one built by the click:
    // six blocks instead of four.
    p.options.setCount(O::EPoziom, 6);
    QTest::mouseClick(p.ui().PDalej, Qt::LeftButton);

    for (const QPointer<QWidget> &w : old)
        QVERIFY(w.isNull());
    QVERIFY(!p.model().merged());
    QVERIFY(p.ex().MergedPanel.isNull());
    QCOMPARE(p.blockCount(), 6);
    // The merged block is a TMojPanel too and sat directly in this widget, so a count of exactly 6
    // also rules out one left behind.
    QCOMPARE(p.ui().centralwidget->findChildren<TMojPanel *>(Qt::FindDirectChildrenOnly).size(), 6);
    // Searched through all levels, unlike the blocks: this finds the dots inside their blocks as
    // well as any left lying elsewhere in the window.
    QCOMPARE(p.ui().centralwidget->findChildren<TMojShape *>().size(), 6 * TMojPanel::DotCount);
    QVERIFY(p.ui().EWynik->isHidden());
    QVERIFY(p.ui().EWynik->text().isEmpty());
    QVERIFY(!p.inside.answerBoxIsRed());
    QVERIFY(p.ui().BKropkuj->isHidden());
    QVERIFY(p.ui().LDzialanie1->isHidden());
    QCOMPARE(p.inside.Sprawdzacz().InCount, 0);
}

void TestSequence::noTickReachesAFreedExercise_data()
{
    QTest::addColumn<int>("stage");
    // The stages build on each other: a row runs through all the steps up to its number. Row 6,
    // for example, also has the hint timer started and a dot blinking when the sum is typed.
    QTest::newRow("waiting") << 0;
    QTest::newRow("paw shown") << 1;
    QTest::newRow("snapped") << 2;
    QTest::newRow("merged") << 3;
    QTest::newRow("hint running") << 4;
    QTest::newRow("dot blinking") << 5;
    QTest::newRow("answered") << 6;
}

void TestSequence::noTickReachesAFreedExercise()
{
    QFETCH(int, stage);
    Program p;
    QVERIFY(p.startWith({ 3, 4, 1, 5 }, 1, 2));
    TMojPanel *first = p.block(1);
    TMojPanel *second = p.block(2);
    if (stage >= 1) {
        p.dragTo(first, QPoint(100, p.lineTop() + 60));
        p.dragTo(second, QPoint(700, p.lineTop() + 60));
    }
    if (stage >= 2)
        p.dragTo(second, QPoint(first->x() + first->width() + 1, first->y()));
    if (stage >= 3)
        p.fire(p.inside.TimerPokazScalone);
    if (stage >= 4) {
        p.fire(p.inside.TimerPokazBKropkuj);
        QTest::mouseClick(p.ui().BKropkuj, Qt::LeftButton);
    }
    if (stage >= 5)
        QTest::mouseClick(p.ex().MergedPanel->mergedShape(1), Qt::LeftButton, {}, QPoint(2, 2));
    if (stage >= 6)
        QTest::keyClicks(p.ui().EWynik, QStringLiteral("7"));

    // The settings window's OK replaces the exercise at any moment.
    p.inside.BDalejClick();
    // By now the timers belong to a new exercise. Firing all of them would reach into freed blocks
    // if anything had kept a pointer to the old ones.
    for (WindowTimer *timer : p.inside.timers())
        p.fire(timer);
    // Even a tick that was already on its way must find nothing to reach.
    p.inside.ClearExercise();
    // The handlers are called directly, so it does not matter whether their timers are on. Each
    // has to cope with an exercise that has no blocks and no merged block.
    p.inside.TimerPokazScaloneTimer();
    p.inside.TimerPokazBKropkujTimer();
    p.inside.TimerKropkujTimer();
    p.inside.TimerLapkaTimer();
    p.inside.TimerBlinkTimer();
    QVERIFY(!p.model().merged());
    QVERIFY(p.ex().MergedPanel.isNull());
    // After clearing, BlinkingShape is not null but points to a shape without a parent, so the
    // blink handler has a valid object and touches no dot of the freed exercise.
    QVERIFY(p.ex().BlinkingShape);
    QVERIFY(!p.ex().BlinkingShape->parentWidget());
}

void TestSequence::mergedBlockFreedFirstHandsTheDotsBack()
{
    Program p;
    QVERIFY(p.startWith({ 3, 4, 1, 5 }, 1, 2));
    TDoublePanel *merged = p.snapAndMerge();
    QVERIFY(merged);
    // The block still hands out its dot after the merge, though the dot is now a child of the
    // merged block. Qt deletes children with their parent, so the dot survives only if the merged
    // block lets go of it first.
    QPointer<TMojShape> dot = p.block(2)->shape(1);
    delete merged;
    QVERIFY(!dot.isNull());
    QVERIFY(!dot->parentWidget());
    // A dot without a parent is freed by nobody automatically, so ClearExercise has to do it; the
    // pointer turning null shows that it does not leak.
    p.inside.ClearExercise();
    QVERIFY(dot.isNull());
}

// Supplies main() with the application object the widgets need and runs the private slots in the
// order of their declaration. The class is declared in a source file, so its moc output has to be
// included below it.
QTEST_MAIN(TestSequence)
#include "tst_sequence.moc"
