// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/optionset.h"

// The two sets differ in every option that can differ.
inline OptionSet::Values keptSet(bool second)
{
    OptionSet options;
    if (second) {
        options.setCount(OptionSet::EPoziom, 3);
        options.setCount(OptionSet::ENPLiczba, 5);
        for (int s = 0; s < OptionSet::SwitchCount; ++s)
            options.setOn(OptionSet::Switch(s), !options.isOn(OptionSet::Switch(s)));
        for (OptionSet::Choice member : { OptionSet::RBLosowo, OptionSet::RBTriangle, OptionSet::RBRandomColor,
                                          OptionSet::RBDobrzeBrawo, OptionSet::RBAddOperDodac,
                                          OptionSet::RBEqOperRownaSie })
            options.check(member);
    }
    return options.values();
}

