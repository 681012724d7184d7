// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which language a run speaks, and what speaking it changes: the program's
// texts, Qt's own, the clips and the default locale.
#include "desktop/language.h"
#include "sound/soundoutput.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QResource>
#include <QTest>

// Checks how a language is picked from the user's choice and the desktop's list, and what
// installing it changes. Tags are cut down to language codes, choose() settles on one code, and
// install() then has to show in translated texts, the default locale and the clip paths. The
// installed language belongs to the whole process, so the tests share it and have to leave it as
// the next one expects. The last test takes its input from the system it runs on instead of from
// data rows.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void theProgramSpeaksPolishAndWhatItCarries();
    void aTagGivesItsLanguageCode_data();
    void aTagGivesItsLanguageCode();
    void theChosenLanguageThenTheDesktopsThenPolish_data();
    void theChosenLanguageThenTheDesktopsThenPolish();
    void eachLanguageIsNamedInItself_data();
    void eachLanguageIsNamedInItself();
    void installingALanguageChangesEveryText_data();
    void installingALanguageChangesEveryText();
    void aRunSpeaksTheDesktopsLanguage();
};

// Qt Test calls this after each test function and each data row, failed ones included, so a row
// that installed Ukrainian does not change what the next one starts from.
void TestLanguage::cleanup()
{
    Language::install(QStringLiteral("pl"));
}

void TestLanguage::theProgramSpeaksPolishAndWhatItCarries()
{
    const QStringList languages = Language::available();
    QVERIFY(!languages.isEmpty());
    // Polish has to lead the list and, by the count below, stand in it once; a second entry
    // further down would fail there.
    QCOMPARE(languages.first(), QStringLiteral("pl"));
    QVERIFY(languages.contains("uk"));
    QVERIFY(languages.contains("en"));
    QCOMPARE(languages.count("pl"), 1);
}

// The code is what stands before the first "-", "_" or "@", in lower case: "uk_UA.UTF-8" ends at
// the underscore and gives "uk".
void TestLanguage::aTagGivesItsLanguageCode_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("code");
    QTest::newRow("BCP 47") << "uk-UA" << "uk";
    QTest::newRow("POSIX with encoding") << "uk_UA.UTF-8" << "uk";
    QTest::newRow("with a modifier") << "sr@latin" << "sr";
    QTest::newRow("capitals") << "EN-GB" << "en";
    QTest::newRow("code alone") << "pl" << "pl";
    // "c" is no language the program carries, so choose() passes it over and ends at Polish, as
    // its own row for the C locale expects.
    QTest::newRow("the C locale") << "C" << "c";
    QTest::newRow("empty") << "" << "";
}

void TestLanguage::aTagGivesItsLanguageCode()
{
    QFETCH(QString, tag);
    QFETCH(QString, code);
    QCOMPARE(Language::codeOf(tag), code);
}

// An empty first column means that nothing was chosen, which leaves the decision to the desktop's
// list.
void TestLanguage::theChosenLanguageThenTheDesktopsThenPolish_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("language");

    QTest::newRow("a Ukrainian desktop") << "" << QStringList { "uk-UA" } << "uk";
    QTest::newRow("an English desktop") << "" << QStringList { "en-US" } << "en";
    QTest::newRow("a Polish desktop") << "" << QStringList { "pl-PL" } << "pl";
    // The order of the desktop's list decides: "de-DE" is not carried, "en-GB" gives "en", and
    // "uk-UA" is not reached.
    QTest::newRow("the first language the program has")
        << "" << QStringList { "de-DE", "en-GB", "uk-UA" } << "en";
    QTest::newRow("none it has: Polish") << "" << QStringList { "de-DE", "fr-FR" } << "pl";
    QTest::newRow("the C locale: Polish") << "" << QStringList { "C" } << "pl";
    QTest::newRow("no desktop language") << "" << QStringList() << "pl";
    QTest::newRow("chosen over the desktop's") << "en" << QStringList { "uk-UA" } << "en";
    QTest::newRow("Polish chosen on an English desktop") << "pl" << QStringList { "en-US" } << "pl";
    // A choice that cannot be met counts as no choice: "de" falls through to the desktop's
    // Ukrainian, not straight to Polish.
    QTest::newRow("chosen, but not carried") << "de" << QStringList { "uk-UA" } << "uk";
}

void TestLanguage::theChosenLanguageThenTheDesktopsThenPolish()
{
    QFETCH(QString, chosen);
    QFETCH(QStringList, desktop);
    QFETCH(QString, language);
    QCOMPARE(Language::choose(chosen, desktop), language);
}

void TestLanguage::eachLanguageIsNamedInItself_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("pl") << "pl" << QStringLiteral("Polski");
    QTest::newRow("uk") << "uk" << QStringLiteral("Українська");
    QTest::newRow("en") << "en" << QStringLiteral("English");
}

void TestLanguage::eachLanguageIsNamedInItself()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    // The name has to follow from the code alone, since no row installs the language it asks
    // about.
    QCOMPARE(Language::nativeName(code), name);
}

void TestLanguage::installingALanguageChangesEveryText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QLocale::Language>("locale");

    QTest::newRow("uk") << "uk" << QStringLiteral("Скасувати") << QLocale::Ukrainian;
    QTest::newRow("en") << "en" << QStringLiteral("Cancel") << QLocale::English;
    QTest::newRow("pl") << "pl" << QStringLiteral("Anuluj") << QLocale::Polish;
}

void TestLanguage::installingALanguageChangesEveryText()
{
    QFETCH(QString, code);
    QFETCH(QString, cancel);
    QFETCH(QLocale::Language, locale);

    // From another language, so that what was installed before goes.
    Language::install(code == "uk" ? QStringLiteral("en") : QStringLiteral("uk"));
    Language::install(code);
    QCOMPARE(Language::current(), code);
    // A QLocale built without arguments copies the default locale, so this sees whether install()
    // changed that as well.
    QCOMPARE(QLocale().language(), locale);

    // Qt's own buttons.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);

    // The program's: Polish as written, another language translated.
    const QString word = QCoreApplication::translate("TDzialanie", "dodać");
    // translate() hands back the source text when no translator has an entry. That is right for
    // Polish, the language of the source texts, but in another language it means the word was not
    // translated.
    if (code == "pl")
        QCOMPARE(word, QStringLiteral("dodać"));
    else
        QVERIFY2(word != QStringLiteral("dodać") && !word.isEmpty(), qPrintable(word));

    // The spoken clips: the language's own, the same bytes as its file;
    // the applause is every language's.
    const QString folder = code == "pl" ? QString() : code + '/';
    // For "uk" the first file is resources/sounds/uk/dobrzebrawo.wav; for "pl" the folder is empty
    // and the file lies directly in resources/sounds/.
    for (const char *clip : { "dobrzebrawo", "sprobujjeszczeraz" }) {
        QFile source(QStringLiteral(WELMORA_SOURCE_DIR "/resources/sounds/") + folder + clip + ".wav");
        QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.fileName()));
        // Only the clip's name is passed, so the path has to come from the language installed
        // above.
        const QResource resource(Clips::resourcePath(QString::fromLatin1(clip)));
        QVERIFY(resource.isValid());
        // data() gives the bytes as they are stored, so they can equal the file's only if the
        // resource is not compressed.
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(resource.data()), resource.size()), source.readAll());
    }
    QVERIFY(QResource(QStringLiteral(":/sounds/oklaski.wav")).isValid());
}

// Follows the path of a real start: the system's languages go through choose() and the result is
// installed. An ordinary test run has no expected language set and skips.
void TestLanguage::aRunSpeaksTheDesktopsLanguage()
{
    // Run by the tests that start this program as a user of a language:
    // on Linux with LANGUAGE set, under Wine as a Windows user whose
    // display language comes from the locale.
    const QString expected = qEnvironmentVariable("WELMORA_EXPECT_SYSTEM_LANGUAGE");
    if (expected.isEmpty())
        QSKIP("run as a user of a given language (WELMORA_EXPECT_SYSTEM_LANGUAGE)");
    // uiLanguages() lists the languages in order of preference, which is the order choose() goes
    // by.
    const QStringList desktop = QLocale::system().uiLanguages();
    const QString code = Language::choose(QString(), desktop);
    QVERIFY2(code == expected, qPrintable(desktop.join(',') + " -> " + code));

    // The program's texts and the Qt dialogs' in it, as the program
    // carries or finds them.
    Language::install(code);
    // A code outside these three would look up an empty string and fail the comparison, so a new
    // language needs an entry in both tables.
    const QHash<QString, QString> cancel {
        { "pl", QStringLiteral("Anuluj") }, { "uk", QStringLiteral("Скасувати") }, { "en", QStringLiteral("Cancel") } };
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel.value(code));
    const QHash<QString, QString> plus {
        { "pl", QStringLiteral("dodać") }, { "uk", QStringLiteral("плюс") }, { "en", QStringLiteral("plus") } };
    QCOMPARE(QCoreApplication::translate("TDzialanie", "dodać"), plus.value(code));
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
