// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class OptionSet;
class RandomSource;

// A block of the exercise as the problem sees it.
struct TBlockRecord
{
    int value = 0;
    // Stands in the problem area below the lower line.
    bool inProblem = false;
    // Its left edge in the window.
    int left = 0;
};

// The addition problem of the current exercise: two addends drawn from two
// different blocks, the words for plus and equals, the text shown at the
// top of the window and where the answer box goes after it.
class TDzialanie
{
    Q_DECLARE_TR_FUNCTIONS(TDzialanie)

public:
    // problemLeft is the left edge of the label that shows the text; the
    // answer box is placed from it.
    TDzialanie(const OptionSet &options, RandomSource &random, int problemLeft);

    // Draws the problem from the values of the exercise's blocks, in table
    // order (blockValues[0] is block 1's).
    void Build(const QList<int> &blockValues);
    QString GetText() const;
    std::int16_t GetSum() const { return Sum; }
    // The block in the area that stands for the first addend (with equal
    // addends the leftmost one), and the other one: their numbers in the
    // table (1 ..), or 0 for none.
    int FirstAddendBlock(const QList<TBlockRecord> &blocks) const;
    int SecondAddendBlock(const QList<TBlockRecord> &blocks) const;

    // How far right of the problem label's left edge the answer box stands
    // for a pair of words; -1 for a pair the program does not use.
    static int resultOffset(const QString &plusWord, const QString &equalsWord);

    // How wide a word is in the problem's font, in the window's pixels. It
    // places the answer box after words of another language than Polish,
    // whose offsets were measured for its words alone.
    void setWordWidth(std::function<int(const QString &)> width) { m_wordWidth = std::move(width); }

    std::uint8_t AddendCount = 2;
    std::array<std::int16_t, 14> Addends {}; // 1 .. AddendCount
    QSet<int> ValueSet;
    std::int16_t Sum = 0;
    QString PlusWord = QStringLiteral("+");
    QString EqualsWord = QStringLiteral("=");
    std::int32_t ResultLeft = 0;

private:
    const OptionSet &m_options;
    RandomSource &m_random;
    int m_problemLeft;
    std::function<int(const QString &)> m_wordWidth;
};
