// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The small platform layer: the window timer's rules, the painted shapes,
// the clip names, the seeded generator and the fonts of the design.
#include "desktop/designfont.h"
#include "desktop/fontreadahead.h"
#include "desktop/frameplacement.h"
#include "desktop/language.h"
#include "desktop/programsetup.h"
#include "platform/platform.h"
#include "sound/module/decodedsound.h"
#include "widgets/shapewidget.h"
#include "sound/soundoutput.h"
#include "sound/soundtheme.h"
#include "platform/systemservices.h"
#include "platform/windowtimer.h"

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QDir>
#include <QFile>
#include <QResource>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    // Timer rules. These are the only tests that use real time: the rules
    // are about when a tick comes. Margins are wide for a busy machine.
    void timerTicksOncePerIntervalWhileEnabled();
    void timerEnabledAgainKeepsItsCount();
    void timerNewIntervalRestartsTheCount();
    void timerSameIntervalChangesNothing();
    void timerWithIntervalZeroNeverTicks();
    void timerFireDeliversOnlyWhenEnabled();
    // The tick count is a clock: it goes on with real time.
    void tickCountFollowsRealTime();

    void shapeFillsItsFigureOnly_data();
    void shapeFillsItsFigureOnly();
    void shapeOutlineDefaultsToSolidBlackOnePixel();
    void shapeOutlineStyles_data();
    void shapeOutlineStyles();

    void clipNamesAreFoundWithoutRegardToCase_data();
    void clipNamesAreFoundWithoutRegardToCase();
    void clipResourcesAreStereo16BitPcmAt44100();
    void soundsDecodeToTheirWholeLength_data();
    void soundsDecodeToTheirWholeLength();
    void clipsPlayFromTheProgramImageWithoutACopy();
    void pcmWavViewTakesPlainPcm16Only_data();
    void pcmWavViewTakesPlainPcm16Only();
    void soundThemeEventFollowsDataDirsAndInheritance_data();
    void soundThemeEventFollowsDataDirsAndInheritance();

    void randomIsUniformBelowNAndRepeatsForASeed();
    void qtsOwnTextsArePolish();
    void designFamiliesAreNamedAsInstalled_data();
    void designFamiliesAreNamedAsInstalled();
    void designFontsDrawAsTheirDesignFamilies_data();
    void designFontsDrawAsTheirDesignFamilies();
    void fontReadAheadIsWaitedForOnceAndOnTheWayOut();

    void mainFrameIsCentredJustBelowTheAreasTop_data();
    void mainFrameIsCentredJustBelowTheAreasTop();
    void frameMovesAsLittleAsTheAreaAsks_data();
    void frameMovesAsLittleAsTheAreaAsks();
};

namespace {

// How long a test waits for a tick that must come: far beyond any interval
// here, so that only a tick that never comes runs into it, never one that a
// busy machine delivers late.
constexpr int TickTimeoutMs = 30000;

// What comes first after a change made to an enabled timer: its tick or a
// reference timer. How late a tick is says nothing on a loaded machine; the
// order does, because Qt delivers timers that are due in the order of their
// due times however late the event loop comes round. So the change is made
// by a timer of its own, `changeAfterMs` after enabling, and `change` starts
// the reference, before or after changing the timer: whichever way any delay
// between the two can only help the right answer. The result lists "change",
// the first "tick" and "reference" in the order they came, and the
// milliseconds from enabling to that tick.
struct TickOrder
{
    QStringList order;
    qint64 tickMs = -1;
};

template<typename Change>
TickOrder tickOrder(WindowTimer &timer, int changeAfterMs, Change change)
{
    TickOrder result;
    QTimer changer;
    QTimer reference;
    for (QTimer *t : { &changer, &reference }) {
        t->setTimerType(Qt::PreciseTimer);
        t->setSingleShot(true);
    }
    QElapsedTimer clock;
    QObject::connect(&changer, &QTimer::timeout, &changer, [&] {
        result.order << QStringLiteral("change");
        change(reference);
    });
    QObject::connect(&reference, &QTimer::timeout, &reference,
                     [&] { result.order << QStringLiteral("reference"); });
    const QMetaObject::Connection tick = QObject::connect(&timer, &WindowTimer::timeout, &timer, [&] {
        if (result.tickMs < 0) {
            result.tickMs = clock.elapsed();
            result.order << QStringLiteral("tick");
        }
    });
    clock.start();
    timer.setEnabled(true);
    changer.start(changeAfterMs);
    if (!QTest::qWaitFor([&] { return result.tickMs >= 0 && result.order.contains(QStringLiteral("reference")); },
                         TickTimeoutMs))
        result.order << QStringLiteral("nothing more within %1 ms").arg(TickTimeoutMs);
    QObject::disconnect(tick);
    return result;
}

} // namespace

void TestPlatform::timerTicksOncePerIntervalWhileEnabled()
{
    WindowTimer timer(50);
    QSignalSpy spy(&timer, &WindowTimer::timeout);
    QList<qint64> tickMs;
    QElapsedTimer clock;
    QObject::connect(&timer, &WindowTimer::timeout, &timer, [&] { tickMs << clock.elapsed(); });
    clock.start();
    timer.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 3, TickTimeoutMs);
    timer.setEnabled(false);
    const int ticks = spy.count();
    // Never more than one tick per interval: the k-th no sooner than k
    // intervals after enabling (a millisecond spared for rounding). A late
    // tick does not move the ones after it, so this holds on a slow machine.
    for (int k = 0; k < tickMs.size(); ++k)
        QVERIFY2(tickMs[k] >= 50 * (k + 1) - 1, qPrintable(QStringLiteral("tick %1 at %2 ms").arg(k + 1).arg(tickMs[k])));
    QTest::qWait(150);
    QCOMPARE(spy.count(), ticks);
}

void TestPlatform::timerEnabledAgainKeepsItsCount()
{
    WindowTimer timer(300);
    // Enabled again halfway, the timer stays due at 300 ms from the start,
    // before a reference due 225 ms after that: a restarted count would be
    // due 300 ms after it, after the reference.
    const TickOrder seen = tickOrder(timer, 150, [&](QTimer &reference) {
        timer.setEnabled(true);
        reference.start(225);
    });
    QCOMPARE(seen.order, QStringList({ "change", "tick", "reference" }));
    QVERIFY2(seen.tickMs >= 250, qPrintable(QString::number(seen.tickMs)));
}

void TestPlatform::timerNewIntervalRestartsTheCount()
{
    WindowTimer timer(300);
    // Given 600 ms halfway through its first 300, the timer is due 600 ms
    // from the change, after a reference due 450 ms from it. Kept, the old
    // count would tick 150 ms after the change; restarted with the old
    // interval, 300 ms after it; both before the reference.
    const TickOrder seen = tickOrder(timer, 150, [&](QTimer &reference) {
        reference.start(450);
        timer.setInterval(600);
    });
    QCOMPARE(timer.interval(), 600);
    QCOMPARE(seen.order, QStringList({ "change", "reference", "tick" }));
    // 150 ms and then 600.
    QVERIFY2(seen.tickMs >= 700, qPrintable(QString::number(seen.tickMs)));
}

void TestPlatform::timerSameIntervalChangesNothing()
{
    WindowTimer timer(300);
    // As with enabling again: still due at 300 ms from the start, before a
    // reference due 225 ms after the change; restarted, it would come after.
    const TickOrder seen = tickOrder(timer, 150, [&](QTimer &reference) {
        timer.setInterval(300);
        reference.start(225);
    });
    QCOMPARE(timer.interval(), 300);
    QCOMPARE(seen.order, QStringList({ "change", "tick", "reference" }));
    QVERIFY2(seen.tickMs >= 250, qPrintable(QString::number(seen.tickMs)));
}

void TestPlatform::tickCountFollowsRealTime()
{
    const SteadyTickClock clock;
    const std::uint32_t before = clock.tickCount();
    QElapsedTimer waited;
    waited.start();
    QTest::qSleep(60);
    const std::uint32_t passed = clock.tickCount() - before;
    QVERIFY2(passed >= 55 && passed <= std::uint32_t(waited.elapsed()) + 5,
             qPrintable(QStringLiteral("%1 ms counted in %2 ms").arg(passed).arg(waited.elapsed())));
}

void TestPlatform::timerWithIntervalZeroNeverTicks()
{
    WindowTimer timer(0);
    QSignalSpy spy(&timer, &WindowTimer::timeout);
    timer.setEnabled(true);
    QVERIFY(timer.isEnabled());
    QVERIFY(!timer.isRunning());
    // A bare QTimer of interval 0 would tick at every pass of the event
    // loop, hundreds of times in this window.
    QTest::qWait(100);
    QCOMPARE(spy.count(), 0);

    // Given an interval later, the enabled timer starts ticking.
    timer.setInterval(20);
    QVERIFY(spy.wait(TickTimeoutMs));
}

void TestPlatform::timerFireDeliversOnlyWhenEnabled()
{
    WindowTimer timer(1000);
    QSignalSpy spy(&timer, &WindowTimer::timeout);
    QVERIFY(!timer.fire());
    QCOMPARE(spy.count(), 0);
    timer.setEnabled(true);
    QVERIFY(timer.fire());
    QCOMPARE(spy.count(), 1);
    QVERIFY(timer.isRunning());
}

namespace {

QImage renderShape(ShapeWidget &shape)
{
    QImage image(shape.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    shape.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

void TestPlatform::shapeFillsItsFigureOnly_data()
{
    QTest::addColumn<ShapeWidget::Kind>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QPoint>("outside");

    // A circle and a square keep to the largest square in the middle.
    QTest::newRow("circle") << ShapeWidget::Circle << QSize(40, 40) << QPoint(20, 20) << QPoint(2, 2);
    QTest::newRow("circle in a wide box") << ShapeWidget::Circle << QSize(80, 40) << QPoint(40, 20) << QPoint(10, 20);
    QTest::newRow("square in a wide box") << ShapeWidget::Square << QSize(80, 40) << QPoint(25, 5) << QPoint(15, 20);
    QTest::newRow("diamond") << ShapeWidget::Diamond << QSize(40, 40) << QPoint(20, 5) << QPoint(4, 4);
    QTest::newRow("triangle points up") << ShapeWidget::Triangle << QSize(40, 40) << QPoint(4, 36) << QPoint(4, 6);
    QTest::newRow("triangle apex") << ShapeWidget::Triangle << QSize(40, 40) << QPoint(20, 6) << QPoint(36, 6);
    QTest::newRow("rounded rectangle") << ShapeWidget::RoundRect << QSize(80, 40) << QPoint(40, 3) << QPoint(1, 1);
}

void TestPlatform::shapeFillsItsFigureOnly()
{
    QFETCH(ShapeWidget::Kind, kind);
    QFETCH(QSize, size);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, outside);

    ShapeWidget shape;
    shape.resize(size);
    shape.setKind(kind);
    shape.setFillColor(QColor(0, 128, 0));
    const QImage image = renderShape(shape);

    QCOMPARE(image.pixelColor(inside), QColor(0, 128, 0));
    QCOMPARE(image.pixelColor(outside).alpha(), 0);
}

void TestPlatform::shapeOutlineDefaultsToSolidBlackOnePixel()
{
    ShapeWidget shape;
    shape.resize(30, 20);
    QCOMPARE(shape.outlineColor(), QColor(Qt::black));
    QCOMPARE(shape.outlineStyle(), ShapeWidget::Solid);
    QCOMPARE(shape.outlineWidth(), 1);

    shape.setFillColor(Qt::white);
    const QImage image = renderShape(shape);
    for (int x = 0; x < 30; ++x)
        QCOMPARE(image.pixelColor(x, 0), QColor(Qt::black));
    QCOMPARE(image.pixelColor(15, 1), QColor(Qt::white));
}

void TestPlatform::shapeOutlineStyles_data()
{
    QTest::addColumn<ShapeWidget::OutlineStyle>("style");
    QTest::addColumn<int>("minInked");
    QTest::addColumn<int>("maxInked");

    // Black pixels along the 100 px top edge of a rectangle.
    QTest::newRow("solid") << ShapeWidget::Solid << 100 << 100;
    QTest::newRow("dotted") << ShapeWidget::Dotted << 25 << 45;
    QTest::newRow("dashed") << ShapeWidget::Dashed << 60 << 85;
}

void TestPlatform::shapeOutlineStyles()
{
    QFETCH(ShapeWidget::OutlineStyle, style);
    QFETCH(int, minInked);
    QFETCH(int, maxInked);

    ShapeWidget shape;
    shape.resize(100, 20);
    shape.setOutlineStyle(style);
    const QImage image = renderShape(shape);
    int inked = 0;
    for (int x = 0; x < 100; ++x)
        inked += image.pixelColor(x, 0) == QColor(Qt::black);
    QVERIFY2(inked >= minInked && inked <= maxInked, qPrintable(QString::number(inked)));
}

void TestPlatform::clipNamesAreFoundWithoutRegardToCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");

    QTest::newRow("lower") << "dobrzebrawo" << ":/sounds/dobrzebrawo.wav";
    QTest::newRow("upper") << "OKLASKI" << ":/sounds/oklaski.wav";
    QTest::newRow("mixed") << "SprobujJeszczeRaz" << ":/sounds/sprobujjeszczeraz.wav";
    QTest::newRow("unknown") << "tada" << "";
    QTest::newRow("path-like") << "../oklaski" << "";
}

void TestPlatform::clipNamesAreFoundWithoutRegardToCase()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(Clips::resourcePath(name), path);
}

void TestPlatform::clipResourcesAreStereo16BitPcmAt44100()
{
    for (const QString &clip : { Clips::DobrzeBrawo, Clips::Oklaski, Clips::SprobujJeszczeRaz }) {
        QFile file(Clips::resourcePath(clip));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(clip));
        const QByteArray header = file.read(44);
        QCOMPARE(header.left(4), QByteArray("RIFF"));
        QCOMPARE(header.mid(8, 8), QByteArray("WAVEfmt "));
        const auto u16 = [&](int at) { return quint8(header[at]) | quint8(header[at + 1]) << 8; };
        const auto u32 = [&](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
        QCOMPARE(u16(20), 1);        // PCM
        QCOMPARE(u16(22), 2);        // channels
        QCOMPARE(u32(24), 44100u);   // sample rate
        QCOMPARE(u16(34), 16);       // bits per sample
        // Under three seconds of sound.
        const double seconds = double(file.size() - 44) / (44100 * 4);
        QVERIFY2(seconds > 0.5 && seconds < 3.0, qPrintable(QString::number(seconds)));
    }
}

void TestPlatform::randomIsUniformBelowNAndRepeatsForASeed()
{
    SeededRandom a(7);
    SeededRandom b(7);
    QList<int> counts(13, 0);
    for (int i = 0; i < 13000; ++i) {
        const int v = a.below(13);
        QCOMPARE(b.below(13), v);
        QVERIFY(v >= 0 && v < 13);
        ++counts[v];
    }
    for (int c : counts)
        QVERIFY2(c > 800 && c < 1200, qPrintable(QString::number(c)));
    QCOMPARE(a.below(0), 0);
    QCOMPARE(a.below(1), 0);

    a.seed(99);
    b.seed(99);
    QCOMPARE(a.below(1000000), b.below(1000000));
}

void TestPlatform::qtsOwnTextsArePolish()
{
    // The standard buttons of message boxes and dialogs.
    Language::install(QStringLiteral("pl"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Tak"));
}

void TestPlatform::designFamiliesAreNamedAsInstalled_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("standIns");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("expected");

    const QStringList sans = { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") };
    QTest::newRow("installed itself") << "Arial" << sans << QStringList { "DejaVu Sans", "Arial", "Liberation Sans" } << "Arial";
    QTest::newRow("first stand-in") << "Arial" << sans << QStringList { "DejaVu Sans", "Liberation Sans" } << "Liberation Sans";
    QTest::newRow("second stand-in") << "Arial Black" << sans << QStringList { "Nimbus Sans", "DejaVu Sans" } << "DejaVu Sans";
    QTest::newRow("spelt otherwise") << "arial black" << sans << QStringList { "Arial Black" } << "Arial Black";
    QTest::newRow("with a foundry") << "Tahoma" << sans << QStringList { "Liberation Sans [1ASC]" } << "Liberation Sans [1ASC]";
    QTest::newRow("a longer name is another family") << "Arial" << QStringList() << QStringList { "Arial Narrow" } << "Arial";
    QTest::newRow("nothing installed") << "MS Sans Serif" << sans << QStringList { "Nimbus Roman" } << "MS Sans Serif";
    QTest::newRow("no stand-ins") << "Comic Sans MS" << QStringList() << QStringList { "DejaVu Sans" } << "Comic Sans MS";
    QTest::newRow("empty list") << "Arial" << sans << QStringList() << "Arial";
}

void TestPlatform::designFamiliesAreNamedAsInstalled()
{
    QFETCH(QString, family);
    QFETCH(QStringList, standIns);
    QFETCH(QStringList, installed);
    QFETCH(QString, expected);
    QCOMPARE(installedFamily(family, standIns, installed), expected);
}

void TestPlatform::designFontsDrawAsTheirDesignFamilies_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("weight");

    QTest::newRow("problem") << "Arial" << 35 << int(QFont::Bold);
    QTest::newRow("answer box") << "Arial Black" << 37 << int(QFont::Black);
    QTest::newRow("hint") << "Arial" << 24 << int(QFont::Normal);
    QTest::newRow("arrow") << "MS Sans Serif" << 21 << int(QFont::Normal);
    QTest::newRow("settings label") << "MS Sans Serif" << 13 << int(QFont::Bold);
    QTest::newRow("notice") << "Tahoma" << 13 << int(QFont::Normal);
}

void TestPlatform::designFontsDrawAsTheirDesignFamilies()
{
    // Naming the installed family must not change a pixel of what the
    // family's own name, matched by the font system, draws.
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(int, weight);
    installFontSubstitutes();
    const auto draw = [](const QFont &font) {
        QImage image(480, 64, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("3 + 5 = 8  Ustawienia  ---------> ąęłóż"));
        return image;
    };
    QFont byName(family);
    byName.setPixelSize(pixels);
    byName.setWeight(QFont::Weight(weight));
    const QFont design = designFont(family, pixels, QFont::Weight(weight));
    QCOMPARE(design.pixelSize(), pixels);
    QCOMPARE(design.weight(), QFont::Weight(weight));
    QVERIFY(draw(design) == draw(byName));
}

void TestPlatform::fontReadAheadIsWaitedForOnceAndOnTheWayOut()
{
    // The startup notification's token keeps its value; where the reader
    // runs it is moved to the end of the environment, where Qt's removing it
    // moves nothing the reader may be looking up.
    qputenv("DESKTOP_STARTUP_ID", "welmora-test_TIME42");
    qputenv("WELMORA_TEST_AFTER", "1");
    const QByteArray localeBefore = std::setlocale(LC_ALL, nullptr);
    {
        FontReadAhead fonts;
        fonts.wait();
        // Again: returns at once.
        fonts.wait();
    }
    QCOMPARE(qgetenv("DESKTOP_STARTUP_ID"), QByteArray("welmora-test_TIME42"));
    QCOMPARE(qgetenv("WELMORA_TEST_AFTER"), QByteArray("1"));
#ifdef Q_OS_LINUX
    char **last = environ;
    while (last[1])
        ++last;
    QCOMPARE(QByteArray(*last), QByteArray("DESKTOP_STARTUP_ID=welmora-test_TIME42"));
#endif
    // The reader's locale was its own.
    QCOMPARE(QByteArray(std::setlocale(LC_ALL, nullptr)), localeBefore);
    qunsetenv("DESKTOP_STARTUP_ID");
    qunsetenv("WELMORA_TEST_AFTER");
    {
        // Not waited for: the reader is waited for as it goes, never left
        // running (a thread left unjoined ends the program).
        FontReadAhead fonts;
    }
    // And Qt lists the fonts from the configuration read.
    QVERIFY(!QFontDatabase::families().isEmpty());
}

void TestPlatform::soundsDecodeToTheirWholeLength_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fromMemory");
    QTest::addColumn<int>("rate");
    QTest::addColumn<qint64>("frames");
    // A clip from the resources (WAV), and the sound theme's Ogg Vorbis
    // files that the program plays as the fanfare and the beep.
    QTest::newRow("clip") << ":/sounds/oklaski.wav" << true << 44100 << qint64(103913);
    QTest::newRow("fanfare") << "/usr/share/sounds/freedesktop/stereo/complete.oga" << false << 44100 << qint64(48022);
    QTest::newRow("bell") << "/usr/share/sounds/freedesktop/stereo/bell.oga" << false << 44100 << qint64(6151);
    QTest::newRow("missing") << "/nonexistent/welmora.oga" << false << 0 << qint64(0);
}

void TestPlatform::soundsDecodeToTheirWholeLength()
{
    QFETCH(QString, path);
    QFETCH(bool, fromMemory);
    QFETCH(int, rate);
    QFETCH(qint64, frames);
    DecodedSound sound;
    if (fromMemory) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        sound = DecodedSound::fromData(file.readAll());
    } else {
        sound = DecodedSound::fromFile(path);
    }
    QCOMPARE(sound.isValid(), frames > 0);
    if (!frames)
        return;
    QCOMPARE(sound.format().sampleRate(), rate);
    QCOMPARE(sound.format().channelCount(), 2);
    QCOMPARE(sound.format().sampleFormat(), QAudioFormat::Int16);
    QCOMPARE(sound.pcm().size(), frames * 4);
}

void TestPlatform::clipsPlayFromTheProgramImageWithoutACopy()
{
    for (const QString &clip : { Clips::DobrzeBrawo, Clips::Oklaski, Clips::SprobujJeszczeRaz }) {
        const QString path = Clips::resourcePath(clip);
        const QResource resource(path);
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
        const DecodedSound sound = DecodedSound::fromResource(path);
        QVERIFY2(sound.isValid(), qPrintable(clip));
        // The samples are the resource's own bytes...
        const char *begin = reinterpret_cast<const char *>(resource.data());
        QVERIFY(sound.pcm().constData() > begin);
        QVERIFY(sound.pcm().constData() + sound.pcm().size() <= begin + resource.size());
        // ...and the same samples libsndfile decodes.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const DecodedSound decoded = DecodedSound::fromData(file.readAll());
        QCOMPARE(sound.format(), decoded.format());
        QVERIFY(sound.pcm() == decoded.pcm());
    }
    QVERIFY(!DecodedSound::fromResource(QStringLiteral(":/images/logo.png")).isValid());
    QVERIFY(!DecodedSound::fromResource(QStringLiteral(":/sounds/none.wav")).isValid());
}

namespace {

QByteArray le16(int v)
{
    return QByteArray(1, char(v & 0xff)) + char((v >> 8) & 0xff);
}

QByteArray le32(quint32 v)
{
    return le16(int(v & 0xffff)) + le16(int(v >> 16));
}

QByteArray chunk(const char *id, const QByteArray &body, qint64 claimed = -1)
{
    QByteArray c = QByteArray(id, 4) + le32(quint32(claimed < 0 ? body.size() : claimed)) + body;
    return body.size() % 2 ? c + '\0' : c;
}

QByteArray fmtChunk(int format, int channels, int rate, int bits)
{
    const int align = channels * bits / 8;
    return chunk("fmt ", le16(format) + le16(channels) + le32(quint32(rate)) + le32(quint32(rate * align))
                     + le16(align) + le16(bits));
}

QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

// Frames numbered 1, 2, 3...: every sample of frame n is n.
QByteArray frames(int count, int channels)
{
    QByteArray pcm;
    for (int f = 1; f <= count; ++f)
        for (int c = 0; c < channels; ++c)
            pcm += le16(f);
    return pcm;
}

} // namespace

void TestPlatform::pcmWavViewTakesPlainPcm16Only_data()
{
    QTest::addColumn<QByteArray>("wav");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("frameCount");

    const QByteArray stereo = fmtChunk(1, 2, 44100, 16);
    QTest::newRow("stereo") << riff(stereo + chunk("data", frames(10, 2))) << 2 << 10;
    QTest::newRow("mono") << riff(fmtChunk(1, 1, 22050, 16) + chunk("data", frames(7, 1))) << 1 << 7;
    QTest::newRow("odd chunk before the data")
        << riff(stereo + chunk("LIST", "abc") + chunk("data", frames(4, 2))) << 2 << 4;
    QTest::newRow("data cut in a frame") << riff(stereo + chunk("data", frames(5, 2).left(18), 20)) << 2 << 4;
    // Left to the decoder.
    QTest::newRow("8-bit") << riff(fmtChunk(1, 2, 44100, 8) + chunk("data", QByteArray(20, 'x'))) << 0 << 0;
    QTest::newRow("float") << riff(fmtChunk(3, 2, 44100, 32) + chunk("data", QByteArray(80, '\0'))) << 0 << 0;
    QTest::newRow("extensible") << riff(fmtChunk(0xfffe, 2, 44100, 16) + chunk("data", frames(3, 2))) << 0 << 0;
    // Broken files.
    QTest::newRow("data before fmt") << riff(chunk("data", frames(3, 2)) + stereo) << 0 << 0;
    QTest::newRow("no data") << riff(stereo) << 0 << 0;
    QTest::newRow("empty data") << riff(stereo + chunk("data", {})) << 0 << 0;
    QTest::newRow("chunk longer than the file")
        << riff(stereo + chunk("LIST", "abcd", 0x7ffffff0) + chunk("data", frames(3, 2))) << 0 << 0;
    QTest::newRow("short fmt") << riff(chunk("fmt ", le16(1) + le16(2)) + chunk("data", frames(3, 2))) << 0 << 0;
    QTest::newRow("not a WAV") << QByteArray("RIFX\0\0\0\0WAVE") << 0 << 0;
    QTest::newRow("header only") << QByteArray("RIFF") << 0 << 0;
    QTest::newRow("nothing") << QByteArray() << 0 << 0;
}

void TestPlatform::pcmWavViewTakesPlainPcm16Only()
{
    QFETCH(QByteArray, wav);
    QFETCH(int, channels);
    QFETCH(int, frameCount);
    const DecodedSound sound = DecodedSound::viewOfPcmWav(wav);
    QCOMPARE(sound.isValid(), frameCount > 0);
    if (!frameCount)
        return;
    QCOMPARE(sound.format().channelCount(), channels);
    QCOMPARE(sound.format().sampleFormat(), QAudioFormat::Int16);
    QCOMPARE(sound.pcm(), frames(frameCount, channels));
    // A view of the file's own bytes.
    QVERIFY(sound.pcm().constData() > wav.constData());
    QVERIFY(sound.pcm().constData() < wav.constData() + wav.size());
}

void TestPlatform::soundThemeEventFollowsDataDirsAndInheritance_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("expected"); // relative to the test's folder, or empty
    // Folders: home/ (first data dir) and usr/ (second). home has the theme
    // "child" inheriting "parent"; usr has "parent", "freedesktop", and a
    // theme that silences the bell.
    QTest::newRow("own theme first") << "child" << "home/sounds/child/stereo/bell.oga";
    QTest::newRow("inherited") << "parent" << "usr/sounds/parent/stereo/bell.ogg";
    QTest::newRow("unknown theme falls back to freedesktop") << "nosuch" << "usr/sounds/freedesktop/stereo/bell.oga";
    QTest::newRow("disabled") << "quiet" << "";
}

void TestPlatform::soundThemeEventFollowsDataDirsAndInheritance()
{
    QFETCH(QString, theme);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto touch = [&](const QString &relative, const QByteArray &content = "x") {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    touch(QStringLiteral("home/sounds/child/index.theme"), "[Sound Theme]\nName=Child\nInherits=parent\n");
    touch(QStringLiteral("home/sounds/child/stereo/bell.oga"));
    touch(QStringLiteral("usr/sounds/parent/stereo/bell.ogg"));
    touch(QStringLiteral("usr/sounds/freedesktop/stereo/bell.oga"));
    touch(QStringLiteral("usr/sounds/quiet/stereo/bell.disabled"));
    const QStringList dataDirs { dir.filePath(QStringLiteral("home")), dir.filePath(QStringLiteral("usr")) };
    const QString found = SoundTheme::eventFile(QStringLiteral("bell"), theme, dataDirs);
    QCOMPARE(found, expected.isEmpty() ? QString() : dir.filePath(expected));
    // The child's own file wins; without it the parent's is found.
    if (theme == QLatin1String("child")) {
        QFile::remove(dir.filePath(QStringLiteral("home/sounds/child/stereo/bell.oga")));
        QCOMPARE(SoundTheme::eventFile(QStringLiteral("bell"), theme, dataDirs),
                 dir.filePath(QStringLiteral("usr/sounds/parent/stereo/bell.ogg")));
    }
}

QTEST_MAIN(TestPlatform)
void TestPlatform::mainFrameIsCentredJustBelowTheAreasTop_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("corner");
    // No window manager: the frame is the client area.
    QTest::newRow("bare screen") << QRect(0, 0, 1366, 768) << QSize(1155, 699) << QPoint(105, 1);
    QTest::newRow("framed") << QRect(0, 0, 1366, 768) << QSize(1157, 724) << QPoint(104, 1);
    QTest::newRow("panel at the top") << QRect(0, 26, 1366, 742) << QSize(1165, 728) << QPoint(100, 27);
    QTest::newRow("panel at the left") << QRect(48, 0, 1318, 768) << QSize(1157, 724) << QPoint(128, 1);
}

void TestPlatform::mainFrameIsCentredJustBelowTheAreasTop()
{
    QFETCH(QRect, area);
    QFETCH(QSize, frame);
    QFETCH(QPoint, corner);
    QCOMPARE(frameCentredAtTop(area, frame), corner);
}

void TestPlatform::frameMovesAsLittleAsTheAreaAsks_data()
{
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("keepVisible");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("corner");
    const QRect screen(0, 0, 1366, 768);
    const QSize settings(698, 764); // 696 x 743 with a 20 px title bar
    QTest::newRow("fits where wanted") << QPoint(112, 36) << QSize(698, 400) << 20 << screen
                                       << QPoint(112, 36);
    // Only what must be seen has to fit: OK's bottom at 20 + 710.
    QTest::newRow("bottom cut, OK inside") << QPoint(112, 36) << settings << 730 << screen
                                           << QPoint(112, 36);
    QTest::newRow("OK below the area") << QPoint(112, 60) << settings << 730 << screen
                                       << QPoint(112, 38);
    QTest::newRow("taller than the area") << QPoint(108, 61) << QSize(706, 772) << 734
                                          << QRect(0, 26, 1366, 742) << QPoint(108, 26);
    QTest::newRow("above the area") << QPoint(112, 10) << QSize(698, 400) << 20
                                    << QRect(0, 30, 1366, 738) << QPoint(112, 30);
    QTest::newRow("past the right edge") << QPoint(900, 36) << settings << 730 << screen
                                         << QPoint(668, 36);
    QTest::newRow("left of the area") << QPoint(-20, 36) << QSize(698, 400) << 20 << screen
                                      << QPoint(0, 36);
    QTest::newRow("wider than the area: left edge wins")
        << QPoint(100, 36) << QSize(1400, 400) << 20 << screen << QPoint(0, 36);
}

void TestPlatform::frameMovesAsLittleAsTheAreaAsks()
{
    QFETCH(QPoint, wanted);
    QFETCH(QSize, frame);
    QFETCH(int, keepVisible);
    QFETCH(QRect, area);
    QFETCH(QPoint, corner);
    QCOMPARE(frameKeptInArea(wanted, frame, keepVisible, area), corner);
}

#include "tst_platform.moc"
