// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class TickClock;

// What happened in an exercise, at the time of the exercise's clock.
struct ExerciseEvent
{
    enum Kind {
        Shown,          // laid out and shown to the child
        BlockIntoArea,  // a block put into the problem area (`block`)
        BlockOutOfArea, // a block taken out of it again (`block`)
        Joined,         // the second addend snapped to the first
        HintShown,      // the hint counted the dots together
        SumTyped,       // a whole sum typed (`typed`), `right` or not
        Ended,          // the next exercise asked for (`how`), `right` when finished
    };
    // How an exercise ended.
    // ByChildChange: another child sat down to play ("Zmień dziecko").
    enum Ending { ByArrow, BySettings, ByClosing, ByChildChange };

    Kind kind = Shown;
    // Milliseconds of the exercise's clock.
    std::uint32_t at = 0;
    int block = 0;
    int typed = -1;
    bool right = false;
    Ending how = ByArrow;

    // One word and the time, for a log: "in2@1200", "wrong8@3400",
    // "finished-by-arrow@5100".
    QString describe() const;
};

// What a finished or abandoned exercise leaves behind: one line of the
// journal.
struct ExerciseRecord
{
    // Local time, with its offset from UTC, of the showing.
    QDateTime started;
    int firstAddend = 0;
    int secondAddend = 0;
    QString plusWord;
    QString equalsWord;
    int blockCount = 0;
    int largestNumber = 0;
    bool typing = false;
    // Milliseconds from the showing; none where it did not happen.
    std::optional<int> msToFirstBlock;
    std::optional<int> msToJoin;
    std::optional<int> msToRightSum;
    struct WrongSum
    {
        int typed = 0;
        int ms = 0;
        friend bool operator==(const WrongSum &, const WrongSum &) = default;
    };
    QList<WrongSum> wrongSums;
    bool hint = false;
    bool finished = false;
    ExerciseEvent::Ending ending = ExerciseEvent::ByArrow;
};

// One exercise as the child plays it, without widgets: the problem, the
// blocks' numbers, which blocks stand in the problem area, the two blocks
// found for the addends, the snap, the merged block and the hint, and the
// sums typed. The blocks and the exercise window show this state and tell
// it what the child did; it reports each step to its listeners as an
// event, with the time of the clock it was given.
class Exercise
{
public:
    // What a new exercise is about.
    struct Setup
    {
        // The numbers of the blocks in table order (entry 0 is block 1).
        QList<int> blockValues;
        int firstAddend = 0;
        int secondAddend = 0;
        QString plusWord;
        QString equalsWord;
        // The options it was dealt under.
        int largestNumber = 0;
        bool typing = false;
    };
    using Listener = std::function<void(const Exercise &, const ExerciseEvent &)>;

    explicit Exercise(const TickClock &clock);

    void addListener(Listener listener);

    // A new exercise is shown; the last one's state goes.
    void begin(const Setup &setup, const QDateTime &shownAt = QDateTime::currentDateTime());
    // The exercise's blocks are gone: none stands anywhere until the next
    // begins (the next one's blocks are made before it does). What it
    // recorded stays.
    void clearBlocks();
    // The numbers of the blocks changed without a new exercise (tests do
    // that); nothing is reported.
    void setBlockValues(const QList<int> &values);

    const Setup &setup() const { return m_setup; }
    int sum() const { return m_setup.firstAddend + m_setup.secondAddend; }
    int blockCount() const { return static_cast<int>(m_setup.blockValues.size()); }
    // Block i, i = 1 .. blockCount(): its number, and whether it stands in
    // the problem area. Outside that range: 0, and not.
    int value(int block) const;
    bool inArea(int block) const;
    int countInArea() const;
    // The numbers of the blocks in the area, in table order.
    QList<int> valuesInArea() const;

    void putIntoArea(int block);
    void takeOutOfArea(int block);

    // The blocks that stand for the first and second addend (0 for none),
    // as the area shows them now.
    void setAddendBlocks(int first, int second);
    int firstAddendBlock() const { return m_firstAddendBlock; }
    int secondAddendBlock() const { return m_secondAddendBlock; }

    // The second addend snapped to the first: the problem is solved with
    // the blocks.
    void join();
    bool joined() const { return m_joined; }
    // The merged block stands in place of the two.
    void setMerged(bool merged) { m_merged = merged; }
    bool merged() const { return m_merged; }

    // The hint button counts the dots together, then puts them back: its
    // phase is 0 before a press and 1 after.
    void pressHint();
    int hintPhase() const { return m_hintPhase; }

    // The answer box holds `text`: a whole sum is recorded, right or
    // wrong; the first digit of a two-digit sum is not yet wrong.
    void answerChanged(const QString &text);
    bool rightSumTyped() const { return m_rightSumTyped; }
    // Solved: joined and, where the child types, the right sum typed.
    bool finished() const;

    // The exercise ends: the next one is asked for, or the program closes.
    // Only the first end of a begun exercise counts.
    void end(ExerciseEvent::Ending how);
    bool ended() const { return m_ended; }

    // Everything the journal keeps of it.
    const ExerciseRecord &record() const { return m_record; }

    // The numbers already dealt while all must differ.
    QSet<int> &usedValues() { return m_usedValues; }

private:
    std::uint32_t elapsed() const;
    void report(ExerciseEvent event);

    const TickClock &m_clock;
    QList<Listener> m_listeners;
    Setup m_setup;
    QList<bool> m_inArea;
    QSet<int> m_usedValues;
    std::uint32_t m_shownTick = 0;
    int m_firstAddendBlock = 0;
    int m_secondAddendBlock = 0;
    bool m_joined = false;
    bool m_merged = false;
    int m_hintPhase = 0;
    bool m_rightSumTyped = false;
    // Nothing to end before the first exercise.
    bool m_ended = true;
    ExerciseRecord m_record;
};
