// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window in every language the program speaks: its texts are that
// language's, and each fits its control as the design placed it, measured
// with the font's metrics (Polish, the design's own, is measured alike).
// The problem's words too, with the answer box after them.
#include "programfixture.h"

#include "desktop/designfont.h"
#include "desktop/language.h"
#include "results/childdialog.h"
#include "results/childpicker.h"
#include "results/resultswindow.h"
#include "results/wordgate.h"
#include "storage/journal.h"
#include "ui_u_oprogramie.h"
#include "ui_u_parametry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds the program's windows with one language installed, then either measures them or reads
// their texts back. Each test installs its language before it constructs any window, and cleanup
// puts Polish back afterwards, so a row starts from a known state. The clipped helper returns its
// findings as strings instead of failing at once, so one run lists the misfits of all the windows
// together, while texts gathers the captions that are searched for Polish letters. The last test
// picks the operator words through the options, poses 3 and 4, and checks both the label and the
// place of the answer box.
QString withoutAccelerator(QString text)
{
    // A doubled ampersand stands for a real one, so it is parked as character 1 while the single
    // markers go: "A && &B" becomes "A \x01 &B", then "A \x01 B", then "A & B". Removing the
    // markers first would lose both kinds.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// Where a text does not fit its control in `window`, one line each.
QStringList clipped(QWidget *window)
{
    QStringList faults;
    // The two numbers are widths, except for a wrapped label, where they are heights, and for a
    // menu entry out of place, where the first is the entry's right edge.
    auto fault = [&](QWidget *w, const QString &text, int needs, int has) {
        faults << QStringLiteral("%1/%2 \"%3\": needs %4 px, has %5")
                      .arg(window->objectName(), w->objectName(), text)
                      .arg(needs)
                      .arg(has);
    };
    // The search goes through all levels, so controls inside group boxes are found too. A control
    // hidden by itself or by a parent within the window is passed over, since isVisibleTo asks
    // whether it would show if the window did.
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // A window of its own (the settings window is the exercise
        // window's child) is measured on its own.
        if (w->window() != window || !w->isVisibleTo(window) || w->width() <= 0)
            continue;
        // Taken from the control's own font, which may differ from its window's.
        const QFontMetrics metrics(w->font());
        if (auto *label = qobject_cast<QLabel *>(w)) {
            const QString text = label->text();
            // Pictures have no text to measure, and in rich text the tags would be counted as
            // letters.
            if (text.isEmpty() || !label->pixmap().isNull() || Qt::mightBeRichText(text))
                continue;
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                // A wrapped label has its width given and grows downwards, so it is judged by the
                // height its lines need at that width.
                const int height = label->heightForWidth(label->width());
                if (height > label->height())
                    fault(label, text, height, label->height());
                continue;
            }
            // A label treats "&" as a marker only when it has a buddy; otherwise the sign is drawn
            // and must be measured.
            const QString shown = label->buddy() ? withoutAccelerator(text) : text;
            int widest = 0;
            // Line breaks written into the text are kept as they are, so the longest line alone
            // decides the width needed.
            for (const QString &line : shown.split(QLatin1Char('\n')))
                widest = std::max(widest, metrics.horizontalAdvance(line));
            // The contents rectangle leaves out the frame but not the label's margin, which is
            // taken off on both sides: 120 px with a margin of 2 leaves 116.
            if (widest > room.width() - 2 * label->margin())
                fault(label, text, widest, room.width());
        } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            // The room the style leaves the text beside the indicator.
            auto *button = static_cast<QAbstractButton *>(w);
            QStyleOptionButton option;
            // Fills in the rectangle, state and font metrics the style works from. It knows
            // nothing of captions, so the text is set separately.
            option.initFrom(button);
            option.text = button->text();
            const bool radio = qobject_cast<QRadioButton *>(w);
            const QRect room = button->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
            const int needs = metrics.horizontalAdvance(withoutAccelerator(button->text()));
            if (!button->text().isEmpty() && needs > room.width())
                fault(button, button->text(), needs, room.width());
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            const QString text = withoutAccelerator(button->text());
            // The text and the frame's bevel on each side.
            const int needs = metrics.horizontalAdvance(text) + 2 * 4;
            // With 4 px a side, a caption 70 px wide needs a button of at least 78.
            if (!text.isEmpty() && needs > button->width())
                fault(button, button->text(), needs, button->width());
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            const QString title = withoutAccelerator(group->title());
            const int needs = metrics.horizontalAdvance(title) + 2 * 6;
            // The title gets 6 px a side, so one of 100 px needs a box of 112.
            if (!title.isEmpty() && needs > group->width())
                fault(group, group->title(), needs, group->width());
        } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            // Each entry whole, inside the bar and clear of the next.
            int right = -1;
            // The right edge starts at -1 so that a first entry at 0 passes. Blank entries are
            // skipped and leave the edge where it was.
            for (QAction *action : bar->actions()) {
                const QRect place = bar->actionGeometry(action);
                const QString text = withoutAccelerator(action->text());
                if (text.trimmed().isEmpty())
                    continue;
                if (place.left() < right || place.right() > bar->width())
                    fault(bar, action->text(), place.right(), bar->width());
                if (metrics.horizontalAdvance(text) > place.width())
                    fault(bar, action->text(), metrics.horizontalAdvance(text), place.width());
                // QRect::right() is the last pixel inside: an entry at 0, 50 px wide, ends at 49,
                // and a neighbour starting at 50 is clear of it.
                right = place.right();
            }
        }
    }
    return faults;
}

// Every text of a window's controls, to tell its language.
QStringList texts(QWidget *window)
{
    QStringList all;
    // Unlike clipped, this takes hidden controls and child windows as well, so a caption that
    // shows only later is still checked.
    for (QLabel *label : window->findChildren<QLabel *>())
        all << label->text();
    // The base class covers push buttons, check boxes and radio buttons in one search.
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        all << button->text();
    for (QGroupBox *group : window->findChildren<QGroupBox *>())
        all << group->title();
    for (QAction *action : window->findChildren<QAction *>())
        all << action->text();
    all << window->windowTitle();
    all.removeAll(QString());
    return all;
}

} // namespace

// Qt Test calls initTestCase once before the tests and cleanup after every data row; a slot ending
// in _data supplies the rows for the test of the same name.
class TestTranslatedWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();
    void theWindowsSpeakTheLanguage_data();
    void theWindowsSpeakTheLanguage();
    void theProblemsWordsAreTheLanguagesWithTheAnswerBoxAfterThem_data();
    void theProblemsWordsAreTheLanguagesWithTheAnswerBoxAfterThem();
};

void TestTranslatedWindows::initTestCase()
{
    // Has to come before any window is built, because every width measured here depends on the
    // font that is found.
    installFontSubstitutes();
}

void TestTranslatedWindows::cleanup()
{
    // Runs after a failed row too, so a check that returns early leaves no other language
    // installed for the next test.
    Language::install(QStringLiteral("pl"));
}

void TestTranslatedWindows::everyTextFitsItsControl_data()
{
    QTest::addColumn<QString>("language");
    // Rows come from the program's own list, so a language added there is measured with no change
    // here.
    for (const QString &code : Language::available())
        QTest::newRow(qPrintable(code)) << code;
}

void TestTranslatedWindows::everyTextFitsItsControl()
{
    QFETCH(QString, language);
    Language::install(language);

    Program p;
    QVERIFY(p.start());
    p.parametry.show();
    p.oprogramie.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.parametry));

    QTemporaryDir dir;
    // The directory is declared before the windows and the journal that use the file, so it is
    // destroyed after them and the database is closed before its folder is removed.
    const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
    {
        // The inner block closes this journal before the results window is given the same path.
        Journal journal(path);
        QVERIFY(journal.open());
        QVERIFY(journal.addChild(QStringLiteral("Ola"), 3) > 0);
        QVERIFY(journal.addChild(QStringLiteral("Staś"), 6) > 0);
    }
    ResultsWindow results(path);
    // The callback accepts any choice and installs nothing, so the row's language stays in force.
    results.setLanguageChoice(QString(), false, [](const QString &) { return true; });
    results.show();
    QVERIFY(QTest::qWaitForWindowExposed(&results));

    Journal journal(path);
    QVERIFY(journal.open());
    ChildPicker picker(journal.children());
    picker.show();
    ChildDialog childDialog;
    childDialog.show();
    // The question before a child is removed, with the word to type.
    WordGate gate(QCoreApplication::translate("ResultsWindow",
                                              "Usunąć dziecko „%1” razem z jego wynikami? Tego nie można cofnąć.")
                      .arg(QStringLiteral("Staś")),
                  QCoreApplication::translate("ResultsWindow", "Usuń dziecko"),
                  QCoreApplication::translate("ResultsWindow", "USUŃ"));
    gate.show();

    QStringList faults;
    for (QWidget *window : std::initializer_list<QWidget *> { &p.operacje, &p.parametry, &p.oprogramie, &results,
                                                              &picker, &childDialog, &gate })
        faults << clipped(window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslatedWindows::theWindowsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    // Written out by hand instead of looked up, so a missing translation cannot agree with itself.
    QTest::addColumn<QString>("settings");

    // The menu's first entry, as each language has it.
    QTest::newRow("pl") << "pl" << QStringLiteral("Ustawienia");
    QTest::newRow("uk") << "uk" << QStringLiteral("Налаштування");
    QTest::newRow("en") << "en" << QStringLiteral("Settings");
}

void TestTranslatedWindows::theWindowsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, settings);
    Language::install(language);

    Program p;
    QVERIFY(p.start());
    // The marker and any padding around the caption are dropped, so " &Settings " would compare as
    // "Settings".
    QCOMPARE(withoutAccelerator(p.ui().MenuItem1->text()).trimmed(), settings);

    // No Polish letter is left in a window of another language: every
    // text that has one went through the translation.
    if (language != QLatin1String("pl")) {
        // One such letter is enough: "Usuń" is caught by its last letter, while a word spelled in
        // plain Latin letters is not.
        const QRegularExpression polish(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
        for (QWidget *window : std::initializer_list<QWidget *> { &p.operacje, &p.parametry, &p.oprogramie }) {
            for (const QString &text : texts(window))
                QVERIFY2(!text.contains(polish), qPrintable(window->objectName() + ": " + text));
        }
    }
}

void TestTranslatedWindows::theProblemsWordsAreTheLanguagesWithTheAnswerBoxAfterThem_data()
{
    QTest::addColumn<QString>("language");
    // The choices travel as int, a type Qt Test columns take without registering the enum, and are
    // cast back in the test.
    QTest::addColumn<int>("plus");
    QTest::addColumn<int>("equals");
    QTest::addColumn<QString>("text");

    using O = OptionSet;
    // Three pairs of choices in three languages make nine rows. The choice stays the same while
    // its word changes: RBAddOperDodac reads "dodać", "плюс" or "plus".
    QTest::newRow("pl dodać, równa się") << "pl" << int(O::RBAddOperDodac) << int(O::RBEqOperRownaSie) << QStringLiteral("3 dodać 4 równa się");
    QTest::newRow("pl i, jest") << "pl" << int(O::RBAddOperAnd) << int(O::RBEqOperIs) << QStringLiteral("3 i 4 jest");
    QTest::newRow("pl +, =") << "pl" << int(O::RBAddOperPlus) << int(O::RBEqOperEq) << QStringLiteral("3 + 4 =");
    QTest::newRow("uk плюс, дорівнює") << "uk" << int(O::RBAddOperDodac) << int(O::RBEqOperRownaSie) << QStringLiteral("3 плюс 4 дорівнює");
    QTest::newRow("uk і, буде") << "uk" << int(O::RBAddOperAnd) << int(O::RBEqOperIs) << QStringLiteral("3 і 4 буде");
    QTest::newRow("uk +, =") << "uk" << int(O::RBAddOperPlus) << int(O::RBEqOperEq) << QStringLiteral("3 + 4 =");
    QTest::newRow("en plus, equals") << "en" << int(O::RBAddOperDodac) << int(O::RBEqOperRownaSie) << QStringLiteral("3 plus 4 equals");
    QTest::newRow("en and, is") << "en" << int(O::RBAddOperAnd) << int(O::RBEqOperIs) << QStringLiteral("3 and 4 is");
    QTest::newRow("en +, =") << "en" << int(O::RBAddOperPlus) << int(O::RBEqOperEq) << QStringLiteral("3 + 4 =");
}

void TestTranslatedWindows::theProblemsWordsAreTheLanguagesWithTheAnswerBoxAfterThem()
{
    QFETCH(QString, language);
    QFETCH(int, plus);
    QFETCH(int, equals);
    QFETCH(QString, text);
    Language::install(language);

    Program p;
    QVERIFY(p.start());
    // The words are chosen before the exercise is posed, since the label is read straight after
    // it.
    p.options.check(OptionSet::Choice(plus));
    p.options.check(OptionSet::Choice(equals));
    p.newExercise({ 3, 4, 1, 2 }, 1, 2);
    QLabel *problem = p.ui().LDzialanie;
    QCOMPARE(problem->text(), text);

    // The answer box stands after the whole problem, and inside the window.
    const int textRight = problem->x() + problem->fontMetrics().horizontalAdvance(text);
    const int boxLeft = p.inside.Dzialanie().ResultLeft;
    QVERIFY2(boxLeft > textRight, qPrintable(QStringLiteral("box at %1, text ends at %2").arg(boxLeft).arg(textRight)));
    // Together the two checks leave a narrow band: if the text ends at 240, the box must start
    // between 241 and 319.
    QVERIFY2(boxLeft - textRight < 80, qPrintable(QStringLiteral("box at %1, text ends at %2").arg(boxLeft).arg(textRight)));
    QVERIFY(boxLeft + p.ui().EWynik->width() <= p.operacje.width());
}

QTEST_MAIN(TestTranslatedWindows)
#include "tst_translatedwindows.moc"
