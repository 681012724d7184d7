// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Program start: the exercise window fitted to the screen, and what its
// first showing does.
#include "fakes.h"

#include "about/u_oprogramie.h"
#include "blocks/tmojshape.h"
#include "exercise/exercisestate.h"
#include "exercise/screenscale.h"
#include "exercise/u_operacje.h"
#include "platform/windowtimer.h"
#include "settings/optionset.h"
#include "settings/u_parametry.h"
#include "ui_u_operacje.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <memory>

namespace {

// The three windows as the program creates them, on fake services.
struct Program
{
    explicit Program(QSize screen = QSize(1366, 768))
        : fakes(screen)
        , operacje(fakes.platform(), options)
        , parametry(options, &operacje)
        , oprogramie(&operacje)
    {
        operacje.setCompanionWindows(&parametry, &oprogramie);
    }

    FakePlatform fakes;
    OptionSet options;
    TFOperacje operacje;
    TFParametry parametry;
    TFOprogramie oprogramie;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void screenFactors_data();
    void screenFactors();
    void truncationLosesOneAtSevenHundredSixtyEightLines();

    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void markersAreRescaled_data();
    void markersAreRescaled();
    void controlsKeepTheirDesignSize();

    void creationSeedsTheGeneratorFromTheTickCount();
    void timersStartDisabledAtTheirDesignIntervals();
    void menuHasSettingsSpacerAndAbout();

    void firstShowingSetsUpTheWindow();
    void firstShowingAppliesTheDefaults();
};

void TestStartup::screenFactors_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    QTest::newRow("1366x768") << QSize(1366, 768) << 1.5 << 1.15;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 2.1083455344070278 << 1.6171875;
}

void TestStartup::screenFactors()
{
    QFETCH(QSize, screen);
    QFETCH(double, x);
    QFETCH(double, y);
    const ScreenScale scale = ScreenScale::forScreen(screen);
    QCOMPARE(scale.x, x);
    QCOMPARE(scale.y, y);
}

void TestStartup::truncationLosesOneAtSevenHundredSixtyEightLines()
{
    const ScreenScale scale = ScreenScale::forScreen(QSize(1366, 768));
    // The nearest double to 1.15 lies just below it.
    QVERIFY(scale.y < 1.15L);
    QCOMPARE(scaleLength(20, scale.y), 22);
    QCOMPARE(scaleLength(445, scale.y), 511);
    QCOMPARE(scaleLength(770, scale.x), 1155);
    QCOMPARE(scaleLength(-10, 1.5), -15);
}

void TestStartup::windowFitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("ld");
    QTest::addColumn<int>("lgWidth");
    QTest::addColumn<QRect>("arrow");

    QTest::newRow("1366x768") << QSize(1366, 768) << QSize(1155, 699)
                              << QRect(0, 511, 1155, 1) << 1155 << QRect(960, 624, 193, 47);
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1623, 983)
                               << QRect(0, 719, 1623, 1) << 1623 << QRect(1349, 878, 271, 66);
    QTest::newRow("1024x768") << QSize(1024, 768) << QSize(865, 699)
                              << QRect(0, 511, 865, 1) << 865 << QRect(719, 624, 145, 47);
    QTest::newRow("1280x1024") << QSize(1280, 1024) << QSize(1082, 932)
                               << QRect(0, 682, 1082, 1) << 1082 << QRect(899, 832, 181, 62);
}

void TestStartup::windowFitsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    QFETCH(QRect, ld);
    QFETCH(int, lgWidth);
    QFETCH(QRect, arrow);

    Program program(screen);
    Ui::TFOperacje &ui = program.operacje.ui();
    QCOMPARE(program.operacje.size(), window);
    QCOMPARE(ui.ld->geometry(), ld);
    QCOMPARE(ui.lg->geometry(), QRect(0, 70, lgWidth, 1));
    QCOMPARE(ui.PDalej->geometry(), arrow);
}

void TestStartup::markersAreRescaled_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QPoint>("at");

    // 1366 x 768: left x 1.5, top x 1.15 (just below), truncated.
    QTest::newRow("p01") << 1 << QPoint(72, 88);
    QTest::newRow("p02") << 2 << QPoint(360, 265);
    QTest::newRow("p05") << 5 << QPoint(97, 330);
    QTest::newRow("p10") << 10 << QPoint(648, 219);
    QTest::newRow("p11") << 11 << QPoint(301, 418);
    QTest::newRow("p13") << 13 << QPoint(12, 228);
}

void TestStartup::markersAreRescaled()
{
    QFETCH(int, slot);
    QFETCH(QPoint, at);

    Program program;
    QLabel *marker = program.operacje.marker(slot);
    QVERIFY(marker);
    QCOMPARE(marker->objectName(), QStringLiteral("p%1").arg(slot, 2, 10, QLatin1Char('0')));
    QCOMPARE(marker->pos(), at);
    QCOMPARE(marker->size(), QSize(39, 27));
    QVERIFY(marker->isHidden());
}

void TestStartup::controlsKeepTheirDesignSize()
{
    Program program(QSize(1920, 1080));
    Ui::TFOperacje &ui = program.operacje.ui();
    QCOMPARE(ui.LDzialanie->pos(), QPoint(144, 14));
    QCOMPARE(ui.EWynik->geometry(), QRect(320, 2, 64, 60));
    QCOMPARE(ui.EWynik->maxLength(), 2);
    QCOMPARE(ui.BWynik->geometry(), QRect(260, 45, 37, 22));
    QCOMPARE(ui.BKropkuj->geometry(), QRect(16, 528, 43, 26));
    QCOMPARE(ui.LDzialanie1->geometry(), QRect(216, 454, 124, 27));
    for (QWidget *hidden : { static_cast<QWidget *>(ui.EWynik), static_cast<QWidget *>(ui.BWynik),
                             static_cast<QWidget *>(ui.BKropkuj), static_cast<QWidget *>(ui.LDzialanie1),
                             static_cast<QWidget *>(ui.Edit1) })
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    QCOMPARE(ui.PDalej->text(), QStringLiteral("--------->"));
    QVERIFY(!ui.PDalej->isEnabled());
    QCOMPARE(ui.PDalej->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(ui.LDzialanie->font().pixelSize(), 35);
    QVERIFY(ui.LDzialanie->font().bold());
    QCOMPARE(ui.EWynik->font().pixelSize(), 37);
    QCOMPARE(ui.LDzialanie1->font().pixelSize(), 24);
    QCOMPARE(ui.PDalej->font().pixelSize(), 21);
    // The other controls have the window's font; the menu keeps the system's.
    const QFont windowFont = program.operacje.font();
    QCOMPARE(windowFont.family(), QStringLiteral("Arial Black"));
    QCOMPARE(windowFont.pixelSize(), 24);
    QCOMPARE(windowFont.weight(), QFont::Black);
    QCOMPARE(ui.p01->font(), windowFont);
    QCOMPARE(ui.ld->font(), windowFont);
    QCOMPARE(ui.MainMenu1->font(), QApplication::font(ui.MainMenu1));
}

void TestStartup::creationSeedsTheGeneratorFromTheTickCount()
{
    FakePlatform fakes;
    fakes.clock.ticks = 987654;
    OptionSet options;
    TFOperacje window(fakes.platform(), options);
    QCOMPARE(fakes.random.seedCalls, 1);
    QCOMPARE(fakes.random.lastSeed, 987654u);
    // The blinking placeholder exists from the start and is never shown.
    QVERIFY(window.exercise().BlinkingShape);
    QVERIFY(!window.exercise().BlinkingShape->parentWidget());
    QVERIFY(!window.exercise().BlinkingShape->isVisible());
}

void TestStartup::timersStartDisabledAtTheirDesignIntervals()
{
    Program program;
    TFOperacje &w = program.operacje;
    const QList<QPair<WindowTimer *, int>> expected = {
        { w.TimerPokazScalone, 500 }, { w.TimerPokazBKropkuj, 800 }, { w.TimerKropkuj, 500 },
        { w.TimerLapka, 100 },        { w.TimerBlink, 200 },         { w.TimerNagroda, 1300 },
        { w.TimerPDalej, 2500 },      { w.TimerJeszczeRaz, 200 },    { w.TimerRedWynik, 400 },
    };
    for (const auto &[timer, interval] : expected) {
        QCOMPARE(timer->interval(), interval);
        QVERIFY(!timer->isEnabled());
    }
}

void TestStartup::menuHasSettingsSpacerAndAbout()
{
    Program program;
    const QList<QAction *> actions = program.operacje.ui().MainMenu1->actions();
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions[0]->text(), QStringLiteral("Ustawienia"));
    QCOMPARE(actions[1]->text(), QString(111, QLatin1Char(' ')));
    QVERIFY(!actions[1]->isEnabled());
    QCOMPARE(actions[2]->text(), QStringLiteral("o programie"));
}

void TestStartup::firstShowingSetsUpTheWindow()
{
    Program program;
    TFOperacje &w = program.operacje;
    QCOMPARE(w.windowTitle(), QStringLiteral("Welmora"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QCOMPARE(w.windowTitle(), QStringLiteral("WelmoraPlus"));
    // The frame, title bar included, is what stands centred at the top.
    QCOMPARE(w.y(), 1);
    QCOMPARE(w.x(), (1366 - w.frameGeometry().width()) / 2);
    QCOMPARE(w.size(), QSize(1155, 699));
    QCOMPARE(w.SavedWynikWidth, 64);
    QCOMPARE(w.SavedNagrodaInterval, 1300u);
    QCOMPARE(w.SavedPDalejInterval, 2500u);

    const QStringList memo = program.oprogramie.memoLines();
    QCOMPARE(memo.value(0), QStringLiteral("WelmoraPlus 1.32"));
    QCOMPARE(memo.size(), 13);
    QVERIFY(!memo.last().isEmpty());
}

void TestStartup::firstShowingAppliesTheDefaults()
{
    Program program;
    OptionSet &o = program.options;
    o.setCount(OptionSet::EPoziom, 9);
    o.setOn(OptionSet::CBNoRepeat, false);
    o.check(OptionSet::RBNoAward);
    o.setOn(OptionSet::CBWpiszSam, false);

    program.operacje.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.operacje));

    QCOMPARE(o.count(OptionSet::EPoziom), 4);
    QVERIFY(o.isOn(OptionSet::CBNoRepeat));
    QVERIFY(o.isChecked(OptionSet::RBOkrzyk));
    QVERIFY(!o.isOn(OptionSet::CBWpiszSam));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
