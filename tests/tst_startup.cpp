// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Program start: the exercise window fitted to the screen, and what its
// first showing does.
#include "exerciseprobe.h"
#include "fakes.h"

#include "about/u_oprogramie.h"
#include "blocks/tmojpanel.h"
#include "blocks/tmojshape.h"
#include "blocks/blockboard.h"
#include "model/screenscale.h"
#include "model/u_obdzielacz.h"
#include "exercise/u_operacje.h"
#include "desktop/designfont.h"
#include "platform/messenger.h"
#include "platform/platform.h"
#include "platform/windowtimer.h"
#include "model/optionset.h"
#include "settings/u_parametry.h"
#include "ui_u_operacje.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <cmath>
#include <limits>

#include <memory>

namespace {

// Whether the settings and about windows are made with the exercise
// window, or when first asked for, as the program makes them.
enum class Companions { MadeAtStart, MadeLater };

// The three windows, on fake services.
struct Program
{
    // Two ways to the same program. MadeAtStart builds both companion windows here and hands them
    // over; MadeLater hands over only makers and returns early, so parametry and oprogramie stay
    // null. Tests that may run either way must therefore ask the exercise window through
    // settingsWindow() and aboutWindow() rather than use these pointers.
    explicit Program(QSize screen = QSize(1366, 768), Companions companions = Companions::MadeAtStart,
                     bool fanfareExists = true)
        : fakes(screen)
        , operacje(fakes.platform(), options)
    {
        // The path is ignored: whatever file is asked about, the answer is the test's flag, so the
        // result does not depend on which sound files the machine has. The flag is captured by
        // value because the function is used after this constructor has returned.
        TFParametry::FileExists fileExists = [fanfareExists](const QString &) { return fanfareExists; };
        if (companions == Companions::MadeLater) {
            // The makers run later, when a window is first asked for. They copy fileExists, a
            // local of this constructor, but hold "this", so the Program must stay where it is for
            // as long as its window may call them.
            operacje.setCompanionMakers(
                [this, fileExists] { return TFParametry::makeLater(options, &operacje, fileExists); },
                [this] { return new TFOprogramie(&operacje); });
            return;
        }
        parametry = std::make_unique<TFParametry>(options, &operacje, fileExists);
        oprogramie = std::make_unique<TFOprogramie>(&operacje);
        operacje.setCompanionWindows(parametry.get(), oprogramie.get());
    }

    // Shows the window and runs the event loop until the system reports it exposed. It returns
    // false if that does not happen in time, so callers wrap it in QVERIFY. What the tests call
    // the first showing happens in here; values that must be in place before it are set before
    // this call.
    bool start()
    {
        operacje.show();
        return QTest::qWaitForWindowExposed(&operacje);
    }

    // The order of these members matters. The exercise window is constructed from fakes and
    // options, so both come before it, and the probe needs the window. Destruction runs backwards:
    // the companion windows go first, while the exercise window they were given a pointer to still
    // exists.
    FakePlatform fakes;
    OptionSet options;
    TFOperacje operacje;
    TFOperacjeProbe inside { operacje };
    std::unique_ptr<TFParametry> parametry;
    std::unique_ptr<TFOprogramie> oprogramie;
};

// Gives a test one row for each way of making the companion windows, so the same checks run on
// both. The calling test must fetch a column named "companions".
void addCompanionsColumn()
{
    QTest::addColumn<Companions>("companions");
    QTest::newRow("windows made at start") << Companions::MadeAtStart;
    QTest::newRow("windows made later") << Companions::MadeLater;
}

// What a window's option controls show, by the controls' names.
QMap<QString, QString> shownOptions(const QWidget *window)
{
    // The key is the object name, so two controls of the same name would share one entry; a caller
    // that must be sure nothing is lost checks the size as well. Push buttons that cannot be
    // checked are left out, as they show no option.
    QMap<QString, QString> shown;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isCheckable())
            shown.insert(button->objectName(), button->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
    }
    for (const QLineEdit *edit : window->findChildren<QLineEdit *>())
        shown.insert(edit->objectName(), edit->text());
    return shown;
}

} // namespace

// Lets the enum travel through the test table as a column type and be read back with QFETCH. The
// macro has to stand at global scope, outside the namespace above.
Q_DECLARE_METATYPE(Companions)

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order of declaration. A slot whose name ends in _data is not
    // a test: it fills the table for the slot of the same name without the ending, which then runs
    // once for each row. Renaming one means renaming the other.
    void screenFactors_data();
    void screenFactors();
    void truncationLosesOneAtSevenHundredSixtyEightLines();

    void scaledLengthsAreTheSameOnEveryMachine_data();
    void scaledLengthsAreTheSameOnEveryMachine();
    void scalingAgreesWithExtendedPrecision();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void markersAreRescaled_data();
    void markersAreRescaled();
    void controlsKeepTheirDesignSize();

    void creationSeedsTheGeneratorFromTheTickCount();
    void timersStartDisabledAtTheirDesignIntervals();
    void menuHasSettingsResultsSpacerAndAbout();

    void firstShowingSetsUpTheWindow_data();
    void firstShowingSetsUpTheWindow();
    void firstShowingAppliesTheDefaults_data();
    void firstShowingAppliesTheDefaults();
    void keptOptionsLayOutTheFirstExercise_data();
    void keptOptionsLayOutTheFirstExercise();
    void lockedSettingsAreNotOpened();
    void settingsMadeLaterShowTheOptionsAsTheyStand_data();
    void settingsMadeLaterShowTheOptionsAsTheyStand();
};

// The factors are width / 1366 x 1.5 and height / 768 x 1.15, so a 1366 x 768 screen gives 1.5 and
// 1.15 themselves. For 1080 lines, 1080 / 768 = 1.40625, and times 1.15 that is 1.6171875.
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
    // QCOMPARE allows doubles a tiny relative difference. The last bit, which decides whether a
    // length is truncated one lower, is covered by the tests of whole lengths below.
    QCOMPARE(scale.x, x);
    QCOMPARE(scale.y, y);
}

// The fused multiply-add rounds only once, at the end, so the tiny shortfall of 20 x y against 23
// survives as a negative number. An ordinary product would already have been rounded to 23, and
// the difference would be zero.
void TestStartup::truncationLosesOneAtSevenHundredSixtyEightLines()
{
    const ScreenScale scale = ScreenScale::forScreen(QSize(1366, 768));
    // The nearest double to 1.15 lies just below it: 20 times it is less
    // than 23, exactly (a long double literal would be the same double
    // where long double is no wider).
    QVERIFY(std::fma(scale.y, 20.0, -23.0) < 0);
    // Lengths are cut, not rounded: 20 x 1.15 falls just short of 23 and gives 22, and 445 x 1.15
    // = 511.75 gives 511. With the factor 1.5, which a double holds exactly, 770 gives 1155 with
    // nothing lost.
    QCOMPARE(scaleLength(20, scale.y), 22);
    QCOMPARE(scaleLength(445, scale.y), 511);
    QCOMPARE(scaleLength(770, scale.x), 1155);
    QCOMPARE(scaleLength(-10, 1.5), -15);
}

void TestStartup::scaledLengthsAreTheSameOnEveryMachine_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("scaled");

    // The first three: the product rounded to a double would give one more.
    QTest::newRow("768 lines, 20") << QSize(1366, 768) << true << 20 << 22;
    // On paper this is 683 / 1366 x 900 x 1.5 = 675. The stored factor lies slightly below the
    // true one, so the exact product is just under 675 and is cut to 674. The next row loses one
    // from 900 in the same way.
    QTest::newRow("900 wide, 683") << QSize(900, 700) << false << 683 << 674;
    QTest::newRow("1200 wide, 683") << QSize(1200, 900) << false << 683 << 899;
    QTest::newRow("768 lines, the lower line") << QSize(1366, 768) << true << 445 << 511;
    QTest::newRow("1366 wide, the window") << QSize(1366, 768) << false << 770 << 1155;
    // 608 x 1.6171875 = 983.25, cut to 983. This row and those around it are not near a whole
    // number or are exact, so they hold however the product is rounded.
    QTest::newRow("1080 lines, the window") << QSize(1920, 1080) << true << 608 << 983;
    QTest::newRow("1920 wide, the arrow") << QSize(1920, 1080) << false << 640 << 1349;
    QTest::newRow("a negative length") << QSize(1366, 768) << false << -10 << -15;
    QTest::newRow("nothing") << QSize(1366, 768) << true << 0 << 0;
}

void TestStartup::scaledLengthsAreTheSameOnEveryMachine()
{
    QFETCH(QSize, screen);
    QFETCH(bool, vertical);
    QFETCH(int, design);
    QFETCH(int, scaled);
    const ScreenScale scale = ScreenScale::forScreen(screen);
    // The expected values are fixed integers, so a change in how scaleLength rounds shows up as a
    // difference of one here, even on machines where the comparison with extended precision is
    // skipped.
    QCOMPARE(scaleLength(design, vertical ? scale.y : scale.x), scaled);
}

void TestStartup::scalingAgreesWithExtendedPrecision()
{
    // The layout was first worked out in x87 extended precision; where the
    // machine still has it, every factor and length must come out the same.
    if constexpr (std::numeric_limits<long double>::digits != 64) {
        // A mantissa of 64 bits is the mark of the x87 format. Elsewhere long double may be no
        // wider than double, or wider than x87, and would not be the reference this test needs.
        QSKIP("long double is not x87 extended precision here");
    } else {
        for (int size = 200; size <= 4000; ++size) {
            // A square screen lets one size test both factors, the horizontal one from the width
            // and the vertical one from the height.
            const ScreenScale scale = ScreenScale::forScreen(QSize(size, size));
            // The factor is worked out in extended precision and rounded to a double once, at the
            // end. Rounding after each step could end on a neighbouring double.
            const auto x = static_cast<double>(static_cast<long double>(size) / 1366.0L * 1.5L);
            const auto y = static_cast<double>(static_cast<long double>(size) / 768.0L * 1.15L);
            QCOMPARE(scale.x, x);
            QCOMPARE(scale.y, y);
            for (const double factor : { x, y }) {
                for (int design = -20; design <= 1400; ++design) {
                    // This product is exact: the factor has 53 significant bits and a design
                    // length up to 1400 needs at most 11, which together fit the 64 bits. The cast
                    // then cuts the true product towards zero, for negative lengths too.
                    const auto extended = static_cast<int>(static_cast<long double>(design)
                                                           * static_cast<long double>(factor));
                    // The loops make over ten million comparisons, so this is a plain test, and
                    // the message is put together only for a length that differs.
                    if (scaleLength(design, factor) != extended)
                        QFAIL(qPrintable(QStringLiteral("%1 x %2: %3, extended precision %4")
                                             .arg(design).arg(factor, 0, 'g', 17)
                                             .arg(scaleLength(design, factor)).arg(extended)));
                }
            }
        }
    }
}

void TestStartup::windowFitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("ld");
    QTest::addColumn<int>("lgWidth");
    QTest::addColumn<QRect>("arrow");

    // Worked through for this row: the window is 770 x 1.5 = 1155 wide and 608 x 1.15 = 699.2, cut
    // to 699, high. The lower line lies at 445 x 1.15, cut to 511, and the arrow starts at 640 x
    // 1.5 = 960.
    QTest::newRow("1366x768") << QSize(1366, 768) << QSize(1155, 699)
                              << QRect(0, 511, 1155, 1) << 1155 << QRect(960, 624, 193, 47);
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1623, 983)
                               << QRect(0, 719, 1623, 1) << 1623 << QRect(1349, 878, 271, 66);
    // Same height as the first row but narrower: the vertical numbers 699, 511, 624 and 47 stay,
    // and only the horizontal ones shrink. Each axis has its own factor, and the proportions are
    // not kept.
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

    // The window is not shown here. Its size and the places of the lines and the arrow must be
    // settled by construction alone.
    Program program(screen);
    Ui::TFOperacje &ui = program.inside.ui();
    QCOMPARE(program.operacje.size(), window);
    // And keeps it: nothing follows a new size, and no compositor maximises
    // a window that offers none.
    QCOMPARE(program.operacje.minimumSize(), window);
    QCOMPARE(program.operacje.maximumSize(), window);
    QCOMPARE(ui.centralwidget->lowerLine(), ld);
    // The upper line spans the window's width but stays 70 pixels down on each of these screens,
    // unlike the lower line, whose place is scaled.
    QCOMPARE(ui.centralwidget->upperLine(), QRect(0, 70, lgWidth, 1));
    QCOMPARE(ui.PDalej->geometry(), arrow);
}

void TestStartup::markersAreRescaled_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QPoint>("at");

    // 1366 x 768: left x 1.5, top x 1.15 (just below), truncated.
    QTest::newRow("p01") << 1 << QPoint(72, 88);
    QTest::newRow("p02") << 2 << QPoint(360, 265);
    // The cut shows here: a design left of 65 gives 97.5, which becomes 97.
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
    QLabel *marker = program.inside.marker(slot);
    QVERIFY(marker);
    // The number is padded to two digits, so slot 1 must be the label p01. This ties the probe's
    // numbering to the names in the form.
    QCOMPARE(marker->objectName(), QStringLiteral("p%1").arg(slot, 2, 10, QLatin1Char('0')));
    QCOMPARE(marker->pos(), at);
    // Only the position is scaled; the size is the same whatever the factors.
    QCOMPARE(marker->size(), QSize(39, 27));
    QVERIFY(marker->isHidden());
}

void TestStartup::controlsKeepTheirDesignSize()
{
    // On this screen the factors are about 2.1 and 1.6, so a control that was scaled by mistake
    // would miss its design numbers clearly.
    Program program(QSize(1920, 1080));
    Ui::TFOperacje &ui = program.inside.ui();
    QCOMPARE(ui.LDzialanie->pos(), QPoint(144, 14));
    QCOMPARE(ui.EWynik->geometry(), QRect(320, 2, 64, 60));
    QCOMPARE(ui.EWynik->maxLength(), 2);
    QCOMPARE(ui.BWynik->geometry(), QRect(260, 45, 37, 22));
    QCOMPARE(ui.BKropkuj->geometry(), QRect(16, 528, 43, 26));
    QCOMPARE(ui.LDzialanie1->geometry(), QRect(216, 454, 124, 27));
    // The casts give the list one element type; pointers to different widget classes would not
    // form a list on their own.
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
    QCOMPARE(windowFont.family(), designFamily(QStringLiteral("Arial Black")));
    QCOMPARE(windowFont.pixelSize(), 24);
    QCOMPARE(windowFont.weight(), QFont::Black);
    QCOMPARE(ui.p01->font(), windowFont);
    QCOMPARE(ui.centralwidget->font(), windowFont);
    // The expected font is asked from the application for this very widget, so the check follows
    // whatever the system uses for menus.
    QCOMPARE(ui.MainMenu1->font(), QApplication::font(ui.MainMenu1));
}

void TestStartup::creationSeedsTheGeneratorFromTheTickCount()
{
    FakePlatform fakes;
    // The tick count has to be set before the window exists, because the constructor reads it.
    // That is why this test puts the pieces together itself: Program would build the window at
    // once, with the clock as it comes.
    fakes.clock.ticks = 987654;
    OptionSet options;
    TFOperacje window(fakes.platform(), options);
    QCOMPARE(fakes.random.seedCalls, 1);
    QCOMPARE(fakes.random.lastSeed, 987654u);
    // The blinking placeholder exists from the start and is never shown.
    TFOperacjeProbe inside(window);
    QVERIFY(inside.exercise().BlinkingShape);
    QVERIFY(!inside.exercise().BlinkingShape->parentWidget());
    QVERIFY(!inside.exercise().BlinkingShape->isVisible());
}

// The window is only constructed, not shown, so these are the intervals before the first showing.
// A timer found enabled here would run before there is an exercise for it to act on.
void TestStartup::timersStartDisabledAtTheirDesignIntervals()
{
    Program program;
    TFOperacjeProbe &w = program.inside;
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

void TestStartup::menuHasSettingsResultsSpacerAndAbout()
{
    Program program;
    const QList<QAction *> actions = program.inside.ui().MainMenu1->actions();
    QCOMPARE(actions.size(), 4);
    QCOMPARE(actions[0]->text(), QStringLiteral("Ustawienia"));
    QCOMPARE(actions[1]->text(), QStringLiteral("Wyniki"));
    // Blanks, fewer of them since "Wyniki" came (its place is tested with
    // the results window).
    const QString spacer = actions[2]->text();
    // The length is held only between 51 and 126 characters, as the exact number is not this
    // test's concern. The next line makes sure that nothing but blanks, among them hair spaces
    // (U+200A), is in it.
    QVERIFY(spacer.size() > 50 && spacer.size() < 111 + 16);
    QVERIFY(spacer.trimmed().remove(QChar(0x200A)).isEmpty());
    QVERIFY(!actions[2]->isEnabled());
    QCOMPARE(actions[3]->text(), QStringLiteral("o programie"));
}

void TestStartup::firstShowingSetsUpTheWindow_data()
{
    addCompanionsColumn();
}

void TestStartup::firstShowingSetsUpTheWindow()
{
    QFETCH(Companions, companions);
    Program program(QSize(1366, 768), companions);
    TFOperacje &w = program.operacje;
    QCOMPARE(w.windowTitle(), QStringLiteral("Welmora"));
    QVERIFY(program.start());

    // The title differs before and after the showing, which proves that this setup belongs to the
    // first showing and not to the constructor.
    QCOMPARE(w.windowTitle(), QStringLiteral("WelmoraPlus"));
    // The frame, title bar included, is what stands centred at the top.
    QCOMPARE(w.y(), 1);
    // x(), y() and frameGeometry() include the window's frame while size() does not, so the
    // frame's width must be used for centring. Without a frame this would be (1366 - 1155) / 2 =
    // 105.
    QCOMPARE(w.x(), (1366 - w.frameGeometry().width()) / 2);
    QCOMPARE(w.size(), QSize(1155, 699));
    // The saved values equal the design ones checked above: the width of EWynik, and the intervals
    // of TimerNagroda and TimerPDalej.
    QCOMPARE(program.inside.SavedWynikWidth(), 64);
    QCOMPARE(program.inside.SavedNagrodaInterval(), 1300u);
    QCOMPARE(program.inside.SavedPDalejInterval(), 2500u);

    // Made later, neither window is made by the start.
    if (companions == Companions::MadeLater) {
        // This has to be checked before aboutWindow() is called below, since that call makes the
        // about window when it does not exist yet.
        QVERIFY(w.findChildren<TFParametry *>().isEmpty());
        QVERIFY(w.findChildren<TFOprogramie *>().isEmpty());
    }
    // The about window has what the first showing wrote, once.
    TFOprogramie *about = w.aboutWindow();
    QVERIFY(about);
    // A second call must return the same window, not make another one.
    QCOMPARE(w.aboutWindow(), about);
    const QStringList memo = about->memoLines();
    QCOMPARE(memo.value(0), QStringLiteral("WelmoraPlus 1.32"));
    // An exact count also catches the text being written twice, which the first line alone would
    // not show. It stands before last(), which must not be called on an empty list.
    QCOMPARE(memo.size(), 13);
    QVERIFY(!memo.last().isEmpty());
}

void TestStartup::firstShowingAppliesTheDefaults_data()
{
    addCompanionsColumn();
}

void TestStartup::firstShowingAppliesTheDefaults()
{
    QFETCH(Companions, companions);
    Program program(QSize(1366, 768), companions);
    OptionSet &o = program.options;
    // Values other than the defaults are set first, so that the checks after the showing can tell
    // a default that was applied from one that merely happened to be there.
    o.setCount(OptionSet::EPoziom, 9);
    o.setOn(OptionSet::CBNoRepeat, false);
    o.check(OptionSet::RBNoAward);
    o.setOn(OptionSet::CBWpiszSam, false);

    QVERIFY(program.start());

    QCOMPARE(o.count(OptionSet::EPoziom), 4);
    QVERIFY(o.isOn(OptionSet::CBNoRepeat));
    QVERIFY(o.isChecked(OptionSet::RBOkrzyk));
    // Unlike the options above, this one is left as it was: the first showing does not touch it.
    QVERIFY(!o.isOn(OptionSet::CBWpiszSam));
}

void TestStartup::keptOptionsLayOutTheFirstExercise_data()
{
    QTest::addColumn<int>("keptBlocks"); // 0: nothing kept
    QTest::addColumn<int>("blocks");

    // The program's own first exercise has four blocks whatever the options
    // say; kept options are the first exercise's already.
    QTest::newRow("nothing kept") << 0 << 4;
    QTest::newRow("7 blocks kept") << 7 << 7;
    QTest::newRow("2 blocks kept") << 2 << 2;
}

void TestStartup::keptOptionsLayOutTheFirstExercise()
{
    QFETCH(int, keptBlocks);
    QFETCH(int, blocks);
    Program program(QSize(1366, 768), Companions::MadeLater);
    OptionSet &o = program.options;
    if (keptBlocks) {
        // A separate option set serves only to build the values, so the program's own options can
        // get them only through the window. The call comes before start(), because the first
        // showing decides between kept options and defaults.
        OptionSet kept;
        kept.setCount(OptionSet::EPoziom, keptBlocks);
        kept.check(OptionSet::RBSquare);
        kept.setOn(OptionSet::CBWpiszSam, false);
        program.operacje.setKeptOptions(kept.values());
    }

    QVERIFY(program.start());

    QCOMPARE(program.inside.Obdzielacz().BlockCount, blocks);
    int shown = 0;
    // Blocks are counted from 1. An entry may be null, so it is tested before it is asked whether
    // it is visible; each visible block adds one.
    for (int i = 1; i <= blocks; ++i)
        shown += program.inside.exercise().Blocks[i] && program.inside.exercise().Blocks[i]->isVisible();
    QCOMPARE(shown, blocks);
    // Both options tell the cases apart: with kept options RBSquare is chosen and CBWpiszSam is
    // off, and with nothing kept it is the other way round.
    QCOMPARE(o.isChecked(OptionSet::RBSquare), keptBlocks != 0);
    QCOMPARE(o.isOn(OptionSet::CBWpiszSam), keptBlocks == 0);
    // The settings window shows them.
    TFParametry *settings = program.operacje.settingsWindow();
    QVERIFY(settings);
    QCOMPARE(settings->findChild<QLineEdit *>("EPoziom")->text(), QString::number(keptBlocks ? keptBlocks : 4));
}

void TestStartup::lockedSettingsAreNotOpened()
{
    // With MadeLater a settings window can exist only if something asked for it, so finding none
    // at the end shows that the lock stopped the request before the window was made.
    Program program(QSize(1366, 768), Companions::MadeLater);
    RecordingMessenger messenger;
    program.operacje.lockSettings(&messenger);
    QVERIFY(program.start());

    // Triggers the menu entry directly, with no menu opened, so the check needs no mouse or
    // keyboard.
    program.inside.ui().MenuItem1->trigger();

    QCOMPARE(messenger.messages.size(), 1);
    QCOMPARE(messenger.messages.first().text, QStringLiteral("Ustawienia zablokował administrator tego komputera."));
    QCOMPARE(messenger.messages.first().caption, programMessageCaption());
    QCOMPARE(messenger.messages.first().parent.data(), &program.operacje);
    // Not made, let alone shown.
    QVERIFY(program.operacje.findChildren<TFParametry *>().isEmpty());
}

void TestStartup::settingsMadeLaterShowTheOptionsAsTheyStand_data()
{
    QTest::addColumn<bool>("fanfareExists");
    QTest::addColumn<bool>("changeOptions");
    // The creation step picks the reward by the fanfare file; the designed
    // controls hold other values than the defaults.
    QTest::newRow("defaults") << true << false;
    QTest::newRow("defaults, no fanfare file") << false << false;
    QTest::newRow("options changed") << true << true;
    QTest::newRow("options changed, no fanfare file") << false << true;
}

void TestStartup::settingsMadeLaterShowTheOptionsAsTheyStand()
{
    QFETCH(bool, fanfareExists);
    QFETCH(bool, changeOptions);
    // Two programs get the same treatment and differ only in when the settings window is made. The
    // one made at start is the reference for the other.
    Program atStart(QSize(1366, 768), Companions::MadeAtStart, fanfareExists);
    Program later(QSize(1366, 768), Companions::MadeLater, fanfareExists);
    QVERIFY(atStart.start());
    QVERIFY(later.start());
    // The changes come after both programs have started, because the first showing applies the
    // defaults and would overwrite some of them, such as EPoziom.
    for (Program *p : { &atStart, &later }) {
        if (!changeOptions)
            continue;
        OptionSet &o = p->options;
        o.setCount(OptionSet::ENPLiczba, 3);
        o.setCount(OptionSet::EPoziom, 2);
        o.setOn(OptionSet::CBZero, false);
        o.setOn(OptionSet::CBSprJeszRaz, false);
        o.setOn(OptionSet::CBSoundEffect, false);
        o.check(OptionSet::RBDobrzeBrawo);
        o.check(OptionSet::RBTriangle);
        o.uncheck(OptionSet::RBBlack);
    }
    // Taken just before the settings window is made. Making it must only read the options; if it
    // wrote its designed values or its own choice of reward back, the values afterwards would
    // differ from these.
    const OptionSet::Values before = later.options.values();

    TFParametry *made = later.operacje.settingsWindow();
    QVERIFY(made);
    QCOMPARE(later.operacje.settingsWindow(), made);
    const OptionSet::Values after = later.options.values();
    QCOMPARE(after.counts, before.counts);
    QCOMPARE(after.switches, before.switches);
    QCOMPARE(after.choices, before.choices);
    // Agreement with the values before is not enough: the options must also match those of the
    // program whose settings window was there from the start.
    QCOMPARE(after.choices, atStart.options.values().choices);
    QCOMPARE(after.switches, atStart.options.values().switches);
    QCOMPARE(after.counts, atStart.options.values().counts);
    // Every control shows what the window made at start shows.
    const QMap<QString, QString> shown = shownOptions(made);
    // The fixed number keeps the next comparison meaningful: two empty maps would be equal too,
    // and controls that share a name would shrink both maps alike.
    QCOMPARE(shown.size(), 31);
    QCOMPARE(shown, shownOptions(atStart.operacje.settingsWindow()));
}

// Provides main() with the application object that widgets need, and runs the slots above. The
// include after it brings in the meta-object code, needed here because a class with Q_OBJECT is
// declared in a .cpp file.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
