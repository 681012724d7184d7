// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/exercise.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTimeZone>
#include <QVariant>

// Exercises that a test can tell apart and check whole: the n-th one's every
// value follows from n.
inline ExerciseRecord numberedExercise(int n)
{
    ExerciseRecord r;
    r.started = QDateTime(QDate(2026, 1, 1), QTime(8, 0), QTimeZone(3600)).addSecs(n);
    // The addends are the two lowest base-7 digits of n, so both stay within 0 to 6 and a pair
    // comes back after 49 exercises: 23 gives 2 and 3.
    r.firstAddend = n % 7;
    r.secondAddend = (n / 7) % 7;
    r.plusWord = n % 2 ? QStringLiteral("dodać") : QStringLiteral("+");
    r.equalsWord = QStringLiteral("=");
    r.blockCount = 2 + n % 12;
    r.largestNumber = 6;
    r.typing = n % 3 != 0;
    r.msToFirstBlock = n;
    r.msToJoin = n + 1;
    // Multiples of 5 leave this time unset, and the same test below makes them unfinished and
    // ended by the settings; the row check then expects NULL in this column.
    if (n % 5)
        r.msToRightSum = n + 2;
    // None, one or two entries, by the remainder of 3, so typing is off exactly when there are
    // none. Exercise 23 gets two: 10, 23 and 11, 24.
    for (int k = 0; k < n % 3; ++k)
        r.wrongSums << ExerciseRecord::WrongSum { k + 10, n + k };
    r.hint = n % 4 == 0;
    r.finished = n % 5 != 0;
    r.ending = n % 5 ? ExerciseEvent::ByArrow : ExerciseEvent::BySettings;
    return r;
}

// The journal's n-th row as the numbered exercise n would write it, or why
// not: empty when whole.
inline QString differenceFromNumbered(const QSqlDatabase &db, qlonglong id, int n)
{
    const ExerciseRecord r = numberedExercise(n);
    QSqlQuery q(db);
    // The columns stand in the order of the expected values below, which are matched by index; a
    // column added here needs its value at the same place there.
    q.prepare(QStringLiteral("SELECT started_utc, utc_offset_s, first_addend, second_addend, plus_word, equals_word,"
                             " block_count, largest_number, typing, ms_to_first_block, ms_to_join, ms_to_right_sum,"
                             " wrong_sum_count, hint, finished, ended_by FROM exercises WHERE id = ?"));
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return QStringLiteral("row %1 missing").arg(id);
    // Exercise 0, begun at 08:00 one hour ahead of UTC, must read 2026-01-01T07:00:00.000Z with
    // offset 3600. The first two times are set for every n; the third may be unset and is tested
    // before it is read.
    const QVariantList expected {
        r.started.toUTC().toString(Qt::ISODateWithMs), 3600, r.firstAddend, r.secondAddend, r.plusWord,
        r.equalsWord, r.blockCount, r.largestNumber, r.typing ? 1 : 0, *r.msToFirstBlock, *r.msToJoin,
        r.msToRightSum ? QVariant(*r.msToRightSum) : QVariant(), static_cast<int>(r.wrongSums.size()),
        r.hint ? 1 : 0, r.finished ? 1 : 0, n % 5 ? QStringLiteral("arrow") : QStringLiteral("settings"),
    };
    for (int i = 0; i < expected.size(); ++i) {
        const QVariant got = q.value(i);
        // Comparing as text makes the number type the database driver returns irrelevant. NULL is
        // tested apart because it turns into an empty string and would otherwise equal an empty
        // text.
        const bool same = expected.at(i).isNull() ? got.isNull() : got.toString() == expected.at(i).toString();
        if (!same)
            return QStringLiteral("row %1 column %2: %3, not %4").arg(id).arg(i).arg(got.toString(),
                                                                              expected.at(i).toString());
    }
    QSqlQuery wrong(db);
    wrong.prepare(QStringLiteral("SELECT position, typed, ms FROM wrong_sums WHERE exercise_id = ? ORDER BY position"));
    wrong.addBindValue(id);
    if (!wrong.exec())
        return QStringLiteral("wrong sums of row %1 unreadable").arg(id);
    int k = 0;
    for (; wrong.next(); ++k) {
        // Stored positions count from 1, k from 0. The size test comes first, so a surplus row is
        // reported before at(k) could reach past the list.
        if (k >= r.wrongSums.size() || wrong.value(0).toInt() != k + 1
            || wrong.value(1).toInt() != r.wrongSums.at(k).typed || wrong.value(2).toInt() != r.wrongSums.at(k).ms)
            return QStringLiteral("wrong sum %1 of row %2").arg(k + 1).arg(id);
    }
    // Surplus rows have already returned above, so this catches too few: with two expected and one
    // stored, k is 1.
    if (k != r.wrongSums.size())
        return QStringLiteral("row %1 has %2 wrong sums, not %3").arg(id).arg(k).arg(r.wrongSums.size());
    return QString();
}

// The number each row was written for, in the order written: the
// numbered exercises keep theirs in ms_to_first_block.
inline QList<int> numbersInJournal(const QSqlDatabase &db)
{
    QList<int> numbers;
    QSqlQuery q(db);
    // The numbers are neither sorted nor made unique, so gaps, repeats and swaps stay visible to
    // the caller. A failed query gives an empty list.
    q.exec(QStringLiteral("SELECT ms_to_first_block FROM exercises ORDER BY id"));
    while (q.next())
        numbers << q.value(0).toInt();
    return numbers;
}
