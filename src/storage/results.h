// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>

class QSqlQuery;

#include <optional>

// What a child's exercises say about what the child knows, read from the
// journal for the results window: per addition fact the latest tries, and
// per day the exercises of the last weeks.
//
// A try of a fact is an exercise in which the child typed a sum: the right
// one, or a wrong one before it or instead of it. Exercises played with
// typing switched off are counted, but say nothing about knowing the sum.
// Time is measured from the moment the blocks join (when the box for the
// sum appears) to the right sum: finding and dragging the blocks is
// another skill.
namespace Results {

// A fact is judged by this many of its latest tries: what the child knows
// now, not what it knew a month ago.
constexpr int LatestTries = 5;
// Quick: the right sum within this time, as fact-fluency drills count.
constexpr int QuickMs = 3000;

enum class Knowledge {
    NotYet,     // no try yet
    Knows,      // every latest try right at the first try, quick
    Practising, // mostly right, but slow or after a wrong sum
    OftenWrong, // a wrong sum first in more than half of the latest tries
};

struct Fact
{
    int first = 0;
    int second = 0;
    // Every exercise of the fact, with typing or without.
    int exercises = 0;
    // The latest tries (at most LatestTries) and how they went.
    int tries = 0;
    int rightAtFirst = 0;
    std::optional<int> medianMs;

    Knowledge knowledge() const;
};

struct Grid
{
    // The largest addend the child has met (the grid runs from 0 to it);
    // -1 before any exercise.
    int largest = -1;
    // The facts met, by first addend, then second.
    QList<Fact> facts;

    // The fact's entry; an entry with no exercises for a fact not met.
    Fact fact(int first, int second) const;
};

struct Day
{
    QDate date;
    int exercises = 0;
    int tries = 0;
    int rightAtFirst = 0;
};

struct Summary
{
    int exercises = 0;
    int tries = 0;
    int rightAtFirst = 0;
    std::optional<int> medianMs;
};

struct Days
{
    // One entry per day, oldest first, ending with today, days without
    // play included.
    QList<Day> days;
    Summary summary;
};

// The `count` days ending with `today`, none played.
Days noDays(const QDate &today, int count);

// The median of the values: for an even count the mean of the middle two,
// rounded half up to a whole millisecond, so that two tries of 2.2 s and
// 4.3 s are not judged quick. None for none.
std::optional<int> median(QList<int> values);

class Reader
{
public:
    explicit Reader(const QSqlDatabase &journal);

    // An empty grid where the journal cannot be read.
    Grid grid(int child) const;
    // The `count` days ending with `today`, by the local date of each
    // exercise (as the clock showed where it was played).
    Days days(int child, const QDate &today, int count = 30) const;

    // A read met damage in the file (not a busy or missing journal): what
    // was shown may be short of what was played.
    bool metDamage() const { return m_damage; }

private:
    // Notes what the query met; true where it went well.
    bool went(const QSqlQuery &query) const;

    QSqlDatabase m_db;
    mutable bool m_damage = false;
};

} // namespace Results
