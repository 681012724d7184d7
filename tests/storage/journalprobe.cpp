// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays exercises into a journal as fast as a test wants them, through the
// program's own writer:
//
//   journalprobe PATH FIRST COUNT [WAITING_FOLDER]
//
// hands over the numbered exercises FIRST, FIRST + 1, ... (COUNT of them;
// 0: until killed), one every millisecond or two, and prints "kept N" each
// time the writer says that the first N of them are in the journal, then
// "done" once all are. Exercises that cannot be written wait beside the
// journal, or else in WAITING_FOLDER.
#include "journalrows.h"

#include "storage/journalwriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 && args.size() != 5)
        return 2;
    const int first = args.at(2).toInt();
    const int count = args.at(3).toInt();

    JournalWriter writer(args.at(1));
    if (args.size() == 5)
        writer.setWaitingPlaces({ QFileInfo(args.at(1)).absolutePath(), args.at(4) });
    QObject::connect(&writer, &JournalWriter::problem, [](const QString &line) {
        std::fprintf(stderr, "%s\n", qPrintable(line));
    });
    QObject::connect(&writer, &JournalWriter::written, [count](int total) {
        std::printf("kept %d\n", total);
        std::fflush(stdout);
        if (total == count)
            QCoreApplication::quit();
    });
    writer.open();
    writer.flush();
    std::printf("ready\n");
    std::fflush(stdout);

    int next = first;
    QTimer play;
    QObject::connect(&play, &QTimer::timeout, [&] {
        writer.record(numberedExercise(next++));
        if (count > 0 && next == first + count)
            play.stop();
    });
    play.start(1);
    const int status = app.exec();
    std::printf("done\n");
    return status;
}
