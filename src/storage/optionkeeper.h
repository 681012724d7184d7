// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/optionset.h"

#include <QString>

// Keeps the options for the next run: the settings window's OK hands them
// over. The program passes its settings store, tests a recording fake.
class OptionKeeper
{
public:
    virtual ~OptionKeeper() = default;

    // False when they could not be kept (a folder that cannot be written,
    // a full disk); the run goes on with them all the same.
    virtual bool keep(const OptionSet::Values &values) = 0;
    // Where they are kept, for a message that says so.
    virtual QString userPlace() const = 0;
};
