// The about window: its description, the lines the exercise window puts
// into it, its logo and link, and the hand pointer over them.
#include "about/u_oprogramie.h"

#include <QEnterEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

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

void sendEnter(QWidget *widget)
{
    const QPointF inside(widget->width() / 2.0, widget->height() / 2.0);
    QEnterEvent enter(inside, inside, widget->mapToGlobal(inside));
    QCoreApplication::sendEvent(widget, &enter);
}

void sendLeave(QWidget *widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

} // namespace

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
};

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

void TestAbout::theTitleLineCanBeSetAfterTheNotice()
{
    TFOprogramie about;
    about.appendNotice("uwaga");
    about.setTitleLine("tytuł");

    const QStringList lines = about.memoLines();
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines.first(), QString("tytuł"));
    QCOMPARE(lines.last(), QString("uwaga"));
}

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

    QCOMPARE(image->geometry(), QRect(302, 229, 64, 58));
    // The logo is square; the place is wider than high.
    QCOMPARE(image->pixmap().size(), QSize(58, 58));
}

void TestAbout::okClosesTheWindow()
{
    TFOprogramie about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QSignalSpy accepted(&about, &QDialog::accepted);

    QTest::mouseClick(about.findChild<QPushButton *>("Button1"), Qt::LeftButton);

    QCOMPARE(accepted.count(), 1);
    QVERIFY(!about.isVisible());
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
