// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal at the size of a school's year: 1,000,000 exercises of 30
// children over 300 days, about 110 a day each. Fills it (once, kept in the
// given file), then times what a results window asks of it, for one child:
// per fact the tries, the share right at the first try and the median time
// to the sum; per day the exercises and the share right.
//
//   bench_journal FILE [-n RUNS]
#include "model/exercise.h"
#include "storage/journal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int Children = 30;
constexpr int Days = 300;
constexpr int Rows = 1'000'000;

bool fill(Journal &journal)
{
    QSqlQuery child(journal.database());
    child.prepare(QStringLiteral("INSERT INTO children (id, name) VALUES (?, ?)"));
    for (int c = 2; c <= Children; ++c) {
        child.addBindValue(c);
        child.addBindValue(QStringLiteral("Dziecko %1").arg(c));
        if (!child.exec())
            return false;
    }
    QRandomGenerator random(2026);
    const QDateTime first(QDate(2026, 1, 5), QTime(8, 0), QTimeZone(3600));
    const int perChildDay = Rows / (Children * Days) + 1;
    int written = 0;
    for (int day = 0; day < Days && written < Rows; ++day) {
        for (int c = 1; c <= Children; ++c) {
            QList<ExerciseRecord> batch;
            for (int k = 0; k < perChildDay && written < Rows; ++k, ++written) {
                ExerciseRecord r;
                r.started = first.addDays(day).addSecs(k * 20);
                r.firstAddend = int(random.bounded(7));
                r.secondAddend = int(random.bounded(7));
                r.plusWord = QStringLiteral("+");
                r.equalsWord = QStringLiteral("=");
                r.blockCount = 4;
                r.largestNumber = 6;
                r.typing = true;
                r.msToFirstBlock = int(random.bounded(500, 4000));
                r.msToJoin = *r.msToFirstBlock + int(random.bounded(500, 4000));
                const bool wrong = random.bounded(5) == 0;
                if (wrong)
                    r.wrongSums << ExerciseRecord::WrongSum { r.firstAddend + r.secondAddend + 1, *r.msToJoin + 900 };
                r.finished = random.bounded(20) != 0;
                if (r.finished)
                    r.msToRightSum = *r.msToJoin + int(random.bounded(700, 9000));
                r.hint = random.bounded(10) == 0;
                batch << r;
            }
            if (!journal.write(batch, c))
                return false;
        }
    }
    return true;
}

// Per fact: tries, right at the first try, median time to the right sum;
// all from the index, in one pass.
int factTable(const QSqlDatabase &db, int child)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT first_addend, second_addend, finished, wrong_sum_count, ms_to_right_sum FROM exercises"
        " WHERE child_id = ? ORDER BY first_addend, second_addend"));
    q.addBindValue(child);
    q.exec();
    struct Fact
    {
        int tries = 0;
        int rightAtFirst = 0;
        std::vector<int> ms;
    };
    std::map<std::pair<int, int>, Fact> facts;
    while (q.next()) {
        Fact &fact = facts[{ q.value(0).toInt(), q.value(1).toInt() }];
        ++fact.tries;
        fact.rightAtFirst += q.value(2).toInt() == 1 && q.value(3).toInt() == 0;
        if (!q.value(4).isNull())
            fact.ms.push_back(q.value(4).toInt());
    }
    int withMedian = 0;
    for (auto &[key, fact] : facts) {
        if (fact.ms.empty())
            continue;
        std::nth_element(fact.ms.begin(), fact.ms.begin() + fact.ms.size() / 2, fact.ms.end());
        withMedian += fact.ms[fact.ms.size() / 2] > 0;
    }
    return withMedian;
}

// Per day of the last 30: exercises and share right at the first try.
int lastDays(const QSqlDatabase &db, int child)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "SELECT substr(started_utc, 1, 10) AS day, count(*),"
        " sum(CASE WHEN finished = 1 AND wrong_sum_count = 0 THEN 1 ELSE 0 END)"
        " FROM exercises WHERE child_id = ? AND started_utc >= ? GROUP BY substr(started_utc, 1, 10)"));
    q.addBindValue(child);
    q.addBindValue(QStringLiteral("2026-10-02"));
    q.exec();
    int days = 0;
    while (q.next())
        ++days;
    return days;
}

double medianMs(std::vector<double> runs)
{
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_journal FILE [-n RUNS]\n");
        return 2;
    }
    const int runs = args.size() >= 4 && args.at(2) == QLatin1String("-n") ? args.at(3).toInt() : 9;
    const QString path = args.at(1);

    Journal journal(path);
    QElapsedTimer timer;
    timer.start();
    if (!journal.open()) {
        std::fprintf(stderr, "%s\n", qPrintable(journal.takeProblems().join('\n')));
        return 1;
    }
    const double openMs = timer.nsecsElapsed() / 1e6;
    QSqlQuery count(journal.database());
    count.exec(QStringLiteral("SELECT count(*) FROM exercises"));
    count.next();
    if (count.value(0).toInt() < Rows) {
        count.finish();
        std::printf("filling %s with %d exercises ...\n", qPrintable(path), Rows);
        timer.restart();
        if (!fill(journal)) {
            std::fprintf(stderr, "%s\n", qPrintable(journal.takeProblems().join('\n')));
            return 1;
        }
        std::printf("filled in %.1f s\n", timer.elapsed() / 1000.0);
    }
    count.finish();
    std::printf("journal: %.0f MiB, opened and checked in %.0f ms\n",
                QFileInfo(path).size() / 1048576.0, openMs);

    struct Query
    {
        const char *name;
        int (*run)(const QSqlDatabase &, int);
    };
    const Query queries[] = { { "per child and fact", factTable }, { "per child and day, 30 days", lastDays } };
    bool met = true;
    for (const Query &query : queries) {
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            timer.restart();
            query.run(journal.database(), 1 + i % Children);
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
        const double ms = medianMs(times);
        met = met && ms < 50;
        std::printf("%-28s median %.1f ms (goal < 50 ms): %s\n", query.name, ms, ms < 50 ? "goal met" : "GOAL MISSED");
    }
    return met ? 0 : 1;
}
