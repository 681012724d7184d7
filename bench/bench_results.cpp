// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The results window on the journal of a school's year (bench_journal's
// file): from the menu's click to the window painted, the grid and the chart
// in it; and from choosing another child to both painted again.
//
//   bench_results FILE [-n RUNS]
#include "results/dayschart.h"
#include "results/resultswindow.h"
#include "storage/journal.h"

#include "ui_resultswindow.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The journal's last day: bench_journal plays 300 days from 5 January.
const QDate LastDay = QDate(2026, 1, 5).addDays(299);

// Counts the paints of the widgets that show the results.
class PaintWatch : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted.insert(watched);
        return false;
    }
    QSet<QObject *> painted;
};

double median(std::vector<double> runs)
{
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// Until both were painted, or a second has gone.
bool waitForPaints(PaintWatch &watch, QObject *grid, QObject *chart)
{
    QElapsedTimer limit;
    limit.start();
    while (!(watch.painted.contains(grid) && watch.painted.contains(chart)) && limit.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return watch.painted.contains(grid) && watch.painted.contains(chart);
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform's complaints of window hints, once per window.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtWarningMsg || !message.contains(QLatin1String("propagateSizeHints")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_results FILE [-n RUNS]\n");
        return 2;
    }
    const int runs = args.size() >= 4 && args.at(2) == QLatin1String("-n") ? args.at(3).toInt() : 9;
    const QString path = args.at(1);
    // Brought to this program's schema before anything is timed; and open,
    // with a log beside it, as the writer has it once a child has played.
    Journal writer(path);
    if (!writer.open() || writer.children().size() < 2) {
        std::fprintf(stderr, "%s: no journal of several children (run bench_journal first)\n", qPrintable(path));
        return 1;
    }
    QSqlQuery played(writer.database());
    played.exec(QStringLiteral("UPDATE children SET picture = picture WHERE id = 1"));

    std::vector<double> opening;
    std::vector<double> switching;
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        PaintWatch watch;
        timer.start();
        ResultsWindow window(path);
        window.setToday([] { return LastDay; });
        QObject *grid = window.ui().factGrid->viewport();
        QObject *chart = window.daysChart();
        grid->installEventFilter(&watch);
        chart->installEventFilter(&watch);
        window.show();
        if (!waitForPaints(watch, grid, chart)) {
            std::fprintf(stderr, "the window was not painted\n");
            return 1;
        }
        opening.push_back(timer.nsecsElapsed() / 1e6);

        watch.painted.clear();
        timer.restart();
        QComboBox *children = window.ui().childBox;
        children->setCurrentIndex((run + 1) % children->count());
        if (!waitForPaints(watch, grid, chart)) {
            std::fprintf(stderr, "the window was not painted again\n");
            return 1;
        }
        switching.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double open = median(opening);
    const double change = median(switching);
    std::printf("results window opened and painted  median %.1f ms, first %.1f ms (goal < 150 ms): %s\n", open,
                opening.front(), open < 150 ? "goal met" : "GOAL MISSED");
    std::printf("another child chosen and painted   median %.1f ms (goal < 100 ms): %s\n", change,
                change < 100 ? "goal met" : "GOAL MISSED");
    return open < 150 && change < 100 ? 0 : 1;
}
