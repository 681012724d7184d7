// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSet>
#include <QString>

#include <array>
#include <cstdint>

class QWidget;
class TMojPanel;
struct ExerciseState;

// The addition problem of the current exercise: two addends drawn from two
// different blocks, the words for plus and equals, the text shown at the
// top of the window and where the answer box goes after it.
class TDzialanie
{
public:
    // problemLabel is the label that shows the text; its left edge places
    // the answer box.
    TDzialanie(ExerciseState &exercise, const QWidget *problemLabel);

    void Build();
    QString GetText() const;
    std::int16_t GetSum() const { return Sum; }
    // The block in the area that stands for the first addend (with equal
    // addends the leftmost one), and the other one.
    TMojPanel *FirstAddendBlock() const;
    TMojPanel *SecondAddendBlock() const;

    // How far right of the problem label's left edge the answer box stands
    // for a pair of words; -1 for a pair the program does not use.
    static int resultOffset(const QString &plusWord, const QString &equalsWord);

    std::uint8_t AddendCount = 2;
    std::array<std::int16_t, 14> Addends {}; // 1 .. AddendCount
    QSet<int> ValueSet;
    std::int16_t Sum = 0;
    QString PlusWord = QStringLiteral("+");
    QString EqualsWord = QStringLiteral("=");
    std::int32_t ResultLeft = 0;

private:
    ExerciseState &m_exercise;
    const QWidget *m_problemLabel;
};
