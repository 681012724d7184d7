// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/browser.h"
#include "platform/messenger.h"
#include "platform/platform.h"
#include "sound/soundoutput.h"
#include "platform/systemservices.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <deque>

// Records every sound request as "clip:<name>", "file:<path>" or "beep".
class RecordingSound : public SoundOutput
{
public:
    void playClip(const QString &name) override { calls << QStringLiteral("clip:") + name; }
    void playFile(const QString &path) override { calls << QStringLiteral("file:") + path; }
    void beep() override { calls << QStringLiteral("beep"); }

    QStringList calls;
};

class FixedScreen : public ScreenInfo
{
public:
    explicit FixedScreen(QSize size = QSize(1366, 768)) : size(size), available(QPoint(0, 0), size) {}
    QSize primaryScreenSize() const override { return size; }
    QRect availableArea(const QWidget *) const override { return available; }
    bool canPlaceWindows() const override { return placeable; }

    QSize size;
    QRect available;
    bool placeable = true;
};

class FixedClock : public TickClock
{
public:
    std::uint32_t tickCount() const override { return ticks; }

    std::uint32_t ticks = 12345;
};

// A seeded generator that can be told what to answer next: queued values
// come first (each taken modulo n), then the seeded sequence. It also
// remembers the seed it was given.
class ScriptedRandom : public RandomSource
{
public:
    void seed(std::uint32_t s) override;
    int below(int n) override;

    std::deque<int> queued;
    std::uint32_t lastSeed = 0;
    int seedCalls = 0;

private:
    SeededRandom m_generator;
};

// All fakes together, ready to hand to the exercise window.
struct FakePlatform
{
    explicit FakePlatform(QSize screenSize = QSize(1366, 768)) : screen(screenSize) {}

    RecordingSound sound;
    FixedScreen screen;
    FixedClock clock;
    ScriptedRandom random;
    Platform platform() { return Platform { sound, screen, clock, random }; }
};

// Records every message instead of showing a box that would wait for a
// user.
class RecordingMessenger : public Messenger
{
public:
    enum Kind { Information, Error };

    struct Message
    {
        Kind kind;
        QPointer<QWidget> parent;
        QString caption; // empty for an error, whose caption is the standard one
        QString text;
    };

    void information(QWidget *parent, const QString &caption, const QString &text) override
    {
        messages.append({ Information, parent, caption, text });
    }
    void error(QWidget *parent, const QString &text) override
    {
        messages.append({ Error, parent, QString(), text });
    }

    QList<Message> messages;
};

// A browser that is looked up and started on paper only: it answers the
// lookup with `browser` and records every start, succeeding or not as told.
class RecordingBrowser : public BrowserLauncher
{
public:
    struct Start
    {
        QString program;
        QStringList args;
    };

    Browser defaultBrowser() override
    {
        ++lookups;
        return browser;
    }
    bool startDetached(const QString &program, const QStringList &args) override
    {
        starts.append({ program, args });
        return startSucceeds;
    }

    Browser browser { QStringLiteral("xdg-open"), QStringLiteral("%s") };
    bool startSucceeds = true;
    int lookups = 0;
    QList<Start> starts;
};
