// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The options kept between runs: written and read back whole, a damaged or
// hand-edited file read value by value with each bad one falling back and
// named, an administrator's defaults under the user's options and the lock
// over them, and a place that cannot be written.
#include "testseed.h"

#include "model/optionset.h"
#include "storage/keptoptions.h"
#include "storage/settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using O = OptionSet;

namespace {

// Text for failure messages: both counts, each switch as 1 or 0, then every choice run together as
// one string of digits. Nothing parses it back, so the form may change freely, but a third count
// would have to be added here by hand.
QString describe(const O::Values &values)
{
    QStringList parts { values.counts[0], values.counts[1] };
    for (bool on : values.switches)
        parts << (on ? "1" : "0");
    QString choices;
    for (bool checked : values.choices)
        choices += checked ? '1' : '0';
    parts << choices;
    return parts.join(' ');
}

// Compares the stored fields directly, without asking whether either set keeps the rule. The tests
// that keep and reload values use it to prove that nothing was lost, so a new field in Values has
// to be compared here too.
bool sameValues(const O::Values &a, const O::Values &b)
{
    return a.counts == b.counts && a.switches == b.switches && a.choices == b.choices;
}

// Options that keep the rule, one member checked in each group.
O::Values randomValues(QRandomGenerator &random)
{
    // Starting from the program's own values means that a field the code below does not draw still
    // holds something usable.
    O::Values values = OptionSet().values();
    for (int s = 0; s < O::SwitchCount; ++s)
        values.switches[s] = random.bounded(2) == 1;
    // bounded() leaves out its upper end, hence the + 1 here and in the later draws; without it
    // the largest allowed value would not be tried.
    const int largest = random.bounded(O::MinLargestNumber, O::MaxLargestNumber + 1);
    // With repeats forbidden there can be no more blocks than numbers: a largest number of 6
    // allows at most 6 blocks. std::max covers a largest number below the smallest block count,
    // where the range handed to bounded() would otherwise be empty or reversed; it then holds just
    // MinBlockCount.
    const int mostBlocks = values.switches[O::CBNoRepeat] ? std::max(largest, O::MinBlockCount) : O::MaxBlockCount;
    values.counts[O::ENPLiczba] = QString::number(largest);
    values.counts[O::EPoziom] = QString::number(random.bounded(O::MinBlockCount, mostBlocks + 1));
    // True just in the case where std::max raised the limit: the smallest block count is still
    // more than the numbers available. Allowing repeats makes the combination valid again; without
    // this step the store could rightly refuse what the test kept.
    if (values.switches[O::CBNoRepeat] && values.counts[O::EPoziom].toInt() > largest)
        values.switches[O::CBNoRepeat] = false;
    // Each group is named by its first member and runs without gaps to groupLast(). For a group of
    // three, bounded(3) gives 0, 1 or 2, so each member can be chosen.
    for (O::Choice first : { O::RBLinia, O::RBCircle, O::RBBlack, O::RBOkrzyk, O::RBAddOperPlus, O::RBEqOperEq }) {
        // The loop below writes the whole group, clearing the start value's checked member as well
        // as setting the chosen one, so exactly one stays checked.
        const int chosen = first + random.bounded(O::groupLast(first) - first + 1);
        for (int c = first; c <= O::groupLast(first); ++c)
            values.choices[c] = c == chosen;
    }
    return values;
}

// Puts a prepared file in place, making its parent folders first. The bytes go out without text
// translation, so a later readFile() can be compared with them exactly. A failure here ends the
// whole run through qFatal, since a test without its file would report something misleading.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A file that cannot be opened gives the same empty array as an empty file. A test that must know
// whether the file is there asks QFile::exists instead.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What an option reads as, by its key: a count, true or false, or the
// chosen member's caption.
QString valueOf(const O::Values &values, const QString &key)
{
    // The three loops try counts, then switches, then choices, comparing the key exactly, case
    // included. An unknown key ends in the text at the bottom, which makes the caller's comparison
    // fail with a readable message.
    for (int i = 0; i < O::CountCount; ++i) {
        if (KeptOptions::countKey(O::Count(i)) == key)
            return values.counts[i];
    }
    for (int i = 0; i < O::SwitchCount; ++i) {
        if (KeptOptions::switchKey(O::Switch(i)) == key)
            return values.switches[i] ? "true" : "false";
    }
    // Every member of a group shares the group's key, so the key alone matches several of them;
    // the checked one decides the caption. A group with nothing checked falls through to the text
    // below.
    for (int c = 0; c < O::ChoiceCount; ++c) {
        if (KeptOptions::groupKey(O::Choice(c)) == key && values.choices[c])
            return KeptOptions::choiceText(O::Choice(c));
    }
    return "(no such option)";
}

#ifndef Q_OS_WIN
// Runs `work` on a thread of its own. Where it still waits after a few
// seconds, on the FIFO `fifo` (empty: none), the FIFO gets a writer that
// leaves at once, as often as needed: a read caught there comes to its end
// and the test fails rather than hangs. None when it had to be freed so.
template<typename Work>
auto withoutWaitingOn(const QString &fifo, Work work) -> std::optional<decltype(work())>
{
    // The launch policy matters: without it the work might be deferred, wait_for() would then
    // report neither ready nor started, and the loop below would go on without end.
    auto result = std::async(std::launch::async, work);
    if (result.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
        return result.get();
    // Leaving early would not help: the destructor of a future from std::async waits for its
    // thread. The blocked work therefore has to be freed before this function can return, and the
    // loop repeats in case the work opens the FIFO again.
    while (result.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        // Opened for reading and writing, a FIFO on Linux opens at once even when nobody is at the
        // other end, where a non-blocking open for writing alone would fail without a reader.
        // Closing it again leaves the waiting reader at end of file.
        const int writer = fifo.isEmpty() ? -1 : ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    // The late result is collected, which also passes on an exception, and then dropped: the empty
    // optional tells the caller that the work had waited, whatever it returned in the end.
    result.get();
    return std::nullopt;
}

// stat() follows symbolic links, so a link leading to a FIFO counts as one. The test relies on
// this when the settings place is itself a link.
bool isFifo(const QString &path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}
#endif

} // namespace

// Qt Test calls the private slots as tests, and a slot whose name ends in _data fills the table
// for the test of the same name. init() runs before each test and again before each row, so no row
// sees files left by another. Most tests write a file, load it through a SettingsStore, and
// compare the Start that comes back, both its values and its list of problems.
class TestKeptOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void everyOptionComesBackAsItWasKept();
    void theFileIsReadableText();
    void withNothingKeptTheProgramsOwnValuesStand();
    void aBadFileFallsBackValueByValue_data();
    void aBadFileFallsBackValueByValue();
    void aDamagedFileIsLeftAloneUntilTheNextKeep();
    void theAdministratorsValuesAreTheDefaults_data();
    void theAdministratorsValuesAreTheDefaults();
    void aPlaceThatCannotBeWrittenSaysSo();
    void aFifoInPlaceOfTheSettingsNeverHangsTheStart_data();
    void aFifoInPlaceOfTheSettingsNeverHangsTheStart();
    void theLastKeepWins();
    void theLanguageIsTheUsersOrTheAdministrators_data();
    void theLanguageIsTheUsersOrTheAdministrators();
    void theLanguageIsKeptBesideTheOptions();
    void feedbackOnTheScreenIsTheUsersOrTheAdministrators_data();
    void feedbackOnTheScreenIsTheUsersOrTheAdministrators();
#ifdef Q_OS_WIN
    void theRegistryKeepsThemAndGivesTheAdministratorsDefaults();
#endif

private:
    // Held by pointer so that init() can replace it. Replacing it destroys the previous
    // QTemporaryDir, which deletes its folder with all that the last test left there.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The user's and the administrator's files have the same name in separate folders under the
    // temporary one. Neither folder exists until writeFile(), mkpath() or the store makes it,
    // which lets a test begin with nothing kept.
    QString userFile() const { return m_dir->filePath("home/Welmora/welmora.conf"); }
    QString adminFile() const { return m_dir->filePath("etc/Welmora/welmora.conf"); }
    // The start from an administrator's and a user's file (empty: none),
    // and what is wrong with its problems where they are not `problem`
    // alone (none where it is empty).
    SettingsStore::Start startFrom(const QByteArray &admin, const QByteArray &user);
    static QString unlike(const QStringList &problems, const QString &problem);
};

SettingsStore::Start TestKeptOptions::startFrom(const QByteArray &admin, const QByteArray &user)
{
    // An empty array means no file at all, not an empty file, so a table that goes through this
    // helper cannot ask for the latter. The fresh folder from init() guarantees that the file left
    // out is really absent.
    if (!admin.isEmpty())
        writeFile(adminFile(), admin);
    if (!user.isEmpty())
        writeFile(userFile(), user);
    return SettingsStore(userFile(), adminFile()).load();
}

QString TestKeptOptions::unlike(const QStringList &problems, const QString &problem)
{
    // Gives empty text when all is as expected, otherwise the message to show, so a caller can
    // pass the result straight to QVERIFY2.
    if (problem.isEmpty())
        return problems.isEmpty() ? QString() : problems.join('\n');
    // The expected text may be any part of the line, so the tables need not know the temporary
    // path in front of it. The count is checked too: a second, unexpected problem fails the test
    // even when the right one is present.
    if (problems.size() != 1 || !problems.first().contains(problem))
        return QStringLiteral("expected one problem with \"%1\", got: %2").arg(problem, problems.join('\n'));
    return QString();
}

// The check on the folder belongs here because a failure in init() keeps the test itself from
// running, where it would otherwise fail later for an unclear reason.
void TestKeptOptions::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestKeptOptions::everyOptionComesBackAsItWasKept()
{
    QRandomGenerator random(testSeed(31));
    SettingsStore store(userFile(), QString());
    // The start values, every member of every group, every switch both ways
    // and the counts through their range, in random combinations.
    for (int round = 0; round < 200; ++round) {
        // All rounds share one file. A value that keep() failed to write would still stand there
        // from the round before and show up as a difference, which a fresh file each time could
        // hide.
        const O::Values kept = round == 0 ? OptionSet().values() : randomValues(random);
        QVERIFY(store.keep(kept));
        const SettingsStore::Start start = store.load();
        QVERIFY2(sameValues(start.values, kept),
                 qPrintable(describe(start.values) + " read, " + describe(kept) + " kept"));
        QVERIFY2(start.problems.isEmpty(), qPrintable(start.problems.join('\n')));
        // This holds in round 0 as well, where what was kept equals the program's own values: it
        // is the presence of kept options that counts, not their being different.
        QVERIFY(start.anythingKept);
        QVERIFY(!start.locked);
    }
}

void TestKeptOptions::theFileIsReadableText()
{
    O::Values values = OptionSet().values();
    // Six blocks still fit the start values' largest number of 6 with all of them different, so
    // the rule holds for the values kept here.
    values.counts[O::EPoziom] = "6";
    // The choices are written directly into the array, where checking one member does not clear
    // its neighbour. Both have to be set by hand, or the group would have two members checked and
    // no single caption.
    values.choices[O::RBCircle] = false;
    values.choices[O::RBTriangle] = true;
    values.choices[O::RBEqOperEq] = false;
    values.choices[O::RBEqOperRownaSie] = true;
    values.switches[O::CBZero] = false;
    QVERIFY(SettingsStore(userFile(), QString()).keep(values));

    // Keys in English, values as the settings window shows them, in UTF-8.
    const QString text = QString::fromUtf8(readFile(userFile()));
    // Some of these lines, such as LargestNumber=6 and AllDifferent=true, are for options left at
    // their start values: they are written out too, not just the changed ones. The search is for
    // parts of the text, so the order of the keys is free.
    for (const char *line : { "Blocks=6", "LargestNumber=6", "Shapes=Trójkąty", "EqualsSign=równa się",
                              "Zero=false", "AllDifferent=true", "Reward=okrzyk 'tryumfu'" })
        QVERIFY2(text.contains(QString::fromUtf8(line)), qPrintable(text));
}

void TestKeptOptions::withNothingKeptTheProgramsOwnValuesStand()
{
    // Neither file exists at this point. Their absence is a normal first start, so it must give no
    // problem, and loading must not create the user's file either.
    const SettingsStore::Start start = SettingsStore(userFile(), adminFile()).load();
    QVERIFY(!start.anythingKept);
    QVERIFY(!start.locked);
    QVERIFY(start.problems.isEmpty());
    QVERIFY(sameValues(start.values, OptionSet().values()));
    QVERIFY(sameValues(start.defaults, OptionSet().values()));
    QVERIFY(!QFile::exists(userFile()));
}

void TestKeptOptions::aBadFileFallsBackValueByValue_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected"); // "Key=value" as read
    QTest::addColumn<QStringList>("named");    // keys named on a problem line
    QTest::addColumn<bool>("damaged");        // not a well-formed file

    // A row lists just the options that matter to it. The test still checks that the whole set
    // keeps the rule, and that no key outside the third column is reported.
    QTest::newRow("an unknown key") << QByteArray("Colour=Zielony\nFavourite=7\n")
                                    << QStringList { "Colour=Zielony" } << QStringList { "Favourite" } << false;
    // The fallback for Blocks is 4, which fits beside the 5 taken from the file, so one bad value
    // does not drag the good one with it.
    QTest::newRow("a word for a number") << QByteArray("Blocks=sześć\nLargestNumber=5\n")
                                         << QStringList { "Blocks=4", "LargestNumber=5" } << QStringList { "Blocks" } << false;
    QTest::newRow("too many blocks") << QByteArray("Blocks=11\n") << QStringList { "Blocks=4" }
                                     << QStringList { "Blocks" } << false;
    QTest::newRow("too few blocks") << QByteArray("Blocks=1\n") << QStringList { "Blocks=4" }
                                    << QStringList { "Blocks" } << false;
    QTest::newRow("a largest number of 0") << QByteArray("LargestNumber=0\n") << QStringList { "LargestNumber=6" }
                                           << QStringList { "LargestNumber" } << false;
    // Eight is an acceptable count by itself, as the row with repeats allowed shows. Here it meets
    // the start values' largest number of 6 with all blocks different, so it gives way to 4.
    QTest::newRow("more blocks than numbers, all different")
        << QByteArray("Blocks=8\n") << QStringList { "Blocks=4", "LargestNumber=6", "AllDifferent=true" }
        << QStringList { "Blocks" } << false;
    // A largest number of 3 cannot serve the 4 blocks of the start values. The value from the file
    // gives way and is named, not the start value it clashes with.
    QTest::newRow("a largest number below the blocks")
        << QByteArray("LargestNumber=3\n") << QStringList { "Blocks=4", "LargestNumber=6" }
        << QStringList { "LargestNumber" } << false;
    // Both values come from the file and clash with each other, 6 blocks against 3 numbers.
    // Neither is preferred: both fall back and both are named, although 6 blocks would have fitted
    // the fallback of 6.
    QTest::newRow("both too far") << QByteArray("Blocks=6\nLargestNumber=3\n")
                                  << QStringList { "Blocks=4", "LargestNumber=6" }
                                  << QStringList { "Blocks", "LargestNumber" } << false;
    // The same kind of clash, 8 blocks against 3 numbers, is fine once AllDifferent is false. The
    // last line of the file decides about the first, so the rule has to be judged after all the
    // keys are read.
    QTest::newRow("more blocks than numbers, repeats allowed")
        << QByteArray("Blocks=8\nLargestNumber=3\nAllDifferent=false\n")
        << QStringList { "Blocks=8", "LargestNumber=3", "AllDifferent=false" } << QStringList() << false;
    QTest::newRow("five blocks of numbers up to six")
        << QByteArray("Blocks=5\nLargestNumber=6\n") << QStringList { "Blocks=5" } << QStringList() << false;
    QTest::newRow("a switch neither true nor false") << QByteArray("SoundEffect=maybe\nZero=no\n")
                                                     << QStringList { "SoundEffect=true", "Zero=false" }
                                                     << QStringList { "SoundEffect" } << false;
    QTest::newRow("a choice the window does not have") << QByteArray("Shapes=Gwiazdki\n")
                                                       << QStringList { "Shapes=Kółka" } << QStringList { "Shapes" } << false;
    // An INI reader such as QSettings takes an unquoted comma for the separator of a list. The
    // caption must come back as one text all the same, comma and space included.
    QTest::newRow("a caption with a comma, unquoted") << QByteArray("Reward=dobrze, brawo!\n")
                                                      << QStringList { "Reward=dobrze, brawo!" } << QStringList() << false;
    // Captions are matched without regard to case, and spaces around them are ignored. What is
    // read is the window's own spelling.
    QTest::newRow("a caption in other letters") << QByteArray("Shapes=KWADRATY\nPlusSign= dodać \n")
                                                << QStringList { "Shapes=Kwadraty", "PlusSign=dodać" }
                                                << QStringList() << false;
    // The last line has no equals sign, so the file is not well formed and counts as damaged. The
    // whole lines before it are still taken, and the option whose key was cut keeps its start
    // value of 6.
    QTest::newRow("cut off in a key") << QByteArray("Blocks=6\nShapes=Romby\nLargestNum")
                                      << QStringList { "Blocks=6", "Shapes=Romby", "LargestNumber=6" }
                                      << QStringList() << true;
    // The cut line is still a well-formed key and value, so this is not damage: the shortened
    // caption is simply an unknown one, and Colour is named for it.
    QTest::newRow("cut off in a value") << QByteArray("Blocks=6\nColour=Czerw")
                                        << QStringList { "Blocks=6", "Colour=Czarny" } << QStringList { "Colour" } << false;
    QByteArray binary;
    // The fixed seed gives the same 4096 bytes on every run, so a failure can be repeated. Which
    // keys the reader makes of them cannot be listed sensibly, which is why the third column stays
    // empty and the test admits lines about unknown keys in damaged files.
    QRandomGenerator random(7);
    for (int i = 0; i < 4096; ++i)
        binary += char(random.bounded(256));
    QTest::newRow("binary") << binary << QStringList { "Blocks=4", "LargestNumber=6", "Shapes=Kółka" }
                            << QStringList() << true;
    // The file exists here but has no bytes. That is neither damage nor a problem: the program's
    // values stand.
    QTest::newRow("empty") << QByteArray() << QStringList { "Blocks=4", "Reward=okrzyk 'tryumfu'" }
                           << QStringList() << false;
}

void TestKeptOptions::aBadFileFallsBackValueByValue()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, named);
    QFETCH(bool, damaged);

    writeFile(userFile(), file);
    const SettingsStore::Start start = SettingsStore(userFile(), QString()).load();

    for (const QString &pair : expected) {
        // The key is the part before the first equals sign. Both sides are compared as whole
        // pairs, for instance "Blocks=4", so a failure shows the option's name along with its
        // value.
        const QString key = pair.section('=', 0, 0);
        QCOMPARE(key + '=' + valueOf(start.values, key), pair);
    }
    // Whatever was read keeps the rule.
    OptionSet options;
    // The expected pairs cover a few options; this asks the model about the whole combination, so
    // a fallback that leaves two values at odds is caught even where the row does not list them.
    options.setValues(start.values);
    QVERIFY(options.isFeasible());
    // Each value not taken is named with the file and its key, and nothing
    // else is, but that a damaged file says so and names the keys it made
    // of its bytes.
    const QString where = QDir::toNativeSeparators(userFile()) + ": ";
    for (const QString &key : named) {
        QVERIFY2(std::any_of(start.problems.cbegin(), start.problems.cend(),
                             [&](const QString &line) { return line.startsWith(where + key + ": "); }),
                 qPrintable(key + " not named in:\n" + start.problems.join('\n')));
    }
    for (const QString &line : start.problems) {
        // A line such as "<path>: Blocks: <reason>" loses its path first, then is cut at the next
        // colon and space, which leaves "Blocks". The local name expected below hides the list of
        // pairs fetched above.
        const QString key = line.mid(where.size()).section(": ", 0, 0);
        const bool expected = named.contains(key)
            || (damaged && (line == where + "damaged; only its well-formed keys are read"
                            || line.endsWith(": unknown key; ignored") || line.endsWith("more unknown keys; ignored")));
        QVERIFY2(line.startsWith(where) && expected, qPrintable(line));
    }
    // Comparing with the column rather than testing for presence also catches the opposite
    // mistake, a sound file reported as damaged.
    QCOMPARE(start.problems.contains(where + "damaged; only its well-formed keys are read"), damaged);
    // Reading changes nothing on disk.
    QCOMPARE(readFile(userFile()), file);
}

void TestKeptOptions::aDamagedFileIsLeftAloneUntilTheNextKeep()
{
    // A folder in the file's place, then binary bytes: the run starts with
    // the program's values, and the next keep writes a good file.
    QVERIFY(QDir().mkpath(userFile()));
    SettingsStore store(userFile(), QString());
    SettingsStore::Start start = store.load();
    QVERIFY(sameValues(start.values, OptionSet().values()));
    // Loading must leave even such an obstacle in place. The test then clears it away itself,
    // since a file cannot be created where a folder stands.
    QVERIFY(QFileInfo(userFile()).isDir());
    QVERIFY(QDir(userFile()).removeRecursively());

    // The length is given because the data begins with a zero byte, at which a plain conversion
    // from the literal would stop and give nothing. The ten bytes are the nine written out and the
    // literal's closing zero.
    writeFile(userFile(), QByteArray("\x00\x01\xff[[[=\n\x7f", 10));
    start = store.load();
    QVERIFY(sameValues(start.values, OptionSet().values()));

    O::Values values = OptionSet().values();
    // Three differs from the start value of 4, so reading 3 back proves that the new file was used
    // and not the fallback.
    values.counts[O::EPoziom] = "3";
    QVERIFY(store.keep(values));
    start = store.load();
    QVERIFY2(sameValues(start.values, values), qPrintable(describe(start.values)));
}

void TestKeptOptions::theAdministratorsValuesAreTheDefaults_data()
{
    QTest::addColumn<QByteArray>("admin");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("defaults");
    QTest::addColumn<bool>("locked");
    // A line among the problems; empty: none looked for.
    QTest::addColumn<QString>("problem");

    QTest::newRow("the administrator's alone")
        << QByteArray("Blocks=6\nShapes=Romby\nTypeTheAnswer=false\n") << QByteArray()
        << QStringList { "Blocks=6", "Shapes=Romby", "TypeTheAnswer=false", "LargestNumber=6" }
        << QStringList { "Blocks=6", "Shapes=Romby", "TypeTheAnswer=false" } << false << QString();
    // The two files are combined option by option: Blocks comes from the user, while Shapes, which
    // the user did not set, comes from the administrator. The defaults show the administrator's
    // values alone.
    QTest::newRow("the user's over them")
        << QByteArray("Blocks=6\nShapes=Romby\n") << QByteArray("Blocks=5\n")
        << QStringList { "Blocks=5", "Shapes=Romby" } << QStringList { "Blocks=6", "Shapes=Romby" } << false
        << QString();
    // The fallback is the administrator's 6, not the program's 4, so the layers must be applied in
    // order.
    QTest::newRow("a bad user value falls back to the administrator's")
        << QByteArray("Blocks=6\n") << QByteArray("Blocks=many\n")
        << QStringList { "Blocks=6" } << QStringList { "Blocks=6" } << false << QString();
    // Five blocks are too many for the administrator's 3 numbers. Falling back to the program's 4
    // would break the rule as well; the administrator's 3 fits.
    QTest::newRow("the rule against the administrator's")
        << QByteArray("Blocks=3\nLargestNumber=3\n") << QByteArray("Blocks=5\n")
        << QStringList { "Blocks=3", "LargestNumber=3" } << QStringList { "Blocks=3", "LargestNumber=3" } << false
        << QString();
    QTest::newRow("a bad administrator's value falls back to the program's")
        << QByteArray("Blocks=20\n") << QByteArray()
        << QStringList { "Blocks=4" } << QStringList { "Blocks=4" } << false << QString();
    // Shapes shows that a lock shuts out the whole user's file, not just the options the
    // administrator set: it takes the program's own caption, although the user chose another.
    QTest::newRow("locked: the user's file is not read")
        << QByteArray("Locked=true\nBlocks=3\n") << QByteArray("Blocks=7\nShapes=Romby\n")
        << QStringList { "Blocks=3", "Shapes=Kółka" } << QStringList { "Blocks=3" } << true << QString();
    // Seven blocks exceed the largest number of 6, so the user's file has to allow repeats for
    // this value to be taken at all.
    QTest::newRow("not locked") << QByteArray("Locked=false\n") << QByteArray("Blocks=7\nAllDifferent=false\n")
                                << QStringList { "Blocks=7" } << QStringList { "Blocks=4" } << false << QString();
    QTest::newRow("locked by an administrator who set nothing else")
        << QByteArray("Locked=1\n") << QByteArray("Blocks=3\n") << QStringList { "Blocks=4" }
        << QStringList { "Blocks=4" } << true << QString();
    // A mistyped lock locks: the administrator meant something by the key.
    QTest::newRow("a Locked value neither true nor false locks")
        << QByteArray("Locked=tak\nBlocks=3\n") << QByteArray("Blocks=7\nShapes=Romby\n")
        << QStringList { "Blocks=3", "Shapes=Kółka" } << QStringList { "Blocks=3" } << true
        << "Locked: \"tak\" is neither true nor false; locked";
    QTest::newRow("an empty Locked value locks")
        << QByteArray("Locked=\n") << QByteArray("Blocks=7\n") << QStringList { "Blocks=4" }
        << QStringList { "Blocks=4" } << true << "Locked: \"\" is neither true nor false; locked";
}

void TestKeptOptions::theAdministratorsValuesAreTheDefaults()
{
    QFETCH(QByteArray, admin);
    QFETCH(QByteArray, user);
    QFETCH(QStringList, values);
    QFETCH(QStringList, defaults);
    QFETCH(bool, locked);
    QFETCH(QString, problem);

    writeFile(adminFile(), admin);
    if (!user.isEmpty())
        writeFile(userFile(), user);
    const SettingsStore::Start start = SettingsStore(userFile(), adminFile()).load();

    for (const QString &pair : values) {
        const QString key = pair.section('=', 0, 0);
        QCOMPARE(key + '=' + valueOf(start.values, key), pair);
    }
    for (const QString &pair : defaults) {
        const QString key = pair.section('=', 0, 0);
        QCOMPARE(key + '=' + valueOf(start.defaults, key), pair);
    }
    QCOMPARE(start.locked, locked);
    if (!problem.isEmpty()) {
        // The whole line is compared here, path included, but other problems may stand beside it.
        // Rows without a problem text do not check the list, even where a bad value is expected to
        // be reported.
        const QString line = QDir::toNativeSeparators(adminFile()) + ": " + problem;
        QVERIFY2(start.problems.contains(line), qPrintable(start.problems.join('\n')));
    }

    // "Wartości domyśne" gives the administrator's values, and leaves the
    // three answering switches as they are.
    OptionSet options;
    // The administrator's values are set as the ones to return to, then the values in force are
    // loaded, as two separate sets. applyDefaults() must bring back the first.
    options.setStartValues(start.defaults);
    options.setValues(start.values);
    // The switch is set to the opposite of its default, since a switch already at its default
    // would look the same whether applyDefaults() touched it or not.
    options.setOn(O::CBWpiszSam, !start.defaults.switches[O::CBWpiszSam]);
    options.applyDefaults();
    for (const QString &pair : defaults) {
        const QString key = pair.section('=', 0, 0);
        // For this key the test expects the opposite of the default: with a default of false it
        // was set to true above and must still read true. Every other listed option must be back
        // at its default.
        if (key == KeptOptions::switchKey(O::CBWpiszSam))
            QCOMPARE(valueOf(options.values(), key) == "true", !start.defaults.switches[O::CBWpiszSam]);
        else
            QCOMPARE(key + '=' + valueOf(options.values(), key), pair);
    }
}

// The parent of the settings file is a plain file here, so neither the folder nor the file can be
// created, whatever the rights of the account running the test. keep() must report this by its
// result and leave the obstacle as it was.
void TestKeptOptions::aPlaceThatCannotBeWrittenSaysSo()
{
    // A file where the settings folder should be: nothing can be made in
    // it, not even by the superuser.
    writeFile(m_dir->filePath("home/Welmora"), "not a folder");
    SettingsStore store(userFile(), QString());
    QVERIFY(!store.keep(OptionSet().values()));
    QCOMPARE(readFile(m_dir->filePath("home/Welmora")), QByteArray("not a folder"));
    QVERIFY(store.userPlace().endsWith(QDir::toNativeSeparators("Welmora/welmora.conf")));
}

void TestKeptOptions::aFifoInPlaceOfTheSettingsNeverHangsTheStart_data()
{
    // Whose place it is, and what stands there: "fifo", "link to a fifo"
    // or "link to /dev/null".
    QTest::addColumn<bool>("users");
    QTest::addColumn<QString>("what");
    // Two places and three kinds of obstacle give six rows, each with a name built from both.
    for (const bool users : { true, false }) {
        const char *whose = users ? "the user's" : "the administrator's";
        for (const char *what : { "fifo", "link to a fifo", "link to /dev/null" })
            QTest::addRow("%s place: %s", whose, what) << users << QString::fromLatin1(what);
    }
}

void TestKeptOptions::aFifoInPlaceOfTheSettingsNeverHangsTheStart()
{
#ifdef Q_OS_WIN
    QSKIP("FIFOs and symbolic links are made here the POSIX way");
#else
    QFETCH(bool, users);
    QFETCH(QString, what);
    const QString place = users ? userFile() : adminFile();
    QVERIFY(QDir().mkpath(QFileInfo(place).path()));
    QString fifo;
    if (what == "fifo") {
        fifo = place;
    } else if (what == "link to a fifo") {
        // The link is made before its target exists, which a symbolic link allows; mkfifo() below
        // then creates the target. The FIFO itself lies outside the settings folders, so it can be
        // checked apart from the link.
        fifo = m_dir->filePath("fifo");
        QVERIFY(QFile::link(fifo, place));
    } else {
        QVERIFY(QFile::link("/dev/null", place));
    }
    if (!fifo.isEmpty())
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Beside the administrator's place, the user's options are read as
    // ever.
    if (!users)
        writeFile(userFile(), "Blocks=5\n");

    SettingsStore store(userFile(), adminFile());
    // The lambda refers to the local store. That is sound because withoutWaitingOn() does not
    // return before its thread is done, even when the work had to be freed.
    const auto start = withoutWaitingOn(fifo, [&store] { return store.load(); });
    QVERIFY2(start, "the settings were read by waiting on what stands in their place");
    // Exactly one problem is expected: the other place is either missing, which is normal, or
    // holds a good file.
    QCOMPARE(start->problems, QStringList { QDir::toNativeSeparators(place) + ": cannot be read; the defaults stand" });
    // An administrator's place that cannot be read does not lock, unlike a Locked key with an
    // unclear value, which does.
    QVERIFY(!start->locked);
    QVERIFY(sameValues(start->defaults, OptionSet().values()));
    // With the obstacle in the user's place the program's 4 stands. In the administrator's place
    // it must not keep the user's own 5 from being read.
    QCOMPARE(valueOf(start->values, "Blocks"), users ? "4" : "5");

    // Nothing is kept over a FIFO; the user's own place stays the user's.
    // (Not over the device: a keep that went wrong, run by the superuser,
    // would put a file in place of /dev/null.)
    if (fifo.isEmpty())
        return;
    O::Values values = OptionSet().values();
    values.counts[O::EPoziom] = "3";
    const auto kept = withoutWaitingOn(fifo, [&store, &values] { return store.keep(values); });
    QVERIFY2(kept, "keeping the options waited on what stands in their place");
    // Keeping fails just where the user's own place is the FIFO. With the obstacle in the
    // administrator's place, the user's file is an ordinary one and is written as usual; the same
    // goes for the language below.
    QCOMPARE(*kept, !users);
    const auto language = withoutWaitingOn(fifo, [&store] { return store.keepLanguage("uk"); });
    QVERIFY2(language, "keeping the language waited on what stands in their place");
    QCOMPARE(*language, !users);
    QVERIFY(isFifo(fifo));
    // Both paths are checked because they can differ: if a link had been replaced by a new file,
    // the FIFO behind it would still exist and the first check alone would pass.
    QVERIFY(isFifo(place));
#endif
}

void TestKeptOptions::theLastKeepWins()
{
    // Two programs at once, each with its own store on the same file: the
    // one that kept last is read, whole, and both go on keeping.
    SettingsStore first(userFile(), QString());
    SettingsStore second(userFile(), QString());
    QRandomGenerator random(testSeed(33));
    for (int round = 0; round < 10; ++round) {
        const O::Values a = randomValues(random);
        const O::Values b = randomValues(random);
        QVERIFY(first.keep(a));
        QVERIFY(second.keep(b));
        // The first store kept other values itself just before, so this fails if a store answers
        // from what it last wrote instead of from the file. Comparing the full set also rules out
        // a mixture of both.
        QVERIFY(sameValues(first.load().values, b));
        QVERIFY(first.keep(a));
        QVERIFY(sameValues(second.load().values, a));
    }
}

void TestKeptOptions::theLanguageIsTheUsersOrTheAdministrators_data()
{
    QTest::addColumn<QByteArray>("admin");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("problem");

    // An empty language stands for the desktop's. The options in the user's file have no bearing
    // on it.
    QTest::newRow("none: the desktop's") << QByteArray() << QByteArray("Blocks=5\n") << QString() << QString();
    QTest::newRow("the user's") << QByteArray() << QByteArray("Language=uk\n") << "uk" << QString();
    // The region is dropped and the rest is read in small letters: "EN_gb" gives "en", without a
    // problem being reported.
    QTest::newRow("with a region, in capitals") << QByteArray() << QByteArray("Language=EN_gb\n") << "en" << QString();
    QTest::newRow("the administrator's") << QByteArray("Language=en\n") << QByteArray() << "en" << QString();
    QTest::newRow("the user's over the administrator's")
        << QByteArray("Language=en\n") << QByteArray("Language=uk\n") << "uk" << QString();
    QTest::newRow("locked: the administrator's")
        << QByteArray("Locked=true\nLanguage=en\n") << QByteArray("Language=uk\n") << "en" << QString();
    QTest::newRow("a path is no language")
        << QByteArray() << QByteArray("Language=../../etc/passwd\n") << QString() << "Language: \"../../etc/passwd\" is no language code";
    // A refused value is treated as if the user had set none, so the administrator's language
    // applies, but the refusal is still reported.
    QTest::newRow("a bad user's value leaves the administrator's")
        << QByteArray("Language=en\n") << QByteArray("Language=ukrainian\n") << "en" << "Language: \"ukrainian\" is no language code";
}

void TestKeptOptions::theLanguageIsTheUsersOrTheAdministrators()
{
    QFETCH(QByteArray, admin);
    QFETCH(QByteArray, user);
    QFETCH(QString, language);
    QFETCH(QString, problem);

    const SettingsStore::Start start = startFrom(admin, user);
    // QString compares null and empty as equal, so this does not tell one from the other where no
    // language is expected.
    QCOMPARE(start.language, language);
    // The language is no option: alone it keeps the run as if nothing were
    // kept, and it is a known key.
    if (!user.contains("Blocks"))
        QVERIFY(!start.anythingKept);
    const QString wrong = unlike(start.problems, problem);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestKeptOptions::theLanguageIsKeptBesideTheOptions()
{
    SettingsStore store(userFile(), QString());
    O::Values values = OptionSet().values();
    values.counts[O::EPoziom] = "5";
    QVERIFY(store.keep(values));
    // The language has a call of its own and shares the file with the options. Each call must
    // leave the other's keys alone, so the test alternates between them and reloads after each
    // step.
    QVERIFY(store.keepLanguage("uk"));
    QCOMPARE(store.load().language, QString("uk"));
    QCOMPARE(store.load().values.counts[O::EPoziom], QString("5"));

    // The settings window's OK keeps the options and leaves the language.
    values.counts[O::EPoziom] = "3";
    QVERIFY(store.keep(values));
    QCOMPARE(store.load().language, QString("uk"));

    // Back to the desktop's language: the key goes, the options stay.
    QVERIFY(store.keepLanguage(QString()));
    QCOMPARE(store.load().language, QString());
    // Looking at the bytes tells a key that was removed from one that is still there with an empty
    // value.
    QVERIFY(!readFile(userFile()).contains("Language"));
    QCOMPARE(store.load().values.counts[O::EPoziom], QString("3"));
}

void TestKeptOptions::feedbackOnTheScreenIsTheUsersOrTheAdministrators_data()
{
    QTest::addColumn<QByteArray>("admin");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("problem");

    // Without the key in either file the feedback stays off.
    QTest::newRow("none: off") << QByteArray() << QByteArray("Blocks=5\n") << false << QString();
    QTest::newRow("the user's") << QByteArray() << QByteArray("ShowFeedback=true\n") << true << QString();
    QTest::newRow("the administrator's") << QByteArray("ShowFeedback=true\n") << QByteArray() << true << QString();
    QTest::newRow("the user's over the administrator's")
        << QByteArray("ShowFeedback=true\n") << QByteArray("ShowFeedback=false\n") << false << QString();
    // The user's false is ignored under the lock, just as an option would be.
    QTest::newRow("locked: the administrator's")
        << QByteArray("Locked=true\nShowFeedback=true\n") << QByteArray("ShowFeedback=false\n") << true << QString();
    QTest::newRow("a bad user's value leaves the administrator's")
        << QByteArray("ShowFeedback=true\n") << QByteArray("ShowFeedback=maybe\n") << true
        << "ShowFeedback: \"maybe\" is neither true nor false";
}

void TestKeptOptions::feedbackOnTheScreenIsTheUsersOrTheAdministrators()
{
    QFETCH(QByteArray, admin);
    QFETCH(QByteArray, user);
    QFETCH(bool, shown);
    QFETCH(QString, problem);

    const SettingsStore::Start start = startFrom(admin, user);
    QCOMPARE(start.showFeedback, shown);
    // No option of the exercises: alone it keeps the run as it would be.
    if (!user.contains("Blocks"))
        QVERIFY(!start.anythingKept);
    const QString wrong = unlike(start.problems, problem);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // A parent's choice is kept beside the options, which stay.
    if (start.locked)
        return;
    // Reached without a lock alone: under one the user's file is not read, so a choice kept in it
    // would not come back.
    SettingsStore store(userFile(), adminFile());
    O::Values values = OptionSet().values();
    values.counts[O::EPoziom] = "3";
    QVERIFY(store.keep(values));
    // The opposite of what was in force is kept, so the result cannot be right by accident. Where
    // the administrator says true, the user's false must be stored as a value of its own, since a
    // missing key would let the administrator's true through.
    QVERIFY(store.keepFeedback(!shown));
    QCOMPARE(store.load().showFeedback, !shown);
    QCOMPARE(store.load().values.counts[O::EPoziom], QString("3"));
}

#ifdef Q_OS_WIN
void TestKeptOptions::theRegistryKeepsThemAndGivesTheAdministratorsDefaults()
{
    // Keys of the test's own under HKEY_CURRENT_USER, as the program uses
    // HKEY_CURRENT_USER\Software\Welmora and
    // HKEY_LOCAL_MACHINE\Software\Policies\Welmora.
    const QString root = QStringLiteral("HKEY_CURRENT_USER\\Software\\WelmoraTest%1").arg(QCoreApplication::applicationPid());
    const QString user = root + QStringLiteral("\\User");
    const QString admin = root + QStringLiteral("\\Policies");
    // A failed QVERIFY or QCOMPARE returns from the function at once. The guard clears the keys on
    // that way out too, where a call on the last line would be skipped.
    const auto removeKeys = qScopeGuard([&] { QSettings(root, QSettings::NativeFormat).remove(QString()); });
    // With this kind the two places are registry keys instead of file paths; the calls to keep()
    // and load() stay the same.
    SettingsStore store(user, admin, SettingsStore::Kind::RegistryKeys);

    QRandomGenerator random(testSeed(32));
    for (int round = 0; round < 20; ++round) {
        const O::Values kept = randomValues(random);
        QVERIFY(store.keep(kept));
        const SettingsStore::Start start = store.load();
        QVERIFY2(sameValues(start.values, kept), qPrintable(describe(start.values) + " read, " + describe(kept) + " kept"));
        QVERIFY2(start.problems.isEmpty(), qPrintable(start.problems.join('\n')));
    }
    // Numbers as DWORDs, as an administrator writes them with reg add; the
    // key names in any case, as the registry finds them.
    QSettings(user, QSettings::NativeFormat).remove(QString());
    {
        // The block ends the life of this object, and with it any write still pending, before the
        // store reads the same key.
        QSettings policies(admin, QSettings::NativeFormat);
        // The integer is stored as a number, not as text, yet must read back as the count "6". The
        // small first letter tries a key name in other letters than the program writes.
        policies.setValue("blocks", 6);
        policies.setValue("Shapes", "Romby");
    }
    SettingsStore::Start start = store.load();
    QCOMPARE(valueOf(start.values, "Blocks"), QStringLiteral("6"));
    QCOMPARE(valueOf(start.defaults, "Shapes"), QStringLiteral("Romby"));
    QVERIFY(start.problems.isEmpty());
    QVERIFY(!start.locked);

    QVERIFY(store.keep(start.values));
    // The user's value is changed behind the store's back to one that differs from the
    // administrator's 6. Once the lock is set, the 6 must come back and not this 2. Each temporary
    // QSettings is gone at the end of its line, so its value is written before the load.
    QSettings(user, QSettings::NativeFormat).setValue("Blocks", 2);
    QSettings(admin, QSettings::NativeFormat).setValue("Locked", "true");
    start = store.load();
    QVERIFY(start.locked);
    QCOMPARE(valueOf(start.values, "Blocks"), QStringLiteral("6"));
}
#endif

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// after the class, because a class with Q_OBJECT defined in a source file has its generated code
// compiled along with it.
QTEST_GUILESS_MAIN(TestKeptOptions)
#include "tst_keptoptions.moc"
