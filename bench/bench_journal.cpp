// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal at the size of a school's year: 1,000,000 exercises of 30
// children over 300 days, about 110 a day each. Fills it (once, kept in the
// given file), then times what the results window reads of it, for one
// child: per fact the latest tries, and the last 30 days.
//
//   bench_journal FILE [-n RUNS]
#include "playedjournal.h"

#include "model/exercise.h"
#include "storage/journal.h"
#include "storage/results.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Children = 30;
constexpr int Days = 300;
constexpr int Rows = 1'000'000;
const QDate FirstDay(2026, 1, 5);

bool fill(Journal &journal)
{
    QSqlQuery child(journal.database());
    child.prepare(QStringLiteral("INSERT INTO children (id, name, picture) VALUES (?, ?, ?)"));
    for (int c = 2; c <= Children; ++c) {
        child.addBindValue(c);
        child.addBindValue(QStringLiteral("Dziecko %1").arg(c));
        child.addBindValue(c % 12);
        if (!child.exec())
            return false;
    }
    std::vector<PlayedJournal> play;
    for (int c = 1; c <= Children; ++c)
        play.emplace_back(2026 + c);
    const int perChildDay = Rows / (Children * Days) + 1;
    int written = 0;
    for (int day = 0; day < Days && written < Rows; ++day) {
        for (int c = 1; c <= Children && written < Rows; ++c) {
            const int count = std::min(perChildDay, Rows - written);
            if (!journal.write(play[c - 1].day(FirstDay.addDays(day), day, Days, count), c))
                return false;
            written += count;
        }
    }
    return true;
}

// What the results window reads for one child: the fact grid, and the 30
// days up to the journal's last day.
int factGrid(const QSqlDatabase &db, int child)
{
    return int(Results::Reader(db).grid(child).facts.size());
}

int lastDays(const QSqlDatabase &db, int child)
{
    return Results::Reader(db).days(child, FirstDay.addDays(Days - 1)).summary.exercises;
}

double medianMs(std::vector<double> runs)
{
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

} // namespace

// The process's resident memory, where the system tells it (Linux); 0
// elsewhere.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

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
    // What the writer's thread spends on reading every page as it opens
    // the journal (the file's pages in the system's cache by now).
    for (int i = 0; i < 3; ++i) {
        const qint64 before = residentKiB();
        timer.restart();
        const bool whole = journal.checkPages();
        std::printf("every page read (quick_check) in %.0f ms, resident memory %+lld KiB%s\n",
                    timer.nsecsElapsed() / 1e6, residentKiB() - before, whole ? "" : ": DAMAGED");
    }

    struct Query
    {
        const char *name;
        int (*run)(const QSqlDatabase &, int);
    };
    const Query queries[] = { { "per child and fact", factGrid }, { "per child and day, 30 days", lastDays } };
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
    // Closed as the program closes it, so that a start beside it trusts
    // what it knows of its children.
    journal.close();
    Journal::noteClosed(path);
    return met ? 0 : 1;
}
