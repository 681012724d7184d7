// The settings window: its creation step, its defaults, its controls kept in
// step with the option set, its radio groups and its layout.
#include "platform/fanfare.h"
#include "settings/optionset.h"
#include "settings/u_parametry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using O = OptionSet;

namespace {

// A settings window over its own option set, with a fanfare file that
// exists or not as the test says; it records every path it was asked about.
struct Fixture
{
    explicit Fixture(bool fanfarePresent = true)
        : window(options, nullptr, [this, fanfarePresent](const QString &path) {
            askedPaths << path;
            return fanfarePresent;
        })
    {
    }

    template<typename T = QWidget>
    T *control(const QString &name)
    {
        T *found = window.findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    // Shows the window and waits until it is on screen, so that mouse
    // clicks reach the controls.
    void show()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the settings window was never exposed");
    }

    QStringList askedPaths;
    OptionSet options;
    TFParametry window;
};

void click(QAbstractButton *button)
{
    // On the indicator, which is a hit for check boxes and radio buttons
    // whatever the length of their caption.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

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

const QStringList allRadioButtons = {
    "RBLinia", "RBDomino", "RBLosowo",
    "RBCircle", "RBSquare", "RBDiamond", "RBTriangle", "RBRandomShape",
    "RBBlack", "RBGreen", "RBRed", "RBRandomColor",
    "RBOkrzyk", "RBoklaski", "RBDobrzeBrawo", "RBNoAward",
    "RBAddOperPlus", "RBAddOperAnd", "RBAddOperDodac",
    "RBEqOperEq", "RBEqOperIs", "RBEqOperRownaSie",
};

} // namespace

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
    void theFocusChainFollowsTheDesignedOrder();
    void tabSkipsTheDisabledCountBoxes();
};

void TestSettings::creationChoosesTheRewardByTheFanfareFile_data()
{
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

    QCOMPARE(f.askedPaths, QStringList { fanfarePath() });
    QVERIFY(f.options.isChecked(O::Choice(member)));
    QVERIFY(f.control<QRadioButton>(checked)->isChecked());
    for (const char *name : { "RBOkrzyk", "RBoklaski", "RBDobrzeBrawo", "RBNoAward" }) {
        if (name != checked)
            QVERIFY2(!f.control<QRadioButton>(name)->isChecked(), name);
    }
    QCOMPARE(f.control<QLineEdit>("EPoziom")->text(), QString("4"));
    QCOMPARE(f.options.count(O::EPoziom), 4);
}

void TestSettings::creationLeavesTheDesignValuesTheDefaultsOverwrite()
{
    // The window is created with its design values, which the option set
    // takes over; four of them are overwritten before anyone sees them.
    Fixture f;

    QVERIFY(!f.options.isOn(O::CBNoRepeat));
    QVERIFY(!f.options.isOn(O::CBZero));
    for (O::Choice member : { O::RBLinia, O::RBDomino, O::RBLosowo })
        QVERIFY(!f.options.isChecked(member));
    for (const char *name : { "RBLinia", "RBDomino", "RBLosowo" })
        QVERIFY2(!f.control<QRadioButton>(name)->isChecked(), name);
}

void TestSettings::creationFollowedByTheDefaultsGivesTheStartValues()
{
    Fixture f(false);
    f.window.BDomyslneClick();

    const OptionSet start;
    for (int c = 0; c < O::CountCount; ++c)
        QCOMPARE(f.options.countText(O::Count(c)), start.countText(O::Count(c)));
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
    f.window.BDomyslneClick();
    f.show();
    auto *box = f.control<QCheckBox>(name);
    QVERIFY(f.options.isOn(O::Switch(which)));

    click(box);
    QVERIFY(!box->isChecked());
    QVERIFY(!f.options.isOn(O::Switch(which)));

    click(box);
    QVERIFY(f.options.isOn(O::Switch(which)));
}

void TestSettings::clickingAChoiceChecksItsOptionAtOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("member");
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
    clickingASwitchChangesItsOptionAtOnce_data();
}

void TestSettings::aSwitchChangedInTheOptionSetShowsInItsControl()
{
    QFETCH(QString, name);
    QFETCH(int, which);

    Fixture f;
    f.window.BDomyslneClick();
    auto *box = f.control<QCheckBox>(name);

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
    QHash<QString, bool> before;
    for (const QString &name : allRadioButtons)
        before.insert(name, f.control<QRadioButton>(name)->isChecked());

    click(f.control<QRadioButton>(clicked));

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

    Fixture f;
    QWidget *control = f.control(name);
    const QPoint clientOrigin = control->parentWidget()->contentsRect().topLeft();

    QCOMPARE(captionOf(control), caption);
    QCOMPARE(control->geometry().translated(-clientOrigin), geometry);
}

void TestSettings::windowIsASlimToolWindowWithoutTitleBarButtons()
{
    Fixture f;

    QCOMPARE(f.window.windowTitle(), QString("  Welmora - ustawienia programu"));
    QCOMPARE(f.window.size(), QSize(696, 743));
    const Qt::WindowFlags flags = f.window.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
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

    QCOMPARE(QApplication::focusWidget(), f.control("BOK"));
}

void TestSettings::theFocusChainFollowsTheDesignedOrder()
{
    Fixture f;

    // The members of each group box come where their box stands. Tab itself
    // enters a radio group once and the arrow keys move within it, as Qt
    // does everywhere.
    const QStringList expected = {
        "EPoziom", "BOK", "BPlus", "BMinus", "CBNoRepeat", "CBShowCyfry",
        "RBLinia", "RBDomino", "RBLosowo",
        "RBSquare", "RBDiamond", "RBCircle", "RBTriangle", "RBRandomShape",
        "RBGreen", "RBRed", "RBBlack", "RBRandomColor", "BDomyslne", "BAnuluj",
        "ENPLiczba", "BPlus1", "BMinus1", "RBOkrzyk", "RBoklaski", "RBNoAward", "RBDobrzeBrawo",
        "CBZero", "RBAddOperAnd", "RBAddOperPlus", "RBAddOperDodac",
        "RBEqOperIs", "RBEqOperEq", "RBEqOperRownaSie",
        "CBSoundEffect", "CBWpiszSam", "CBSprJeszRaz", "CBRedWynik",
    };
    QWidget *first = f.control(expected.first());
    QStringList chain;
    for (QWidget *w = first; chain.size() <= expected.size(); w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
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

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.control("BPlus"));

    // From the cancel button onwards the next stop is past ENPLiczba.
    f.control("BAnuluj")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.control("BPlus1"));

    // Past the last control the walk comes round to OK, not to EPoziom.
    f.control("CBRedWynik")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.control("BOK"));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
