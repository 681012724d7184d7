// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The option set on its own: start values, choice groups, defaults and the
// feasibility rule.
#include "model/optionset.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using O = OptionSet;

// Checks OptionSet without any window: what a new set holds, how checking one choice affects its
// group, which calls emit signals, and when the block count and the largest number fit together.
// Qt Test runs each private slot as a test. A slot ending in _data fills a table first, and the
// slot of the same name then runs once per row, reading the columns with QFETCH. Every test body
// builds its own OptionSet, so nothing carries over between tests or rows. Enumerators travel
// through the tables as int and are cast back where they are used.
class TestOptionSet : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTheStartValues();
    void checkingAMemberUnchecksTheRestOfItsGroupOnly_data();
    void checkingAMemberUnchecksTheRestOfItsGroupOnly();
    void uncheckLeavesAGroupEmpty();
    void countsAreHeldAsDecimalText();
    void changesAreSignalledOnlyWhenSomethingChanges();
    void defaultsLeaveTheAnswerSwitchesAlone_data();
    void defaultsLeaveTheAnswerSwitchesAlone();
    void feasibilityRule_data();
    void feasibilityRule();
    void theRuleSaysWhichChangeKeepsIt_data();
    void theRuleSaysWhichChangeKeepsIt();
    void aSnapshotLeavesTheAnswerSwitchesAlone();
};

void TestOptionSet::startsWithTheStartValues()
{
    const OptionSet options;
    QCOMPARE(options.count(O::EPoziom), 4);
    QCOMPARE(options.count(O::ENPLiczba), 6);
    for (int s = 0; s < O::SwitchCount; ++s)
        QVERIFY2(options.isOn(O::Switch(s)), qPrintable(QString::number(s)));

    // One member from each of the six groups; any choice not listed here must start unchecked.
    const QList<O::Choice> checked = { O::RBLinia, O::RBCircle, O::RBBlack, O::RBOkrzyk,
                                       O::RBAddOperPlus, O::RBEqOperEq };
    for (int c = 0; c < O::ChoiceCount; ++c)
        QCOMPARE(options.isChecked(O::Choice(c)), checked.contains(O::Choice(c)));
    // The no-repeat switch starts on like the others, so this holds because 4 blocks need no more
    // than 6 numbers.
    QVERIFY(options.isFeasible());
}

void TestOptionSet::checkingAMemberUnchecksTheRestOfItsGroupOnly_data()
{
    // A group is a run of consecutive enumerators from first to last. Each row checks a member
    // other than the one checked at the start, so the check has to move within the group.
    QTest::addColumn<int>("member");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    QTest::newRow("arrangement") << int(O::RBLosowo) << int(O::RBLinia) << int(O::RBLosowo);
    QTest::newRow("shape") << int(O::RBTriangle) << int(O::RBCircle) << int(O::RBRandomShape);
    QTest::newRow("colour") << int(O::RBRandomColor) << int(O::RBBlack) << int(O::RBRandomColor);
    QTest::newRow("reward") << int(O::RBNoAward) << int(O::RBOkrzyk) << int(O::RBNoAward);
    QTest::newRow("plus word") << int(O::RBAddOperDodac) << int(O::RBAddOperPlus) << int(O::RBAddOperDodac);
    QTest::newRow("equals word") << int(O::RBEqOperIs) << int(O::RBEqOperEq) << int(O::RBEqOperRownaSie);
}

void TestOptionSet::checkingAMemberUnchecksTheRestOfItsGroupOnly()
{
    QFETCH(int, member);
    QFETCH(int, first);
    QFETCH(int, last);

    OptionSet options;
    QList<bool> before;
    // Taken before the check, so that the other five groups can be compared with what they held.
    for (int c = 0; c < O::ChoiceCount; ++c)
        before << options.isChecked(O::Choice(c));

    options.check(O::Choice(member));
    QCOMPARE(O::groupFirst(O::Choice(member)), O::Choice(first));
    QCOMPARE(O::groupLast(O::Choice(member)), O::Choice(last));
    for (int c = 0; c < O::ChoiceCount; ++c) {
        // For the "shape" row, RBTriangle must be the only one checked between RBCircle and
        // RBRandomShape, while RBLinia and RBBlack, outside that range, stay checked.
        if (c >= first && c <= last)
            QCOMPARE(options.isChecked(O::Choice(c)), c == member);
        else
            QCOMPARE(options.isChecked(O::Choice(c)), before[c]);
    }
}

void TestOptionSet::uncheckLeavesAGroupEmpty()
{
    OptionSet options;
    // RBLinia is the checked member at the start, so removing it must leave nothing checked; no
    // neighbour takes its place.
    options.uncheck(O::RBLinia);
    QVERIFY(!options.isChecked(O::RBLinia));
    QVERIFY(!options.isChecked(O::RBDomino));
    QVERIFY(!options.isChecked(O::RBLosowo));
    // Unchecking a member that is not checked leaves the group as it is.
    options.uncheck(O::RBCircle);
    options.uncheck(O::RBSquare);
    QVERIFY(options.isChecked(O::RBCircle) == false);
    options.check(O::RBSquare);
    // RBSquare is now the checked member. An uncheck that cleared the whole group instead of the
    // named member would fail here.
    options.uncheck(O::RBCircle);
    QVERIFY(options.isChecked(O::RBSquare));
}

void TestOptionSet::countsAreHeldAsDecimalText()
{
    OptionSet options;
    QCOMPARE(options.countText(O::EPoziom), QStringLiteral("4"));
    // Two digits show that the text and the number agree beyond a single character; the other
    // count must keep its 6.
    options.setCount(O::EPoziom, 10);
    QCOMPARE(options.countText(O::EPoziom), QStringLiteral("10"));
    QCOMPARE(options.count(O::EPoziom), 10);
    QCOMPARE(options.countText(O::ENPLiczba), QStringLiteral("6"));
}

void TestOptionSet::changesAreSignalledOnlyWhenSomethingChanges()
{
    OptionSet options;
    QSignalSpy counts(&options, &OptionSet::countChanged);
    QSignalSpy switches(&options, &OptionSet::switchChanged);
    QSignalSpy choices(&options, &OptionSet::choiceChanged);

    // These three calls repeat the start values: 4 blocks, CBZero on, RBCircle checked. A signal
    // count cannot be negative, so a sum of 0 means that none of the three signals came.
    options.setCount(O::EPoziom, 4);
    options.setOn(O::CBZero, true);
    options.check(O::RBCircle);
    QCOMPARE(counts.count() + switches.count() + choices.count(), 0);

    options.setCount(O::EPoziom, 5);
    options.setOn(O::CBZero, false);
    options.check(O::RBSquare);
    QCOMPARE(counts.count(), 1);
    QCOMPARE(switches.count(), 1);
    // One member went off, one went on.
    QCOMPARE(choices.count(), 2);
}

void TestOptionSet::defaultsLeaveTheAnswerSwitchesAlone_data()
{
    // Each row names one switch, so a failure in the final check on it shows which one was reset.
    QTest::addColumn<int>("kept");
    QTest::newRow("CBWpiszSam") << int(O::CBWpiszSam);
    QTest::newRow("CBSprJeszRaz") << int(O::CBSprJeszRaz);
    QTest::newRow("CBRedWynik") << int(O::CBRedWynik);
}

void TestOptionSet::defaultsLeaveTheAnswerSwitchesAlone()
{
    QFETCH(int, kept);

    OptionSet options;
    // Everything away from its default...
    options.setCount(O::EPoziom, 9);
    options.setCount(O::ENPLiczba, 2);
    for (int s = 0; s < O::SwitchCount; ++s)
        options.setOn(O::Switch(s), false);
    for (O::Choice c : { O::RBLosowo, O::RBRandomShape, O::RBRandomColor, O::RBNoAward,
                         O::RBAddOperDodac, O::RBEqOperRownaSie })
        options.check(c);

    options.applyDefaults();

    // An untouched set serves as the reference, so the loops below need no list of defaults.
    OptionSet fresh;
    for (int s = 0; s < O::SwitchCount; ++s) {
        const bool isKept = s == O::CBWpiszSam || s == O::CBSprJeszRaz || s == O::CBRedWynik;
        // The three answer switches were turned off above and must still be off; the others must
        // be back to their start value.
        QCOMPARE(options.isOn(O::Switch(s)), isKept ? false : fresh.isOn(O::Switch(s)));
    }
    QVERIFY(!options.isOn(O::Switch(kept)));
    for (int c = 0; c < O::ChoiceCount; ++c)
        QCOMPARE(options.isChecked(O::Choice(c)), fresh.isChecked(O::Choice(c)));
    QCOMPARE(options.count(O::EPoziom), 4);
    QCOMPARE(options.count(O::ENPLiczba), 6);
}

void TestOptionSet::feasibilityRule_data()
{
    // The expected result is true when repeats are allowed or when blocks is at most largest: 6 of
    // 6 fits, 7 of 6 does not.
    QTest::addColumn<bool>("noRepeat");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("largest");
    QTest::addColumn<bool>("zero");
    QTest::addColumn<bool>("feasible");

    QTest::newRow("equal") << true << 6 << 6 << false << true;
    QTest::newRow("one block too many") << true << 7 << 6 << false << false;
    // Zero would give a seventh value, but the rule does not count it.
    QTest::newRow("zero not counted") << true << 7 << 6 << true << false;
    QTest::newRow("repeats allowed") << false << 10 << 1 << true << true;
    QTest::newRow("fewest") << true << 2 << 2 << false << true;
}

void TestOptionSet::feasibilityRule()
{
    QFETCH(bool, noRepeat);
    QFETCH(int, blocks);
    QFETCH(int, largest);
    QFETCH(bool, zero);
    QFETCH(bool, feasible);

    OptionSet options;
    options.setOn(O::CBZero, zero);
    options.setOn(O::CBNoRepeat, noRepeat);
    // The setters must store a combination that breaks the rule, such as 7 blocks with a largest
    // number of 6, or isFeasible() could not report false.
    options.setCount(O::EPoziom, blocks);
    options.setCount(O::ENPLiczba, largest);
    QCOMPARE(options.isFeasible(), feasible);
}

void TestOptionSet::theRuleSaysWhichChangeKeepsIt_data()
{
    QTest::addColumn<bool>("noRepeat");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("largest");
    QTest::addColumn<bool>("raise");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<bool>("turnOn");

    // raise and lower ask about moving a count by one, turnOn about the switch with the counts as
    // they are. At 5 and 5 both moves break the rule (6 over 5, 5 over 4), yet turnOn holds; at 5
    // and 6 either move ends in equality.
    QTest::newRow("room both ways") << true << 4 << 6 << true << true << true;
    QTest::newRow("equal") << true << 5 << 5 << false << false << true;
    QTest::newRow("one apart") << true << 5 << 6 << true << true << true;
    // With repeats allowed either count may move, but 7 blocks over 3 numbers forbid turning the
    // switch on.
    QTest::newRow("repeats allowed, blocks over") << false << 7 << 3 << true << true << false;
    QTest::newRow("repeats allowed, equal") << false << 3 << 3 << true << true << true;
}

void TestOptionSet::theRuleSaysWhichChangeKeepsIt()
{
    QFETCH(bool, noRepeat);
    QFETCH(int, blocks);
    QFETCH(int, largest);
    QFETCH(bool, raise);
    QFETCH(bool, lower);
    QFETCH(bool, turnOn);

    OptionSet options;
    options.setOn(O::CBNoRepeat, noRepeat);
    options.setCount(O::EPoziom, blocks);
    options.setCount(O::ENPLiczba, largest);
    QCOMPARE(options.ruleLetsRaiseBlockCount(), raise);
    QCOMPARE(options.ruleLetsLowerLargestNumber(), lower);
    QCOMPARE(options.mayTurnOnNoRepeat(), turnOn);

    // Each answer agrees with the rule after the change.
    for (auto [allowed, change] : { std::pair<bool, std::function<void(OptionSet &)>> {
                                        raise, [](OptionSet &o) { o.setCount(O::EPoziom, o.count(O::EPoziom) + 1); } },
                                    { lower, [](OptionSet &o) { o.setCount(O::ENPLiczba, o.count(O::ENPLiczba) - 1); } },
                                    { turnOn, [](OptionSet &o) { o.setOn(O::CBNoRepeat, true); } } }) {
        // Each change starts from a new copy of the row's values, so one change cannot influence
        // the verdict on the next.
        OptionSet changed;
        changed.setValues(options.values());
        change(changed);
        QCOMPARE(changed.isFeasible(), allowed);
    }
}

void TestOptionSet::aSnapshotLeavesTheAnswerSwitchesAlone()
{
    OptionSet options;
    const OptionSet::Snapshot taken = options.snapshot();
    // The snapshot is what putBack() takes; the full values are kept separately to compare with,
    // switches included.
    const OptionSet::Values before = options.values();
    options.setCount(O::EPoziom, 3);
    options.setCount(O::ENPLiczba, 4);
    options.check(O::RBTriangle);
    // This leaves the group empty, so putBack() must check a member again and not merely move the
    // check.
    options.uncheck(O::RBEqOperEq);
    for (int s = 0; s < O::SwitchCount; ++s)
        options.setOn(O::Switch(s), false);

    options.putBack(taken);

    const OptionSet::Values after = options.values();
    QCOMPARE(after.counts, before.counts);
    QCOMPARE(after.choices, before.choices);
    for (int s = 0; s < O::SwitchCount; ++s) {
        // The answer switches were on when the snapshot was taken and were turned off afterwards.
        // They must stay off, while the other switches return to their earlier state.
        const bool answering = s == O::CBWpiszSam || s == O::CBSprJeszRaz || s == O::CBRedWynik;
        QCOMPARE(after.switches[s], answering ? false : before.switches[s]);
    }
}

// Supplies main() for this test class. The moc output is included below because a class with
// Q_OBJECT defined in a .cpp file needs its meta-object code compiled after the class definition.
QTEST_MAIN(TestOptionSet)
#include "tst_optionset.moc"
