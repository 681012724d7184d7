// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's sound output that forwards to the sound module: sounds asked
// for before the module is loaded, a module that cannot be had, and the
// loading of real module files.
#include "fakes.h"
#include "sound/fanfare.h"
#include "sound/modulesoundoutput.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Counts the warnings about the sound module while alive.
class WarningCounter
{
public:
    WarningCounter()
    {
        s_count = 0;
        m_previous = qInstallMessageHandler(&WarningCounter::handle);
    }
    ~WarningCounter() { qInstallMessageHandler(m_previous); }
    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg && message.contains(QLatin1String("sound module")))
            ++s_count;
    }
    static inline int s_count = 0;
    QtMessageHandler m_previous;
};

// A loader that hands out a recording sound and counts how often it ran.
struct FakeModule
{
    int loads = 0;
    RecordingSound *sound = nullptr;

    ModuleSoundOutput::Loader loader()
    {
        return [this](QString *) -> std::unique_ptr<SoundOutput> {
            ++loads;
            auto output = std::make_unique<RecordingSound>();
            sound = output.get();
            return output;
        };
    }
};

void request(SoundOutput &output, const QString &call)
{
    if (call.startsWith(QLatin1String("clip:")))
        output.playClip(call.mid(5));
    else if (call.startsWith(QLatin1String("file:")))
        output.playFile(call.mid(5));
    else
        output.beep();
}

} // namespace

class TestSoundModule : public QObject
{
    Q_OBJECT

private slots:
    void soundBeforeLoadIsPlayedOnceByTheModule_data();
    void soundBeforeLoadIsPlayedOnceByTheModule();
    void soundsBeforeLoadReachTheModuleInOrder();
    void moduleIsLoadedOnlyOnce();
    void withoutModuleEverySoundIsSilentWithOneWarning();

    void pluginLoaderRefusesWhatIsNotTheModule_data();
    void pluginLoaderRefusesWhatIsNotTheModule();
    void pluginLoaderLoadsTheBuiltModule();
    void installedModuleIsFoundBesideTheProgram();

    void theFanfareIsFoundThroughTheSoundTheme();
};

void TestSoundModule::soundBeforeLoadIsPlayedOnceByTheModule_data()
{
    QTest::addColumn<QString>("call");
    QTest::newRow("clip") << QStringLiteral("clip:dobrzebrawo");
    QTest::newRow("file") << QStringLiteral("file:/usr/share/sounds/freedesktop/stereo/complete.oga");
    QTest::newRow("beep") << QStringLiteral("beep");
}

void TestSoundModule::soundBeforeLoadIsPlayedOnceByTheModule()
{
    QFETCH(QString, call);
    FakeModule module;
    ModuleSoundOutput output(module.loader());
    QVERIFY(!output.isLoaded());

    request(output, call);
    QVERIFY(output.isLoaded());
    QCOMPARE(module.loads, 1);
    QCOMPARE(module.sound->calls, QStringList { call });

    // The program's own load after the first paint changes nothing: the
    // sound is not played again.
    output.load();
    QCOMPARE(module.loads, 1);
    QCOMPARE(module.sound->calls, QStringList { call });
}

void TestSoundModule::soundsBeforeLoadReachTheModuleInOrder()
{
    // Two rewards in a row before the load: the module gets both, in order,
    // and its rule that a new sound stops the one playing lets the last one
    // sound.
    FakeModule module;
    ModuleSoundOutput output(module.loader());
    output.playClip(QStringLiteral("oklaski"));
    output.playClip(QStringLiteral("dobrzebrawo"));
    output.load();
    output.beep();
    QCOMPARE(module.sound->calls,
             (QStringList { QStringLiteral("clip:oklaski"), QStringLiteral("clip:dobrzebrawo"), QStringLiteral("beep") }));
}

void TestSoundModule::moduleIsLoadedOnlyOnce()
{
    FakeModule module;
    ModuleSoundOutput output(module.loader());
    output.load();
    output.load();
    output.playFile(QStringLiteral("/x.wav"));
    QCOMPARE(module.loads, 1);
    QCOMPARE(module.sound->calls, QStringList { QStringLiteral("file:/x.wav") });
}

void TestSoundModule::withoutModuleEverySoundIsSilentWithOneWarning()
{
    WarningCounter warnings;
    int loads = 0;
    ModuleSoundOutput output([&loads](QString *error) -> std::unique_ptr<SoundOutput> {
        ++loads;
        *error = QStringLiteral("no such file");
        return nullptr;
    });
    output.playClip(QStringLiteral("dobrzebrawo"));
    output.load();
    output.playFile(QStringLiteral("/x.wav"));
    output.beep();
    output.playClip(QStringLiteral("oklaski"));
    QVERIFY(!output.isLoaded());
    QCOMPARE(loads, 1);
    QCOMPARE(warnings.count(), 1);
}

void TestSoundModule::pluginLoaderRefusesWhatIsNotTheModule_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << QStringLiteral("missing");
    QTest::newRow("not a shared object") << QStringLiteral("garbage");
    QTest::newRow("a plugin of another interface") << QStringLiteral("wrong");
}

void TestSoundModule::pluginLoaderRefusesWhatIsNotTheModule()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("libwelmora_sound.so"));
    if (kind == QLatin1String("garbage")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x7f" "ELF not really");
    } else if (kind == QLatin1String("wrong")) {
        path = QStringLiteral(WELMORA_WRONG_MODULE_PATH);
    }

    WarningCounter warnings;
    ModuleSoundOutput output(ModuleSoundOutput::pluginLoader(path));
    output.load();
    output.playClip(QStringLiteral("dobrzebrawo"));
    output.beep();
    QVERIFY(!output.isLoaded());
    QCOMPARE(warnings.count(), 1);
}

void TestSoundModule::pluginLoaderLoadsTheBuiltModule()
{
    QString error;
    std::unique_ptr<SoundOutput> sound = ModuleSoundOutput::pluginLoader(QStringLiteral(WELMORA_SOUND_MODULE_PATH))(&error);
    QVERIFY2(sound, qPrintable(error));
}

void TestSoundModule::installedModuleIsFoundBesideTheProgram()
{
    // The test programs live elsewhere in the build tree than the program;
    // what must hold is that the program's own lookup names the built
    // module's place relative to the program.
    const QString relative = QDir(QStringLiteral(WELMORA_PROGRAM_DIR)).relativeFilePath(QStringLiteral(WELMORA_SOUND_MODULE_PATH));
    const QString lookedUp = QDir(QCoreApplication::applicationDirPath()).relativeFilePath(ModuleSoundOutput::installedModulePath());
    QCOMPARE(QDir::cleanPath(lookedUp), QDir::cleanPath(relative));
}

void TestSoundModule::theFanfareIsFoundThroughTheSoundTheme()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has a fanfare file of its own");
#else
    // The desktop's data folders, as the sound theme is looked up in them.
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    const QByteArray dirs = qgetenv("XDG_DATA_DIRS");
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_DATA_HOME", home);
        qputenv("XDG_DATA_DIRS", dirs);
    });
    QTemporaryDir data;
    QVERIFY(data.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path() + QStringLiteral("/home")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data.path() + QStringLiteral("/system")));

    // The desktop's theme (here freedesktop's own) has it as a WAV file.
    const QString stereo = data.path() + QStringLiteral("/system/sounds/freedesktop/stereo");
    QVERIFY(QDir().mkpath(stereo));
    QFile fanfare(stereo + QStringLiteral("/complete.wav"));
    QVERIFY(fanfare.open(QIODevice::WriteOnly));
    fanfare.close();
    QCOMPARE(fanfarePath(), fanfare.fileName());

    // No theme in the desktop's folders has it: the freedesktop theme's
    // usual place, which the sound layer and the settings window look at.
    QVERIFY(fanfare.remove());
    QCOMPARE(fanfarePath(), QStringLiteral("/usr/share/sounds/freedesktop/stereo/complete.oga"));
#endif
}

QTEST_MAIN(TestSoundModule)
#include "tst_soundmodule.moc"
