// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The soak: a long random sequence of what a child and a parent can do to
// the real exercise window, with the clock's ticks in between, checking the
// program's invariants after every step.
//
//   WELMORA_SOAK_ACTIONS  number of actions (default 3000)
//   WELMORA_SOAK_SEED     seed of the run (default: WELMORA_TEST_SEED, else a
//                         fixed one; "random" for a new one; always printed)
#include "programfixture.h"
#include "testseed.h"

#include "platform/messenger.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>

#include <map>

using O = OptionSet;

namespace {

// Message boxes wait for a person; the soak only counts them.
class CountingMessenger : public Messenger
{
public:
    void information(QWidget *, const QString &, const QString &) override { ++messages; }
    void error(QWidget *, const QString &) override { ++messages; }
    int messages = 0;
};

// Linux only: the figure comes from the VmRSS line of /proc/self/status. A line such as "VmRSS:
// 51200 kB" loses its six-character label, is trimmed and split at the space, and gives 51200.
// Returns -1 if the file cannot be opened or has no such line.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// A variable that is unset or does not hold a whole number gives the fallback; a plain 0 counts as
// a value and is returned as 0.
int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Plays the part of child, parent and clock at once. step() performs one random action through
// real widget events and then moves a simulated clock, which fires the window's timers by hand.
// The rules are checked after each tick and again by the test after each step. What has to
// disappear with an exercise is kept on a watch list and checked when the next exercise is
// noticed. Choices made here draw on one seeded generator, so a seed replays the same run.
class Monkey
{
public:
    explicit Monkey(quint32 seed)
        : m_rng(seed)
    {
    }

    // The soak's own window set: the settings window talks to a counting
    // messenger instead of showing boxes.
    struct Windows
    {
        // The question callback answers yes or no through rand(), not through the Monkey's
        // generator, so a replay also depends on the std::srand() call in the test. The companion
        // windows are handed over in the body because each side needs the other: the settings
        // window is built with a pointer to operacje, which therefore has to exist first.
        Windows()
            : operacje(fakes.platform(), options)
            , parametry(options, &operacje, [](const QString &) { return rand() % 2 == 0; }, &messenger)
            , oprogramie(&operacje)
        {
            operacje.setCompanionWindows(&parametry, &oprogramie);
        }

        // The order of these members matters. They are built from top to bottom and destroyed in
        // reverse, and the windows further down take references or pointers to the fakes, options
        // and messenger above them.
        FakePlatform fakes;
        OptionSet options;
        CountingMessenger messenger;
        TFOperacje operacje;
        TFOperacjeProbe inside { operacje };
        TFParametry parametry;
        TFOprogramie oprogramie;
    };

    // Call once before step(): it records the exercise on show at the start as the current one, so
    // that brokenRule() does not take it for a new one, and gives the timers already running their
    // first due times.
    bool start()
    {
        m_program.operacje.show();
        if (!QTest::qWaitForWindowExposed(&m_program.operacje))
            return false;
        noteNewExercise();
        syncTimers();
        return true;
    }

    // One random action, then the clock moves on a little.
    void step()
    {
        // The thresholds are cumulative, out of 100: 40 for a drag, 6 for a merged dot, 6 for
        // BKropkuj, 16 for typing, 3 for BWynik, 7 for the arrow, 1 for a settings session and 21
        // for a longer wait. A roll of 45, for instance, is not below 40 but is below 46, so it
        // presses a merged dot.
        const int roll = int(m_rng.bounded(100));
        if (roll < 40)
            dragBlock();
        else if (roll < 46)
            pressMergedDot();
        else if (roll < 52)
            click(ui().BKropkuj);
        else if (roll < 68)
            typeIntoAnswer();
        else if (roll < 71)
            click(ui().BWynik);
        else if (roll < 78)
            clickArrow();
        else if (roll < 79)
            settingsSession();
        else
            passTime(qint64(m_rng.bounded(2500)));
        passTime(qint64(m_rng.bounded(120)));
        ++actions;
    }

    // The whole-program rules; the first broken one, or an empty string.
    QString brokenRule()
    {
        // More than a query: when it meets a new exercise it hands over to checkNewExercise(),
        // which moves the watch list on to the new blocks. The null check on the blocks comes
        // first because the later rules dereference them.
        TFOperacjeProbe &w = m_program.inside;
        BlockBoard &ex = w.exercise();
        const int blockCount = w.Obdzielacz().BlockCount;

        int inProblem = 0;
        for (int i = 1; i <= blockCount; ++i) {
            if (!ex.Blocks[i])
                return QStringLiteral("block %1 of %2 is gone").arg(i).arg(blockCount);
            inProblem += ex.Blocks[i]->inProblem();
        }
        // InCount is a running count kept by the program; here it is compared with a fresh count
        // over the blocks.
        if (w.Sprawdzacz().InCount != inProblem)
            return QStringLiteral("InCount %1, blocks in the area %2").arg(w.Sprawdzacz().InCount).arg(inProblem);

        const OptionSet &o = m_program.options;
        const int count = o.count(O::EPoziom);
        const int largest = o.count(O::ENPLiczba);
        if (!o.isFeasible() || count < 2 || count > 10 || largest < 1 || largest > 6)
            return QStringLiteral("options: %1 blocks, largest %2, all different %3")
                .arg(count).arg(largest).arg(o.isOn(O::CBNoRepeat));

        // The merged flag, the widgets on the window and the MergedPanel pointer must agree. The
        // separate test for more than one is needed because two panels with the flag off would
        // pass the first comparison: false against false.
        const auto merged = area()->findChildren<TDoublePanel *>(Qt::FindDirectChildrenOnly);
        if (ex.exercise.merged() != (merged.size() == 1) || merged.size() > 1
            || (ex.exercise.merged() && ex.MergedPanel.data() != merged.value(0)))
            return QStringLiteral("MergedExists %1 with %2 merged blocks").arg(ex.exercise.merged()).arg(merged.size());

        // A new exercise is recognised by a different first block. m_firstBlock is a QPointer and
        // turns null when its block is destroyed, so a new block is noticed even if it is
        // allocated at the old address.
        if (ex.Blocks[1].data() != m_firstBlock)
            return checkNewExercise();
        return {};
    }

    Windows m_program;
    int actions = 0;
    int exercises = 0;
    int merges = 0;
    int arrowClicks = 0;
    int settingsSessions = 0;

private:
    Ui::TFOperacje &ui() { return m_program.inside.ui(); }
    QWidget *area() { return ui().centralwidget; }
    int lineTop() { return m_program.inside.Sprawdzacz().LineTop; }
    // Gives 0 to n - 1, and 0 for an empty or negative range. between() includes both ends:
    // between(-20, 20) is -20 + pick(41). If hi lies below lo, it gives lo.
    int pick(int n) { return n > 0 ? int(m_rng.bounded(n)) : 0; }
    int between(int lo, int hi) { return lo + pick(hi - lo + 1); }

    // A new exercise has just been laid out: fresh blocks on distinct slots
    // and nothing left of the old one.
    QString checkNewExercise()
    {
        TFOperacjeProbe &w = m_program.inside;
        BlockBoard &ex = w.exercise();
        const int blockCount = w.Obdzielacz().BlockCount;
        QSet<QPoint> places;
        QSet<int> values;
        for (int i = 1; i <= blockCount; ++i) {
            const TMojPanel *b = ex.Blocks[i];
            // Slots are numbered from 1, so the search skips entry 0 of the table.
            const auto &table = w.Obdzielacz().Slots;
            const bool onASlot = std::any_of(table.begin() + 1, table.end(), [&](const TObdzielacz::TSlot &s) {
                return s.Left == b->x() && s.Top == b->y();
            });
            if (!onASlot)
                return QStringLiteral("block %1 of a new exercise is not on a slot").arg(i);
            places.insert(b->pos());
            values.insert(b->Value);
        }
        if (places.size() != blockCount)
            return QStringLiteral("two blocks of a new exercise share a slot");
        if (m_program.options.isOn(O::CBNoRepeat) && values.size() != blockCount)
            return QStringLiteral("all different, but %1 values for %2 blocks").arg(values.size()).arg(blockCount);
        // A QPointer turns null once its widget is destroyed, so an entry still set here is a
        // widget that outlived its exercise.
        for (const QPointer<QWidget> &old : m_previous) {
            if (old)
                return QStringLiteral("%1 of the previous exercise is still there").arg(old->metaObject()->className());
        }
        // Blocks are counted as direct children of the area, but shapes at any depth, because the
        // dots sit inside their blocks. Leftovers that never reached the watch list show up here
        // as a surplus.
        const int blocksOnWindow = area()->findChildren<TMojPanel *>(Qt::FindDirectChildrenOnly).size();
        const int dotsOnWindow = area()->findChildren<TMojShape *>().size();
        if (blocksOnWindow != blockCount || dotsOnWindow != blockCount * TMojPanel::DotCount)
            return QStringLiteral("a new exercise of %1 blocks has %2 blocks and %3 shapes on the window")
                .arg(blockCount).arg(blocksOnWindow).arg(dotsOnWindow);
        noteNewExercise();
        return {};
    }

    // Replaces the whole watch list, so it must run only after checkNewExercise() has looked at
    // the old entries.
    void noteNewExercise()
    {
        ++exercises;
        BlockBoard &ex = m_program.inside.exercise();
        m_firstBlock = ex.Blocks[1];
        m_previous.clear();
        for (int i = 1; i <= m_program.inside.Obdzielacz().BlockCount; ++i) {
            m_previous << ex.Blocks[i].data();
            for (int d = 1; d <= TMojPanel::DotCount; ++d)
                m_previous << ex.Blocks[i]->shape(d);
        }
    }

    // Paws and the merged block of the old exercise join the watch list
    // as they appear.
    void watchNewcomers()
    {
        // The contains() test makes each merged block count once in merges, however often this
        // runs. Paws have no such test and can be listed several times, which changes nothing: the
        // check only asks whether each entry is gone.
        BlockBoard &ex = m_program.inside.exercise();
        if (ex.MergedPanel && !m_previous.contains(ex.MergedPanel.data())) {
            ++merges;
            m_previous << ex.MergedPanel.data();
        }
        for (int i = 1; i <= m_program.inside.Obdzielacz().BlockCount; ++i) {
            if (ex.Blocks[i] && ex.Blocks[i]->Lapka)
                m_previous << ex.Blocks[i]->Lapka.data();
        }
    }

    // --- the clock -----------------------------------------------------------

    void syncTimers()
    {
        // Brings the simulated due times in line with the real timers. A timer that has just
        // started, or whose interval has changed, falls due one interval from now; one running
        // unchanged keeps its due time. An interval of 0 counts as stopped, since such a timer
        // would fall due again at the same instant and passTime() would never get past it.
        for (WindowTimer *t : m_program.inside.timers()) {
            auto &state = m_timers[t];
            const bool running = t->isEnabled() && t->interval() > 0;
            if (!running) {
                state = {};
                continue;
            }
            if (!state.running || state.interval != t->interval())
                state = { true, t->interval(), m_now + t->interval() };
        }
    }

    // Lets `ms` pass, delivering every tick that falls due in between in the
    // order of its due time.
    void passTime(qint64 ms)
    {
        // Example: from 0, with a timer of 100 ms and ms = 250, ticks are delivered at 100 and
        // 200, the clock stops at 250 and the next tick stays due at 300. Timers are synchronised
        // again on each round because a tick may start, stop or change others.
        const qint64 until = m_now + ms;
        for (;;) {
            syncTimers();
            WindowTimer *next = nullptr;
            // One past the end, so that a tick due exactly at `until` is still delivered.
            qint64 due = until + 1;
            for (auto &[timer, state] : m_timers) {
                if (state.running && state.due < due) {
                    due = state.due;
                    next = timer;
                }
            }
            if (!next)
                break;
            m_now = due;
            next->fire();
            // Forgetting the state makes the syncTimers() below schedule the timer afresh, a full
            // interval after this tick, if it is still enabled. Otherwise its old due time would
            // be picked again at once.
            m_timers[next] = {};
            syncTimers();
            watchNewcomers();
            // Checked after each tick, because a later tick could put the state right again and
            // hide the breach. The test reads it through failure().
            const QString broken = brokenRule();
            if (!broken.isEmpty())
                m_failure = broken;
        }
        m_now = until;
        // The event loop runs between a child's actions.
        QCoreApplication::processEvents();
    }

    // --- the child -----------------------------------------------------------

    void dragBlock()
    {
        TFOperacjeProbe &w = m_program.inside;
        BlockBoard &ex = w.exercise();
        TMojPanel *b = ex.Blocks[1 + pick(w.Obdzielacz().BlockCount)];
        // A child looks for the blocks of the problem more often than not.
        if (pick(2)) {
            // Half of the drags look for a block with the value of one of the two addends. Each
            // match is taken on a coin toss and a later one replaces an earlier one, so equal
            // blocks all get a turn.
            const int wanted = w.Dzialanie().Addends[1 + pick(2)];
            for (int i = 1; i <= w.Obdzielacz().BlockCount; ++i) {
                if (ex.Blocks[i] && ex.Blocks[i]->Value == wanted && ex.Blocks[i]->isEnabled() && pick(2))
                    b = ex.Blocks[i];
            }
        }
        if (!b)
            return;
        QWidget *grip = b;
        // 0 holds the block itself, 1 its digit label and 2 one of its dots. A hidden label or dot
        // cannot be grabbed, nor can a dot that no longer belongs to this block; the block itself
        // is then held instead.
        const int where = pick(3);
        if (where == 1 && !b->LCyfra->isHidden())
            grip = b->LCyfra;
        if (where == 2) {
            TMojShape *dot = b->shape(1 + pick(TMojPanel::DotCount));
            if (dot && !dot->isHidden() && dot->parentWidget() == b)
                grip = dot;
        }
        QPoint to;
        const QSize size = area()->size();
        // `to` is where the top left corner of the block should end up, not the mouse. Cases 0 and
        // 3 share a branch, so two drags in five aim into the problem area.
        switch (pick(5)) {
        case 3: // against the first addend's right side, in the area
        case 0: // into the problem area
            to = QPoint(between(-40, size.width() - 150), between(lineTop() + 1, size.height() - 30));
            // Half of these drags aim within 20 pixels of the first addend's right edge, close
            // enough to try the joining of the two blocks. The block is never aimed at itself
            // here.
            if (TMojPanel *first = ex.FirstAddendPanel(); first && first != b && pick(2))
                to = QPoint(first->x() + first->width() + between(-20, 20), first->y() + between(-20, 20));
            break;
        case 1: // against the first addend's right side
            if (TMojPanel *first = ex.FirstAddendPanel())
                to = QPoint(first->x() + first->width() + between(-20, 20), first->y() + between(-20, 20));
            else
                to = QPoint(between(0, size.width()), between(lineTop() - 50, lineTop() + 50));
            break;
        case 2: // off the window's edges
            to = QPoint(pick(2) ? between(-300, -50) : between(size.width() - 50, size.width() + 200),
                        pick(2) ? between(-200, 20) : between(size.height() - 20, size.height() + 200));
            break;
        default:
            to = QPoint(between(0, size.width()), between(0, size.height()));
        }
        const QPoint local(between(1, qMax(1, grip->width() - 2)), between(1, qMax(1, grip->height() - 2)));
        // The path is kept in global coordinates because the held widget may move with the mouse.
        // Each point is mapped back to the widget's position at that moment; fixed local points
        // would drift as the block follows.
        const QPoint globalStart = grip->mapToGlobal(local);
        const QPoint delta = to - b->pos();
        // The program may destroy the held widget while it handles a mouse event, so each further
        // event first asks whether it still exists.
        QPointer<QWidget> held = grip;
        QTest::mousePress(grip, pick(8) ? Qt::LeftButton : Qt::RightButton, {}, local);
        // With three moves the mouse passes one third, two thirds and the whole of the way. With
        // none, the release arrives far from the press without any move in between.
        const int moves = between(0, 3);
        for (int m = 1; m <= moves && held; ++m)
            QTest::mouseMove(held, held->mapFromGlobal(globalStart + delta * m / moves));
        // Both buttons are released whichever was pressed, so the drag also ends when the press
        // was with the right button, about one time in eight.
        if (held)
            QTest::mouseRelease(held, Qt::LeftButton, {}, held->mapFromGlobal(globalStart + delta));
        if (held)
            QTest::mouseRelease(held, Qt::RightButton, {}, held->mapFromGlobal(globalStart + delta));
        watchNewcomers();
    }

    void pressMergedDot()
    {
        TDoublePanel *merged = m_program.inside.exercise().MergedPanel;
        if (!merged)
            return;
        TMojShape *dot = merged->mergedShape(1 + pick(TDoublePanel::MergedCount));
        if (dot && !dot->isHidden())
            QTest::mouseClick(dot, Qt::LeftButton, {}, QPoint(2, 2));
    }

    void click(QAbstractButton *button)
    {
        // QTest sends its events straight to the widget, so the test for a visible, enabled button
        // keeps the soak to what a person could click.
        if (!button->isHidden() && button->isEnabled())
            QTest::mouseClick(button, Qt::LeftButton);
    }

    void clickArrow()
    {
        ArrowPanel *arrow = ui().PDalej;
        if (arrow->isEnabled()) {
            ++arrowClicks;
            QTest::mouseClick(arrow, Qt::LeftButton);
        }
    }

    void typeIntoAnswer()
    {
        QLineEdit *box = ui().EWynik;
        if (box->isHidden())
            return;
        // One time in six the right sum is typed, so that answers are sometimes correct; the rest
        // are a backspace, a letter, a keypad digit or, twice as often as each of these, an
        // ordinary digit. Keys go into whatever the box already holds.
        switch (pick(6)) {
        case 0:
            QTest::keyClicks(box, QString::number(m_program.inside.Dzialanie().GetSum()));
            break;
        case 1:
            QTest::keyClick(box, Qt::Key_Backspace);
            break;
        case 2:
            QTest::keyClick(box, Qt::Key(Qt::Key_A + pick(26)));
            break;
        case 3:
            QTest::keyClick(box, Qt::Key(Qt::Key_0 + pick(10)), Qt::KeypadModifier);
            break;
        default:
            QTest::keyClick(box, Qt::Key(Qt::Key_0 + pick(10)));
        }
    }

    // --- the parent ----------------------------------------------------------

    void settingsSession()
    {
        TFParametry &settings = m_program.parametry;
        ++settingsSessions;
        settings.show();
        static const char *const names[] = {
            "BPlus", "BMinus", "BPlus1", "BMinus1", "CBNoRepeat", "CBShowCyfry", "CBSoundEffect", "CBZero",
            "CBWpiszSam", "CBSprJeszRaz", "CBRedWynik", "RBLinia", "RBDomino", "RBLosowo", "RBCircle",
            "RBSquare", "RBDiamond", "RBTriangle", "RBRandomShape", "RBBlack", "RBGreen", "RBRed",
            "RBRandomColor", "RBOkrzyk", "RBoklaski", "RBDobrzeBrawo", "RBNoAward", "RBAddOperPlus",
            "RBAddOperAnd", "RBAddOperDodac", "RBEqOperEq", "RBEqOperIs", "RBEqOperRownaSie",
            "BDomyslne", "BAnuluj",
        };
        const int clicks = between(1, 12);
        // The clicks stop early if one of them closes the window. A name without a matching
        // button, or a disabled button, uses up its turn without a click.
        for (int c = 0; c < clicks && settings.isVisible(); ++c) {
            auto *button = settings.findChild<QAbstractButton *>(QString::fromLatin1(names[pick(std::size(names))]));
            if (button && button->isEnabled()) {
                if (qobject_cast<QCheckBox *>(button))
                    button->setFocus(); // entering the check box, as a click does first
                QTest::mouseClick(button, Qt::LeftButton);
            }
            // The exercise window's timers go on ticking while the settings are open, so rules are
            // checked with both windows in play.
            passTime(qint64(m_rng.bounded(300)));
            const QString broken = brokenRule();
            // Keeps the first breach of the session, which is nearer to the cause than those that
            // follow from it.
            if (!broken.isEmpty() && m_failure.isEmpty())
                m_failure = broken;
        }
        if (pick(10) == 0)
            QTest::keyClick(&settings, Qt::Key_Escape); // does not close it
        if (auto *ok = settings.findChild<QAbstractButton *>(QStringLiteral("BOK")))
            QTest::mouseClick(ok, Qt::LeftButton);
        if (settings.isVisible())
            m_failure = QStringLiteral("the settings window stayed open after OK");
    }

public:
    QString failure() const { return m_failure; }

private:
    // The default value means "not running", and assigning {} is how a timer is forgotten.
    struct TimerState
    {
        bool running = false;
        int interval = 0;
        qint64 due = 0;
    };

    QRandomGenerator m_rng;
    qint64 m_now = 0;
    std::map<WindowTimer *, TimerState> m_timers;
    QPointer<TMojPanel> m_firstBlock;
    QList<QPointer<QWidget>> m_previous;
    QString m_failure;
};

} // namespace

// The two tests complement each other: the first goes for variety of actions, the second repeats
// one fixed course of play many times and looks only at memory.
class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomPlayKeepsEveryRule();
    void memoryStaysFlatOverTenThousandExercises();
};

namespace {
// The handler in place before quietHandler(), which passes on to it everything but the one message
// it drops.
QtMessageHandler defaultHandler = nullptr;

// The offscreen platform says at every showing of the settings window that
// it cannot raise windows; thousands of those lines would bury the report.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    defaultHandler(type, context, message);
}
} // namespace

void TestSoak::initTestCase()
{
    defaultHandler = qInstallMessageHandler(quietHandler);
}

void TestSoak::randomPlayKeepsEveryRule()
{
    const int actions = envInt("WELMORA_SOAK_ACTIONS", 3000);
    const quint32 seed = testSeed(1361129467u, "WELMORA_SOAK_SEED");
    qInfo("soak: %d actions, seed %u (replay with WELMORA_SOAK_SEED=%u)", actions, seed, seed);

    // Seeds the rand() behind the settings window's question callback; the Monkey's own generator
    // gets the same seed in the next line. Both are needed for a replay.
    std::srand(seed);
    Monkey monkey(seed);
    QVERIFY(monkey.start());
    for (int i = 0; i < actions; ++i) {
        monkey.step();
        // A breach noted during the step comes before the state after it, since it happened
        // earlier. The action number in the report starts at 1.
        QString broken = monkey.failure();
        if (broken.isEmpty())
            broken = monkey.brokenRule();
        if (!broken.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3").arg(seed).arg(i + 1).arg(broken)));
    }
    // The exercise count includes the one on show at the start.
    qInfo("soak: %d actions, %d exercises (%d by the arrow, %d by the settings window), %d merged blocks,"
          " %d messages",
          monkey.actions, monkey.exercises, monkey.arrowClicks, monkey.settingsSessions, monkey.merges,
          monkey.m_program.messenger.messages);
    // A long soak that never gets as far as a merged block tests little
    // (20 000 actions give some forty; a short run may give none).
    QVERIFY(actions < 20000 || monkey.merges > 0);
}

// Plays the same course in each round: merge the two addends if both are found, go on to the next
// exercise, and deliver what the event loop would. Resident memory is compared between round 1000
// and the end, so that what is allocated once in the early rounds does not count as growth.
void TestSoak::memoryStaysFlatOverTenThousandExercises()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer keeps freed memory in quarantine; resident memory says nothing here");
#endif
    Program p;
    QVERIFY(p.start());
    // Ten is the highest count the soak's rules admit, so each exercise creates as many blocks as
    // possible.
    p.options.setCount(O::EPoziom, 10);
    p.options.setOn(O::CBNoRepeat, false);
    // WELMORA_SOAK_EXERCISES shortens the run for a look with a heap profiler.
    const int total = envInt("WELMORA_SOAK_EXERCISES", 10000);
    qint64 after1000 = 0;
    for (int n = 1; n <= total; ++n) {
        // Play each exercise to its merged block before the next one.
        TDzialanie &problem = p.inside.Dzialanie();
        // One block is never taken for both addends. For 3 + 3 the first block of value 3 becomes
        // `first`, and because that is then set, the next one falls through to `second`.
        TMojPanel *first = nullptr;
        TMojPanel *second = nullptr;
        for (int i = 1; i <= p.blockCount(); ++i) {
            if (!first && p.block(i)->Value == problem.Addends[1])
                first = p.block(i);
            else if (!second && p.block(i)->Value == problem.Addends[2])
                second = p.block(i);
        }
        if (first && second) {
            p.dragTo(first, QPoint(100, p.lineTop() + 60));
            // The left edge of the second block is put on the right edge of the first, which has
            // already been moved; the order of the two drags therefore matters.
            p.dragTo(second, QPoint(first->x() + first->width(), first->y()));
            // No clock runs here, so the timer is fired by hand.
            p.fire(p.inside.TimerPokazScalone);
        }
        p.inside.PDalejClick();
        // What the event loop would do between two exercises: deliver the
        // posted events (repaints, deferred deletes).
        QCoreApplication::sendPostedEvents();
        // Deferred deletes need a call of their own: outside a running event loop, the general
        // call above leaves them in the queue. Widgets released with deleteLater() would then pile
        // up and look like a leak.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The recording sound fake keeps every call; it is the test's own.
        p.fakes.sound.calls.clear();
        if (n == 1000)
            after1000 = residentKiB();
    }
    const qint64 after10000 = residentKiB();
    qInfo("resident memory: %lld KiB after 1000 exercises, %lld KiB after %d", after1000, after10000, total);
    // Fails when there was no first reading: the memory figure was not available (-1), or the run
    // ended before exercise 1000 (still 0).
    QVERIFY(after1000 > 0);
    // With the default 10000 exercises, 1024 KiB over the last 9000 is about 116 bytes each, so
    // even one lost object of 200 bytes per exercise, some 1758 KiB in all, would exceed the
    // limit.
    QVERIFY2(after10000 - after1000 <= 1024,
             qPrintable(QStringLiteral("grew by %1 KiB").arg(after10000 - after1000)));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
