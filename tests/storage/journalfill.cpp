// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fills a journal with generated play, for pictures and end-to-end tests:
//
//   journalfill PATH DAYS [NAME:PICTURE ...]
//
// names the children (the first name given goes to the child kept
// unnamed) and gives each DAYS days of play ending today.
#include "playedjournal.h"

#include "storage/journal.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: journalfill PATH DAYS [NAME:PICTURE ...]\n");
        return 2;
    }
    Journal journal(args.at(1));
    if (!journal.open()) {
        std::fprintf(stderr, "%s\n", qPrintable(journal.takeProblems().join(QLatin1Char('\n'))));
        return 1;
    }
    const int days = args.at(2).toInt();
    QList<int> children;
    for (const QString &child : args.mid(3)) {
        const int id = journal.addChild(child.section(QLatin1Char(':'), 0, -2), child.section(QLatin1Char(':'), -1).toInt());
        if (id < 0)
            return 1;
        children << id;
    }
    if (children.isEmpty())
        children << journal.firstChild();
    const QDate today = QDate::currentDate();
    for (int c = 0; c < children.size(); ++c) {
        PlayedJournal play(2026 + c);
        for (int d = 0; d < days; ++d) {
            // Not every day: about five days in seven.
            if ((d * 3 + c) % 7 >= 5)
                continue;
            if (!journal.write(play.day(today.addDays(d - days + 1), d, days, 20 + (d * 7 + c * 5) % 25),
                               children.at(c)))
                return 1;
        }
    }
    std::printf("%s: %d children, %d days\n", qPrintable(args.at(1)), int(children.size()), days);
    return 0;
}
