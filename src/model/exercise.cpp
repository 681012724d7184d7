// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise.h"

#include "platform/systemservices.h"

#include <utility>

// Holds the state of one exercise and turns each step it accepts into an event for the listeners
// and, for most steps, an entry in the record. begin() resets both and takes the tick that later
// times are measured from, so it has to come before the steps. Each step changes state and record
// first and calls report() last, so a listener that looks back at the exercise sees the step
// already done. Steps that would change nothing, such as a second join(), return without an event.
QString ExerciseEvent::describe() const
{
    QString what;
    switch (kind) {
    case Shown:
        what = QStringLiteral("shown");
        break;
    case BlockIntoArea:
        what = QStringLiteral("in%1").arg(block);
        break;
    case BlockOutOfArea:
        what = QStringLiteral("out%1").arg(block);
        break;
    case Joined:
        what = QStringLiteral("joined");
        break;
    case HintShown:
        what = QStringLiteral("hint");
        break;
    case SumTyped:
        what = QStringLiteral("%1%2").arg(right ? QStringLiteral("right") : QStringLiteral("wrong")).arg(typed);
        break;
    case Ended: {
        // Indexed by `how`, so the order must follow the Ending enumerators: ByChildChange is 3
        // and gives "child-change". A new ending needs its word here.
        static const char *const endings[] = { "arrow", "settings", "closing", "child-change" };
        what = QStringLiteral("%1-by-%2")
                   .arg(right ? QStringLiteral("finished") : QStringLiteral("abandoned"),
                        QLatin1String(endings[how]));
        break;
    }
    }
    return QStringLiteral("%1@%2").arg(what).arg(at);
}

Exercise::Exercise(const TickClock &clock)
    : m_clock(clock)
{
}

void Exercise::addListener(Listener listener)
{
    m_listeners << std::move(listener);
}

// Does not end the exercise before it: without an earlier end(), that one gets no Ended event.
// Listeners and the used values carry over.
void Exercise::begin(const Setup &setup, const QDateTime &shownAt)
{
    m_setup = setup;
    m_inArea = QList<bool>(setup.blockValues.size(), false);
    m_shownTick = m_clock.tickCount();
    m_firstAddendBlock = 0;
    m_secondAddendBlock = 0;
    m_joined = false;
    m_merged = false;
    m_hintPhase = 0;
    m_rightSumTyped = false;
    m_ended = false;

    m_record = ExerciseRecord {};
    m_record.started = shownAt;
    m_record.firstAddend = setup.firstAddend;
    m_record.secondAddend = setup.secondAddend;
    m_record.plusWord = setup.plusWord;
    m_record.equalsWord = setup.equalsWord;
    m_record.blockCount = blockCount();
    m_record.largestNumber = setup.largestNumber;
    m_record.typing = setup.typing;

    report({ ExerciseEvent::Shown });
}

void Exercise::clearBlocks()
{
    // The joined, right-sum and ended flags stay, so end() can still tell a finished exercise
    // after its blocks are gone.
    m_setup.blockValues.clear();
    m_inArea.clear();
    m_firstAddendBlock = 0;
    m_secondAddendBlock = 0;
    m_merged = false;
    m_hintPhase = 0;
}

void Exercise::setBlockValues(const QList<int> &values)
{
    m_setup.blockValues = values;
    // Blocks that remain keep their place in or out of the area; added ones start outside.
    m_inArea.resize(values.size(), false);
    m_record.blockCount = blockCount();
}

int Exercise::value(int block) const
{
    return block >= 1 && block <= blockCount() ? m_setup.blockValues.at(block - 1) : 0;
}

bool Exercise::inArea(int block) const
{
    return block >= 1 && block <= blockCount() && m_inArea.at(block - 1);
}

int Exercise::countInArea() const
{
    return static_cast<int>(m_inArea.count(true));
}

QList<int> Exercise::valuesInArea() const
{
    QList<int> values;
    for (int i = 1; i <= blockCount(); ++i) {
        if (inArea(i))
            values << value(i);
    }
    return values;
}

void Exercise::putIntoArea(int block)
{
    // inArea() is also false for a block out of range, so the range needs its own check before the
    // write below.
    if (block < 1 || block > blockCount() || inArea(block))
        return;
    m_inArea[block - 1] = true;
    // Taking the block out and putting one in again leaves the first time standing.
    if (!m_record.msToFirstBlock)
        m_record.msToFirstBlock = static_cast<int>(elapsed());
    report({ ExerciseEvent::BlockIntoArea, 0, block });
}

void Exercise::takeOutOfArea(int block)
{
    if (!inArea(block))
        return;
    m_inArea[block - 1] = false;
    report({ ExerciseEvent::BlockOutOfArea, 0, block });
}

void Exercise::setAddendBlocks(int first, int second)
{
    m_firstAddendBlock = first;
    m_secondAddendBlock = second;
}

void Exercise::join()
{
    if (m_joined)
        return;
    m_joined = true;
    m_record.msToJoin = static_cast<int>(elapsed());
    report({ ExerciseEvent::Joined });
}

void Exercise::pressHint()
{
    if (m_hintPhase == 0) {
        m_hintPhase = 1;
        m_record.hint = true;
        report({ ExerciseEvent::HintShown });
    } else {
        // Only the phase goes back: the record still says the hint was used, and no event is sent.
        m_hintPhase = 0;
    }
}

void Exercise::answerChanged(const QString &text)
{
    // After the right sum the box is the child's to play with.
    if (m_rightSumTyped || text.isEmpty())
        return;
    bool number = false;
    const int typed = text.toInt(&number);
    if (!number)
        return;
    const QString sumText = QString::number(sum());
    // Compared as text, not as a number: for the sum 7, "07" is recorded as a wrong sum of 7.
    if (text == sumText) {
        m_rightSumTyped = true;
        m_record.msToRightSum = static_cast<int>(elapsed());
        report({ ExerciseEvent::SumTyped, 0, 0, typed, true });
        return;
    }
    // The first digit of a two-digit sum is not yet wrong.
    if (text.size() < sumText.size())
        return;
    m_record.wrongSums << ExerciseRecord::WrongSum { typed, static_cast<int>(elapsed()) };
    report({ ExerciseEvent::SumTyped, 0, 0, typed, false });
}

bool Exercise::finished() const
{
    return m_joined && (!m_setup.typing || m_rightSumTyped);
}

void Exercise::end(ExerciseEvent::Ending how)
{
    if (m_ended)
        return;
    m_ended = true;
    m_record.finished = finished();
    m_record.ending = how;
    ExerciseEvent event { ExerciseEvent::Ended };
    event.right = m_record.finished;
    event.how = how;
    report(event);
}

// Unsigned subtraction: shown at tick 4294967290 and read at tick 10, it gives 16.
std::uint32_t Exercise::elapsed() const
{
    // The tick count wraps after 49 days; the difference does not mind.
    return m_clock.tickCount() - m_shownTick;
}

void Exercise::report(ExerciseEvent event)
{
    event.at = elapsed();
    // A listener may add another; the list is read as it was.
    const QList<Listener> listeners = m_listeners;
    // If a listener causes another event, that one reaches all listeners before the later ones
    // here get this one.
    for (const Listener &listener : listeners)
        listener(*this, event);
}
