// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <array>

// The whole configuration of the exercises: two counts, seven switches and
// six choices, named after the settings window's controls that show them.
//
// The set lives from program start to program end, independent of any
// window. Readers ask it at the moment they need a value and never keep a
// copy; the settings window is its only editor and its view, kept in step
// through optionChanged().
//
// Feasibility rule: while CBNoRepeat is on, EPoziom (block count) is at most
// ENPLiczba (largest number shown). Block values are drawn until an unused
// one turns up, so that draw only ends because the rule holds. The set owns
// the rule and says which change keeps it (raising the count, lowering the
// largest number, turning CBNoRepeat on); the settings window and the
// settings read at start ask it before they change anything. The set itself
// does not refuse a write.
class OptionSet : public QObject
{
    Q_OBJECT

public:
    enum Count { EPoziom, ENPLiczba, CountCount };

    enum Switch {
        CBNoRepeat,
        CBShowCyfry,
        CBSoundEffect,
        CBZero,
        CBWpiszSam,
        CBSprJeszRaz,
        CBRedWynik,
        SwitchCount
    };

    // Members of the six radio groups, in group order.
    enum Choice {
        RBLinia, RBDomino, RBLosowo,
        RBCircle, RBSquare, RBDiamond, RBTriangle, RBRandomShape,
        RBBlack, RBGreen, RBRed, RBRandomColor,
        RBOkrzyk, RBoklaski, RBDobrzeBrawo, RBNoAward,
        RBAddOperPlus, RBAddOperAnd, RBAddOperDodac,
        RBEqOperEq, RBEqOperIs, RBEqOperRownaSie,
        ChoiceCount
    };

    static constexpr int MinBlockCount = 2;
    static constexpr int MaxBlockCount = 10;
    static constexpr int MinLargestNumber = 1;
    static constexpr int MaxLargestNumber = 6;

    explicit OptionSet(QObject *parent = nullptr);

    // Counts are held as the decimal text that the settings window shows.
    QString countText(Count which) const;
    int count(Count which) const;
    void setCount(Count which, int value);

    bool isOn(Switch which) const;
    void setOn(Switch which, bool on);

    bool isChecked(Choice member) const;
    // Checks one member and unchecks the others of its group.
    void check(Choice member);
    // Leaves its group with no member checked (as a radio group can be
    // before anything was chosen).
    void uncheck(Choice member);

    // The first and last member of the group that holds a member.
    static Choice groupFirst(Choice member);
    static Choice groupLast(Choice member);

    bool isFeasible() const;
    // Whether the rule lets the block count go up by one, the largest
    // number down by one, or CBNoRepeat be turned on, from the values as
    // they stand (the counts' limits aside).
    bool ruleLetsRaiseBlockCount() const;
    bool ruleLetsLowerLargestNumber() const;
    bool mayTurnOnNoRepeat() const;

    // The defaults of the settings window: every option back to its start
    // value except CBWpiszSam, CBSprJeszRaz and CBRedWynik, which stay.
    void applyDefaults();

    // The values every run starts with.
    void resetToStartValues();

    // Every value at once, to be put back just as it was.
    struct Values
    {
        std::array<QString, CountCount> counts;
        std::array<bool, SwitchCount> switches {};
        std::array<bool, ChoiceCount> choices {};
    };
    Values values() const;
    // The rule on values not (yet) in a set: what is read from a file.
    static bool isFeasible(const Values &values);
    // Puts every value back, telling each one that changes.
    void setValues(const Values &values);

    // The start values, the program's own unless an administrator gave
    // others; they must keep the rule.
    const Values &startValues() const { return m_startValues; }
    void setStartValues(const Values &values);

    // What "Anuluj zmiany" puts back: every option but CBWpiszSam,
    // CBSprJeszRaz and CBRedWynik, which it leaves as they are. Taken from
    // a set that kept the rule, it keeps it when put back.
    struct Snapshot
    {
        std::array<QString, CountCount> counts;
        std::array<bool, 4> switches {};
        std::array<bool, ChoiceCount> choices {};
    };
    static constexpr std::array<Switch, 4> SnapshotSwitches = {
        CBNoRepeat, CBShowCyfry, CBSoundEffect, CBZero,
    };
    Snapshot snapshot() const;
    void putBack(const Snapshot &snapshot);

signals:
    void countChanged(OptionSet::Count which);
    void switchChanged(OptionSet::Switch which);
    void choiceChanged(OptionSet::Choice member);

private:
    Values m_startValues;
    std::array<QString, CountCount> m_counts;
    std::array<bool, SwitchCount> m_switches {};
    std::array<bool, ChoiceCount> m_choices {};
};
