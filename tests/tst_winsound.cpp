// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows sound output: which system call each sound makes, and with
// what. Built and run for Windows only.
#include "sound/fanfare.h"
#include "sound/windows/winsoundoutput.h"

#include <QResource>
#include <QTest>

#include <windows.h>
#include <mmsystem.h>

namespace {

// Checks the sound output against a recorder that takes the place of the system calls, so nothing
// is heard and no sound device is needed. The recorder hands WinSoundOutput three callbacks: two
// store their arguments and report success, the third counts. A test of the output makes a
// recorder, builds the output on it, calls one method and reads back what was stored. The
// fanfare's path is tested apart, by changing an environment variable around the call.
struct Call
{
    const void *sound = nullptr;
    QString file;
    unsigned flags = 0;
};

// The calls the output made, instead of sounds.
struct Recorder
{
    // The callbacks hold a pointer to this recorder, so it must stay in place and outlive the
    // output; the tests declare it first, so it is destroyed last.
    WinSoundOutput::Api api()
    {
        return {
            [this](const void *sound, const wchar_t *file, unsigned flags) {
                // The path is copied because the caller's buffer may be gone by the time a test
                // looks; a null path is stored as an empty string. The sound is kept as a bare
                // address for comparing.
                plays.push_back({ sound, file ? QString::fromWCharArray(file) : QString(), flags });
                return true;
            },
            [this](unsigned type) {
                beeps.push_back(type);
                return true;
            },
            [this] { ++waveOutputLoads; },
        };
    }

    std::vector<Call> plays;
    std::vector<unsigned> beeps;
    int waveOutputLoads = 0;
};

} // namespace

class TestWinSound : public QObject
{
    Q_OBJECT

private slots:
    void clipsPlayFromTheProgramsImage_data();
    void clipsPlayFromTheProgramsImage();
    void anUnknownClipBeeps();
    void filesPlayByTheirNativePath();
    void theBeepIsTheDefaultMessageBeep();
    void theFanfareIsTadaInTheSystemsMediaFolder();
    void preparingLoadsTheWaveOutputAndSoundsNothing();
};

void TestWinSound::clipsPlayFromTheProgramsImage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("resource");
    QTest::newRow("dobrzebrawo") << "dobrzebrawo" << ":/sounds/dobrzebrawo.wav";
    QTest::newRow("oklaski") << "oklaski" << ":/sounds/oklaski.wav";
    QTest::newRow("sprobujjeszczeraz") << "sprobujjeszczeraz" << ":/sounds/sprobujjeszczeraz.wav";
    // A name in capitals must still find the resource with the lower-case name.
    QTest::newRow("any case") << "OKLASKI" << ":/sounds/oklaski.wav";
}

void TestWinSound::clipsPlayFromTheProgramsImage()
{
    QFETCH(QString, name);
    QFETCH(QString, resource);

    Recorder calls;
    WinSoundOutput output(calls.api());
    output.playClip(name);

    QCOMPARE(calls.plays.size(), size_t(1));
    QVERIFY(calls.beeps.empty());
    // Addresses are compared, not contents: SND_ASYNC returns while the sound still plays, so the
    // bytes must outlast the call, as a temporary copy would not.
    const QResource clip(resource);
    // The resource's own bytes, a whole WAV file, where they lie.
    QCOMPARE(calls.plays[0].sound, static_cast<const void *>(clip.data()));
    // A resource stored compressed would not begin with these four letters.
    QVERIFY(QByteArray(reinterpret_cast<const char *>(clip.data()), 4) == "RIFF");
    QVERIFY(calls.plays[0].file.isEmpty());
    QCOMPARE(calls.plays[0].flags, unsigned(SND_MEMORY | SND_ASYNC));
}

void TestWinSound::anUnknownClipBeeps()
{
    Recorder calls;
    WinSoundOutput output(calls.api());
    output.playClip(QStringLiteral("fanfara"));
    QVERIFY(calls.plays.empty());
    // The fallback is exactly one beep of type 0, the value of MB_OK.
    QCOMPARE(calls.beeps, std::vector<unsigned>({ 0u }));
}

void TestWinSound::filesPlayByTheirNativePath()
{
    Recorder calls;
    WinSoundOutput output(calls.api());
    output.playFile(QStringLiteral("C:/Windows/Media/tada.wav"));
    QCOMPARE(calls.plays.size(), size_t(1));
    // The reverse of a clip: no memory address, only a path, with SND_FILENAME to say so.
    QCOMPARE(calls.plays[0].sound, nullptr);
    QCOMPARE(calls.plays[0].file, QStringLiteral("C:\\Windows\\Media\\tada.wav"));
    QCOMPARE(calls.plays[0].flags, unsigned(SND_FILENAME | SND_ASYNC));
    QVERIFY(calls.beeps.empty());
}

void TestWinSound::theBeepIsTheDefaultMessageBeep()
{
    Recorder calls;
    WinSoundOutput output(calls.api());
    output.beep();
    QVERIFY(calls.plays.empty());
    QCOMPARE(calls.beeps, std::vector<unsigned>({ unsigned(MB_OK) }));
}

void TestWinSound::theFanfareIsTadaInTheSystemsMediaFolder()
{
    const QByteArray saved = qgetenv("SystemRoot");
    // A folder unlike the usual one shows that the path follows the variable and is not fixed.
    qputenv("SystemRoot", "D:\\WINNT");
    const QString path = fanfarePath();
    // Put back before the comparison, since a failed QCOMPARE leaves the function at once and the
    // changed value would stay for the rest of the process.
    qputenv("SystemRoot", saved);
    QCOMPARE(path, QStringLiteral("D:\\WINNT\\Media\\tada.wav"));
}

void TestWinSound::preparingLoadsTheWaveOutputAndSoundsNothing()
{
    Recorder calls;
    WinSoundOutput output(calls.api());
    // Building the output must load nothing by itself; only prepare does, and once.
    QCOMPARE(calls.waveOutputLoads, 0);
    output.prepare();
    QCOMPARE(calls.waveOutputLoads, 1);
    QVERIFY(calls.plays.empty());
    QVERIFY(calls.beeps.empty());
}

QTEST_MAIN(TestWinSound)
#include "tst_winsound.moc"
