// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings window: its creation step, its defaults, its controls kept in
// step with the option set, its radio groups and its layout; the plus and
// minus steps and the guard that keep the feasibility rule, "Anuluj zmiany",
// the fanfare check, "OK" as the only way out, and what it does to the
// exercise window.
#include "fakes.h"
#include "programfixture.h"
#include "testseed.h"

#include "sound/fanfare.h"
#include "platform/messenger.h"
#include "model/optionset.h"
#include "settings/u_parametry.h"
#include "storage/optionkeeper.h"

#include <QButtonGroup>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using O = OptionSet;

namespace {

// A settings window over its own option set, with a fanfare file that
// exists or not as the test says; it records every path it was asked about.
// Message boxes go to `messenger` unless the test hands in another one.
struct Fixture
{
    // The window's constructor already asks about the fanfare file, so the lambda runs, and writes
    // to askedPaths, while the Fixture itself is still being built. The answer is the same fixed
    // bool for every path. When another messenger is handed in, the fixture's own one records
    // nothing and messageTexts() stays empty.
    explicit Fixture(bool fanfarePresent = true, Messenger *otherMessenger = nullptr)
        : window(
            options, nullptr,
            [this, fanfarePresent](const QString &path) {
                askedPaths << path;
                return fanfarePresent;
            },
            otherMessenger ? otherMessenger : &messenger)
    {
    }

    // Gives a ready pointer that callers use without a null check: a wrong name, or a type T the
    // control does not have, ends the whole run in qFatal with the name in the log. With T =
    // QAbstractButton one call covers push buttons, check boxes and radio buttons alike, which the
    // table-driven tests rely on.
    template<typename T = QWidget>
    T *control(const QString &name)
    {
        // findChild searches the whole tree below the window, so members of group boxes are found
        // by name as well as the controls that stand directly on the window.
        T *found = window.findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    // Shows the window and waits until it is on screen, so that mouse
    // clicks reach the controls.
    void show()
    {
        // A failed wait ends the run through qFatal and not through QVERIFY, because QVERIFY would
        // only return from this helper and the test would go on clicking in a window that is not
        // there.
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the settings window was never exposed");
    }

    // Shows the window and waits until it has the keyboard focus, so that
    // focus changes and keys take effect as they would for a user.
    void showActive()
    {
        // Being exposed is not enough for the focus tests: QApplication::focusWidget() names a
        // control only while its window is the active one, and the guard on CBNoRepeat reacts to
        // the focus arriving there.
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the settings window was never activated");
    }

    // Lists the recorded texts in the order they were said. Comparing the whole list checks
    // number, order and wording in one step, and an empty list means that nothing was said.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto &message : messenger.messages)
            texts << message.text;
        return texts;
    }

    // The order of these members matters. They are constructed from top to bottom, and the
    // window's constructor calls the lambda that appends here and takes the addresses of the
    // messenger and the options, so the window has to come last. Destruction runs the other way
    // round, so the window is gone before anything it points to.
    QStringList askedPaths;
    RecordingMessenger messenger;
    OptionSet options;
    TFParametry window;
};

// Records the options each OK hands over, and fails when told to.
struct RecordingKeeper : OptionKeeper
{
    // The values are recorded before the result is returned, so a failed attempt counts as an
    // attempt too. optionsThatCannotBeKeptAreSaidOnce() needs that to tell two failed attempts
    // from one.
    bool keep(const OptionSet::Values &values) override
    {
        kept << values;
        return works;
    }
    // This path turns up again inside the expected error text of
    // optionsThatCannotBeKeptAreSaidOnce(); the two have to be changed together.
    QString userPlace() const override { return QStringLiteral("/home/ania/.config/Welmora/welmora.conf"); }

    QList<OptionSet::Values> kept;
    // Cleared by a test that wants keep() to report failure; it has no influence on what is
    // recorded.
    bool works = true;
};

// The expected messages are compared character for character, including the "\r\n" line break, the
// indentation and the space at the end. A change of wording in the window has to be made here as
// well.
const QString plusRefusal = QStringLiteral(
    "Dalsze zwiększanie niemożliwe - zbyt mała 'Największa pokazywana liczba'!\r\n"
    "      (wyłącz warunek 'Wszystkie cyfry mają być różne') ");
const QString minusRefusal = QStringLiteral(
    "Dalsze zmniejszanie niemożliwe - zbyt duża liczba klocków!\r\n"
    "(wyłącz warunek 'Wszystkie cyfry mają być różne') ");
const QString impossibleCombination = QStringLiteral(
    "Niemożliwa do spełnienia kombinacja warunków na liczbę klawiszy i największą pokazywaną liczbę");
const QString fanfareMissing = QStringLiteral("Nie mogę znaleźć odpowiednigo pliku na tym komputerze!");

// Every option's value, to compare the whole set at once.
struct OptionValues
{
    // Reads the set through its public getters in the order of the enums. The index in each list
    // is therefore the enum value itself, which cancelRestoresTheSnapshotButNotTheAnswerSwitches()
    // uses when it writes expected.switches[kept].
    explicit OptionValues(const OptionSet &options)
    {
        for (int c = 0; c < O::CountCount; ++c)
            counts << options.countText(O::Count(c));
        for (int s = 0; s < O::SwitchCount; ++s)
            switches << options.isOn(O::Switch(s));
        for (int m = 0; m < O::ChoiceCount; ++m)
            choices << options.isChecked(O::Choice(m));
    }
    // The defaulted comparison goes through all three lists, so a difference in a single count,
    // switch or choice makes two sets unequal.
    bool operator==(const OptionValues &) const = default;

    QStringList counts;
    QList<bool> switches;
    QList<bool> choices;
};

// QCOMPARE finds this overload by argument-dependent lookup and prints its result when two sets
// differ. The text has the counts first, then one 0 or 1 for each switch, then all choices as one
// run of digits. Qt Test frees the text with delete[], so it has to come from qstrdup.
char *toString(const OptionValues &v)
{
    QStringList parts = v.counts;
    for (bool on : v.switches)
        parts << (on ? "1" : "0");
    QString choices;
    for (bool checked : v.choices)
        choices += checked ? '1' : '0';
    parts << choices;
    return qstrdup(qPrintable(parts.join(' ')));
}

// Sends a press and a release to the button itself, in its own coordinates. For a box 21 pixels
// high the point is (8, 10).
void click(QAbstractButton *button)
{
    // On the indicator, which is a hit for check boxes and radio buttons
    // whatever the length of their caption.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// The text to compare depends on the kind of control: a caption for buttons, the text for labels
// and edit boxes, the title for group boxes. Other widgets give a null string, which compares
// equal to the "" in the table.
QString captionOf(const QWidget *widget)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *box = qobject_cast<const QGroupBox *>(widget))
        return box->title();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    return QString();
}

// The order is part of the contract: creationFollowedByTheDefaultsGivesTheStartValues() takes a
// name from here by its O::Choice number, so the list has to follow that enum and reach up to
// ChoiceCount. The names of one group stand together on one line.
const QStringList allRadioButtons = {
    "RBLinia", "RBDomino", "RBLosowo",
    "RBCircle", "RBSquare", "RBDiamond", "RBTriangle", "RBRandomShape",
    "RBBlack", "RBGreen", "RBRed", "RBRandomColor",
    "RBOkrzyk", "RBoklaski", "RBDobrzeBrawo", "RBNoAward",
    "RBAddOperPlus", "RBAddOperAnd", "RBAddOperDodac",
    "RBEqOperEq", "RBEqOperIs", "RBEqOperRownaSie",
};

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a test once for each row
// of the slot with the same name and "_data" at its end. Each test builds its own Fixture or
// Program, so no options, messages or windows are carried from one test or row to the next.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void creationChoosesTheRewardByTheFanfareFile_data();
    void creationChoosesTheRewardByTheFanfareFile();
    void creationLeavesTheDesignValuesTheDefaultsOverwrite();
    void creationFollowedByTheDefaultsGivesTheStartValues();
    void defaultsLeaveTheAnswerSwitchesAlone_data();
    void defaultsLeaveTheAnswerSwitchesAlone();
    void theDefaultsButtonAppliesTheDefaults();
    void clickingASwitchChangesItsOptionAtOnce_data();
    void clickingASwitchChangesItsOptionAtOnce();
    void clickingAChoiceChecksItsOptionAtOnce_data();
    void clickingAChoiceChecksItsOptionAtOnce();
    void aSwitchChangedInTheOptionSetShowsInItsControl_data();
    void aSwitchChangedInTheOptionSetShowsInItsControl();
    void aChoiceChangedInTheOptionSetShowsInItsControl_data();
    void aChoiceChangedInTheOptionSetShowsInItsControl();
    void aCountShowsAsDecimalTextBothWays_data();
    void aCountShowsAsDecimalTextBothWays();
    void aGroupLeftEmptyByTheOptionSetShowsNoMemberChecked();
    void eachRadioGroupIsExclusiveWithinItselfOnly_data();
    void eachRadioGroupIsExclusiveWithinItselfOnly();
    void controlsHaveTheirCaptionsAndPlaces_data();
    void controlsHaveTheirCaptionsAndPlaces();
    void windowIsASlimToolWindowWithoutTitleBarButtons();
    void okHasTheFocusWhenFirstShown();
    void theFocusChainFollowsTheScreen();
    void tabSkipsTheDisabledCountBoxes();
    void returnOnAnOptionPressesNothing_data();
    void returnOnAnOptionPressesNothing();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void noButtonIsEverTheDefault();

    void plusAndMinusKeepTheLimitsAndTheRule_data();
    void plusAndMinusKeepTheLimitsAndTheRule();
    void enteringNoRepeatIsRefusedWhenTheRuleCannotHold_data();
    void enteringNoRepeatIsRefusedWhenTheRuleCannotHold();
    void theRefusalIsSaidOnceWithRealMessageBoxes();
    void realMessageBoxesHaveTheirIconCaptionAndButton_data();
    void realMessageBoxesHaveTheirIconCaptionAndButton();
    void cancelIsDisabledWhenShown();
    void cancelIsEnabledByAChangeOfTheOptionsItCovers_data();
    void cancelIsEnabledByAChangeOfTheOptionsItCovers();
    void defaultsEnableCancelWhenTheyChangeSomething_data();
    void defaultsEnableCancelWhenTheyChangeSomething();
    void cancelRestoresTheSnapshotButNotTheAnswerSwitches();
    void aNewShowingTakesANewSnapshot();
    void theFanfareIsCheckedOnMouseReleaseOnly_data();
    void theFanfareIsCheckedOnMouseReleaseOnly();
    void escapeAndCloseRequestsLeaveTheWindowOpen_data();
    void escapeAndCloseRequestsLeaveTheWindowOpen();
    void onlyOkKeepsTheOptions();
    void optionsThatCannotBeKeptAreSaidOnce();
    void okStartsANewExerciseUnderTheOptionsAsTheyStand_data();
    void okStartsANewExerciseUnderTheOptionsAsTheyStand();
    void eachShowingPlacesTheWindowByTheExerciseWindow();
    void theWindowStaysInsideTheAvailableArea_data();
    void theWindowStaysInsideTheAvailableArea();
    void showingStopsTheBlinkingArrow();
    void theOptionsScrollOnlyWhereTheAreaIsTooShort_data();
    void theOptionsScrollOnlyWhereTheAreaIsTooShort();
    void aShowingWithRoomEnoughIsAsDesignedAgain();
    void aCompositorMayGiveTheWindowLessHeight();
    void theMainWindowStaysOpenWhileTheSettingsWindowIs();
    void aMinimisedSettingsWindowComesBack();
    void randomClicksNeverBreakTheRuleOrTheLimits();
};

void TestSettings::creationChoosesTheRewardByTheFanfareFile_data()
{
    // Enum values travel through the tables as int and are cast back in the test, because QFETCH
    // needs column types that Qt's meta-type system knows.
    QTest::addColumn<bool>("fanfarePresent");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("member");

    QTest::newRow("fanfare present") << true << "RBOkrzyk" << int(O::RBOkrzyk);
    QTest::newRow("fanfare missing") << false << "RBNoAward" << int(O::RBNoAward);
}

void TestSettings::creationChoosesTheRewardByTheFanfareFile()
{
    QFETCH(bool, fanfarePresent);
    QFETCH(QString, checked);
    QFETCH(int, member);

    Fixture f(fanfarePresent);

    // Comparing with a list of exactly one path shows two things: the right file was asked about,
    // and it was asked about once during creation.
    QCOMPARE(f.askedPaths, QStringList { fanfarePath() });
    QVERIFY(f.options.isChecked(O::Choice(member)));
    QVERIFY(f.control<QRadioButton>(checked)->isChecked());
    // The radio buttons are checked one by one as well as the option, since the control and the
    // option set could disagree after creation.
    for (const char *name : { "RBOkrzyk", "RBoklaski", "RBDobrzeBrawo", "RBNoAward" }) {
        if (name != checked)
            QVERIFY2(!f.control<QRadioButton>(name)->isChecked(), name);
    }
    // The design value of the block count has to be both in the edit box and in the option set,
    // although no one has typed or clicked anything.
    QCOMPARE(f.control<QLineEdit>("EPoziom")->text(), QString("4"));
    QCOMPARE(f.options.count(O::EPoziom), 4);
}

void TestSettings::creationLeavesTheDesignValuesTheDefaultsOverwrite()
{
    // The window is created with its design values, which the option set
    // takes over; four of them are overwritten before anyone sees them.
    Fixture f;

    // This is the state a bare Fixture starts in: the no-repeat rule off, zero off and no
    // arrangement chosen. Tests that need a complete set of options therefore call
    // BDomyslneClick() first.
    QVERIFY(!f.options.isOn(O::CBNoRepeat));
    QVERIFY(!f.options.isOn(O::CBZero));
    for (O::Choice member : { O::RBLinia, O::RBDomino, O::RBLosowo })
        QVERIFY(!f.options.isChecked(member));
    for (const char *name : { "RBLinia", "RBDomino", "RBLosowo" })
        QVERIFY2(!f.control<QRadioButton>(name)->isChecked(), name);
}

void TestSettings::creationFollowedByTheDefaultsGivesTheStartValues()
{
    // With the fanfare file missing, creation leaves RBNoAward checked. The comparison below then
    // also shows that the defaults set the reward back, whatever creation chose.
    Fixture f(false);
    f.window.BDomyslneClick();

    // A newly constructed OptionSet is the reference, so the window's defaults and the set's own
    // start values cannot drift apart unnoticed.
    const OptionSet start;
    for (int c = 0; c < O::CountCount; ++c)
        QCOMPARE(f.options.countText(O::Count(c)), start.countText(O::Count(c)));
    // A plain comparison of two bools would not tell which option failed, so the index of the
    // switch is given as the message, and for the choices below the name of the radio button.
    for (int s = 0; s < O::SwitchCount; ++s)
        QVERIFY2(f.options.isOn(O::Switch(s)) == start.isOn(O::Switch(s)), qPrintable(QString::number(s)));
    for (int m = 0; m < O::ChoiceCount; ++m)
        QVERIFY2(f.options.isChecked(O::Choice(m)) == start.isChecked(O::Choice(m)),
                 qPrintable(allRadioButtons.at(m)));
}

void TestSettings::defaultsLeaveTheAnswerSwitchesAlone_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("which");

    QTest::newRow("CBWpiszSam") << "CBWpiszSam" << int(O::CBWpiszSam);
    QTest::newRow("CBSprJeszRaz") << "CBSprJeszRaz" << int(O::CBSprJeszRaz);
    QTest::newRow("CBRedWynik") << "CBRedWynik" << int(O::CBRedWynik);
}

void TestSettings::defaultsLeaveTheAnswerSwitchesAlone()
{
    QFETCH(QString, name);
    QFETCH(int, which);

    Fixture f;
    f.show();
    auto *box = f.control<QCheckBox>(name);
    // CBSoundEffect serves as the control case. It is switched off together with the answer
    // switch, and its coming back on proves that the defaults did run; without it the test would
    // also pass if BDomyslneClick() did nothing.
    auto *sound = f.control<QCheckBox>("CBSoundEffect");
    click(box);
    click(sound);
    QVERIFY(!f.options.isOn(O::Switch(which)));
    QVERIFY(!f.options.isOn(O::CBSoundEffect));

    f.window.BDomyslneClick();

    QVERIFY(f.options.isOn(O::CBSoundEffect));
    QVERIFY(sound->isChecked());
    QVERIFY(!f.options.isOn(O::Switch(which)));
    QVERIFY(!box->isChecked());
}

void TestSettings::theDefaultsButtonAppliesTheDefaults()
{
    Fixture f;
    f.show();
    // The count is written straight into the option set, which needs no clicks on the minus
    // button. Together with the shape chosen next and CBNoRepeat, which is off after creation,
    // three kinds of control have to change when the defaults are applied.
    f.options.setCount(O::ENPLiczba, 3);
    click(f.control<QRadioButton>("RBSquare"));

    QTest::mouseClick(f.control<QPushButton>("BDomyslne"), Qt::LeftButton);

    QCOMPARE(f.control<QLineEdit>("ENPLiczba")->text(), QString("6"));
    QVERIFY(f.control<QRadioButton>("RBCircle")->isChecked());
    QVERIFY(f.control<QCheckBox>("CBNoRepeat")->isChecked());
    QVERIFY(f.options.isChecked(O::RBCircle));
}

void TestSettings::clickingASwitchChangesItsOptionAtOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("which");

    // These rows are used a second time, by aSwitchChangedInTheOptionSetShowsInItsControl_data(),
    // so a new switch added here is tested in both directions.
    QTest::newRow("CBNoRepeat") << "CBNoRepeat" << int(O::CBNoRepeat);
    QTest::newRow("CBShowCyfry") << "CBShowCyfry" << int(O::CBShowCyfry);
    QTest::newRow("CBSoundEffect") << "CBSoundEffect" << int(O::CBSoundEffect);
    QTest::newRow("CBZero (in its group box)") << "CBZero" << int(O::CBZero);
    QTest::newRow("CBWpiszSam") << "CBWpiszSam" << int(O::CBWpiszSam);
    QTest::newRow("CBSprJeszRaz") << "CBSprJeszRaz" << int(O::CBSprJeszRaz);
    QTest::newRow("CBRedWynik") << "CBRedWynik" << int(O::CBRedWynik);
}

void TestSettings::clickingASwitchChangesItsOptionAtOnce()
{
    QFETCH(QString, name);
    QFETCH(int, which);

    Fixture f;
    // The defaults come first so that every switch in the table starts on; after creation alone
    // CBNoRepeat and CBZero would be off and the first check would fail.
    f.window.BDomyslneClick();
    f.show();
    auto *box = f.control<QCheckBox>(name);
    QVERIFY(f.options.isOn(O::Switch(which)));

    click(box);
    QVERIFY(!box->isChecked());
    QVERIFY(!f.options.isOn(O::Switch(which)));

    // For the CBNoRepeat row this second click is accepted because the defaults have 4 blocks and
    // a largest number of 6, which satisfies the rule. With more blocks than the largest number
    // the guard would refuse it.
    click(box);
    QVERIFY(f.options.isOn(O::Switch(which)));
}

void TestSettings::clickingAChoiceChecksItsOptionAtOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("member");
    // The column "previous" names the member that the defaults choose in the same group, which has
    // to go off when the other one is clicked.
    QTest::addColumn<int>("previous");

    QTest::newRow("arrangement") << "RBDomino" << int(O::RBDomino) << int(O::RBLinia);
    QTest::newRow("shape") << "RBTriangle" << int(O::RBTriangle) << int(O::RBCircle);
    QTest::newRow("colour") << "RBRed" << int(O::RBRed) << int(O::RBBlack);
    QTest::newRow("reward") << "RBDobrzeBrawo" << int(O::RBDobrzeBrawo) << int(O::RBOkrzyk);
    QTest::newRow("plus word") << "RBAddOperDodac" << int(O::RBAddOperDodac) << int(O::RBAddOperPlus);
    QTest::newRow("equals word") << "RBEqOperRownaSie" << int(O::RBEqOperRownaSie) << int(O::RBEqOperEq);
}

void TestSettings::clickingAChoiceChecksItsOptionAtOnce()
{
    QFETCH(QString, name);
    QFETCH(int, member);
    QFETCH(int, previous);

    Fixture f;
    f.window.BDomyslneClick();
    f.show();

    click(f.control<QRadioButton>(name));

    QVERIFY(f.options.isChecked(O::Choice(member)));
    QVERIFY(!f.options.isChecked(O::Choice(previous)));
}

void TestSettings::aSwitchChangedInTheOptionSetShowsInItsControl_data()
{
    // The rows are added by a direct call. That works because Qt Test collects rows for whichever
    // data slot is running, and QFETCH finds the columns by name.
    clickingASwitchChangesItsOptionAtOnce_data();
}

void TestSettings::aSwitchChangedInTheOptionSetShowsInItsControl()
{
    QFETCH(QString, name);
    QFETCH(int, which);

    Fixture f;
    f.window.BDomyslneClick();
    auto *box = f.control<QCheckBox>(name);

    // No event loop runs between the change and the check, so the control has to follow within the
    // call to setOn(). Off comes first because the defaults have every listed switch on, and
    // turning on what is already on would prove nothing.
    f.options.setOn(O::Switch(which), false);
    QVERIFY(!box->isChecked());
    f.options.setOn(O::Switch(which), true);
    QVERIFY(box->isChecked());
}

void TestSettings::aChoiceChangedInTheOptionSetShowsInItsControl_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("member");
    QTest::addColumn<QString>("previous");

    QTest::newRow("arrangement") << "RBLosowo" << int(O::RBLosowo) << "RBLinia";
    QTest::newRow("shape") << "RBRandomShape" << int(O::RBRandomShape) << "RBCircle";
    QTest::newRow("colour") << "RBGreen" << int(O::RBGreen) << "RBBlack";
    QTest::newRow("reward") << "RBNoAward" << int(O::RBNoAward) << "RBOkrzyk";
    QTest::newRow("plus word") << "RBAddOperAnd" << int(O::RBAddOperAnd) << "RBAddOperPlus";
    QTest::newRow("equals word") << "RBEqOperIs" << int(O::RBEqOperIs) << "RBEqOperEq";
}

void TestSettings::aChoiceChangedInTheOptionSetShowsInItsControl()
{
    QFETCH(QString, name);
    QFETCH(int, member);
    QFETCH(QString, previous);

    Fixture f;
    f.window.BDomyslneClick();
    QVERIFY(f.control<QRadioButton>(previous)->isChecked());

    // check() has two effects to show: the new member appears checked and the former one goes off,
    // both in the controls and without a click.
    f.options.check(O::Choice(member));

    QVERIFY(f.control<QRadioButton>(name)->isChecked());
    QVERIFY(!f.control<QRadioButton>(previous)->isChecked());
}

void TestSettings::aCountShowsAsDecimalTextBothWays_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("fromOptions");
    QTest::addColumn<int>("fromWindow");

    // The two numbers in a row differ from each other, so the second check cannot pass on what the
    // first one left behind.
    QTest::newRow("EPoziom") << "EPoziom" << int(O::EPoziom) << 10 << 2;
    QTest::newRow("ENPLiczba") << "ENPLiczba" << int(O::ENPLiczba) << 1 << 5;
}

void TestSettings::aCountShowsAsDecimalTextBothWays()
{
    QFETCH(QString, name);
    QFETCH(int, which);
    QFETCH(int, fromOptions);
    QFETCH(int, fromWindow);

    Fixture f;
    auto *edit = f.control<QLineEdit>(name);

    // From the option set to the edit box first, then back the other way. setText() emits
    // textChanged but not textEdited, so a connection to the latter would miss the window's own
    // writing.
    f.options.setCount(O::Count(which), fromOptions);
    QCOMPARE(edit->text(), QString::number(fromOptions));

    // The window's own operations write the (disabled) edit box.
    edit->setText(QString::number(fromWindow));
    QCOMPARE(f.options.count(O::Count(which)), fromWindow);
}

void TestSettings::aGroupLeftEmptyByTheOptionSetShowsNoMemberChecked()
{
    Fixture f;
    f.window.BDomyslneClick();
    auto *circle = f.control<QRadioButton>("RBCircle");
    QVERIFY(circle->isChecked());

    // QAbstractButton refuses setChecked(false) for the checked button of an exclusive group. To
    // show the empty group the window has to get round that, and the checks below make sure that
    // the group is exclusive again afterwards.
    f.options.uncheck(O::RBCircle);

    QVERIFY(!circle->isChecked());
    QCOMPARE(circle->group()->checkedButton(), nullptr);
    // The group still works as a group afterwards.
    f.options.check(O::RBSquare);
    QCOMPARE(circle->group()->checkedButton(), f.control<QRadioButton>("RBSquare"));
    QVERIFY(circle->group()->exclusive());
}

void TestSettings::eachRadioGroupIsExclusiveWithinItselfOnly_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QStringList>("group");

    QTest::newRow("arrangement (on the frame)") << "RBLosowo" << QStringList { "RBLinia", "RBDomino", "RBLosowo" };
    QTest::newRow("shape") << "RBDiamond"
                           << QStringList { "RBCircle", "RBSquare", "RBDiamond", "RBTriangle", "RBRandomShape" };
    QTest::newRow("colour") << "RBRandomColor" << QStringList { "RBBlack", "RBGreen", "RBRed", "RBRandomColor" };
    QTest::newRow("reward") << "RBoklaski" << QStringList { "RBOkrzyk", "RBoklaski", "RBDobrzeBrawo", "RBNoAward" };
    QTest::newRow("plus word") << "RBAddOperAnd" << QStringList { "RBAddOperPlus", "RBAddOperAnd", "RBAddOperDodac" };
    QTest::newRow("equals word") << "RBEqOperIs" << QStringList { "RBEqOperEq", "RBEqOperIs", "RBEqOperRownaSie" };
}

void TestSettings::eachRadioGroupIsExclusiveWithinItselfOnly()
{
    QFETCH(QString, clicked);
    QFETCH(QStringList, group);

    Fixture f;
    f.window.BDomyslneClick();
    f.show();
    // The state of all radio buttons before the click is kept, because buttons outside the clicked
    // group are to be compared with what they were and not with a fixed expectation.
    QHash<QString, bool> before;
    for (const QString &name : allRadioButtons)
        before.insert(name, f.control<QRadioButton>(name)->isChecked());

    click(f.control<QRadioButton>(clicked));

    // Inside the group only the clicked button may be checked; everywhere else nothing may have
    // changed. For RBLosowo this means RBLinia and RBDomino off, RBLosowo on, and the other 19
    // buttons as before.
    for (const QString &name : allRadioButtons) {
        const bool checked = f.control<QRadioButton>(name)->isChecked();
        if (group.contains(name))
            QVERIFY2(checked == (name == clicked), qPrintable(name));
        else
            QVERIFY2(checked == before.value(name), qPrintable(name));
    }
}

void TestSettings::controlsHaveTheirCaptionsAndPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");

    // Members of a group box are placed in the box's client area, below its
    // caption; the others in the window's.
    QTest::newRow("Label1") << "Label1" << "Liczba klocków  [1..10]" << QRect(3, 19, 156, 16);
    QTest::newRow("EPoziom") << "EPoziom" << "4" << QRect(99, 41, 32, 28);
    QTest::newRow("BMinus1") << "BMinus1" << "-" << QRect(430, 47, 16, 14);
    QTest::newRow("CBSprJeszRaz") << "CBSprJeszRaz" << "\"Spróbuj jeszcze raz!\" po złym wpisaniu"
                                  << QRect(298, 88, 300, 21);
    QTest::newRow("RGUlozenie") << "RGUlozenie" << "Sposób ułożenia kształtów" << QRect(24, 175, 192, 116);
    QTest::newRow("RBLosowo") << "RBLosowo" << "Losowo" << QRect(45, 253, 71, 21);
    QTest::newRow("RBTriangle") << "RBTriangle" << "Trójkąty" << QRect(29, 86, 76, 21);
    QTest::newRow("Shape4") << "Shape4" << "" << QRect(6, 86, 17, 15);
    QTest::newRow("RBGreen") << "RBGreen" << "Zielony     " << QRect(14, 34, 87, 21);
    QTest::newRow("RBOkrzyk") << "RBOkrzyk" << "okrzyk 'tryumfu'" << QRect(6, 7, 125, 21);
    QTest::newRow("GroupBox4") << "GroupBox4" << " Liczba  0    ( Zero ) " << QRect(289, 390, 292, 64);
    QTest::newRow("CBZero") << "CBZero" << "Pytania mogą zawierać liczbę 0" << QRect(16, 10, 235, 21);
    QTest::newRow("RBAddOperAnd") << "RBAddOperAnd" << " i" << QRect(9, 35, 31, 21);
    QTest::newRow("RBEqOperRownaSie") << "RBEqOperRownaSie" << "równa się" << QRect(9, 60, 90, 21);
    QTest::newRow("BDomyslne") << "BDomyslne" << "Wartości domyśne" << QRect(207, 682, 111, 28);
}

void TestSettings::controlsHaveTheirCaptionsAndPlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);

    // The window is not shown here: captions and places are those that creation gives, before any
    // fitting to a screen.
    Fixture f;
    QWidget *control = f.control(name);
    // A control's geometry() counts from the corner of its parent, caption and frame of a group
    // box included. Subtracting the origin of the contents gives the place in the client area,
    // which is what the table holds.
    const QPoint clientOrigin = control->parentWidget()->contentsRect().topLeft();
    // The arrangement buttons were designed on the window, over their box.
    const bool designedOnTheWindow = control->parentWidget()->objectName() == QLatin1String("RGUlozenie");
    // For RBLosowo the table says (45, 253) in the window, while RGUlozenie stands at (24, 175);
    // inside its box the button is therefore at (21, 78). Mapping to the window keeps the table in
    // window coordinates for these three buttons.
    const QRect placed = designedOnTheWindow ? QRect(control->mapTo(control->window(), QPoint()), control->size())
                                             : control->geometry().translated(-clientOrigin);

    QCOMPARE(captionOf(control), caption);
    QCOMPARE(placed, geometry);
}

void TestSettings::windowIsASlimToolWindowWithoutTitleBarButtons()
{
    Fixture f;

    QCOMPARE(f.window.windowTitle(), QString("  Welmora - ustawienia programu"));
    QCOMPARE(f.window.size(), QSize(696, 743));
    const Qt::WindowFlags flags = f.window.windowFlags();
    // The low bits of the flags hold the window type as a number and not as independent bits, so
    // they are masked out and compared as a whole; Qt::Tool shares bits with other types and a
    // simple test with & could mislead.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    // CustomizeWindowHint switches off the default title bar hints. Only with it does leaving out
    // the close, menu, minimise and maximise hints really take those buttons away.
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
}

void TestSettings::okHasTheFocusWhenFirstShown()
{
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));

    // The application's focus widget is compared, not just the one the window remembers, so the
    // check holds for the first key a user presses.
    QCOMPARE(QApplication::focusWidget(), f.control("BOK"));
}

void TestSettings::theFocusChainFollowsTheScreen()
{
    Fixture f;

    // As the window is read: top to bottom, and left to right in a row;
    // the members of each group box where their box stands. Tab itself
    // enters a radio group once and the arrow keys move within it, as Qt
    // does everywhere.
    const QStringList expected = {
        "BMinus", "EPoziom", "BPlus", "BMinus1", "ENPLiczba", "BPlus1",
        "CBWpiszSam", "CBSprJeszRaz", "CBShowCyfry", "CBRedWynik", "CBNoRepeat",
        "RBLinia", "RBDomino", "RBLosowo",
        "RBCircle", "RBSquare", "RBDiamond", "RBTriangle", "RBRandomShape",
        "RBBlack", "RBGreen", "RBRed", "RBRandomColor",
        "RBOkrzyk", "RBoklaski", "RBDobrzeBrawo", "RBNoAward", "CBZero", "CBSoundEffect",
        "RBAddOperPlus", "RBAddOperAnd", "RBAddOperDodac",
        "RBEqOperEq", "RBEqOperIs", "RBEqOperRownaSie",
        "BOK", "BDomyslne", "BAnuluj",
    };
    // Only a group's checked member is a tab stop; all members keep their
    // place in the chain.
    QWidget *first = f.control(expected.first());
    // The chain is walked link by link from BMinus and compared as a whole list, so a missing,
    // additional or misplaced control shows up in the same way.
    QStringList chain;
    // Two things end the walk: coming back to the first control, or one entry more than expected.
    // With the 38 names above it stops at 39 at the latest, so a chain that never returns to
    // BMinus fails the comparison and does not hang the test.
    for (QWidget *w = first; chain.size() <= expected.size(); w = w->nextInFocusChain()) {
        // The disabled edit boxes EPoziom and ENPLiczba stay in this list, because the focus
        // policy is looked at and not whether the control is enabled. Pressing Tab does skip them,
        // which tabSkipsTheDisabledCountBoxes() checks.
        if ((w->focusPolicy() & Qt::TabFocus) || qobject_cast<QRadioButton *>(w))
            chain << w->objectName();
        if (w->nextInFocusChain() == first)
            break;
    }
    QCOMPARE(chain, expected);

}

void TestSettings::tabSkipsTheDisabledCountBoxes()
{
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // OK has the focus as the window first shows.
    QCOMPARE(QApplication::focusWidget(), f.control("BOK"));

    // Each number's edit box between its buttons takes no focus.
    for (const char *pair : { "BMinus|BPlus", "BMinus1|BPlus1" }) {
        // Each entry names the button before the edit box and the one after it, in Tab order.
        const QStringList names = QString::fromLatin1(pair).split('|');
        f.control(names[0])->setFocus();
        // The key goes to whatever has the focus, as a real key would. One Tab has to reach the
        // second button and one Shift+Tab has to lead back, so the disabled box is skipped in both
        // directions.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.control(names[1]));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), f.control(names[0]));
    }
}

// --- the plus and minus steps and the guard --------------------------------

void TestSettings::plusAndMinusKeepTheLimitsAndTheRule_data()
{
    // A row gives the state before, the button clicked, the state after and the message. Blocks
    // run from 2 to 10 and the largest number from 1 to 6. While noRepeat is on, blocks must not
    // exceed the largest number: at 6 and 6 one more block would need 7 different values out of 1
    // to 6.
    QTest::addColumn<bool>("noRepeat");
    QTest::addColumn<bool>("zero");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("largest");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("blocksAfter");
    QTest::addColumn<int>("largestAfter");
    QTest::addColumn<QString>("message"); // empty: nothing is said

    // At the ends of their ranges the steps do nothing and say nothing.
    QTest::newRow("2 blocks, minus") << true << true << 2 << 6 << "BMinus" << 2 << 6 << "";
    // Ten blocks are possible only with the rule off, since the largest number ends at 6. The next
    // row but one needs it off for the same reason: 2 blocks do not fit under a largest number of
    // 1.
    QTest::newRow("10 blocks, plus") << false << true << 10 << 6 << "BPlus" << 10 << 6 << "";
    QTest::newRow("largest 6, plus") << true << true << 4 << 6 << "BPlus1" << 4 << 6 << "";
    QTest::newRow("largest 1, minus") << false << true << 2 << 1 << "BMinus1" << 2 << 1 << "";
    // Ordinary steps.
    QTest::newRow("plus") << true << true << 4 << 6 << "BPlus" << 5 << 6 << "";
    QTest::newRow("minus") << true << true << 4 << 6 << "BMinus" << 3 << 6 << "";
    QTest::newRow("plus, largest") << true << true << 4 << 5 << "BPlus1" << 4 << 6 << "";
    QTest::newRow("minus, largest") << true << true << 4 << 6 << "BMinus1" << 4 << 5 << "";
    // Equality is still allowed: 4 blocks with 4 as the largest number use each value once. The
    // row after it reaches the same boundary from the other side.
    QTest::newRow("minus, largest down to the count") << true << true << 4 << 5 << "BMinus1" << 4 << 4 << "";
    QTest::newRow("plus up to the largest") << true << true << 5 << 6 << "BPlus" << 6 << 6 << "";
    // The two refusals while all values must differ.
    QTest::newRow("6/6, plus refused") << true << true << 6 << 6 << "BPlus" << 6 << 6 << plusRefusal;
    QTest::newRow("6/6, minus largest refused") << true << true << 6 << 6 << "BMinus1" << 6 << 6 << minusRefusal;
    // Shows that the refusal depends on the two counts being equal and not on the upper limit 6.
    QTest::newRow("4/4, minus largest refused") << true << true << 4 << 4 << "BMinus1" << 4 << 4 << minusRefusal;
    // Zero would give a seventh value, but the rule does not count it.
    QTest::newRow("zero allowed, 7 blocks with largest 6 still refused")
        << true << true << 6 << 6 << "BPlus" << 6 << 6 << plusRefusal;
    QTest::newRow("zero not allowed, 7 blocks with largest 6 refused")
        << true << false << 6 << 6 << "BPlus" << 6 << 6 << plusRefusal;
    // Without the rule nothing is refused.
    QTest::newRow("rule off, plus past the largest") << false << true << 6 << 6 << "BPlus" << 7 << 6 << "";
    QTest::newRow("rule off, plus to 10") << false << true << 9 << 6 << "BPlus" << 10 << 6 << "";
    QTest::newRow("rule off, minus largest below the count") << false << true << 6 << 6 << "BMinus1" << 6 << 5 << "";
    QTest::newRow("rule off, minus largest to 1") << false << false << 10 << 2 << "BMinus1" << 10 << 1 << "";
}

void TestSettings::plusAndMinusKeepTheLimitsAndTheRule()
{
    QFETCH(bool, noRepeat);
    QFETCH(bool, zero);
    QFETCH(int, blocks);
    QFETCH(int, largest);
    QFETCH(QString, button);
    QFETCH(int, blocksAfter);
    QFETCH(int, largestAfter);
    QFETCH(QString, message);

    // The starting state is written directly into the option set and not clicked together, so rows
    // can begin anywhere. The counts go in before the rule is set, which means that a row such as
    // 10 and 6 is in place before noRepeat is switched off.
    Fixture f;
    f.window.BDomyslneClick();
    f.options.setCount(O::EPoziom, blocks);
    f.options.setCount(O::ENPLiczba, largest);
    f.options.setOn(O::CBNoRepeat, noRepeat);
    f.options.setOn(O::CBZero, zero);
    f.show();

    QTest::mouseClick(f.control<QPushButton>(button), Qt::LeftButton);

    QCOMPARE(f.options.count(O::EPoziom), blocksAfter);
    QCOMPARE(f.options.count(O::ENPLiczba), largestAfter);
    // The edit boxes are compared as well as the options, because a refused step must not leave a
    // number on screen that the option set did not take.
    QCOMPARE(f.control<QLineEdit>("EPoziom")->text(), QString::number(blocksAfter));
    QCOMPARE(f.control<QLineEdit>("ENPLiczba")->text(), QString::number(largestAfter));
    // An empty message column stands for silence, and the list of messages has to be empty too.
    // The details of a message can only be looked at below, where exactly one is known to exist.
    if (message.isEmpty()) {
        QCOMPARE(f.messageTexts(), QStringList());
        return;
    }
    QCOMPARE(f.messageTexts(), QStringList { message });
    const auto &said = f.messenger.messages.first();
    QCOMPARE(said.kind, RecordingMessenger::Information);
    QCOMPARE(said.caption, QString("Welmora - Komunikat"));
    // The box has to belong to the settings window, so that it appears over it and gives the focus
    // back to it.
    QCOMPARE(said.parent.data(), &f.window);
}

void TestSettings::enteringNoRepeatIsRefusedWhenTheRuleCannotHold_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("largest");
    QTest::addColumn<bool>("refused");

    // Entering is refused when there are more blocks than the largest number: 10 over 6 and 2 over
    // 1. Six and six just fits, and so does 4 under 5.
    QTest::newRow("click, 10 blocks, largest 6") << false << 10 << 6 << true;
    QTest::newRow("Tab, 10 blocks, largest 6") << true << 10 << 6 << true;
    QTest::newRow("click, 2 blocks, largest 1") << false << 2 << 1 << true;
    QTest::newRow("click, 6 blocks, largest 6") << false << 6 << 6 << false;
    QTest::newRow("Tab, 4 blocks, largest 5") << true << 4 << 5 << false;
}

void TestSettings::enteringNoRepeatIsRefusedWhenTheRuleCannotHold()
{
    QFETCH(bool, byKeyboard);
    QFETCH(int, blocks);
    QFETCH(int, largest);
    QFETCH(bool, refused);

    Fixture f;
    f.window.BDomyslneClick();
    // The rule is switched off before the counts are set, so a row such as 10 and 6 starts from a
    // permitted state and only the attempt to enter CBNoRepeat brings the conflict up.
    f.options.setOn(O::CBNoRepeat, false);
    f.options.setCount(O::EPoziom, blocks);
    f.options.setCount(O::ENPLiczba, largest);
    f.showActive();
    auto *noRepeat = f.control<QCheckBox>("CBNoRepeat");

    if (byKeyboard) {
        // Tab from the box before it; Space turns the box on if the
        // focus stayed there.
        f.control("CBRedWynik")->setFocus();
        QTest::keyClick(f.control("CBRedWynik"), Qt::Key_Tab);
        // When the guard refuses, the focus is already on BDomyslne at this point. Sending Space
        // regardless would press that button and put the defaults in place, which would hide the
        // state under test.
        if (QApplication::focusWidget() == noRepeat)
            QTest::keyClick(noRepeat, Qt::Key_Space);
    } else {
        // The focus is put elsewhere first, so that the click really enters the check box; the
        // guard acts on entering.
        f.control("BOK")->setFocus();
        click(noRepeat);
    }

    if (refused) {
        QCOMPARE(f.messageTexts(), QStringList { impossibleCombination });
        QCOMPARE(f.messenger.messages.first().caption, QString("Welmora - Komunikat"));
        QCOMPARE(f.messenger.messages.first().kind, RecordingMessenger::Information);
        QVERIFY(!noRepeat->isChecked());
        QVERIFY(!f.options.isOn(O::CBNoRepeat));
        // After a refusal the focus stands on BDomyslne and not on the check box, so the next key
        // does not try the same thing again.
        QCOMPARE(QApplication::focusWidget(), f.control("BDomyslne"));
    } else {
        QCOMPARE(f.messageTexts(), QStringList());
        QVERIFY(noRepeat->isChecked());
        QVERIFY(f.options.isOn(O::CBNoRepeat));
        QCOMPARE(QApplication::focusWidget(), noRepeat);
    }
    // Holds in both outcomes: either the rule stayed off or the counts satisfy it.
    QVERIFY(f.options.isFeasible());
}

void TestSettings::theRefusalIsSaidOnceWithRealMessageBoxes()
{
    // With a real box the window loses the focus to it and gets it back
    // when the box closes; getting it back is no new entering of the box.
    QtMessenger real;
    // The real messenger is declared before the fixture, so it outlives the window that keeps a
    // pointer to it.
    Fixture f(true, &real);
    f.window.BDomyslneClick();
    f.options.setOn(O::CBNoRepeat, false);
    // Eight blocks over the default largest number 6 make the rule impossible, so entering
    // CBNoRepeat has to bring up the box.
    f.options.setCount(O::EPoziom, 8);
    f.showActive();
    f.control("BOK")->setFocus();

    int boxes = 0;
    QTimer closer;
    // A timer with interval 0 fires whenever the event loop has nothing else to do, also in the
    // nested loop of a modal box. That is how the box can be answered while the code that opened
    // it is still waiting.
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(top);
            if (!box || !box->isVisible())
                continue;
            // Counts each visible box found just before its OK is clicked, so the total at the end
            // is the number of boxes a user would have had to close.
            ++boxes;
            // A box coming back again and again would never end the test.
            if (boxes > 3)
                f.window.hide();
            box->button(QMessageBox::Ok)->click();
        }
    });
    closer.start();

    click(f.control<QCheckBox>("CBNoRepeat"));
    // Wait for the box to have come and gone, however many passes of the
    // event loop that takes.
    const auto boxOpen = [] {
        // Looks for a message box that is visible, because a closed one may still be among the
        // top-level widgets until it is deleted.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox *>(top) && top->isVisible())
                return true;
        }
        return false;
    };
    // Both halves are needed: "none open" is also true before the first box appears, and "one
    // seen" is true while it is still on screen.
    QTRY_VERIFY_WITH_TIMEOUT(boxes >= 1 && !boxOpen(), 30000);
    // Then the window gets its focus back, as a desktop gives it back to the
    // window a closed box belonged to (the offscreen platform leaves no
    // window active): that is when a second box would come.
    f.window.activateWindow();
    // The closer keeps running until the window is active again. Stopped earlier, it would neither
    // count nor close a second box that the returning focus might bring.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    closer.stop();

    QCOMPARE(boxes, 1);
    QVERIFY(!f.options.isOn(O::CBNoRepeat));
    // The window is asked for its own focus widget, which it remembers across the loss and return
    // of the activation.
    QCOMPARE(f.window.focusWidget(), f.control("BDomyslne"));
}

void TestSettings::realMessageBoxesHaveTheirIconCaptionAndButton_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("caption");

    // An error has its caption from the messenger itself, since error() takes only a parent and a
    // text; for information() the caller supplies it.
    QTest::newRow("message") << false << int(QMessageBox::NoIcon) << "Welmora - Komunikat";
    QTest::newRow("error") << true << int(QMessageBox::Critical) << "Błąd";
}

void TestSettings::realMessageBoxesHaveTheirIconCaptionAndButton()
{
    QFETCH(bool, error);
    QFETCH(int, icon);
    QFETCH(QString, caption);

    // The box is gone by the time the call returns, so everything worth checking is copied while
    // it is visible. The -1 is no icon QMessageBox has.
    struct Seen
    {
        int icon = -1;
        QString caption;
        QString text;
        QList<QMessageBox::StandardButton> buttons;
        bool modal = false;
    } seen;
    bool found = false;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(top);
            if (!box || !box->isVisible())
                continue;
            found = true;
            seen.icon = box->icon();
            seen.caption = box->windowTitle();
            seen.text = box->text();
            seen.modal = box->isModal();
            for (QAbstractButton *button : box->buttons())
                seen.buttons << box->standardButton(button);
            // A box without an OK button is rejected so that the waiting call still returns; the
            // missing button then shows in the comparison of seen.buttons.
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
        }
    });
    // Has to run before the message is shown: the calls below come back only when something closes
    // the box.
    closer.start();

    QtMessenger messenger;
    const QString text = QStringLiteral("pierwsza linia\r\ndruga linia");
    if (error)
        messenger.error(nullptr, text);
    else
        messenger.information(nullptr, QStringLiteral("Welmora - Komunikat"), text);
    closer.stop();

    QVERIFY(found);
    QCOMPARE(seen.icon, icon);
    QCOMPARE(seen.caption, caption);
    // The two-line text has to arrive unchanged, with its "\r\n", because the window's own
    // refusals use the same line break.
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton> { QMessageBox::Ok });
    QVERIFY(seen.modal);
}

// --- "Anuluj zmiany" ----------------------------------------------------------

void TestSettings::cancelIsDisabledWhenShown()
{
    Fixture f;
    f.window.BDomyslneClick();
    auto *cancel = f.control<QPushButton>("BAnuluj");
    // Changes before the showing do not count.
    f.options.setOn(O::CBShowCyfry, false);

    f.show();
    // The option was changed after the defaults but before show(), so the snapshot already
    // contains it and there is nothing to take back.
    QVERIFY(!cancel->isEnabled());

    click(f.control<QCheckBox>("CBShowCyfry"));
    QVERIFY(cancel->isEnabled());

    // Every showing starts again with the button disabled.
    f.window.hide();
    // CBShowCyfry is on again here, unlike in the first snapshot. The button is disabled all the
    // same, because the new showing has taken its own.
    f.show();
    QVERIFY(!cancel->isEnabled());
}

void TestSettings::cancelIsEnabledByAChangeOfTheOptionsItCovers_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("enables");

    QTest::newRow("block count (+)") << "BPlus" << true;
    QTest::newRow("block count (-)") << "BMinus" << true;
    // After the defaults the largest number is 6, its upper limit, so of its two buttons only
    // BMinus1 can change it.
    QTest::newRow("largest number (+ after -)") << "BMinus1" << true;
    QTest::newRow("CBNoRepeat") << "CBNoRepeat" << true;
    QTest::newRow("CBShowCyfry") << "CBShowCyfry" << true;
    QTest::newRow("CBSoundEffect") << "CBSoundEffect" << true;
    // Being covered here means enabling the button. It does not mean being restored: CBSprJeszRaz
    // and CBRedWynik enable it, yet cancelRestoresTheSnapshotButNotTheAnswerSwitches() finds them
    // unchanged by the cancel.
    QTest::newRow("CBSprJeszRaz") << "CBSprJeszRaz" << true;
    QTest::newRow("CBRedWynik") << "CBRedWynik" << true;
    QTest::newRow("arrangement") << "RBDomino" << true;
    QTest::newRow("shape") << "RBTriangle" << true;
    QTest::newRow("colour") << "RBRed" << true;
    QTest::newRow("reward") << "RBDobrzeBrawo" << true;
    QTest::newRow("plus word") << "RBAddOperDodac" << true;
    QTest::newRow("equals word") << "RBEqOperRownaSie" << true;
    // The opposite case to the one above: this switch does not enable the button, but it is put
    // back when another change has enabled it and the button is pressed.
    QTest::newRow("CBZero") << "CBZero" << false;
    QTest::newRow("CBWpiszSam") << "CBWpiszSam" << false;
}

void TestSettings::cancelIsEnabledByAChangeOfTheOptionsItCovers()
{
    QFETCH(QString, control);
    QFETCH(bool, enables);

    Fixture f;
    f.window.BDomyslneClick();
    f.show();
    auto *cancel = f.control<QPushButton>("BAnuluj");
    QVERIFY(!cancel->isEnabled());
    const OptionValues before(f.options);

    click(f.control<QAbstractButton>(control));

    // Without this check a row with enables = false would also pass if the click had missed the
    // control.
    QVERIFY2(!(OptionValues(f.options) == before), "the click changed no option");
    QCOMPARE(cancel->isEnabled(), enables);
    // Toggled back, the switches that do not count still do not count.
    if (!enables) {
        click(f.control<QAbstractButton>(control));
        QVERIFY(!cancel->isEnabled());
    }
}

void TestSettings::defaultsEnableCancelWhenTheyChangeSomething_data()
{
    // An empty name stands for no click at all.
    QTest::addColumn<QString>("change"); // a control clicked before the defaults
    QTest::addColumn<bool>("enables");

    QTest::newRow("everything at its default") << "" << false;
    QTest::newRow("shape changed") << "RBSquare" << true;
    // The defaults do not touch this switch, so with nothing else changed they alter no option and
    // the button stays disabled.
    QTest::newRow("CBSprJeszRaz off, which the defaults leave") << "CBSprJeszRaz" << false;
    // The zero switch is set back, but its change never counts.
    QTest::newRow("only the zero switch off") << "CBZero" << false;
}

void TestSettings::defaultsEnableCancelWhenTheyChangeSomething()
{
    QFETCH(QString, change);
    QFETCH(bool, enables);

    Fixture f;
    f.window.BDomyslneClick();
    f.show();
    // Changed in an earlier showing, so that the button starts disabled.
    if (!change.isEmpty()) {
        // The click enables BAnuluj. Hiding and showing the window again makes the changed state
        // the new snapshot, and from then on only the defaults can enable the button.
        click(f.control<QAbstractButton>(change));
        f.window.hide();
        f.show();
    }
    auto *cancel = f.control<QPushButton>("BAnuluj");
    QVERIFY(!cancel->isEnabled());

    QTest::mouseClick(f.control<QPushButton>("BDomyslne"), Qt::LeftButton);

    QCOMPARE(cancel->isEnabled(), enables);
    QVERIFY(f.window.isVisible());
}

void TestSettings::cancelRestoresTheSnapshotButNotTheAnswerSwitches()
{
    Fixture f;
    f.window.BDomyslneClick();
    // A showing under options other than the defaults.
    f.options.setCount(O::EPoziom, 3);
    // The counts 3 and 5, a random arrangement and a random colour differ from the defaults, so a
    // cancel that went back to the defaults and not to the snapshot would be noticed.
    f.options.setCount(O::ENPLiczba, 5);
    f.options.check(O::RBLosowo);
    f.options.check(O::RBRandomColor);
    f.show();
    const OptionValues shown(f.options);

    // The order of the clicks matters. CBNoRepeat goes off first; with it on, BMinus1 would be
    // refused at 5 blocks and a largest number of 5. The blocks go 3, 4, 5 and with the last click
    // 6, the largest number goes from 5 to 4, and both are checked before the cancel.
    for (const char *name : { "CBNoRepeat", "BPlus", "BPlus", "BMinus1", "CBShowCyfry", "CBSoundEffect",
                              "CBZero", "RBDomino", "RBSquare", "RBGreen", "RBoklaski", "RBAddOperAnd",
                              "RBEqOperIs", "CBWpiszSam", "CBSprJeszRaz", "CBRedWynik", "BPlus" })
        click(f.control<QAbstractButton>(name));
    QCOMPARE(f.options.count(O::EPoziom), 6);
    QCOMPARE(f.options.count(O::ENPLiczba), 4);

    QTest::mouseClick(f.control<QPushButton>("BAnuluj"), Qt::LeftButton);

    // Everything as it was shown, but the three answer switches stay off.
    OptionValues expected = shown;
    // The three switches were on when the window was shown and were clicked once each, so "left
    // alone by the cancel" means off. The enum value serves as the index into the list.
    for (O::Switch kept : { O::CBWpiszSam, O::CBSprJeszRaz, O::CBRedWynik })
        expected.switches[kept] = false;
    QCOMPARE(OptionValues(f.options), expected);
    QVERIFY(!f.control<QPushButton>("BAnuluj")->isEnabled());
    QVERIFY(f.window.isVisible());
    // The controls show what the options hold.
    QCOMPARE(f.control<QLineEdit>("EPoziom")->text(), QString("3"));
    // Samples of each kind of control: the cancel has to reach the screen and not only the option
    // set.
    QVERIFY(f.control<QRadioButton>("RBLosowo")->isChecked());
    QVERIFY(f.control<QCheckBox>("CBZero")->isChecked());
    QVERIFY(!f.control<QCheckBox>("CBRedWynik")->isChecked());
}

void TestSettings::aNewShowingTakesANewSnapshot()
{
    Fixture f;
    f.window.BDomyslneClick();
    f.show();
    // The first showing began with RBCircle from the defaults and the second with RBSquare. After
    // RBTriangle the cancel has to lead to RBSquare; RBCircle would mean that the first snapshot
    // was still in use.
    click(f.control<QAbstractButton>("RBSquare"));
    f.window.hide();

    f.show();
    click(f.control<QAbstractButton>("RBTriangle"));
    QTest::mouseClick(f.control<QPushButton>("BAnuluj"), Qt::LeftButton);

    QVERIFY(f.options.isChecked(O::RBSquare));
}

// --- the fanfare check ----------------------------------------------------------

void TestSettings::theFanfareIsCheckedOnMouseReleaseOnly_data()
{
    QTest::addColumn<bool>("fanfarePresent");
    QTest::addColumn<bool>("fromAnotherReward");
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<bool>("refused");

    QTest::newRow("mouse, fanfare present") << true << true << false << false;
    QTest::newRow("mouse, fanfare missing") << false << true << false << true;
    // The button is already checked, so the click changes no option. The check still has to run,
    // which shows that it hangs on the release of the mouse and not on a change of state.
    QTest::newRow("mouse on the chosen one, fanfare missing") << false << false << false << true;
    QTest::newRow("keyboard, fanfare missing") << false << true << true << false;
}

void TestSettings::theFanfareIsCheckedOnMouseReleaseOnly()
{
    QFETCH(bool, fanfarePresent);
    QFETCH(bool, fromAnotherReward);
    QFETCH(bool, byKeyboard);
    QFETCH(bool, refused);

    Fixture f(fanfarePresent);
    f.window.BDomyslneClick(); // the fanfare, whether its file exists or not
    f.showActive();
    auto *okrzyk = f.control<QRadioButton>("RBOkrzyk");
    auto *oklaski = f.control<QRadioButton>("RBoklaski");
    // Moves the choice and the focus to the neighbour of RBOkrzyk, from where one key or one click
    // leads back.
    if (fromAnotherReward)
        click(oklaski);

    if (byKeyboard) {
        QCOMPARE(QApplication::focusWidget(), oklaski);
        // The Up key moves from RBoklaski to the button before it and checks that one. No mouse
        // button is released on the way, so the fanfare stays chosen without a message even though
        // its file is missing.
        QTest::keyClick(oklaski, Qt::Key_Up);
    } else {
        click(okrzyk);
    }

    if (refused) {
        QCOMPARE(f.messageTexts(), QStringList { fanfareMissing });
        QCOMPARE(f.messenger.messages.first().kind, RecordingMessenger::Error);
        QCOMPARE(f.messenger.messages.first().parent.data(), &f.window);
        // A refusal falls back to RBNoAward and not to the reward chosen before, which in one of
        // the rows was RBoklaski.
        QVERIFY(f.control<QRadioButton>("RBNoAward")->isChecked());
        QVERIFY(f.options.isChecked(O::RBNoAward));
        QVERIFY(!okrzyk->isChecked());
    } else {
        QCOMPARE(f.messageTexts(), QStringList());
        QVERIFY(okrzyk->isChecked());
        QVERIFY(f.options.isChecked(O::RBOkrzyk));
    }
}

// --- leaving the window, and the exercise window --------------------------------

void TestSettings::returnOnAnOptionPressesNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestSettings::returnOnAnOptionPressesNothing()
{
    QFETCH(int, key);

    // A parent raises the number of blocks, moves to an option and presses
    // Return out of habit: on every check box and radio button in turn.
    Fixture f;
    f.window.BDomyslneClick();
    QSignalSpy newExercise(&f.window, &TFParametry::newExerciseRequested);
    f.showActive();
    // Raising the blocks from 4 to 5 makes every unwanted button press visible: BPlus or BMinus
    // would change the count, BDomyslne and BAnuluj would bring back 4, and BOK would close the
    // window. It also enables BAnuluj, whose state is watched below.
    click(f.control<QPushButton>("BPlus"));
    QCOMPARE(f.options.count(O::EPoziom), 5);
    const OptionValues before(f.options);
    // The Enter key of the number pad arrives with KeypadModifier and Return without one; the test
    // sends each as a keyboard does.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;

    const QStringList checkBoxes = {
        "CBWpiszSam", "CBSprJeszRaz", "CBShowCyfry", "CBRedWynik", "CBNoRepeat", "CBZero", "CBSoundEffect",
    };
    // Goes through all 7 check boxes and 22 radio buttons in one showing. The state is compared
    // after each key, so the first control at fault is named in the message.
    for (const QString &control : checkBoxes + allRadioButtons) {
        f.control(control)->setFocus(Qt::TabFocusReason);
        // Without the focus on the control the key would prove nothing. CBNoRepeat can be entered
        // here because 5 blocks fit under the largest number 6.
        QVERIFY2(QApplication::focusWidget() == f.control(control), qPrintable(control + " takes no focus"));

        QTest::keyClick(f.control(control), Qt::Key(key), modifiers);

        const QString on = QStringLiteral(" after the key on ") + control;
        QVERIFY2(OptionValues(f.options) == before, qPrintable(QStringLiteral("options changed") + on));
        QVERIFY2(f.control<QLineEdit>("EPoziom")->text() == QStringLiteral("5"), qPrintable("count shown" + on));
        QVERIFY2(f.control("BAnuluj")->isEnabled(), qPrintable("\"Anuluj zmiany\" disabled" + on));
        QVERIFY2(f.window.isVisible(), qPrintable("the window closed" + on));
        QVERIFY2(newExercise.isEmpty(), qPrintable("a new exercise" + on));
        QVERIFY2(QApplication::focusWidget() == f.control(control), qPrintable("the focus moved" + on));
    }
    QVERIFY(f.messenger.messages.isEmpty());
}

void TestSettings::returnPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("blocks");
    QTest::addColumn<bool>("leaves");

    // The number of blocks was raised to 5 before.
    QTest::newRow("plus, Return") << "BPlus" << int(Qt::Key_Return) << "6" << false;
    QTest::newRow("minus, Enter") << "BMinus" << int(Qt::Key_Enter) << "4" << false;
    QTest::newRow("defaults, Return") << "BDomyslne" << int(Qt::Key_Return) << "4" << false;
    QTest::newRow("cancel, Enter") << "BAnuluj" << int(Qt::Key_Enter) << "4" << false;
    QTest::newRow("OK, Return") << "BOK" << int(Qt::Key_Return) << "5" << true;
}

void TestSettings::returnPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, blocks);
    QFETCH(bool, leaves);

    Fixture f;
    f.window.BDomyslneClick();
    QSignalSpy newExercise(&f.window, &TFParametry::newExerciseRequested);
    f.showActive();
    click(f.control<QPushButton>("BPlus"));
    // BAnuluj can take the focus only because the click on BPlus before has enabled it; a disabled
    // button would not receive the key.
    f.control(button)->setFocus(Qt::TabFocusReason);

    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(f.control(button), Qt::Key(key), modifiers);

    QCOMPARE(f.control<QLineEdit>("EPoziom")->text(), blocks);
    QCOMPARE(f.window.isVisible(), !leaves);
    // The signal belongs to OK alone: one new exercise when the window is left, none for the other
    // buttons.
    QCOMPARE(newExercise.count(), leaves ? 1 : 0);
}

void TestSettings::noButtonIsEverTheDefault()
{
    // Neither as the window shows nor while a button has the focus: no
    // button is drawn as the one Return would press.
    Fixture f;
    f.window.BDomyslneClick();
    f.showActive();
    const QList<QPushButton *> buttons = f.window.findChildren<QPushButton *>();
    // The four step buttons, BOK, BDomyslne and BAnuluj. The fixed number makes the test fail when
    // a button is added, as a reminder that it has to follow the same rule.
    QCOMPARE(buttons.size(), 7);
    // autoDefault is tested too, because QDialog makes a push button with that property its
    // default as soon as it gets the focus, and buttons in a dialog have it unless it is switched
    // off.
    auto noDefault = [&buttons](const char *when) {
        for (QPushButton *button : buttons) {
            if (button->isDefault() || button->autoDefault()) {
                qWarning("%s is a default button %s", qPrintable(button->objectName()), when);
                return false;
            }
        }
        return true;
    };
    QVERIFY(noDefault("when the window shows"));
    for (QPushButton *focused : buttons) {
        focused->setFocus(Qt::TabFocusReason);
        QVERIFY(noDefault(qPrintable("while " + focused->objectName() + " has the focus")));
    }
}

void TestSettings::escapeAndCloseRequestsLeaveTheWindowOpen_data()
{
    QTest::addColumn<QString>("request");

    QTest::newRow("Esc") << "Esc";
    QTest::newRow("window manager's close") << "wm";
    QTest::newRow("close()") << "close";
    QTest::newRow("reject()") << "reject";
}

void TestSettings::escapeAndCloseRequestsLeaveTheWindowOpen()
{
    QFETCH(QString, request);

    Program p;
    QVERIFY(p.start());
    // finished is emitted when a dialog is left by any result, so a count of 0 shows that the
    // request was refused and not that the window was merely shown again.
    QSignalSpy finished(&p.parametry, &QDialog::finished);
    p.parametry.open();
    QVERIFY(QTest::qWaitForWindowActive(&p.parametry));

    if (request == "Esc") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else if (request == "wm") {
        // What the window system sends for Alt+F4 or the frame's close.
        QCloseEvent close;
        // Sent to the QWindow and not to the dialog, so the request takes the same way in as one
        // from the platform.
        QCoreApplication::sendEvent(p.parametry.windowHandle(), &close);
    } else if (request == "close") {
        // close() returns false when the widget has refused the close event.
        QVERIFY(!p.parametry.close());
    } else {
        p.parametry.reject();
    }

    QVERIFY(p.parametry.isVisible());
    QCOMPARE(finished.count(), 0);

    // OK still leaves.
    QTest::mouseClick(p.parametry.findChild<QPushButton *>("BOK"), Qt::LeftButton);
    QVERIFY(!p.parametry.isVisible());
    QCOMPARE(finished.count(), 1);
    // The first argument of finished is the result code; leaving by OK has to report Accepted.
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
}

void TestSettings::onlyOkKeepsTheOptions()
{
    Fixture f;
    RecordingKeeper keeper;
    f.window.setKeeper(&keeper);
    f.window.BDomyslneClick();
    f.showActive();

    // Changes, taken back, and the defaults: nothing is kept yet.
    click(f.control<QPushButton>("BPlus"));
    // In this sequence the blocks go to 5, back to 4 by the cancel, to 5, back to 4 by the
    // defaults, and to 5 by the last plus. The keeper must have heard of none of it, nor of the
    // Escape that follows.
    click(f.control<QPushButton>("BAnuluj"));
    click(f.control<QPushButton>("BPlus"));
    click(f.control<QCheckBox>("CBZero"));
    click(f.control<QPushButton>("BDomyslne"));
    click(f.control<QRadioButton>("RBSquare"));
    click(f.control<QPushButton>("BPlus"));
    QTest::keyClick(&f.window, Qt::Key_Escape);
    QVERIFY(keeper.kept.isEmpty());

    // OK keeps every option as it stands.
    click(f.control<QPushButton>("BOK"));
    QCOMPARE(keeper.kept.size(), 1);
    // The kept values are loaded into an option set of their own, so they can be read with the
    // same getters and compared option by option with the window's.
    OptionSet keptSet;
    keptSet.setValues(keeper.kept.first());
    QCOMPARE(OptionValues(keptSet), OptionValues(f.options));
    QCOMPARE(keptSet.count(O::EPoziom), 5);
    QVERIFY(keptSet.isChecked(O::RBSquare));
    QVERIFY(f.messenger.messages.isEmpty());
}

void TestSettings::optionsThatCannotBeKeptAreSaidOnce()
{
    Fixture f;
    RecordingKeeper keeper;
    keeper.works = false;
    f.window.setKeeper(&keeper);
    QSignalSpy newExercise(&f.window, &TFParametry::newExerciseRequested);

    // The same window is shown twice with a keeper that fails both times, which separates "said
    // once" from "said each time".
    for (int showing = 0; showing < 2; ++showing) {
        f.showActive();
        click(f.control<QPushButton>("BPlus"));
        click(f.control<QPushButton>("BOK"));
        // The window closes and the exercise follows the options all the same.
        QVERIFY(!f.window.isVisible());
        QCOMPARE(newExercise.count(), showing + 1);
    }
    // The window tried to keep the options both times, so the single message below means that the
    // second failure was passed over in silence and not that the second attempt was left out.
    QCOMPARE(keeper.kept.size(), 2);
    QCOMPARE(f.messenger.messages.size(), 1);
    const RecordingMessenger::Message &message = f.messenger.messages.first();
    QCOMPARE(message.kind, RecordingMessenger::Error);
    QCOMPARE(message.text, QStringLiteral("Nie udało się zapisać ustawień (/home/ania/.config/Welmora/welmora.conf). "
                                          "Wybrane ustawienia obowiązują do zamknięcia programu."));
    QCOMPARE(message.parent.data(), &f.window);
}

void TestSettings::okStartsANewExerciseUnderTheOptionsAsTheyStand_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("blocks");

    QTest::newRow("no change") << QStringList() << 4;
    QTest::newRow("one block more") << QStringList { "BPlus" } << 5;
    // With BPlus and then BAnuluj the exercise has to be built with 4 blocks again: what counts is
    // the option set at the moment of OK.
    QTest::newRow("a change taken back") << QStringList { "BPlus", "BAnuluj" } << 4;
}

void TestSettings::okStartsANewExerciseUnderTheOptionsAsTheyStand()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, blocks);

    Program p;
    QVERIFY(p.start());
    // QPointer turns null when its object is destroyed, so the old blocks can be asked about after
    // OK without touching freed memory.
    QList<QPointer<TMojPanel>> old;
    // Blocks are numbered from 1, and blockCount() is the last valid number.
    for (int i = 1; i <= p.blockCount(); ++i)
        old << QPointer<TMojPanel>(p.block(i));
    QVERIFY(!old.isEmpty());

    p.parametry.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.parametry));
    QSignalSpy accepted(&p.parametry, &QDialog::accepted);
    for (const QString &name : clicks)
        QTest::mouseClick(p.parametry.findChild<QPushButton *>(name), Qt::LeftButton);
    QTest::mouseClick(p.parametry.findChild<QPushButton *>("BOK"), Qt::LeftButton);

    QCOMPARE(accepted.count(), 1);
    QVERIFY(!p.parametry.isVisible());
    // The old blocks have to be gone by the time the click on BOK has returned, not merely hidden
    // or replaced in the list.
    for (const auto &block : old)
        QVERIFY2(block.isNull(), "a block of the old exercise is still there");
    QCOMPARE(p.blockCount(), blocks);
    for (int i = 1; i <= blocks; ++i) {
        QVERIFY(p.block(i));
        QVERIFY(!old.contains(p.block(i)));
    }
    QVERIFY(!p.ui().PDalej->isEnabled());
}

void TestSettings::eachShowingPlacesTheWindowByTheExerciseWindow()
{
    Program p;
    // Room enough below: the placement is not moved to keep OK visible.
    p.fakes.screen.available = QRect(0, 0, 1920, 1200);
    QVERIFY(p.start());

    // Two positions in one run show that the place is worked out at each showing and not only at
    // the first: (100, 60) leads to (108, 95) and (230, 5) to (238, 40).
    for (const QPoint exercisePos : { QPoint(100, 60), QPoint(230, 5) }) {
        p.operacje.move(exercisePos);
        // Makes sure that the move took effect as asked; otherwise the offset below would be
        // measured from the wrong point.
        QCOMPARE(p.operacje.pos(), exercisePos);
        p.parametry.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.parametry));

        QCOMPARE(p.parametry.pos(), exercisePos + QPoint(8, 35));

        QTest::mouseClick(p.parametry.findChild<QPushButton *>("BOK"), Qt::LeftButton);
        QVERIFY(!p.parametry.isVisible());
    }
}

void TestSettings::theWindowStaysInsideTheAvailableArea_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("exercisePos");
    // The window wants to stand 35 pixels below the top of the exercise window, here at 95. Its
    // 743 pixels would then reach past the lower edge at 768, so this row asks what happens to OK.
    QTest::newRow("whole screen") << QRect(0, 0, 1366, 768) << QPoint(100, 60);
    QTest::newRow("panel at the top") << QRect(0, 30, 1366, 738) << QPoint(100, 0);
    QTest::newRow("panel at the bottom") << QRect(0, 0, 1366, 742) << QPoint(100, 1);
    QTest::newRow("exercise window near the right edge") << QRect(0, 0, 1366, 768) << QPoint(900, 1);
    // Only here is the area lower than the window's designed 743 pixels, which leads into the
    // scrolling branch of the test.
    QTest::newRow("area shorter than the window") << QRect(0, 26, 1366, 700) << QPoint(100, 27);
}

void TestSettings::theWindowStaysInsideTheAvailableArea()
{
    QFETCH(QRect, area);
    QFETCH(QPoint, exercisePos);
    Program p;
    p.fakes.screen.available = area;
    QVERIFY(p.start());
    p.operacje.move(exercisePos);

    p.parametry.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.parametry));
    // The frame and not the client area is compared, because the title bar has to stay reachable
    // too.
    const QRect frame = p.parametry.frameGeometry();
    const auto *ok = p.parametry.findChild<QPushButton *>("BOK");
    // mapToGlobal gives screen coordinates, the same system as the area. They count whether the
    // button sits directly on the window or not.
    const QRect okOnScreen(ok->mapToGlobal(QPoint(0, 0)), ok->size());

    QVERIFY2(frame.top() >= area.top(), "title bar above the area");
    QVERIFY(frame.left() >= area.left());
    QVERIFY(frame.right() <= area.right());
    QVERIFY2(frame.height() <= area.height(), "taller than the area");
    // Two different promises: a scrolling window fits into the area completely, while one at its
    // full height may reach below it as long as OK stays visible.
    if (p.parametry.isScrolling()) {
        // Made as tall as the area: the whole window in it.
        QCOMPARE(frame.bottom(), area.bottom());
        QVERIFY2(area.contains(okOnScreen), "OK outside the area");
    } else {
        QVERIFY2(area.contains(okOnScreen), "OK outside the area");
        // Moved only as far as OK asks: either where it belongs or with OK
        // at the area's bottom edge.
        const int wantedTop = p.operacje.frameGeometry().top() + 35;
        // QRect::bottom() is the last row inside the rectangle, on both sides of the comparison,
        // so equal values mean that OK ends exactly where the area does.
        QVERIFY(frame.top() == wantedTop || okOnScreen.bottom() == area.bottom());
    }
    QTest::mouseClick(const_cast<QPushButton *>(ok), Qt::LeftButton);
}

void TestSettings::showingStopsTheBlinkingArrow()
{
    Program p;
    QVERIFY(p.start());
    // The arrow blinks as after a correct answer.
    p.inside.TimerPDalej->setEnabled(true);
    // The timer's handler is called directly, so the colour changes once without waiting for the
    // interval. The check after it makes sure that there is something for the showing to undo.
    p.inside.TimerPDalejTimer();
    QVERIFY(!p.ui().PDalej->hasDefaultColor());

    p.parametry.show();

    // Stopping the timer alone could leave the arrow in its blinking colour, so both the timer and
    // the colour are checked.
    QVERIFY(!p.inside.TimerPDalej->isEnabled());
    QVERIFY(p.ui().PDalej->hasDefaultColor());
}

// --- a screen too short for the window --------------------------------------------

namespace {

// Where each named control of the window stands in its parent.
QMap<QString, QRect> placesOf(const QWidget &window)
{
    QMap<QString, QRect> places;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        // Unnamed children and Qt's own helpers, whose names start with "qt_", are left out. A
        // window with a scroll area has some of these in addition, and the maps of a scrolling and
        // a normal window could not be compared otherwise.
        const QString name = control->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            places.insert(name, control->geometry());
    }
    return places;
}

// The controls that take the focus, in Tab order, from the first at the
// top ("Mniej klocków"): Tab goes round, wherever the window's chain starts.
QStringList tabOrderOf(QWidget &window)
{
    QStringList order;
    // The focus chain is a ring that contains the window itself, so the walk starts behind the
    // window and ends when it is reached again.
    for (QWidget *w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        if (w->focusPolicy() != Qt::NoFocus && !w->objectName().startsWith(QLatin1String("qt_")))
            order << w->objectName();
    }
    // Turns the list so that it starts with BMinus. If BMinus stands at index 3, the part from 3
    // on comes first and the three names before it follow. At index 0, or when it is not found
    // (-1), the list stays as it is.
    const qsizetype top = order.indexOf(QStringLiteral("BMinus"));
    if (top > 0)
        order = order.mid(top) + order.first(top);
    return order;
}

// These three stay at the bottom of the window when the options above them scroll.
const QStringList stripButtons = { "BOK", "BDomyslne", "BAnuluj" };

} // namespace

void TestSettings::theOptionsScrollOnlyWhereTheAreaIsTooShort_data()
{
    // The free area of the screen: its top, its width and the height it
    // leaves the window inside its frame (the area's height less the frame's
    // top and bottom, which the platform decides: 2 pixels on every side on
    // the offscreen test platform, a title bar and borders on Windows).
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("height");

    QTest::newRow("room to spare") << 0 << 1366 << 764 << 743;
    QTest::newRow("room for the frame exactly") << 0 << 1366 << 743 << 743;
    // The smallest case of scrolling: 742 less 98 for the strip leaves 644 of the 645 pixels of
    // options, so the scroll bar has exactly one pixel to go.
    QTest::newRow("one pixel short") << 0 << 1366 << 742 << 742;
    QTest::newRow("a top bar of 32 pixels") << 32 << 1366 << 732 << 732;
    QTest::newRow("a bottom panel of 44 pixels") << 0 << 1366 << 720 << 720;
    // The window does not shrink without end. At 248 pixels the strip takes 98 and 150 are left
    // for the options, even though the window is then taller than the room of 196.
    QTest::newRow("no room at all: the strip and a few options") << 0 << 1024 << 196 << 248;
}

void TestSettings::theOptionsScrollOnlyWhereTheAreaIsTooShort()
{
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, room);
    QFETCH(int, height);
    // A second window without an exercise window serves as the model: its places and Tab order are
    // read before it is shown, so they are the designed ones.
    Fixture designed;
    const QMap<QString, QRect> design = placesOf(designed.window);
    const QStringList tabOrder = tabOrderOf(designed.window);
    // The frame a settings window gets on this platform.
    designed.show();
    // The frame margins are known only once the window is on screen, so the model has to be shown
    // before the area can be computed. With 2 pixels above and below, a room of 764 makes an area
    // of 768.
    const QMargins frame = designed.window.windowHandle()->frameMargins();

    Program p;
    p.fakes.screen.available = QRect(0, top, width, room + frame.top() + frame.bottom());
    QVERIFY(p.start());
    p.parametry.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.parametry));

    QCOMPARE(p.parametry.height(), height);
    // Equal minimum and maximum sizes mean that the user cannot drag the window to another size,
    // at full height or at a reduced one.
    QCOMPARE(p.parametry.minimumSize(), p.parametry.maximumSize());
    // Moving the options into a scroll area gives them another parent, which can disturb the focus
    // chain; the order has to be the designed one afterwards.
    QCOMPARE(tabOrderOf(p.parametry), tabOrder);
    const QMap<QString, QRect> places = placesOf(p.parametry);
    auto *scroll = p.parametry.findChild<QScrollArea *>();
    if (height == TFParametry::DesignHeight) {
        // To the pixel as designed.
        QVERIFY(!p.parametry.isScrolling());
        QVERIFY(!scroll);
        QCOMPARE(p.parametry.size(), QSize(696, 743));
        QCOMPARE(places, design);
        return;
    }

    QVERIFY(p.parametry.isScrolling());
    QVERIFY(scroll);
    // The options as designed, full width beside the scroll bar, and
    // scrolling as far as the strip that hides none of them.
    QCOMPARE(scroll->geometry(), QRect(0, 0, p.parametry.width(), height - 98));
    QCOMPARE(scroll->viewport()->size(), QSize(696, height - 98));
    // The options are 645 pixels high, the design height 743 less the strip of 98. At a height of
    // 720 the view shows 622 of them and the bar goes up to 23.
    QCOMPARE(scroll->verticalScrollBar()->maximum(), 645 - (height - 98));
    // The places are relative to the parent, so the options must have the same coordinates in the
    // scrolled contents as they had on the window.
    for (auto it = design.cbegin(); it != design.cend(); ++it) {
        if (!stripButtons.contains(it.key()))
            QCOMPARE(places.value(it.key()), it.value());
    }
    // The strip keeps its designed distance from the bottom.
    for (const QString &name : stripButtons) {
        // At a height of 720 the buttons move up by 23 pixels, BOK from 656 to 633.
        QCOMPARE(places.value(name), design.value(name).translated(0, height - 743));
        // The buttons have to remain children of the window itself; inside the scrolled contents
        // they would move out of sight with the options.
        QCOMPARE(p.parametry.findChild<QWidget *>(name)->parentWidget(), &p.parametry);
    }
    // Nothing of it under the scroll area.
    QVERIFY(!scroll->geometry().intersects(places.value("BOK")));
}

void TestSettings::aShowingWithRoomEnoughIsAsDesignedAgain()
{
    Fixture designed;
    Program p;
    p.fakes.screen.available = QRect(0, 0, 1366, 600);
    QVERIFY(p.start());
    p.parametry.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.parametry));
    QVERIFY(p.parametry.isScrolling());
    // Leaving by OK ends the first showing, so that the next show() has to fit the window to the
    // new area.
    QTest::mouseClick(p.parametry.findChild<QPushButton *>("BOK"), Qt::LeftButton);
    QVERIFY(!p.parametry.isVisible());

    p.fakes.screen.available = QRect(0, 0, 1366, 768);
    p.parametry.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.parametry));

    QVERIFY(!p.parametry.isScrolling());
    // The scroll area has to be gone altogether and not just hidden, since findChild would find a
    // hidden one as well.
    QVERIFY(!p.parametry.findChild<QScrollArea *>());
    QCOMPARE(p.parametry.size(), QSize(696, 743));
    QCOMPARE(placesOf(p.parametry), placesOf(designed.window));
    QCOMPARE(tabOrderOf(p.parametry), tabOrderOf(designed.window));
}

void TestSettings::aCompositorMayGiveTheWindowLessHeight()
{
    // A Wayland compositor that keeps the window off its panel.
    Fixture f;
    // A height of 800 is more than the design needs, so the window keeps its 743 pixels and does
    // not grow.
    f.window.fitHeight(800, true);
    f.show();
    QVERIFY(!f.window.isScrolling());
    QCOMPARE(f.window.size(), QSize(696, 743));
    QCOMPARE(f.window.maximumHeight(), 743);

    // The resize stands for a size that comes from outside. The window has to notice it by itself
    // and change over to scrolling; no call to fitHeight() follows.
    f.window.resize(f.window.width(), 695);
    QVERIFY(f.window.isScrolling());
    QCOMPARE(f.window.height(), 695);
    // BOK keeps its distance of 87 pixels from the lower edge: 608 at a height of 695 and 656 at
    // 743.
    QCOMPARE(f.control("BOK")->y(), 695 - 87);

    // And more again.
    f.window.resize(f.window.width(), 743);
    QVERIFY(!f.window.isScrolling());
    QCOMPARE(f.window.size(), QSize(696, 743));
    QCOMPARE(f.control("BOK")->y(), 656);
}

void TestSettings::theMainWindowStaysOpenWhileTheSettingsWindowIs()
{
    Program p;
    QVERIFY(p.start());
    // As the menu entry shows it, without waiting in a loop of its own.
    p.parametry.setWindowModality(Qt::ApplicationModal);
    p.parametry.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.parametry));

    // A compositor's close button, past the modal block.
    QVERIFY(!p.operacje.close());
    QVERIFY(p.operacje.isVisible());
    QVERIFY(p.parametry.isVisible());
    QVERIFY(p.block(1));
    // The activation arrives through the event loop, so the comparison is repeated until it holds
    // or the time runs out.
    QTRY_COMPARE(QApplication::activeWindow(), &p.parametry);

    QTest::mouseClick(p.parametry.findChild<QPushButton *>("BOK"), Qt::LeftButton);
    QVERIFY(!p.parametry.isVisible());
    // Once the settings window is closed the same request has to succeed, so the refusal above
    // came from the open window and does not last.
    QVERIFY(p.operacje.close());
}

void TestSettings::aMinimisedSettingsWindowComesBack()
{
    Program p;
    QVERIFY(p.start());
    p.parametry.setWindowModality(Qt::ApplicationModal);
    p.parametry.show();
    QVERIFY(QTest::qWaitForWindowActive(&p.parametry));

    // Minimised by the window manager: restored at once.
    p.parametry.setWindowState(Qt::WindowMinimized);
    // The window state changes back through events, which is why the test polls and does not check
    // at once.
    QTRY_VERIFY(!p.parametry.isMinimized());
    QVERIFY(p.parametry.isVisible());

    // The main window activated (a click on it, the task bar) while the
    // settings window is open: the settings window comes forward.
    p.operacje.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &p.parametry);

    // Once it is closed, the main window is activated as any other.
    QTest::mouseClick(p.parametry.findChild<QPushButton *>("BOK"), Qt::LeftButton);
    p.operacje.activateWindow();
    // The counterpart of the check above: with no settings window open, nothing may take the
    // activation away from the main window.
    QTRY_COMPARE(QApplication::activeWindow(), &p.operacje);
}

// --- the rule under any sequence of clicks ----------------------------------------

namespace {

// Kept at namespace scope because a message handler is a plain function pointer and cannot carry
// data of its own.
QtMessageHandler previousHandler = nullptr;

// Each showing on the offscreen platform warns that it cannot raise the
// window; thousands of showings would drown the log.
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only this one warning is dropped; every other message goes on to the handler that was
    // installed before, so failures and Qt's other warnings still reach the log.
    if (type == QtWarningMsg && message.contains(QLatin1String("does not support raise()")))
        return;
    previousHandler(type, context, message);
}

} // namespace

void TestSettings::randomClicksNeverBreakTheRuleOrTheLimits()
{
    previousHandler = qInstallMessageHandler(dropRaiseWarnings);
    // QVERIFY2 leaves the test with a return when it fails. The guard puts the former handler back
    // on that way out too.
    const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(previousHandler); });

    // The seed is part of each failure message, so a failing sequence of clicks can be repeated.
    const quint32 seed = testSeed(2847216093u);
    QRandomGenerator random(seed);

    // With the fanfare file missing, each click on RBOkrzyk takes the way through the refusal,
    // which a present file would leave out.
    Fixture f(false);
    f.window.BDomyslneClick();
    f.showActive();
    // Only the options matter here; painting thousands of clicks would
    // take most of the time.
    f.window.setUpdatesEnabled(false);

    const QStringList steps = { "BPlus", "BMinus", "BPlus1", "BMinus1" };
    const QStringList switches = { "CBShowCyfry", "CBSoundEffect", "CBZero", "CBWpiszSam",
                                   "CBSprJeszRaz", "CBRedWynik" };
    auto *noRepeat = f.control<QCheckBox>("CBNoRepeat");
    QWidget *ok = f.control("BOK");
    QWidget *beforeNoRepeat = f.control("BMinus");

    constexpr int sequences = 3000;
    constexpr int stepsPerSequence = 15;
    for (int sequence = 0; sequence < sequences; ++sequence) {
        // A new showing: a new snapshot for "Anuluj zmiany".
        f.window.hide();
        f.window.show();
        QStringList done;
        for (int step = 0; step < stepsPerSequence; ++step) {
            // Of the 20 equally likely numbers, 0 to 7 stand for a step button, two for another
            // switch, three for a radio button, one for the defaults and two for the cancel. The
            // steps get the largest share because they are what moves the counts towards the
            // rule's boundary.
            const int action = random.bounded(20);
            if (action < 8) {
                // Eight numbers taken modulo 4 give each of the four step buttons the same chance.
                done << steps[action % 4];
                QTest::mouseClick(f.control<QPushButton>(done.last()), Qt::LeftButton);
            } else if (action < 10) {
                done << "CBNoRepeat by mouse";
                // Takes the focus away from CBNoRepeat first, so that each such click enters the
                // box anew and meets the guard.
                ok->setFocus();
                click(noRepeat);
            } else if (action < 12) {
                done << "CBNoRepeat by keyboard";
                beforeNoRepeat->setFocus();
                QTest::keyClick(beforeNoRepeat, Qt::Key_Tab);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            } else if (action < 14) {
                done << switches[random.bounded(int(switches.size()))];
                click(f.control<QAbstractButton>(done.last()));
            } else if (action < 17) {
                done << allRadioButtons[random.bounded(int(allRadioButtons.size()))];
                click(f.control<QAbstractButton>(done.last()));
            } else if (action < 18) {
                done << "BDomyslne";
                QTest::mouseClick(f.control<QPushButton>(done.last()), Qt::LeftButton);
            } else {
                done << "BAnuluj";
                // The button may be disabled at this moment, and the click then does nothing. When
                // it works, it brings back a snapshot taken at the start of the sequence, in a
                // state that had already passed the checks below.
                QTest::mouseClick(f.control<QPushButton>(done.last()), Qt::LeftButton);
            }

            const int blocks = f.options.count(O::EPoziom);
            const int largest = f.options.count(O::ENPLiczba);
            // Holds the whole way to the failure: the seed, the number of the sequence and each
            // action since the last showing in order.
            const QByteArray where = QStringLiteral("seed %1, sequence %2: %3")
                                         .arg(seed).arg(sequence).arg(done.join(", ")).toUtf8();
            // Checked after every single action and not only at the end of a sequence, so a broken
            // state that a later click would repair is still found.
            QVERIFY2(f.options.isFeasible(), where.constData());
            QVERIFY2(blocks >= 2 && blocks <= 10, where.constData());
            QVERIFY2(largest >= 1 && largest <= 6, where.constData());
            // The screen has to agree with the option set at each step as well, refused steps
            // included.
            QVERIFY2(f.control<QLineEdit>("EPoziom")->text() == QString::number(blocks), where.constData());
            QVERIFY2(f.control<QCheckBox>("CBNoRepeat")->isChecked() == f.options.isOn(O::CBNoRepeat),
                     where.constData());
        }
        // Refusals are expected here and are not compared; clearing them keeps the recorder from
        // growing over the 45,000 actions.
        f.messenger.messages.clear();
    }
}

// Provides main() with a QApplication, which the widgets need. The moc file is included after it
// because a class with Q_OBJECT that is defined in a .cpp file needs its generated code in the
// same translation unit.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
