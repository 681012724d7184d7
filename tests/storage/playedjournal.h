// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/exercise.h"

#include <QDate>
#include <QRandomGenerator>
#include <QTimeZone>

#include <algorithm>

// Play as a child might leave it in the journal: a few dozen exercises a
// day, facts of smaller numbers learnt first, wrong sums and slow answers
// growing rarer as the days go by. For pictures of the results window, its
// end-to-end tests and its benchmark; the same seed gives the same play.
class PlayedJournal
{
public:
    explicit PlayedJournal(quint32 seed)
        : m_random(seed)
    {
    }

    // The exercises of `day` (0: the first day of `days`), at most `count`.
    QList<ExerciseRecord> day(const QDate &date, int dayIndex, int days, int count)
    {
        QList<ExerciseRecord> played;
        // How far along the child is: 0 on the first day, 1 on the last.
        const double along = days > 1 ? double(dayIndex) / (days - 1) : 1.0;
        const QDateTime start(date, QTime(16, 0), QTimeZone(3600));
        for (int k = 0; k < count; ++k) {
            ExerciseRecord r;
            r.started = start.addSecs(k * 25);
            r.firstAddend = int(m_random.bounded(7));
            r.secondAddend = int(m_random.bounded(7));
            r.plusWord = QStringLiteral("dodać");
            r.equalsWord = QStringLiteral("jest");
            r.blockCount = 4;
            r.largestNumber = 6;
            r.typing = m_random.bounded(12) != 0;
            r.msToFirstBlock = int(m_random.bounded(600, 2500));
            r.msToJoin = *r.msToFirstBlock + int(m_random.bounded(800, 3000));
            // Harder: a larger sum; easier as the days go by.
            const int sum = r.firstAddend + r.secondAddend;
            const double difficulty = std::clamp(sum / 12.0 - along * 0.5, 0.0, 1.0);
            const bool wrong = m_random.generateDouble() < 0.05 + 0.6 * difficulty;
            if (r.typing && wrong)
                r.wrongSums << ExerciseRecord::WrongSum { sum + 1 + int(m_random.bounded(2)), *r.msToJoin + 1500 };
            r.finished = !r.typing || m_random.bounded(25) != 0;
            if (r.typing && r.finished)
                r.msToRightSum = *r.msToJoin + 900 + int(difficulty * 6000 * m_random.generateDouble())
                    + int(m_random.bounded(1500));
            r.hint = m_random.bounded(8) == 0;
            r.ending = r.finished ? ExerciseEvent::ByArrow : ExerciseEvent::BySettings;
            played << r;
        }
        return played;
    }

private:
    QRandomGenerator m_random;
};
