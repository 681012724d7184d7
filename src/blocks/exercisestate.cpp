// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercisestate.h"

#include "blocks/tmojpanel.h"
#include "model/u_obdzielacz.h"

QList<int> blockValues(const ExerciseState &exercise)
{
    QList<int> values;
    for (int i = 1; i <= exercise.Obdzielacz->BlockCount; ++i) {
        const TMojPanel *block = exercise.Blocks[i];
        // A gone block still adds an entry, so later blocks keep their index: values 4, gone, 6
        // give 4, 0, 6. Skipping it would shift block 3 into block 2's place.
        values << (block ? block->GetValue() : 0);
    }
    return values;
}

QList<TBlockRecord> blockRecords(const ExerciseState &exercise)
{
    QList<TBlockRecord> records;
    for (int i = 1; i <= exercise.Obdzielacz->BlockCount; ++i) {
        const TMojPanel *block = exercise.Blocks[i];
        // The default record likewise holds the place, keeping this list aligned with blockValues.
        records << (block ? TBlockRecord { block->GetValue(), block->InProblem, block->x() } : TBlockRecord {});
    }
    return records;
}
