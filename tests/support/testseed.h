// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <QtGlobal>

// The seed of a test's random choices. A test starts from its own fixed seed
// unless told otherwise, so that a failure happens again on the next run and
// on every machine:
//   WELMORA_TEST_SEED=N       replays every random test with seed N
//   WELMORA_TEST_SEED=random  a new seed for each, printed like any other
//   the test's own variable   (WELMORA_SOAK_SEED for the soak) that test
//                             alone; it wins over WELMORA_TEST_SEED
// The seed is printed before anything is drawn from it, so the output of a
// failed run always says how to replay it; tests also put it in their
// failure messages.
inline quint32 testSeed(quint32 fallback, const char *ownVariable = nullptr)
{
    const char *from = nullptr;
    for (const char *name : { ownVariable, "WELMORA_TEST_SEED" }) {
        if (name && !qgetenv(name).trimmed().isEmpty()) {
            from = name;
            break;
        }
    }
    if (!from) {
        qInfo("seed %u (the default; replay with WELMORA_TEST_SEED=%u)", fallback, fallback);
        return fallback;
    }

    const QByteArray text = qgetenv(from).trimmed();
    quint32 seed = 0;
    if (text == "random") {
        seed = QRandomGenerator::system()->generate();
    } else {
        bool ok = false;
        seed = text.toUInt(&ok);
        // A mistyped seed silently replaced by the default would replay
        // something else than what was asked for.
        if (!ok)
            qFatal("%s=%s is not a seed: a number from 0 to 4294967295, or \"random\"", from, text.constData());
    }
    qInfo("seed %u (from %s=%s; replay with WELMORA_TEST_SEED=%u)", seed, from, text.constData(), seed);
    return seed;
}
