// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Typing the sum, its check at every change, the red marking, the reward
// and the try-again clip. Timers are fired by the test; sounds are checked
// through the recording fake.
#include "programfixture.h"

#include "sound/fanfare.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using O = OptionSet;

namespace {

// An exercise whose problem has the given sum, snapped, the box focused.
struct Answering
{
    // Starts an exercise with blocks 1 and 2 as the problem and joins them. A constructor cannot
    // end the calling test, so the outcome is left in `started`, which a test must verify before
    // going on.
    explicit Answering(int sum, bool redMarking = true)
    {
        // Set before the exercise starts, because the width of the answer box depends on it.
        p.options.setOn(O::CBRedWynik, redMarking);
        // Splits the sum over two blocks: 12 becomes 6 + 6, 7 becomes 3 + 4, 0 becomes 0 + 0. Sums
        // 1 and 2 would leave a negative second value, so they must not be passed here.
        const int a = sum >= 10 ? 6 : sum == 0 ? 0 : 3;
        const int b = sum - a;
        // If the start fails, && skips the snap, and `started` stays false.
        started = p.startWith({ a, b, 1, 5 }, 1, 2) && p.snap();
        // The first block's beep is of no interest here.
        p.fakes.sound.calls.clear();
    }

    QLineEdit *box() { return p.ui().EWynik; }
    // Keys go to the box itself, whichever widget has the focus. This matters after a right sum,
    // when the focus has moved to the arrow and backspace() must still reach the box.
    void type(const QString &keys) { QTest::keyClicks(box(), keys); }
    void backspace() { QTest::keyClick(box(), Qt::Key_Backspace); }
    TFOperacjeProbe &w() { return p.inside; }

    Program p;
    bool started = false;
};

} // namespace

// The usual course is: build the exercise, choose options, type, then fire timers one by one and
// look at the state after each. Every exercise is built anew inside its test, so no timer or
// option carries over to the next.
class TestAnswer : public QObject
{
    Q_OBJECT

private slots:
    void boxIsSizedForTheSum_data();
    void boxIsSizedForTheSum();
    void correctSumIsMarkedRewardedAndUnlocksTheArrow_data();
    void correctSumIsMarkedRewardedAndUnlocksTheArrow();
    void rewardFollowsTheChoice_data();
    void rewardFollowsTheChoice();
    void tryAgainComesForACompleteWrongNumberOnly_data();
    void tryAgainComesForACompleteWrongNumberOnly();
    void tryAgainCanBeSwitchedOff();
    void erasingACorrectSumLocksTheArrowAgain();
    void correctThenErasedStillTurnsRedAndRewards();
    void typedRewardDelayStaysAfterNoRewardWasChosen();
    void arrowPressedAtOnceLeavesTheNextBoxUnmarked();
    void nextExerciseBeforeTheMergeStartsUntouched_data();
    void nextExerciseBeforeTheMergeStartsUntouched();
    void onlyBackspaceAndMainDigitsAreKeys_data();
    void onlyBackspaceAndMainDigitsAreKeys();
    void pastedOrComposedTextMustBeDigits_data();
    void pastedOrComposedTextMustBeDigits();
    void feedbackOnTheScreenShowsWhereChosen_data();
    void feedbackOnTheScreenShowsWhereChosen();
    void theHintButtonIsNamedWhereFeedbackIsShown();
};

// The length limit is the number of digits in the sum. Red marking widens the one-digit box from
// 32 to 36 pixels, while the two-digit box has 64 either way.
void TestAnswer::boxIsSizedForTheSum_data()
{
    QTest::addColumn<int>("sum");
    QTest::addColumn<bool>("red");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("width");

    QTest::newRow("7, red") << 7 << true << 1 << 36;
    QTest::newRow("7, not red") << 7 << false << 1 << 32;
    QTest::newRow("12, red") << 12 << true << 2 << 64;
    QTest::newRow("12, not red") << 12 << false << 2 << 64;
    QTest::newRow("0, red") << 0 << true << 1 << 36;
    QTest::newRow("0, not red") << 0 << false << 1 << 32;
}

void TestAnswer::boxIsSizedForTheSum()
{
    QFETCH(int, sum);
    QFETCH(bool, red);
    QFETCH(int, maxLength);
    QFETCH(int, width);

    Answering a(sum, red);
    QVERIFY(a.started);
    // Confirms that the two blocks really add up to the sum the row is about.
    QCOMPARE(int(a.w().Dzialanie().GetSum()), sum);
    QCOMPARE(a.box()->maxLength(), maxLength);
    QCOMPARE(a.box()->width(), width);
    QVERIFY(!a.box()->isHidden());
    QVERIFY(a.box()->hasFocus());
}

void TestAnswer::correctSumIsMarkedRewardedAndUnlocksTheArrow_data()
{
    QTest::addColumn<int>("sum");
    QTest::addColumn<bool>("red");

    // One digit, two digits, and zero, which must count as an answer like the others and not as
    // "nothing typed".
    for (int sum : { 7, 12, 0 }) {
        QTest::addRow("%d, red", sum) << sum << true;
        QTest::addRow("%d, not red", sum) << sum << false;
    }
}

void TestAnswer::correctSumIsMarkedRewardedAndUnlocksTheArrow()
{
    QFETCH(int, sum);
    QFETCH(bool, red);

    Answering a(sum, red);
    QVERIFY(a.started);
    // Chosen before typing, because the reward's timer is started, or not, when the sum becomes
    // right.
    a.p.options.check(O::RBDobrzeBrawo);
    a.type(QString::number(sum));

    QCOMPARE(a.box()->text(), QString::number(sum));
    QVERIFY(a.p.ui().PDalej->isEnabled());
    QVERIFY(a.p.ui().PDalej->hasFocus());
    QVERIFY(a.w().TimerPDalej->isEnabled());
    QVERIFY(!a.w().TimerJeszczeRaz->isEnabled());

    // Red after 400 ms, if chosen.
    QCOMPARE(a.w().TimerRedWynik->isEnabled(), red);
    // The interval is the same whether red was chosen or not; the option decides only if the timer
    // runs.
    QCOMPARE(a.w().TimerRedWynik->interval(), 400);
    QVERIFY(!a.w().answerBoxIsRed());
    // The result of fire is not verified here: without red marking this timer is not running, and
    // the box must then stay as it is.
    a.p.fire(a.w().TimerRedWynik);
    QCOMPARE(a.w().answerBoxIsRed(), red);

    // The reward 866 ms after the key, then the designed delay again.
    QVERIFY(a.w().TimerNagroda->isEnabled());
    QCOMPARE(a.w().TimerNagroda->interval(), 866);
    QVERIFY(a.p.fire(a.w().TimerNagroda));
    QCOMPARE(a.p.fakes.sound.calls, QStringList { QStringLiteral("clip:dobrzebrawo") });
    QVERIFY(!a.w().TimerNagroda->isEnabled());
    // 866 ms holds for an answer just typed. Once the reward has come, the timer is back at 1300
    // ms and stopped, so it comes once per right answer.
    QCOMPARE(a.w().TimerNagroda->interval(), 1300);
}

// The expected text is what the recording fake writes: "file:" with a path for the fanfare,
// "clip:" with a name for the others. An empty text stands for no reward.
void TestAnswer::rewardFollowsTheChoice_data()
{
    QTest::addColumn<int>("reward");
    QTest::addColumn<QString>("sound");

    QTest::newRow("okrzyk") << int(O::RBOkrzyk) << QStringLiteral("file:") + fanfarePath();
    QTest::newRow("oklaski") << int(O::RBoklaski) << QStringLiteral("clip:oklaski");
    QTest::newRow("dobrze, brawo") << int(O::RBDobrzeBrawo) << QStringLiteral("clip:dobrzebrawo");
    QTest::newRow("bez nagrody") << int(O::RBNoAward) << QString();
}

void TestAnswer::rewardFollowsTheChoice()
{
    QFETCH(int, reward);
    QFETCH(QString, sound);

    Answering a(7);
    QVERIFY(a.started);
    // The choice travels through the table as an int and is cast back here, so the column needs no
    // type of its own.
    a.p.options.check(O::Choice(reward));
    a.type(QStringLiteral("7"));
    QCOMPARE(a.w().TimerNagroda->isEnabled(), !sound.isEmpty());
    // Not verified, since in the row without a reward the timer is not running. The list compared
    // below must then be empty.
    a.p.fire(a.w().TimerNagroda);
    QCOMPARE(a.p.fakes.sound.calls, sound.isEmpty() ? QStringList() : QStringList { sound });
}

// A number is complete when it has as many digits as the sum. For 12, "1" may still become right
// and gives no clip; "13" and "21" can no longer.
void TestAnswer::tryAgainComesForACompleteWrongNumberOnly_data()
{
    QTest::addColumn<int>("sum");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("clip");

    QTest::newRow("7: 3") << 7 << "3" << true;
    QTest::newRow("12: 1") << 12 << "1" << false;
    QTest::newRow("12: 13") << 12 << "13" << true;
    QTest::newRow("12: 21") << 12 << "21" << true;
    QTest::newRow("0: 5") << 0 << "5" << true;
}

void TestAnswer::tryAgainComesForACompleteWrongNumberOnly()
{
    QFETCH(int, sum);
    QFETCH(QString, typed);
    QFETCH(bool, clip);

    Answering a(sum);
    QVERIFY(a.started);
    a.type(typed);
    QVERIFY(!a.p.ui().PDalej->isEnabled());
    QCOMPARE(a.w().TimerJeszczeRaz->isEnabled(), clip);
    // Holds for every row, also where the timer does not run.
    QCOMPARE(a.w().TimerJeszczeRaz->interval(), 200);
    a.p.fire(a.w().TimerJeszczeRaz);
    QCOMPARE(a.p.fakes.sound.calls.contains(QStringLiteral("clip:sprobujjeszczeraz")), clip);
    QVERIFY(!a.w().TimerJeszczeRaz->isEnabled());

    // Backspace to empty gives no clip; the right sum is then accepted.
    while (!a.box()->text().isEmpty())
        a.backspace();
    // "13" is erased by way of "1" to the empty box; neither of these counts as a complete wrong
    // number.
    QVERIFY(!a.w().TimerJeszczeRaz->isEnabled());
    a.type(QString::number(sum));
    QVERIFY(a.p.ui().PDalej->isEnabled());
}

void TestAnswer::tryAgainCanBeSwitchedOff()
{
    Answering a(7);
    QVERIFY(a.started);
    // Switched off after the exercise has started, so the option must be looked at when the key
    // comes.
    a.p.options.setOn(O::CBSprJeszRaz, false);
    a.type(QStringLiteral("3"));
    QVERIFY(!a.w().TimerJeszczeRaz->isEnabled());
}

void TestAnswer::erasingACorrectSumLocksTheArrowAgain()
{
    Answering a(12);
    QVERIFY(a.started);
    a.type(QStringLiteral("12"));
    a.p.fire(a.w().TimerRedWynik);
    // This tick turns the arrow green and shortens the timer's interval from 2500 to 200 ms. Both
    // have to be undone when the sum is erased, which is checked below.
    a.p.fire(a.w().TimerPDalej);
    QCOMPARE(a.p.ui().PDalej->color(), QColor(0, 128, 0));
    QCOMPARE(a.w().TimerPDalej->interval(), 200);

    a.backspace();
    QCOMPARE(a.box()->text(), QStringLiteral("1"));
    QVERIFY(!a.p.ui().PDalej->isEnabled());
    QVERIFY(!a.w().TimerPDalej->isEnabled());
    // Back to the long first wait, so that a sum corrected later starts from the same state as a
    // first answer.
    QCOMPARE(a.w().TimerPDalej->interval(), 2500);
    QVERIFY(a.p.ui().PDalej->hasDefaultColor());
    QVERIFY(!a.w().answerBoxIsRed());
    // "1" is only the start of a two-digit sum.
    QVERIFY(!a.w().TimerJeszczeRaz->isEnabled());
}

// Differs from the test above in the order: here the sum is erased while both timers are still
// waiting. Erasing takes back a red marking already made, but does not stop one that is on its
// way, nor the reward.
void TestAnswer::correctThenErasedStillTurnsRedAndRewards()
{
    Answering a(7);
    QVERIFY(a.started);
    a.p.options.check(O::RBoklaski);
    a.type(QStringLiteral("7"));
    a.backspace();
    QVERIFY(!a.p.ui().PDalej->isEnabled());
    // What was on its way still comes.
    QVERIFY(a.p.fire(a.w().TimerRedWynik));
    QVERIFY(a.w().answerBoxIsRed());
    QVERIFY(a.p.fire(a.w().TimerNagroda));
    QVERIFY(a.p.fakes.sound.calls.contains(QStringLiteral("clip:oklaski")));
}

// The first right answer starts no timer, so no tick sets the interval back to 1300 ms. The second
// one must still wait the 866 ms of a typed answer.
void TestAnswer::typedRewardDelayStaysAfterNoRewardWasChosen()
{
    Answering a(7);
    QVERIFY(a.started);
    a.p.options.check(O::RBNoAward);
    a.type(QStringLiteral("7"));
    QVERIFY(!a.w().TimerNagroda->isEnabled());
    a.backspace();
    a.p.options.check(O::RBDobrzeBrawo);
    a.type(QStringLiteral("7"));
    QVERIFY(a.w().TimerNagroda->isEnabled());
    QCOMPARE(a.w().TimerNagroda->interval(), 866);
}

void TestAnswer::arrowPressedAtOnceLeavesTheNextBoxUnmarked()
{
    Answering a(7);
    QVERIFY(a.started);
    a.p.options.check(O::RBDobrzeBrawo);
    a.type(QStringLiteral("7"));
    // The arrow, pressed before the 400 ms of the red marking are over.
    QTest::mouseClick(a.p.ui().PDalej, Qt::LeftButton);
    // fire must report that there was nothing to fire: the arrow stopped the red marking, which
    // would otherwise colour the box of the next exercise.
    QVERIFY(!a.p.fire(a.w().TimerRedWynik));
    QVERIFY(!a.w().answerBoxIsRed());
    // The praise for the sum just typed still comes.
    QVERIFY(a.p.fire(a.w().TimerNagroda));
    QVERIFY(a.p.fakes.sound.calls.contains(QStringLiteral("clip:dobrzebrawo")));
}

namespace {

// Block values of an exercise whose problem, blocks 1 + 2, has the sum.
QList<int> valuesForSum(int sum)
{
    // Also covers the sum 1, which the next test needs: 1 becomes 0 + 1, 7 becomes 3 + 4 and 12
    // becomes 6 + 6. The last two values, 2 and 5, belong to blocks outside the problem.
    const int a = sum >= 10 ? 6 : sum == 0 ? 0 : sum == 1 ? 0 : 3;
    return { a, sum - a, 2, 5 };
}

} // namespace

// Each pair of sums is crossed with how far the old exercise got and what was typed: 2 stages x (5
// pairs x 4 cases + 3 two-digit pairs with a first digit) = 46 rows.
void TestAnswer::nextExerciseBeforeTheMergeStartsUntouched_data()
{
    QTest::addColumn<bool>("merged");   // the merged block was already shown
    QTest::addColumn<bool>("typing");   // CBWpiszSam
    QTest::addColumn<QString>("typed"); // what the child typed after the snap
    QTest::addColumn<bool>("byArrow");  // else the settings window's OK
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // What sounds from the moment the exercise is replaced, every timer
    // left running let tick: only what the child earned before.
    QTest::addColumn<QStringList>("sounds");

    const QStringList reward { QStringLiteral("clip:dobrzebrawo") };
    const QStringList tryAgain { QStringLiteral("clip:sprobujjeszczeraz") };
    // The sums shrink, grow and repeat, so the box's length limit has to change both ways. Old
    // text could also pass for a new answer: the "1" typed towards 12 is the right sum for 1, and
    // a finished 12 is right again for 12.
    const QList<std::pair<int, int>> sums = { { 12, 1 }, { 12, 7 }, { 12, 12 }, { 7, 1 }, { 7, 12 } };
    for (bool merged : { false, true }) {
        const char *stage = merged ? "merged" : "snapped";
        for (const auto &[before, after] : sums) {
            const QString correct = QString::number(before);
            // As long as the right sum, so that it counts as complete and wrong.
            const QString wrong = before >= 10 ? QStringLiteral("13") : QStringLiteral("3");
            QTest::addRow("%s, %d then %d: correct, arrow", stage, before, after)
                << merged << true << correct << true << before << after << reward;
            QTest::addRow("%s, %d then %d: wrong, OK", stage, before, after)
                << merged << true << wrong << false << before << after << tryAgain;
            if (before >= 10)
                QTest::addRow("%s, %d then %d: first digit, OK", stage, before, after)
                    << merged << true << QStringLiteral("1") << false << before << after << QStringList();
            QTest::addRow("%s, %d then %d: nothing typed, OK", stage, before, after)
                << merged << true << QString() << false << before << after << QStringList();
            // With typing switched off the reward is earned without an answer from the child, so
            // it is expected although the typed text is empty.
            QTest::addRow("%s, %d then %d: no typing, OK", stage, before, after)
                << merged << false << QString() << false << before << after << reward;
        }
    }
}

void TestAnswer::nextExerciseBeforeTheMergeStartsUntouched()
{
    QFETCH(bool, merged);
    QFETCH(bool, typing);
    QFETCH(QString, typed);
    QFETCH(bool, byArrow);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QStringList, sounds);

    // Built without Answering, because the typing option has to be set before the first exercise
    // is snapped and the sum 1 is needed as well.
    Program p;
    QVERIFY(p.start());
    p.options.setOn(O::CBWpiszSam, typing);
    p.options.check(O::RBDobrzeBrawo);
    p.newExercise(valuesForSum(before), 1, 2);
    QVERIFY(p.snap());
    if (merged)
        QVERIFY(p.fire(p.inside.TimerPokazScalone));
    QLineEdit *box = p.ui().EWynik;
    ArrowPanel *arrow = p.ui().PDalej;
    QTest::keyClicks(box, typed);
    // Makes sure the keys arrived; a box that ignored them would let the checks below pass for the
    // wrong reason.
    QCOMPARE(box->text(), typed);
    // The arrow is open in just the rows with a right typed sum, and these are the ones that go on
    // by the arrow.
    QCOMPARE(arrow->isEnabled(), byArrow);

    // Cleared at the last moment before the change, so that `sounds` covers what comes from then
    // on.
    p.fakes.sound.calls.clear();
    // Must come before the click or the call below, which makes the new exercise at once from the
    // queued values.
    p.queueExercise(valuesForSum(after), 1, 2);
    if (byArrow)
        QTest::mouseClick(arrow, Qt::LeftButton);
    else
        p.inside.BDalejClick();
    // Drops what the new exercise did not use, so that no later draw is steered by it.
    p.fakes.random.queued.clear();
    QCOMPARE(int(p.inside.Dzialanie().GetSum()), after);

    // Waiting for the child: nothing of the answer shows, nothing reacted
    // to the old answer as if it were given to the new problem.
    const auto checkWaiting = [&] {
        QVERIFY(box->isHidden());
        QCOMPARE(box->text(), QString());
        QVERIFY(!p.inside.answerBoxIsRed());
        // The limit already belongs to the new sum, though the box is still hidden.
        QCOMPARE(box->maxLength(), after >= 10 ? 2 : 1);
        QVERIFY(p.ui().BWynik->isHidden());
        QVERIFY(p.ui().BKropkuj->isHidden());
        QVERIFY(p.ui().LDzialanie1->isHidden());
        QVERIFY(!arrow->isEnabled());
        QVERIFY(arrow->hasDefaultColor());
        QVERIFY(!p.inside.TimerPDalej->isEnabled());
        QCOMPARE(p.inside.TimerPDalej->interval(), 2500);
        QVERIFY(!p.inside.TimerRedWynik->isEnabled());
    };
    checkWaiting();
    // A failed check inside the lambda returns from the lambda alone, so the test has to ask for
    // itself and stop.
    if (QTest::currentTestFailed())
        return;
    // Lets each timer of the window tick once. Those left over from the old exercise may still
    // make their sound but must not touch the new one.
    for (WindowTimer *timer : p.inside.timers())
        p.fire(timer);
    QCOMPARE(p.fakes.sound.calls, sounds);
    // The same checks again after the ticks: a late red marking or a late opening of the arrow
    // would show here.
    checkWaiting();
    if (QTest::currentTestFailed())
        return;

    // The new problem's answer starts from an empty box.
    QVERIFY(p.snap());
    // With typing switched off the box stays hidden after the snap too.
    QCOMPARE(box->isHidden(), !typing);
    QCOMPARE(box->text(), QString());
    QVERIFY(!arrow->isEnabled());
}

void TestAnswer::onlyBackspaceAndMainDigitsAreKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");

    // The box holds "1" of the sum 12 when the key comes.
    QTest::newRow("digit") << int(Qt::Key_2) << 0 << "2" << "12";
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "" << "";
    // Same key code and text as the accepted digit; the keypad modifier alone makes the
    // difference.
    QTest::newRow("keypad digit") << int(Qt::Key_2) << int(Qt::KeypadModifier) << "2" << "1";
    QTest::newRow("letter") << int(Qt::Key_A) << 0 << "a" << "1";
    QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << "" << "1";
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << "" << "1";
    // Shift with a digit key arrives as the sign it types, not as a digit.
    QTest::newRow("shifted digit") << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << "!" << "1";
}

void TestAnswer::onlyBackspaceAndMainDigitsAreKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, after);

    Answering a(12);
    QVERIFY(a.started);
    a.type(QStringLiteral("1"));
    // Delete and Left would change "1" only from the start of the text.
    a.box()->setCursorPosition(0);
    // At the end of the text "2" gives "12" and Backspace gives an empty box; from the start the
    // digit would give "21" and Backspace would do nothing. The keypad row has the same key code
    // and gets the same place.
    if (key == Qt::Key_Backspace || key == Qt::Key_2)
        a.box()->setCursorPosition(1);
    // Built by hand so that the key, modifiers and text reach the box exactly as the row gives
    // them.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(a.box(), &press);
    QCOMPARE(a.box()->text(), after);
}

void TestAnswer::pastedOrComposedTextMustBeDigits_data()
{
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");

    QTest::newRow("paste a7") << true << "a7" << "";
    QTest::newRow("paste 7") << true << "7" << "7";
    QTest::newRow("paste blank") << true << " " << "";
    QTest::newRow("compose x") << false << "x" << "";
    QTest::newRow("compose 7") << false << "7" << "7";
}

// Pasting and composing do not arrive as key presses, so the filter on keys cannot stop them; the
// text itself has to be checked.
void TestAnswer::pastedOrComposedTextMustBeDigits()
{
    QFETCH(bool, paste);
    QFETCH(QString, text);
    QFETCH(QString, after);

    Answering a(7);
    QVERIFY(a.started);
    if (paste) {
        QGuiApplication::clipboard()->setText(text);
        a.box()->paste();
    } else {
        // The commit string is what an input method hands over once composing is finished.
        QInputMethodEvent compose;
        compose.setCommitString(text);
        QApplication::sendEvent(a.box(), &compose);
    }
    QCOMPARE(a.box()->text(), after);
    // A pasted correct sum counts like a typed one.
    QCOMPARE(a.p.ui().PDalej->isEnabled(), after == QStringLiteral("7"));
}

namespace {

// Whether two grabs of the window differ anywhere outside `except`.
bool differOutside(QImage a, QImage b, const QRect &except)
{
    // The images are the function's own copies, so painting on them leaves the caller's grabs as
    // they were. One common format makes the comparison depend on the colours alone.
    for (QImage *image : { &a, &b }) {
        *image = image->convertToFormat(QImage::Format_RGB32);
        // The same black rectangle in both images takes that area out of the comparison. The
        // painter is a temporary and is finished before the images are compared.
        QPainter(image).fillRect(except, Qt::black);
    }
    return a != b;
}

// The text last put out for assistive technology: the accessible name of a child widget found by
// its object name. Without such a widget, or with a hidden one, the result is empty.
QString announced(QWidget &window)
{
    const auto *note = window.findChild<QWidget *>(QStringLiteral("welmoraAnnouncement"));
    return note && note->isVisible() ? note->accessibleName() : QString();
}

} // namespace

void TestAnswer::feedbackOnTheScreenShowsWhereChosen_data()
{
    QTest::addColumn<bool>("feedback");
    QTest::addColumn<int>("sum");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("wrong");

    QTest::newRow("off, 7: 3") << false << 7 << "3" << true;
    QTest::newRow("off, 12: 13") << false << 12 << "13" << true;
    QTest::newRow("on, 7: 3") << true << 7 << "3" << true;
    // Separates "feedback is on" from "the answer is wrong": one digit of two must not be marked
    // yet.
    QTest::newRow("on, 12: 1, not yet wrong") << true << 12 << "1" << false;
    QTest::newRow("on, 12: 13") << true << 12 << "13" << true;
}

void TestAnswer::feedbackOnTheScreenShowsWhereChosen()
{
    QFETCH(bool, feedback);
    QFETCH(int, sum);
    QFETCH(QString, typed);
    QFETCH(bool, wrong);

    Answering a(sum);
    QVERIFY(a.started);
    // Switched before the first grab, so that whatever the switch itself changes is not taken for
    // a reaction to the typing.
    a.p.operacje.setVisibleFeedback(feedback);
    a.p.options.check(O::RBoklaski);
    QWidget &window = a.p.operacje;
    const QImage before = window.grab().toImage();
    // The box itself changes with every key, and its caret blinks.
    const QRect box = a.box()->geometry().translated(a.p.ui().centralwidget->pos()).adjusted(-4, -4, 4, 4);

    a.type(typed);
    QLabel *mark = a.p.ui().LJeszczeRaz;
    // Both are needed: with feedback off not even a complete wrong sum is marked, and with it on
    // an unfinished one is not either.
    const bool marked = feedback && wrong;
    QCOMPARE(mark->isVisible(), marked);
    // Off, a wrong sum changes nothing on the screen but the box.
    QCOMPARE(differOutside(before, window.grab().toImage(), box), marked);
    if (marked) {
        QCOMPARE(mark->text(), QStringLiteral("Spróbuj jeszcze raz!"));
        QCOMPARE(announced(window), QStringLiteral("Spróbuj jeszcze raz!"));
        const QRect at = mark->geometry();
        QVERIFY(a.p.ui().centralwidget->rect().contains(at));
        // The mark must leave the box uncovered, since the child goes on typing there.
        QVERIFY(!at.intersects(a.box()->geometry()));
    }

    // The right sum takes the mark away; the praise comes with the sound.
    while (!a.box()->text().isEmpty())
        a.backspace();
    a.type(QString::number(sum));
    QVERIFY(!mark->isVisible());
    // A new reference picture, taken after the mark has gone and before the reward's timer ticks,
    // so that the praise is the only change to find.
    const QImage beforePraise = window.grab().toImage();
    QVERIFY(a.p.fire(a.w().TimerNagroda));
    QCOMPARE(a.p.fakes.sound.calls.last(), QStringLiteral("clip:oklaski"));
    QLabel *praise = a.p.ui().LBrawo;
    QCOMPARE(praise->isVisible(), feedback);
    QCOMPARE(differOutside(beforePraise, window.grab().toImage(), box), feedback);
    if (feedback) {
        QCOMPARE(praise->text(), QStringLiteral("Dobrze, brawo!"));
        QCOMPARE(announced(window), QStringLiteral("Dobrze, brawo!"));
        // Over the exercise, between its two lines, over every block.
        const ExerciseArea *area = a.p.ui().centralwidget;
        QVERIFY(praise->geometry().top() > area->upperLine().y());
        QVERIFY(praise->geometry().bottom() < area->lowerLine().y());
        // Qt keeps the direct children in stacking order, the topmost last, so the last one must
        // be the praise.
        const QList<QWidget *> stacked = praise->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(stacked.last(), praise);
    }

    // Gone with the arrow.
    a.w().PDalejClick();
    QVERIFY(!praise->isVisible());
    QVERIFY(!mark->isVisible());
}

void TestAnswer::theHintButtonIsNamedWhereFeedbackIsShown()
{
    Answering a(7);
    QVERIFY(a.started);
    QPushButton *hint = a.p.ui().BKropkuj;
    // Kept before feedback is ever switched on, as the measure for the two comparisons below.
    const QSize designed = hint->size();
    // The order matters: the tick that shows the merged block comes first, and only then is the
    // hint button's timer expected to be running.
    QVERIFY(a.p.fire(a.w().TimerPokazScalone));
    QVERIFY(a.p.fire(a.w().TimerPokazBKropkuj));
    QVERIFY(hint->isVisible());
    QVERIFY(hint->text().isEmpty());
    QCOMPARE(hint->size(), designed);

    a.p.operacje.setVisibleFeedback(true);
    QCOMPARE(hint->text(), QStringLiteral("Podpowiedź"));
    // The whole name on the button, all of it in the window.
    QVERIFY(hint->width() >= hint->fontMetrics().horizontalAdvance(hint->text()));
    // Just the width may grow for the name; the height stays as designed.
    QCOMPARE(hint->height(), designed.height());
    QVERIFY(a.p.ui().centralwidget->rect().contains(hint->geometry()));

    // Off again, it is the button it was.
    a.p.operacje.setVisibleFeedback(false);
    QVERIFY(hint->text().isEmpty());
    QCOMPARE(hint->size(), designed);
}

QTEST_MAIN(TestAnswer)
#include "tst_answer.moc"
