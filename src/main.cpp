// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/u_oprogramie.h"
#include "exercise/u_operacje.h"
#include "desktop/afterfirstpaint.h"
#include "desktop/designfont.h"
#include "desktop/fontreadahead.h"
#include "desktop/language.h"
#include "desktop/programsetup.h"
#include "sound/systemsound.h"
#include "platform/platform.h"
#include "platform/systemservices.h"
#include "model/optionset.h"
#include "platform/messenger.h"
#include "results/childpicker.h"
#include "results/resultswindow.h"
#include "settings/u_parametry.h"
#include "storage/journal.h"
#include "storage/journalwriter.h"
#include "storage/settingsstore.h"

#include <QApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QLocale>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The font configuration is read while the application object connects
    // to the display.
    FontReadAhead fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Welmora"));
    QApplication::setApplicationVersion(QStringLiteral(WELMORA_VERSION));
    installFontSubstitutes();

    QtScreenInfo screen;
    SteadyTickClock clock;
    SeededRandom random;
    const SystemSound sound = systemSound();
    const Platform platform { *sound.output, screen, clock, random };

    // The options kept by an earlier run, and an administrator's defaults;
    // a value that cannot be taken is named on stderr and the run goes on.
    SettingsStore store;
    const SettingsStore::Start kept = store.load();
    for (const QString &problem : kept.problems)
        std::fprintf(stderr, "welmora: %s\n", problem.toLocal8Bit().constData());
    // The language chosen in the results window or by an administrator, or
    // the desktop's; Polish where the program does not speak it.
    Language::install(Language::choose(kept.language, QLocale::system().uiLanguages()));
    // Says that the administrator has locked the options, where they have.
    QtMessenger lockMessages;
    OptionSet options;
    options.setStartValues(kept.defaults);
    options.resetToStartValues();
    fonts.wait();

    // The main window. The settings and about windows are its children,
    // made the first time they are asked for: neither is needed to draw the
    // first exercise, and making them would only delay it.
    TFOperacje operacje(platform, options);
    operacje.setCompanionMakers(
        [&options, &operacje, &store] {
            TFParametry *settings = TFParametry::makeLater(options, &operacje);
            settings->setKeeper(&store);
            return settings;
        },
        [&operacje] { return new TFOprogramie(&operacje); });
    if (kept.anythingKept)
        operacje.setKeptOptions(kept.values);
    if (kept.locked)
        operacje.lockSettings(&lockMessages);
    operacje.setVisibleFeedback(kept.showFeedback);

    // Every exercise is kept in the journal, written on a thread of its own;
    // the journal opens as the first exercise ends. Exercises that cannot
    // be written wait in a file beside it, or with the options.
    const QString journalPath = Journal::defaultPath();
    JournalWriter journal(journalPath);
    journal.setWaitingPlaces({ QFileInfo(journalPath).absolutePath(),
                               QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) });
    QObject::connect(&journal, &JournalWriter::problem, [](const QString &line) {
        std::fprintf(stderr, "welmora: %s\n", line.toLocal8Bit().constData());
    });
    operacje.setRecorder(&journal);
    // Who plays is shown once the children are known: asked at start, or
    // read as the journal opens (a run in which nobody plays opens none).
    QObject::connect(&journal, &JournalWriter::childrenRead, &operacje, &TFOperacje::setChildren);
    // The results window is made once, and holds the language chosen since.
    operacje.setResultsMaker([&operacje, &journal, journalPath, &store, &kept] {
        auto *results = new ResultsWindow(journalPath, &operacje);
        results->setWriter(&journal);
        // What the administrator locked stands; otherwise the user's choice
        // is kept beside the options.
        results->setLanguageChoice(kept.language, kept.locked,
                                   [&store](const QString &code) { return store.keepLanguage(code); });
        results->setFeedbackChoice(operacje.visibleFeedback(), kept.locked,
                                   [&store](bool on) { return store.keepFeedback(on); });
        // Under the lock no child changes the children or their results;
        // an export never lands on the options' files.
        results->setLocked(kept.locked);
        results->setKeptFiles(store.files());
        return results;
    });

    // With two children or more, the child says first who plays. Without,
    // nothing of the journal is read before the exercise shows.
    const Journal::StartAsk ask = Journal::whoPlaysAtStart(journalPath);
    if (ask == Journal::StartAsk::Ask) {
        Journal children(journalPath);
        const QList<Journal::Child> all = children.open() ? children.children() : QList<Journal::Child>();
        // A journal set aside here is said as the writer's trouble is.
        for (const QString &problem : children.takeProblems())
            std::fprintf(stderr, "welmora: %s\n", problem.toLocal8Bit().constData());
        if (all.size() >= 2) {
            // The logo now, not after the exercise's first paint: the
            // picker is the first window.
            installWindowIcon();
            ChildPicker picker(all);
            if (picker.exec() != QDialog::Accepted)
                return 0;
            journal.setChild(picker.chosen());
        } else if (children.isOpen()) {
            children.markWhetherToAsk();
        }
        operacje.setChildren(all);
    }

    operacje.show();
    if (sound.whenShown)
        runAfterFirstPaint(&operacje, 100, sound.whenShown);
    // The logo, too, is read and handed to the windows once the exercise is
    // on the screen; the desktop shows it a moment later.
    runAfterFirstPaint(&operacje, 0, [] { installWindowIcon(); });
    // A journal this program did not close last (copied in, or left open
    // by a run that did not end) is looked into once the exercise shows:
    // the picker comes then. Exercises that waited for the disk in an
    // earlier run are taken in as well.
    if (ask == Journal::StartAsk::LookInto) {
        runAfterFirstPaint(&operacje, 0, [&journal, &operacje] {
            journal.readChildren([&operacje](const QList<Journal::Child> &all) {
                if (all.size() < 2)
                    return;
                ChildPicker picker(all, &operacje);
                if (picker.exec() == QDialog::Accepted)
                    operacje.playChild(picker.chosen());
            });
        });
    } else {
        // Looked for once the exercise shows: two folders are listed.
        runAfterFirstPaint(&operacje, 0, [&journal] {
            if (journal.anyWaitingFromBefore())
                journal.open();
        });
    }
    return app.exec();
}
