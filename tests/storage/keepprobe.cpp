// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps two sets of options in turn, as OK in the settings window keeps
// them, until it is killed; tst_keepkill kills it at random moments.
//
//   keepprobe FILE
#include "keepsets.h"
#include "model/optionset.h"
#include "storage/settingsstore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: keepprobe FILE\n");
        return 2;
    }
    SettingsStore store(QString::fromLocal8Bit(argv[1]), QString());
    const OptionSet::Values sets[] = { keptSet(false), keptSet(true) };
    // The first keep also clears the lock file a killed run left behind,
    // which takes a while; the kills are meant for the keeping itself.
    if (!store.keep(sets[1])) {
        std::fprintf(stderr, "keepprobe: the first keep failed\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (unsigned long n = 0;; ++n) {
        if (!store.keep(sets[n % 2])) {
            std::fprintf(stderr, "keepprobe: keep %lu failed\n", n);
            return 1;
        }
    }
}
