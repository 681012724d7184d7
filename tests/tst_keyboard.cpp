// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An exercise without a mouse: Tab through the problem and the blocks, a
// block lifted, moved and put down by keys or taken into the problem area
// with D, and what a screen reader is told on the way. The drop is the
// mouse's: the same area, the same snap tolerance.
#include "programfixture.h"

#include "blocks/keyboardmove.h"
#include "model/screenscale.h"
#include "widgets/arrowpanel.h"
#include "widgets/focusmark.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>

using O = OptionSet;

namespace {

// An exercise on the screen with the window active, so that the focus and
// the keys behave as for a user.
struct KeyboardProgram : Program
{
    bool startActive(const QList<int> &values, int first, int second)
    {
        if (!startWith(values, first, second))
            return false;
        operacje.activateWindow();
        return QTest::qWaitForWindowActive(&operacje);
    }

    // Gives the block the focus as Tab does, and presses keys on it.
    void focus(TMojPanel *block) { block->setFocus(Qt::TabFocusReason); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    void pressTimes(Qt::Key key, int times, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        for (int i = 0; i < times; ++i)
            press(key, modifiers);
    }

    // One arrow key's move: 10 designed pixels, scaled.
    QPoint step() { return QPoint(scaleLength(10, ex().ScaleX), scaleLength(10, ex().ScaleY)); }

    // Lifts the block with the focus and carries it down just below the
    // lower line, by whole steps.
    void carryBelowTheLine(TMojPanel *block)
    {
        focus(block);
        press(Qt::Key_Space);
        pressTimes(Qt::Key_Down, (lineTop() + 1 - block->y()) / step().y() + 1);
    }

    int beeps() const { return int(fakes.sound.calls.count(QStringLiteral("beep"))); }
    // Clips and files played: the rewards, here.
    int rewards() const
    {
        return int(std::count_if(fakes.sound.calls.cbegin(), fakes.sound.calls.cend(),
                                 [](const QString &call) { return call != QStringLiteral("beep"); }));
    }

    // Snaps blocks 1 and 2 by keys, then answers: the sum typed, or the
    // answer button pressed once the merged block is there. The arrow then
    // has the focus.
    bool answerByKeys(bool typing)
    {
        focus(block(1));
        press(Qt::Key_D);
        focus(block(2));
        press(Qt::Key_D);
        if (typing) {
            QTest::keyClicks(ui().EWynik, QString::number(inside.Dzialanie().GetSum()));
        } else {
            fire(inside.TimerPokazScalone);
            fire(inside.TimerPokazBKropkuj);
            press(Qt::Key_Space);
        }
        return ui().PDalej->isEnabled() && QApplication::focusWidget() == ui().PDalej;
    }
};

// Pixels of the highlight colour in the widget's own picture.
int highlightPixels(QWidget *widget)
{
    const QColor highlight = widget->palette().color(QPalette::Active, QPalette::Highlight);
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == highlight;
    }
    return count;
}

// What a screen reader was last told through a notification in the
// window (e2e_orca hears Orca say it), or nothing.
QString lastAnnouncement(QWidget &window)
{
    auto *note = window.findChild<QWidget *>(QStringLiteral("welmoraAnnouncement"));
    if (!note || note->isHidden())
        return {};
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(note);
    if (!iface || iface->role() != QAccessible::Notification)
        return QStringLiteral("(not a notification)");
    return iface->text(QAccessible::Name);
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void tabGoesFromTheProblemThroughTheBlocksAsTheyAreRead();
    void aClickGivesABlockNoFocus();
    void theFocusedBlockShowsTheMark();

    void keyMovesObeyTheSnapTolerance_data();
    void keyMovesObeyTheSnapTolerance();
    void aLiftedBlockIsDroppedOnlyWhenPutDown();
    void escapePutsTheBlockBackWhereItWasLifted();
    void tabPutsALiftedBlockDownWhereItStands();
    void joinedAndDimmedBlocksTakeNoKeys();
    void theMouseOnAnotherBlockPutsALiftedBlockBack_data();
    void theMouseOnAnotherBlockPutsALiftedBlockBack();

    void dTakesTheBlockBesideTheOneInTheArea_data();
    void dTakesTheBlockBesideTheOneInTheArea();
    void dWithoutRoomOnTheLeftStillLetsTheOtherBlockSnap();
    void dIsTheKeyWhereDStandsInEveryLayout_data();
    void dIsTheKeyWhereDStandsInEveryLayout();

    void theSnapHandsTheFocusToTheAnswer_data();
    void theSnapHandsTheFocusToTheAnswer();
    void keysOnTheArrowWaitForThePraise_data();
    void keysOnTheArrowWaitForThePraise();
    void aKeyHeldOverThePraiseNeverCounts_data();
    void aKeyHeldOverThePraiseNeverCounts();
    void theMouseAndAnExerciseWithoutPraiseGoOnAtOnce_data();
    void theMouseAndAnExerciseWithoutPraiseGoOnAtOnce();
    void liftingAndPuttingDownAreAnnounced();
    void aSnapIsReadThroughTheAnswerBox();
    void tabLeavesTheAnswerBoxAsItLeavesEveryControl();
};

void TestKeyboard::tabGoesFromTheProblemThroughTheBlocksAsTheyAreRead()
{
    KeyboardProgram p;
    QVERIFY(p.startActive({ 3, 4, 1, 5, 2, 6 }, 1, 2));
    // Each exercise starts on the problem, which a screen reader reads.
    QCOMPARE(QApplication::focusWidget(), p.ui().LDzialanie);

    QList<TMojPanel *> visited;
    for (int i = 0; i < p.blockCount(); ++i) {
        p.press(Qt::Key_Tab);
        auto *block = qobject_cast<TMojPanel *>(QApplication::focusWidget());
        QVERIFY2(block, qPrintable(QApplication::focusWidget()->objectName()));
        if (!visited.isEmpty()) {
            const TMojPanel *before = visited.last();
            QVERIFY(before->y() < block->y() || (before->y() == block->y() && before->x() < block->x()));
        }
        visited << block;
    }
    QCOMPARE(QSet<TMojPanel *>(visited.cbegin(), visited.cend()).size(), p.blockCount());
    // The hidden answer controls and the disabled arrow are passed over.
    p.press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.ui().LDzialanie);

    // A new exercise starts on its problem again, in its own order.
    p.newExercise({ 5, 1, 2 }, 1, 2);
    QCOMPARE(QApplication::focusWidget(), p.ui().LDzialanie);
    p.press(Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY2(qobject_cast<TMojPanel *>(QApplication::focusWidget()), qPrintable(QApplication::focusWidget()->objectName()));
}

void TestKeyboard::aClickGivesABlockNoFocus()
{
    KeyboardProgram p;
    QVERIFY(p.startActive({ 3, 4, 1, 5 }, 1, 2));
    QTest::mouseClick(p.block(3), Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(!p.block(3)->hasFocus());
    QCOMPARE(highlightPixels(p.block(3)), 0);
}

void TestKeyboard::theFocusedBlockShowsTheMark()
{
    KeyboardProgram p;
    QVERIFY(p.startActive({ 3, 4, 1, 5 }, 1, 2));
    TMojPanel *block = p.block(1);
    QCOMPARE(highlightPixels(block), 0);

    p.focus(block);
    const int solid = highlightPixels(block);
    // A line all round, inside the raised frame.
    QVERIFY2(solid >= 2 * FocusMark::Width * (block->width() + block->height()) * 8 / 10,
             qPrintable(QString::number(solid)));

    // Lifted, the line is dashed: still there, with gaps.
    p.press(Qt::Key_Space);
    QVERIFY(block->isLifted());
    const int dashed = highlightPixels(block);
    QVERIFY(dashed > 0 && dashed < solid);

    p.press(Qt::Key_Space);
    p.focus(p.block(2));
    QCOMPARE(highlightPixels(block), 0);
}

void TestKeyboard::keyMovesObeyTheSnapTolerance_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("snaps");

    // Where the second block is put down: its left edge dx right of the
    // first one's right edge, its top dy below the first one's top.
    QTest::newRow("touching") << 0 << 0 << true;
    QTest::newRow("gap 14") << 14 << 0 << true;
    QTest::newRow("gap 15") << 15 << 0 << false;
    QTest::newRow("overlap 14") << -14 << 0 << true;
    QTest::newRow("overlap 15") << -15 << 0 << false;
    QTest::newRow("14 higher") << 0 << -14 << true;
    QTest::newRow("15 lower") << 0 << 15 << false;
    QTest::newRow("14 both ways") << 14 << 14 << true;
    QTest::newRow("left of the first") << -2 * 225 << 0 << false;
}

void TestKeyboard::keyMovesObeyTheSnapTolerance()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(bool, snaps);

    KeyboardProgram p;
    QVERIFY(p.startActive({ 3, 4, 1, 5 }, 1, 2));
    TMojPanel *first = p.block(1);
    TMojPanel *second = p.block(2);
    p.focus(first);
    p.press(Qt::Key_D);
    QVERIFY(first->inProblem());

    // The second block starts a few steps and pixels away from its target
    // (as it might stand after earlier moves), is lifted, carried there by
    // whole steps and single pixels, and put down.
    const QPoint target(first->x() + first->width() + dx, first->y() + dy);
    const QPoint step = p.step();
    second->move(target + QPoint(2 * step.x() + 3, -step.y() - 2));
    p.focus(second);
    p.press(Qt::Key_Space);
    QVERIFY(second->isLifted());
    p.pressTimes(Qt::Key_Left, 2);
    p.pressTimes(Qt::Key_Left, 3, Qt::ShiftModifier);
    p.press(Qt::Key_Down);
    p.pressTimes(Qt::Key_Down, 2, Qt::ShiftModifier);
    QCOMPARE(second->pos(), target);
    p.press(Qt::Key_Return);

    QVERIFY(!second->isLifted());
    QVERIFY(second->inProblem());
    QCOMPARE(p.ex().FirstAddendPanel(), first);
    QCOMPARE(p.inside.TimerPokazScalone->isEnabled(), snaps);
    if (snaps) {
        QCOMPARE(second->pos(), QPoint(first->x() + first->width() + 1, first->y()));
        QVERIFY(!first->handlersAttached() && !second->handlersAttached());
        QVERIFY(!p.block(3)->isEnabled());
    } else {
        QVERIFY(first->PawShown);
        QCOMPARE(second->pos(), target);
    }
}

void TestKeyboard::aLiftedBlockIsDroppedOnlyWhenPutDown()
{
    KeyboardProgram p;
    QVERIFY(p.startActive({ 3, 4, 1, 5 }, 1, 2));
    TMojPanel *block = p.block(1);
    // Carried below the line, it is not yet in the area: nothing is decided
    // while it moves, as nothing is during a drag.
    p.carryBelowTheLine(block);
    QVERIFY(block->isLifted());
    QVERIFY(block->y() > p.lineTop());
    QVERIFY(!block->inProblem());
    QCOMPARE(p.beeps(), 0);

    p.press(Qt::Key_Space);
    QVERIFY(block->inProblem());
    QCOMPARE(block->y(), p.lineTop() + 40);
    QCOMPARE(p.beeps(), 1);
    // The key held down after that does not lift it again.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(block, &repeat);
    QVERIFY(!block->isLifted());
}

void TestKeyboard::escapePutsTheBlockBackWhereItWasLifted()
{
    KeyboardProgram p;
    QVERIFY(p.startActive({ 3, 4, 1, 5 }, 1, 2));
    TMojPanel *first = p.block(1);
    TMojPanel *second = p.block(2);
    p.dragTo(first, QPoint(100, p.lineTop() + 60));
    p.dragTo(second, QPoint(600, p.lineTop() + 60));
    QVERIFY(first->PawShown);

    // The block with the paw: moving takes the paw down, as a drag does.
    const QPoint from = first->pos();
    p.focus(first);
    p.press(Qt::Key_Space);
    p.pressTimes(Qt::Key_Up, 20);
    QVERIFY(!first->PawShown);
    p.press(Qt::Key_Escape);
    QVERIFY(!first->isLifted());
    QCOMPARE(first->pos(), from);
    // Put down where it stood, the problem is still right: the paw is back.
    QVERIFY(first->inProblem());
    QVERIFY(first->PawShown);
    QVERIFY(!p.inside.TimerPokazScalone->isEnabled());

    // Escape with nothing lifted does nothing to the block.
    p.press(Qt::Key_Escape);
    QCOMPARE(first->pos(), from);
}

void TestKeyboard::tabPutsALiftedBlockDownWhereItStands()
{
    KeyboardProgram p;
    QVERIFY(p.startActive({ 3, 4, 1, 5 }, 1, 2));
    TMojPanel *block = p.block(3);
    p.carryBelowTheLine(block);
    p.press(Qt::Key_Tab);
    QVERIFY(!block->hasFocus());
    QVERIFY(!block->isLifted());
    QVERIFY(block->inProblem());
    QCOMPARE(p.inside.Sprawdzacz().InCount, 1);
}

void TestKeyboard::joinedAndDimmedBlocksTakeNoKeys()
{
    KeyboardProgram p;
    QVERIFY(p.startActive({ 3, 4, 1, 5 }, 1, 2));
    QVERIFY(p.snap());
    for (int i = 1; i <= p.blockCount(); ++i) {
        TMojPanel *block = p.block(i);
        const QPoint at = block->pos();
        QTest::keyClick(block, Qt::Key_Space);
        QTest::keyClick(block, Qt::Key_Down);
        QTest::keyClick(block, Qt::Key_D);
        QVERIFY(!block->isLifted());
        QCOMPARE(block->pos(), at);
        QVERIFY(!(block->focusPolicy() & Qt::TabFocus) || !block->isEnabled());
    }
}

void TestKeyboard::theMouseOnAnotherBlockPutsALiftedBlockBack_data()
{
    QTest::addColumn<bool>("dragBegunFirst");
    QTest::newRow("a press on another block after the lift") << false;
    QTest::newRow("a drag begun before the lift") << true;
}

void TestKeyboard::theMouseOnAnotherBlockPutsALiftedBlockBack()
{
    QFETCH(bool, dragBegunFirst);
    KeyboardProgram p;
    QVERIFY(p.startActive({ 3, 4, 1, 5 }, 1, 2));
    TMojPanel *first = p.block(1);
    TMojPanel *second = p.block(2);
    TMojPanel *third = p.block(3);
    p.dragTo(first, QPoint(100, p.lineTop() + 60));
    QVERIFY(first->inProblem());
    const QPoint liftedFrom = third->pos();

    // A third block lifted by keys and carried below the lower line, not
    // yet put down there, while the mouse brings the second addend against
    // the first: the problem snaps.
    const QPoint grip(3, 3);
    const QPoint snapPlace(first->x() + first->width() + 3, first->y());
    if (dragBegunFirst) {
        QTest::mousePress(second, Qt::LeftButton, {}, grip);
        p.carryBelowTheLine(third);
        QVERIFY(third->isLifted());
        const QPoint end = second->mapToGlobal(grip) + (snapPlace - second->pos());
        QTest::mouseMove(second, second->mapFromGlobal(end));
        QTest::mouseRelease(second, Qt::LeftButton, {}, second->mapFromGlobal(end));
    } else {
        p.carryBelowTheLine(third);
        QVERIFY(third->isLifted());
        QVERIFY(third->y() > p.lineTop());
        p.dragTo(second, snapPlace);
    }
    QVERIFY(p.inside.TimerPokazScalone->isEnabled());

    // The lifted block went back where it was lifted from, as with Escape,
    // and is dimmed there like the fourth block: only the two addends are
    // in the problem area, and only they lose their digits.
    QVERIFY(!third->isLifted());
    QCOMPARE(third->pos(), liftedFrom);
    QVERIFY(!third->inProblem());
    QCOMPARE(p.inside.Sprawdzacz().InCount, 2);
    TMojPanel *fourth = p.block(4);
    QVERIFY(!fourth->inProblem());
    QCOMPARE(third->isEnabled(), fourth->isEnabled());
    QVERIFY(!third->isEnabled());
    QCOMPARE(third->LCyfra->isVisible(), fourth->LCyfra->isVisible());
    QCOMPARE(third->accessibleName(), QStringLiteral("Klocek: 1, przyciemniony"));
}

void TestKeyboard::dTakesTheBlockBesideTheOneInTheArea_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("there");  // the block put in first, 0 for none
    QTest::addColumn<int>("pressed"); // the block D is pressed on
    QTest::addColumn<QString>("side"); // where it lands: row, right, left
    QTest::addColumn<bool>("snaps");

    // The problem is always block 1's value + block 2's.
    QTest::newRow("into an empty area") << QList<int> { 3, 4, 1, 5 } << 0 << 2 << "row" << false;
    QTest::newRow("second beside the first") << QList<int> { 3, 4, 1, 5 } << 1 << 2 << "right" << true;
    QTest::newRow("first beside the second") << QList<int> { 3, 4, 1, 5 } << 2 << 1 << "left" << true;
    QTest::newRow("equal addends") << QList<int> { 5, 5, 1, 2 } << 2 << 1 << "right" << true;
    QTest::newRow("a block of no use") << QList<int> { 3, 4, 1, 5 } << 1 << 3 << "right" << false;
}

void TestKeyboard::dTakesTheBlockBesideTheOneInTheArea()
{
    QFETCH(QList<int>, values);
    QFETCH(int, there);
    QFETCH(int, pressed);
    QFETCH(QString, side);
    QFETCH(bool, snaps);

    KeyboardProgram p;
    QVERIFY(p.startActive(values, 1, 2));
    TMojPanel *anchor = there ? p.block(there) : nullptr;
    if (anchor) {
        p.focus(anchor);
        p.press(Qt::Key_D);
        QVERIFY(anchor->inProblem());
        QCOMPARE(anchor->y(), p.lineTop() + 40);
    }
    TMojPanel *block = p.block(pressed);
    p.focus(block);
    p.press(Qt::Key_D);

    QVERIFY(block->inProblem());
    QCOMPARE(p.inside.TimerPokazScalone->isEnabled(), snaps);
    if (side == "row") {
        // On the problem row, with the room of a block on either side
        // before the arrow.
        QCOMPARE(block->y(), p.lineTop() + 40);
        QVERIFY(block->x() >= block->width() + 1);
        QVERIFY(block->x() + 2 * block->width() + 1 <= p.ui().PDalej->x());
    } else if (side == "right") {
        QCOMPARE(block->pos(), QPoint(anchor->x() + anchor->width() + 1, anchor->y()));
    } else {
        QCOMPARE(block->pos(), QPoint(anchor->x() - block->width() - 1, anchor->y()));
    }
    if (snaps) {
        QCOMPARE(p.ex().SecondAddendPanel()->x(), p.ex().FirstAddendPanel()->x() + p.ex().FirstAddendPanel()->width() + 1);
        QCOMPARE(p.ex().FirstAddendPanel()->y(), p.lineTop() + 40);
    }
}

void TestKeyboard::dWithoutRoomOnTheLeftStillLetsTheOtherBlockSnap()
{
    KeyboardProgram p;
    QVERIFY(p.startActive({ 3, 4, 1, 5 }, 1, 2));
    // The second addend's block dragged to the left edge of the area.
    p.dragTo(p.block(2), QPoint(0, p.lineTop() + 60));
    // The first cannot stand on its left: it comes to its right, where the
    // paw then shows that the other belongs beside it.
    p.focus(p.block(1));
    p.press(Qt::Key_D);
    QVERIFY(!p.inside.TimerPokazScalone->isEnabled());
    QVERIFY(p.block(1)->PawShown);
    // D on the other block takes it beside the first: they snap.
    p.focus(p.block(2));
    p.press(Qt::Key_D);
    QVERIFY(p.inside.TimerPokazScalone->isEnabled());
}

void TestKeyboard::dIsTheKeyWhereDStandsInEveryLayout_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("atDsPlace");
    QTest::addColumn<bool>("putsIn");

    QTest::newRow("D on a Latin layout") << int(Qt::Key_D) << "d" << true << true;
    QTest::newRow("the Ukrainian layout's в where D stands") << 0x412 << QStringLiteral("в") << true << true;
    QTest::newRow("a Ukrainian letter elsewhere") << 0x410 << QStringLiteral("а") << false << false;
    QTest::newRow("another Latin letter where D stands (Dvorak)") << int(Qt::Key_E) << "e" << true << false;
    QTest::newRow("a digit where D stands") << int(Qt::Key_3) << "3" << true << false;
}

void TestKeyboard::dIsTheKeyWhereDStandsInEveryLayout()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, atDsPlace);
    QFETCH(bool, putsIn);

    KeyboardProgram p;
    QVERIFY(p.startActive({ 3, 4, 1, 5 }, 1, 2));
    p.focus(p.block(1));
    const QPoint before = p.block(1)->pos();
    // The key as the platform reports it: the layout's letter, and the
    // key's place (Linux's key code, Windows' virtual key of D).
    const quint32 scanCode = atDsPlace ? 40 : 38;
    const quint32 virtualKey = atDsPlace ? 0x44 : 0x41;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, scanCode, virtualKey, 0, text);
    QApplication::sendEvent(p.block(1), &press);
    QCOMPARE(p.block(1)->pos() != before, putsIn);
    QCOMPARE(p.block(1)->inProblem(), putsIn);
}

void TestKeyboard::theSnapHandsTheFocusToTheAnswer_data()
{
    QTest::addColumn<bool>("typing");
    QTest::newRow("typing the sum") << true;
    QTest::newRow("the answer button") << false;
}

void TestKeyboard::theSnapHandsTheFocusToTheAnswer()
{
    QFETCH(bool, typing);
    KeyboardProgram p;
    p.options.setOn(O::CBWpiszSam, typing);
    QVERIFY(p.startActive({ 3, 4, 1, 5 }, 1, 2));
    p.focus(p.block(1));
    p.press(Qt::Key_D);
    p.focus(p.block(2));
    p.press(Qt::Key_D);
    QVERIFY(p.inside.TimerPokazScalone->isEnabled());

    if (typing) {
        QCOMPARE(QApplication::focusWidget(), p.ui().EWynik);
        QTest::keyClick(p.ui().EWynik, Qt::Key_7);
    } else {
        QCOMPARE(QApplication::focusWidget(), p.ui().BWynik);
        p.fire(p.inside.TimerPokazScalone);
        p.fire(p.inside.TimerPokazBKropkuj);
        // The answer button keeps the focus while it is there.
        QCOMPARE(QApplication::focusWidget(), p.ui().BWynik);
        p.press(Qt::Key_Space);
    }
    // The arrow, usable, has the focus; once the praise has come, Return on
    // it starts the next exercise, on its problem.
    QVERIFY(p.ui().PDalej->isEnabled());
    QCOMPARE(QApplication::focusWidget(), p.ui().PDalej);
    QVERIFY(p.fire(p.inside.TimerNagroda));
    p.press(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), p.ui().LDzialanie);
}

void TestKeyboard::keysOnTheArrowWaitForThePraise_data()
{
    QTest::addColumn<bool>("typing");
    QTest::addColumn<int>("key");

    QTest::newRow("typed sum, Return") << true << int(Qt::Key_Return);
    QTest::newRow("typed sum, Enter") << true << int(Qt::Key_Enter);
    QTest::newRow("typed sum, Space") << true << int(Qt::Key_Space);
    QTest::newRow("answer button, Return") << false << int(Qt::Key_Return);
    QTest::newRow("answer button, Space") << false << int(Qt::Key_Space);
}

void TestKeyboard::keysOnTheArrowWaitForThePraise()
{
    QFETCH(bool, typing);
    QFETCH(int, key);
    KeyboardProgram p;
    p.options.setOn(O::CBWpiszSam, typing);
    QVERIFY(p.startActive({ 3, 4, 1, 5 }, 1, 2));
    QVERIFY(p.answerByKeys(typing));
    ArrowPanel *arrow = p.ui().PDalej;
    QSignalSpy clicked(arrow, &ArrowPanel::clicked);
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;

    // Pressed out of habit before the praise: nothing happens.
    p.press(Qt::Key(key), modifiers);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(QApplication::focusWidget(), arrow);
    QVERIFY(!p.ui().EWynik->isHidden() || !p.ui().BKropkuj->isHidden());
    QCOMPARE(p.rewards(), 0);

    // The praise, then the same key goes on.
    QVERIFY(p.fire(p.inside.TimerNagroda));
    QCOMPARE(p.rewards(), 1);
    p.press(Qt::Key(key), modifiers);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(QApplication::focusWidget(), p.ui().LDzialanie);
    QVERIFY(p.ui().EWynik->isHidden());
}

void TestKeyboard::aKeyHeldOverThePraiseNeverCounts_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestKeyboard::aKeyHeldOverThePraiseNeverCounts()
{
    QFETCH(int, key);
    KeyboardProgram p;
    QVERIFY(p.startActive({ 3, 4, 1, 5 }, 1, 2));
    QVERIFY(p.answerByKeys(true));
    ArrowPanel *arrow = p.ui().PDalej;
    QSignalSpy clicked(arrow, &ArrowPanel::clicked);
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");

    // Pressed before the praise and held past it: the window system
    // repeats it, as a press alone or as a release and a press.
    QTest::sendKeyEvent(QTest::Press, arrow, Qt::Key(key), text, Qt::NoModifier);
    QVERIFY(p.fire(p.inside.TimerNagroda));
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, text, true);
        QApplication::sendEvent(arrow, &repeat);
        QKeyEvent repeatRelease(QEvent::KeyRelease, key, Qt::NoModifier, text, true);
        QApplication::sendEvent(arrow, &repeatRelease);
        QKeyEvent repeatPress(QEvent::KeyPress, key, Qt::NoModifier, text, true);
        QApplication::sendEvent(arrow, &repeatPress);
    }
    QTest::sendKeyEvent(QTest::Release, arrow, Qt::Key(key), text, Qt::NoModifier);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!arrow->isDown());

    // A new press counts.
    p.press(Qt::Key(key));
    QCOMPARE(clicked.count(), 1);
}

void TestKeyboard::theMouseAndAnExerciseWithoutPraiseGoOnAtOnce_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::addColumn<bool>("praise");

    QTest::newRow("a click before the praise") << true << true;
    QTest::newRow("Return, no reward chosen") << false << false;
}

void TestKeyboard::theMouseAndAnExerciseWithoutPraiseGoOnAtOnce()
{
    QFETCH(bool, mouse);
    QFETCH(bool, praise);
    KeyboardProgram p;
    QVERIFY(p.startActive({ 3, 4, 1, 5 }, 1, 2));
    if (!praise)
        p.options.check(O::RBNoAward);
    QVERIFY(p.answerByKeys(true));
    ArrowPanel *arrow = p.ui().PDalej;
    QSignalSpy clicked(arrow, &ArrowPanel::clicked);

    if (mouse)
        QTest::mouseClick(arrow, Qt::LeftButton);
    else
        p.press(Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(p.ui().EWynik->isHidden());

    // A praise under way still comes, over the next exercise, as it always
    // has for a click.
    QCOMPARE(p.inside.TimerNagroda->isEnabled(), praise);
    if (praise) {
        QVERIFY(p.fire(p.inside.TimerNagroda));
        QCOMPARE(p.rewards(), 1);
    }
}

void TestKeyboard::liftingAndPuttingDownAreAnnounced()
{
    KeyboardProgram p;
    QVERIFY(p.startActive({ 3, 4, 1, 5 }, 1, 2));
    QCOMPARE(lastAnnouncement(p.operacje), QString());
    TMojPanel *block = p.block(3);
    p.focus(block);
    p.press(Qt::Key_Space);
    QCOMPARE(lastAnnouncement(p.operacje), QStringLiteral("Klocek: 1, podniesiony"));
    p.press(Qt::Key_Space);
    QCOMPARE(lastAnnouncement(p.operacje), QStringLiteral("Klocek: 1, odłożony"));
    p.press(Qt::Key_D);
    QCOMPARE(lastAnnouncement(p.operacje), QStringLiteral("Klocek: 1, w polu działania"));

}

void TestKeyboard::aSnapIsReadThroughTheAnswerBox()
{
    KeyboardProgram p;
    QVERIFY(p.startActive({ 3, 4, 1, 5 }, 1, 2));
    p.focus(p.block(1));
    p.press(Qt::Key_D);
    QCOMPARE(lastAnnouncement(p.operacje), QStringLiteral("Klocek: 3, w polu działania"));
    // The answer box takes the focus, and is read; the notification says
    // nothing new over it.
    p.focus(p.block(2));
    p.press(Qt::Key_D);
    QCOMPARE(QApplication::focusWidget(), p.ui().EWynik);
    QCOMPARE(lastAnnouncement(p.operacje), QStringLiteral("Klocek: 3, w polu działania"));
}

void TestKeyboard::tabLeavesTheAnswerBoxAsItLeavesEveryControl()
{
    KeyboardProgram p;
    p.options.setOn(OptionSet::CBWpiszSam, true);
    QVERIFY(p.startActive({ 3, 4, 1, 5 }, 1, 2));
    for (int i : { 1, 2 }) {
        p.focus(p.block(i));
        p.press(KeyboardMove::PutIntoProblemKey);
    }
    QVERIFY(p.model().joined());
    QVERIFY(Program::fire(p.inside.TimerPokazScalone));
    QVERIFY(Program::fire(p.inside.TimerPokazBKropkuj));
    QLineEdit *box = p.ui().EWynik;
    QTRY_COMPARE(QApplication::focusWidget(), box);
    // A wrong sum stays, and the keyboard goes on to the hint, and back.
    p.press(Qt::Key_8);
    p.press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.ui().BKropkuj);
    QCOMPARE(box->text(), QStringLiteral("8"));
    p.press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->text(), QStringLiteral("8"));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
