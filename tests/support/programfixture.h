// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exerciseprobe.h"
#include "fakes.h"

#include "about/u_oprogramie.h"
#include "blocks/tdoublepanel.h"
#include "blocks/tmojpanel.h"
#include "blocks/blockboard.h"
#include "exercise/u_operacje.h"
#include "model/tdzialanie.h"
#include "model/u_obdzielacz.h"
#include "model/u_sprawdzacz.h"
#include "platform/windowtimer.h"
#include "model/optionset.h"
#include "settings/u_parametry.h"
#include "ui_u_operacje.h"

#include <QAction>
#include <QTest>

// The three windows as the program creates them, on fake services.
struct Program
{
    explicit Program(QSize screen = QSize(1366, 768))
        : fakes(screen)
        , operacje(fakes.platform(), options)
        , parametry(options, &operacje, [](const QString &) { return true; }, &messenger)
        , oprogramie(&operacje, &browser, &messenger)
    {
        operacje.setCompanionWindows(&parametry, &oprogramie);
    }

    // Shows the exercise window, which lays out the first exercise.
    bool start()
    {
        operacje.show();
        return QTest::qWaitForWindowExposed(&operacje);
    }

    // Starts the program and opens "Ustawienia" from its menu, as a user
    // does; true once the settings window is active for the widgets too,
    // not only for the platform.
    bool openSettingsFromMenu()
    {
        if (!start() || !QTest::qWaitForWindowActive(&operacje))
            return false;
        ui().MenuItem1->trigger();
        return QTest::qWaitFor([this] { return parametry.isActiveWindow(); });
    }

    // Starts the program and replaces its first exercise by a known one.
    bool startWith(const QList<int> &values, int first, int second)
    {
        if (!start())
            return false;
        newExercise(values, first, second);
        return true;
    }

    BlockBoard &ex() { return inside.exercise(); }
    Exercise &model() { return inside.model(); }
    Ui::TFOperacje &ui() { return inside.ui(); }
    TMojPanel *block(int i) { return ex().Blocks[i]; }
    int blockCount() { return inside.Obdzielacz().BlockCount; }
    int lineTop() { return inside.Sprawdzacz().LineTop; }

    // Lays out a new exercise with the blocks' values given in table order,
    // on slots 1, 2, 3 ..., and the problem drawn from blocks `first` and
    // `second` (1-based), by telling the generator what to answer.
    void newExercise(const QList<int> &values, int first, int second)
    {
        queueExercise(values, first, second);
        inside.BDalejClick();
        fakes.random.queued.clear();
    }

    // Tells the generator the next exercise that newExercise describes,
    // for whatever lays it out next (the arrow, the settings window's OK).
    void queueExercise(const QList<int> &values, int first, int second)
    {
        options.setOn(OptionSet::CBNoRepeat, false);
        options.setOn(OptionSet::CBZero, true);
        options.setCount(OptionSet::EPoziom, values.size());
        auto &queue = fakes.random.queued;
        queue.clear();
        for (int k = 0; k < values.size(); ++k)
            queue.push_back(k);
        for (int v : values)
            queue.push_back(v);
        queue.push_back(first - 1);
        queue.push_back(second - 1);
    }

    // Gives the blocks of the exercise the values listed (in table order,
    // digits included) and makes the problem a + b.
    void forceProblem(const QList<int> &values, int a, int b)
    {
        for (int i = 1; i <= values.size() && i <= blockCount(); ++i) {
            block(i)->Value = values[i - 1];
            block(i)->LCyfra->setText(QString::number(values[i - 1]));
        }
        TDzialanie &problem = inside.Dzialanie();
        problem.Addends[1] = static_cast<std::int16_t>(a);
        problem.Addends[2] = static_cast<std::int16_t>(b);
        problem.ValueSet = { a, b };
        problem.Sum = static_cast<std::int16_t>(a + b);
        inside.SizeResultBox();
        // The exercise starts again on the forced problem.
        inside.beginExercise();
    }

    // Drags a block (pressed on `grip`, the block itself by default) so
    // that its top left corner ends at `to`, in window client coordinates.
    void dragTo(TMojPanel *b, QPoint to, QWidget *grip = nullptr)
    {
        QWidget *target = grip ? grip : b;
        const QPoint local(3, 3);
        const QPoint delta = to - b->pos();
        QTest::mousePress(target, Qt::LeftButton, {}, local);
        const QPoint globalStart = target->mapToGlobal(local);
        QTest::mouseMove(target, target->mapFromGlobal(globalStart + delta));
        QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFromGlobal(globalStart + delta));
    }

    // Drags blocks 1 and 2 of an exercise made by newExercise(..., 1, 2)
    // into the area, the second against the first standing at firstLeft.
    // True when they snapped.
    bool snap(int firstLeft = 100)
    {
        TMojPanel *first = block(1);
        TMojPanel *second = block(2);
        dragTo(first, QPoint(firstLeft, lineTop() + 60));
        dragTo(second, QPoint(first->x() + first->width() + 3, first->y()));
        return inside.TimerPokazScalone->isEnabled();
    }

    // Snaps and lets the merged block appear.
    TDoublePanel *snapAndMerge(int firstLeft = 100)
    {
        if (!snap(firstLeft))
            return nullptr;
        fire(inside.TimerPokazScalone);
        return ex().MergedPanel;
    }

    // Fires the timer's tick if it is enabled.
    static bool fire(WindowTimer *timer) { return timer->fire(); }

    FakePlatform fakes;
    // Message boxes and the browser of the settings and about windows.
    RecordingMessenger messenger;
    RecordingBrowser browser;
    OptionSet options;
    TFOperacje operacje;
    TFParametry parametry;
    TFOprogramie oprogramie;
    // The exercise window's insides.
    TFOperacjeProbe inside { operacje };
};
