// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The about window: its description, the lines the exercise window puts
// into it, its logo and link, the hand pointer over them, and the maker's
// page opened in the browser.
#include "fakes.h"

#include "about/u_oprogramie.h"

#include <QEnterEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The first eleven memo lines, compared exactly, blank ones included. The twelfth starts with
// "Autor" and is checked only by that start. A line added here also changes the counts 11, 12 and
// 13 used in the tests below.
const QStringList descriptionBeforeTheAuthor = {
    "Linia 0-wa.....",
    "",
    "Pomoc w zrozumieniu podstawowego działania arytmetycznego - dodawania.",
    "",
    "Program stworzony przez autora jako pomoc naukowa dla jego dziecka.",
    "",
    "Autor wyraża nadzieję, iż będzie on również pomocny w nauczaniu innych dzieci,",
    "",
    "",
    "",
    "",
};

// The event goes straight to the widget, so the real pointer need not move and the window need not
// be shown. The cursor test relies on this, as it never shows its window.
void sendEnter(QWidget *widget)
{
    // Dividing by 2.0 keeps the half pixel of an odd size; a control of 64 x 58 gets the point
    // (32, 29).
    const QPointF inside(widget->width() / 2.0, widget->height() / 2.0);
    QEnterEvent enter(inside, inside, widget->mapToGlobal(inside));
    QCoreApplication::sendEvent(widget, &enter);
}

// The counterpart of sendEnter. Leaving carries no position, so a plain QEvent of that type is
// enough.
void sendLeave(QWidget *widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

// WELMORA_HOMEPAGE must expand to a string literal, because QStringLiteral builds its text at
// compile time.
const QString homepage = QStringLiteral(WELMORA_HOMEPAGE);

// The about window on a recording browser and messenger.
struct Fixture
{
    // The two fakes stand before the window because members are built in this order and destroyed
    // in reverse: the window gets their addresses when built, and they outlive it.
    RecordingBrowser browser;
    RecordingMessenger messenger;
    TFOprogramie about { nullptr, &browser, &messenger };
};

// Collects what is written to the debug log, with its category.
struct LogCapture
{
    // The captured list is static and outlasts a single capture, so it is emptied first. Otherwise
    // lines of an earlier capture would show up in this one.
    LogCapture()
    {
        lines().clear();
        previous = qInstallMessageHandler(&LogCapture::handle);
    }
    // Also runs when a failing QCOMPARE returns early from the test, so the earlier handler comes
    // back in either case.
    ~LogCapture() { qInstallMessageHandler(previous); }

    // Qt takes a plain function as message handler, with no pointer to an object. The handler must
    // therefore be static and reach its list through a static as well.
    static QStringList &lines()
    {
        static QStringList captured;
        return captured;
    }
    // Replaces the earlier handler instead of adding to it: while a capture lives, messages of
    // other types than debug are neither kept nor passed on.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtDebugMsg)
            lines() << QString::fromLatin1(context.category) + QLatin1String(": ") + message;
    }

    // What qInstallMessageHandler returned, kept so that the destructor can put it back.
    QtMessageHandler previous;
};

} // namespace

// QTest runs the private slots as tests, in this order. A slot ending in _data is not a test; it
// supplies the rows for the slot of the same name, which runs once per row and reads them with
// QFETCH.
class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void describesTheProgramWhenCreated();
    void theTitleLineReplacesThePlaceholderOnly();
    void aNoticeIsAppendedAfterTheDescription();
    void theTitleLineCanBeSetAfterTheNotice();
    void pointerIsAHandOverThePictureAndTheLink_data();
    void pointerIsAHandOverThePictureAndTheLink();
    void shortWebAddressDropsSchemeAndTrailingSlash_data();
    void shortWebAddressDropsSchemeAndTrailingSlash();
    void theLinkShowsTheShortAddressInBlue();
    void theLogoIsScaledToFitItsPlaceKeepingItsProportions();
    void okClosesTheWindow();

    void theAddressGoesIntoTheBrowsersArguments_data();
    void theAddressGoesIntoTheBrowsersArguments();
    void theBrowserLookupIsTraced();
    void aBrowserThatDoesNotStartIsToldAndTheProgramGoesOn();
    void clickingThePictureOrTheLinkOpensThePage_data();
    void clickingThePictureOrTheLinkOpensThePage();
    void otherClicksOpenNothing();
    void theDesktopLauncherReportsAProgramThatCannotStart();
};

// Twelve lines in all: the eleven fixed ones, then the author's line.
void TestAbout::describesTheProgramWhenCreated()
{
    const TFOprogramie about;

    const QStringList lines = about.memoLines();
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines.mid(0, 11), descriptionBeforeTheAuthor);
    QVERIFY(lines.at(11).startsWith("Autor"));
    QVERIFY(about.findChild<QPlainTextEdit *>("Memo1")->isReadOnly());
    QCOMPARE(about.windowTitle(), QString("  O programie..."));
}

// The expected list is the memo's own earlier content with entry 0 exchanged, so a title that is
// inserted instead of replacing the line, or that touches another line, fails the comparison.
void TestAbout::theTitleLineReplacesThePlaceholderOnly()
{
    TFOprogramie about;
    const QStringList before = about.memoLines();

    about.setTitleLine("WelmoraPlus 1.32");

    QStringList expected = before;
    expected[0] = "WelmoraPlus 1.32";
    QCOMPARE(about.memoLines(), expected);
}

void TestAbout::aNoticeIsAppendedAfterTheDescription()
{
    TFOprogramie about;
    const QStringList before = about.memoLines();

    about.appendNotice("Program jest bezpłatny.");

    QCOMPARE(about.memoLines(), before + QStringList { "Program jest bezpłatny." });
}

// The title must find its place by the first line, not by the last one written: the notice is
// already there when the title is set.
void TestAbout::theTitleLineCanBeSetAfterTheNotice()
{
    TFOprogramie about;
    about.appendNotice("uwaga");
    about.setTitleLine("tytuł");

    const QStringList lines = about.memoLines();
    // 12 description lines and 1 notice; the title replaces a line and adds none.
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines.first(), QString("tytuł"));
    QCOMPARE(lines.last(), QString("uwaga"));
}

// The values are object names, by which findChild looks the controls up. Renaming a control in the
// window breaks these rows at run time, not at compile time.
void TestAbout::pointerIsAHandOverThePictureAndTheLink_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("picture") << "Image3";
    QTest::newRow("link") << "LWebLink";
}

void TestAbout::pointerIsAHandOverThePictureAndTheLink()
{
    QFETCH(QString, name);

    TFOprogramie about;
    QWidget *control = about.findChild<QWidget *>(name);
    QVERIFY(control);
    // Checked before the enter event, so that the hand seen afterwards must come from that event.
    QCOMPARE(control->cursor().shape(), Qt::ArrowCursor);

    sendEnter(control);
    QCOMPARE(control->cursor().shape(), Qt::PointingHandCursor);

    sendLeave(control);
    QCOMPARE(control->cursor().shape(), Qt::ArrowCursor);
}

void TestAbout::shortWebAddressDropsSchemeAndTrailingSlash_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shortForm");

    QTest::newRow("https, slash") << "https://welmora.example/" << "welmora.example";
    QTest::newRow("http, no slash") << "http://example.org" << "example.org";
    // Just the last slash goes; the ones inside the path stay.
    QTest::newRow("path kept") << "https://example.org/pl/welmora/" << "example.org/pl/welmora";
    QTest::newRow("no scheme") << "www.example.org" << "www.example.org";
}

void TestAbout::shortWebAddressDropsSchemeAndTrailingSlash()
{
    QFETCH(QString, address);
    QFETCH(QString, shortForm);

    QCOMPARE(shortWebAddress(address), shortForm);
}

void TestAbout::theLinkShowsTheShortAddressInBlue()
{
    const TFOprogramie about;
    const auto *link = about.findChild<QLabel *>("LWebLink");

    // The expected text comes from the function under test in the rows above, so the next check
    // makes sure on its own that no scheme is left.
    QCOMPARE(link->text(), shortWebAddress(WELMORA_HOMEPAGE));
    QVERIFY(!link->text().contains("//"));
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(link->font().underline());
    // Its caption is never cut off.
    QVERIFY(link->width() >= link->fontMetrics().horizontalAdvance(link->text()));
    QCOMPARE(link->pos(), QPoint(275, 282));
}

void TestAbout::theLogoIsScaledToFitItsPlaceKeepingItsProportions()
{
    const TFOprogramie about;
    const auto *image = about.findChild<QLabel *>("Image3");

    // Fitting a square into 64 x 58 is limited by the smaller side, min(64, 58) = 58, hence the 58
    // x 58 below.
    QCOMPARE(image->geometry(), QRect(302, 229, 64, 58));
    // The logo is square; the place is wider than high.
    QCOMPARE(image->pixmap().size(), QSize(58, 58));
}

void TestAbout::okClosesTheWindow()
{
    TFOprogramie about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // The spy counts from its creation, so it has to exist before the click.
    QSignalSpy accepted(&about, &QDialog::accepted);

    QTest::mouseClick(about.findChild<QPushButton *>("Button1"), Qt::LeftButton);

    QCOMPARE(accepted.count(), 1);
    QVERIFY(!about.isVisible());
}

// Each row pairs the browser's parameter template with the argument list it must become. The
// address takes the place of the first "%s", and the text is split at blanks outside quotes.
void TestAbout::theAddressGoesIntoTheBrowsersArguments_data()
{
    QTest::addColumn<QString>("paramsTemplate");
    QTest::addColumn<QStringList>("args");

    QTest::newRow("only the address") << "%s" << QStringList { homepage };
    // The same rule as in the next row: the address goes in front of a template without "%s", here
    // in front of nothing.
    QTest::newRow("no template") << "" << QStringList { homepage };
    QTest::newRow("no %s: the address in front") << "--new-window"
                                                 << QStringList { homepage + "--new-window" };
    // The placeholder is case-sensitive, so "%S" stays and the address is put in front with no
    // blank between them.
    QTest::newRow("%S is no placeholder") << "%S" << QStringList { homepage + "%S" };
    QTest::newRow("%s twice: the first only") << "%s --ref %s" << QStringList { homepage, "--ref", "%s" };
    QTest::newRow("options around it") << "-new-tab %s -P" << QStringList { "-new-tab", homepage, "-P" };
    // The quotes hold the blank inside one argument and are themselves dropped, which leaves three
    // arguments.
    QTest::newRow("quoted argument with blanks") << "--profile \"Mój profil\" %s"
                                                 << QStringList { "--profile", "Mój profil", homepage };
    QTest::newRow("Windows URL handler") << "url.dll,FileProtocolHandler %s"
                                         << QStringList { "url.dll,FileProtocolHandler", homepage };
    // A shell's operators are plain text in an argument list.
    QTest::newRow("shell operators stay text") << "%s; echo $HOME | cat"
                                               << QStringList { homepage + ";", "echo", "$HOME", "|", "cat" };
}

void TestAbout::theAddressGoesIntoTheBrowsersArguments()
{
    QFETCH(QString, paramsTemplate);
    QFETCH(QStringList, args);

    Fixture f;
    f.browser.browser = { "/usr/bin/firefox", paramsTemplate };

    // Called directly, without showing the window or clicking; the way from a click to this call
    // has its own test below.
    f.about.OtworzStrone();

    QCOMPARE(f.browser.lookups, 1);
    QCOMPARE(f.browser.starts.size(), 1);
    QCOMPARE(f.browser.starts.first().program, QString("/usr/bin/firefox"));
    QCOMPARE(f.browser.starts.first().args, args);
    QCOMPARE(f.messenger.messages.size(), 0);
}

void TestAbout::theBrowserLookupIsTraced()
{
    Fixture f;
    f.browser.browser = { "/opt/browser/bin/browse", "--new-tab %s" };
    {
        // Started after the fixture is built, so what the window may log while being created is
        // not counted.
        const LogCapture log;
        f.about.OtworzStrone();
        // The whole list is compared: one debug line and no more, with the template as it was
        // found, "%s" not yet replaced.
        QCOMPARE(LogCapture::lines(),
                 QStringList { "welmora.about: Path=/opt/browser/bin/browse Params=--new-tab %s" });
    }
}

void TestAbout::aBrowserThatDoesNotStartIsToldAndTheProgramGoesOn()
{
    Fixture f;
    f.browser.startSucceeds = false;
    f.about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.about));

    f.about.OtworzStrone();

    QCOMPARE(f.messenger.messages.size(), 1);
    const auto &said = f.messenger.messages.first();
    QCOMPARE(said.kind, RecordingMessenger::Information);
    QCOMPARE(said.caption, QString("Welmora - Komunikat"));
    QCOMPARE(said.parent.data(), &f.about);
    QVERIFY(said.text.contains(homepage));
    QVERIFY(said.text.startsWith("Nie udało się"));
    QVERIFY(f.about.isVisible());

    // Nothing stays broken: the next click tries again.
    f.browser.startSucceeds = true;
    f.about.OtworzStrone();
    // The recorder counts the failed start too: 1 failed + 1 successful = 2. The message count
    // stays at 1, as a start that succeeds tells nothing.
    QCOMPARE(f.browser.starts.size(), 2);
    QCOMPARE(f.messenger.messages.size(), 1);
}

void TestAbout::clickingThePictureOrTheLinkOpensThePage_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("picture") << "Image3";
    QTest::newRow("link") << "LWebLink";
}

void TestAbout::clickingThePictureOrTheLinkOpensThePage()
{
    QFETCH(QString, name);

    Fixture f;
    f.about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.about));
    QWidget *control = f.about.findChild<QWidget *>(name);
    QVERIFY(control);

    QTest::mouseClick(control, Qt::LeftButton);

    QCOMPARE(f.browser.lookups, 1);
    QCOMPARE(f.browser.starts.size(), 1);
    // The fixture's browser is left as it comes here, so this program and its lone argument follow
    // from the fake's default.
    QCOMPARE(f.browser.starts.first().program, QString("xdg-open"));
    QCOMPARE(f.browser.starts.first().args, QStringList { homepage });
    QVERIFY(f.about.isVisible());
}

void TestAbout::otherClicksOpenNothing()
{
    Fixture f;
    f.about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.about));

    // The picture does react to the left button, so this shows that the button matters, not just
    // the place.
    QTest::mouseClick(f.about.findChild<QWidget *>("Image3"), Qt::RightButton);
    // A QPlainTextEdit is a scroll area that gets its mouse input through inner widgets, so the
    // click goes to a child and not to Memo1 itself.
    QTest::mouseClick(f.about.findChild<QWidget *>("Memo1")->findChild<QWidget *>(), Qt::LeftButton);
    // x = 5 is far to the left of the link at x = 275 and the picture at x = 302.
    QTest::mouseClick(&f.about, Qt::LeftButton, {}, QPoint(5, 340));

    QCOMPARE(f.browser.lookups, 0);
    QCOMPARE(f.browser.starts.size(), 0);
}

// Uses the real launcher instead of the recorder. Every call here must be refused, so a run of the
// tests starts no browser.
void TestAbout::theDesktopLauncherReportsAProgramThatCannotStart()
{
    QtBrowserLauncher launcher;

    QVERIFY(!launcher.startDetached("/nonexistent/welmora-browser", { homepage }));
    // A template text is never a program: nothing runs it through a shell.
    QVERIFY(!launcher.startDetached("xdg-open " + homepage, {}));
    // The system's own opener takes one web address, nothing else.
    QVERIFY(!launcher.startDetached(QString(), { QStringLiteral("file:///etc/passwd") }));
    // The address alone would be taken; a second argument makes the whole call fail instead of
    // being left out.
    QVERIFY(!launcher.startDetached(QString(), { homepage, QStringLiteral("--new-window") }));
    QVERIFY(!launcher.startDetached(QString(), {}));
}

// Makes a QApplication and runs the slots. The moc file has to be included after it because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
