#pragma once

#include "platform/platform.h"
#include "platform/soundoutput.h"
#include "platform/systemservices.h"

#include <QSize>
#include <QStringList>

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
    explicit FixedScreen(QSize size = QSize(1366, 768)) : size(size) {}
    QSize primaryScreenSize() const override { return size; }

    QSize size;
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
