// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results.h"

#include "storage/journal.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>

namespace Results {

namespace {

// The grid never grows past what fits a parent's glance.
constexpr int GridLimit = 10;
// Local times run at most this far from UTC.
constexpr int WidestOffsetS = 14 * 3600;

// The time from the joined blocks to the right sum, where there was one.
std::optional<int> thinkingMs(const QVariant &msToJoin, const QVariant &msToRightSum)
{
    if (msToJoin.isNull() || msToRightSum.isNull())
        return std::nullopt;
    return std::max(0, msToRightSum.toInt() - msToJoin.toInt());
}

// A try: the sum was typed. Finished with typing on means the right sum
// came; a wrong sum counts even if the child gave up after it.
bool isTry(bool typing, bool finished, int wrongSums)
{
    return typing && (finished || wrongSums > 0);
}

} // namespace

Knowledge Fact::knowledge() const
{
    if (tries == 0)
        return Knowledge::NotYet;
    if (rightAtFirst * 2 < tries)
        return Knowledge::OftenWrong;
    if (rightAtFirst == tries && medianMs && *medianMs <= QuickMs)
        return Knowledge::Knows;
    return Knowledge::Practising;
}

Fact Grid::fact(int first, int second) const
{
    for (const Fact &f : facts) {
        if (f.first == first && f.second == second)
            return f;
    }
    Fact none;
    none.first = first;
    none.second = second;
    return none;
}

std::optional<int> median(QList<int> values)
{
    if (values.isEmpty())
        return std::nullopt;
    const auto upper = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), upper, values.end());
    if (values.size() % 2 == 1)
        return *upper;
    // The lower middle is the largest of those before the upper one. In
    // whole numbers: the judgement against the quick line stays exact.
    const qint64 lower = *std::max_element(values.begin(), upper);
    return int((lower + *upper + 1) / 2);
}

Reader::Reader(const QSqlDatabase &journal)
    : m_db(journal)
{
}

bool Reader::went(const QSqlQuery &query) const
{
    if (!query.lastError().isValid())
        return true;
    m_damage = m_damage || Journal::meansDamage(query.lastError());
    return false;
}

Grid Reader::grid(int child) const
{
    Grid grid;
    QSqlQuery met(m_db);
    met.setForwardOnly(true);
    met.prepare(QStringLiteral("SELECT first_addend, second_addend, count(*) FROM exercises WHERE child_id = ?"
                               " GROUP BY first_addend, second_addend ORDER BY first_addend, second_addend"));
    met.addBindValue(child);
    if (!met.exec() && !went(met))
        return grid;
    while (met.next()) {
        Fact fact;
        fact.first = met.value(0).toInt();
        fact.second = met.value(1).toInt();
        fact.exercises = met.value(2).toInt();
        // Only what the grid can show: no journal edited by hand makes it
        // grow without end.
        if (fact.first < 0 || fact.second < 0 || fact.first > GridLimit || fact.second > GridLimit)
            continue;
        grid.largest = std::max({ grid.largest, fact.first, fact.second });
        grid.facts << fact;
    }

    went(met);

    // Each fact's latest exercises, newest first, straight from the index.
    QSqlQuery latest(m_db);
    latest.setForwardOnly(true);
    latest.prepare(QStringLiteral(
        "SELECT typing, finished, wrong_sum_count, ms_to_join, ms_to_right_sum FROM exercises"
        " WHERE child_id = ? AND first_addend = ? AND second_addend = ? AND typing = 1"
        " AND (finished = 1 OR wrong_sum_count > 0) ORDER BY id DESC LIMIT ?"));
    for (Fact &fact : grid.facts) {
        latest.bindValue(0, child);
        latest.bindValue(1, fact.first);
        latest.bindValue(2, fact.second);
        latest.bindValue(3, LatestTries);
        if (!latest.exec() && !went(latest))
            continue;
        QList<int> times;
        while (latest.next()) {
            const bool finished = latest.value(1).toInt() == 1;
            const int wrong = latest.value(2).toInt();
            if (!isTry(latest.value(0).toInt() == 1, finished, wrong))
                continue;
            ++fact.tries;
            fact.rightAtFirst += finished && wrong == 0;
            if (const auto ms = thinkingMs(latest.value(3), latest.value(4)); finished && ms)
                times << *ms;
        }
        went(latest);
        fact.medianMs = median(times);
    }
    return grid;
}

Days noDays(const QDate &today, int count)
{
    Days none;
    const QDate first = today.addDays(1 - count);
    for (int k = 0; k < count; ++k)
        none.days << Day { first.addDays(k) };
    return none;
}

Days Reader::days(int child, const QDate &today, int count) const
{
    count = std::max(1, count);
    Days result = noDays(today, count);
    const QDate first = today.addDays(1 - count);

    // Every exercise that may have been played on those days wherever the
    // clock stood: the local date decides.
    const QDateTime from = QDateTime(first, QTime(0, 0), QTimeZone::utc()).addSecs(-WidestOffsetS);
    const QDateTime to = QDateTime(today.addDays(1), QTime(0, 0), QTimeZone::utc()).addSecs(WidestOffsetS);
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT started_utc, utc_offset_s, typing, finished, wrong_sum_count, ms_to_join, ms_to_right_sum"
        " FROM exercises WHERE child_id = ? AND started_utc >= ? AND started_utc < ?"));
    q.addBindValue(child);
    q.addBindValue(from.toString(Qt::ISODateWithMs));
    q.addBindValue(to.toString(Qt::ISODateWithMs));
    if (!q.exec() && !went(q))
        return result;
    QList<int> times;
    while (q.next()) {
        QDateTime started = QDateTime::fromString(q.value(0).toString(), Qt::ISODateWithMs);
        if (!started.isValid())
            continue;
        started.setTimeZone(QTimeZone::utc());
        const QDate date = started.addSecs(q.value(1).toInt()).date();
        const qint64 index = first.daysTo(date);
        if (index < 0 || index >= count)
            continue;
        Day &day = result.days[index];
        ++day.exercises;
        ++result.summary.exercises;
        const bool finished = q.value(3).toInt() == 1;
        const int wrong = q.value(4).toInt();
        if (!isTry(q.value(2).toInt() == 1, finished, wrong))
            continue;
        ++day.tries;
        ++result.summary.tries;
        if (finished && wrong == 0) {
            ++day.rightAtFirst;
            ++result.summary.rightAtFirst;
        }
        if (const auto ms = thinkingMs(q.value(5), q.value(6)); finished && ms)
            times << *ms;
    }
    went(q);
    result.summary.medianMs = median(times);
    return result;
}

} // namespace Results
