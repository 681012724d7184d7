// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The results window: the grid's colours, marks and spoken names from a
// journal the test plays, the chart's numbers and the totals, children
// added, renamed and removed, the export, what it says of a journal in
// trouble, the menu entry that opens it, and the picker at start.
#include "exerciserecords.h"
#include "programfixture.h"

#include "desktop/language.h"
#include "results/childdialog.h"
#include "results/childbadge.h"
#include "results/childpicker.h"
#include "results/dayschart.h"
#include "results/factgrid.h"
#include "results/resultswindow.h"
#include "results/wordgate.h"
#include "storage/journal.h"
#include "storage/journalwriter.h"
#include "storage/results.h"
#include "widgets/childpicture.h"
#include "widgets/menubar.h"

#include "ui_childdialog.h"
#include "ui_resultswindow.h"
#include "ui_wordgate.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QLocale>
#include <QTest>
#include <QTimeZone>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

// Both tables with a Knowledge column need this, since QTest hands the values over as QVariants.
Q_DECLARE_METATYPE(Results::Knowledge)

namespace {

// The fixture gives the window this date as its today, and played() counts back from it, so the
// thirty days shown are the same whenever the tests run.
const QDate Today(2026, 12, 18);

// One exercise: how the sum went, on the given day (days before Today).
ExerciseRecord played(int first, int second, int wrongSums, int thinkingMs, int daysAgo = 0, bool finished = true)
{
    // Five in the afternoon at one hour east of UTC lies far enough from midnight for the date to
    // be the same in UTC. An exercise not finished gets no time, whatever thinkingMs says.
    return typedExercise(first, second, QDateTime(Today.addDays(-daysAgo), QTime(17, 0), QTimeZone(3600)), wrongSums,
                         finished ? std::optional<int>(thinkingMs) : std::nullopt);
}

// A results window on a journal of the test's own, answering its questions
// as the test says.
struct Fixture
{
    Fixture()
        : path(dir.filePath(QStringLiteral("Welmora/journal.sqlite")))
        , journal(path)
    {
        // The window opens the same path by itself later. Opening the journal first also makes
        // sure that its folder exists, which troubleWithTheJournalIsSaid() needs to put files
        // there.
        journal.open();
    }

    // The window is made at the first call and kept, so a test can fill the journal before
    // anything reads it. Later calls return the same window.
    ResultsWindow &window()
    {
        if (!results) {
            results = std::make_unique<ResultsWindow>(path);
            results->setToday([] { return Today; });
            // These functions stand in for the dialogs, which would otherwise wait for a user.
            // They read the fixture's fields when they are called, so a test can change its
            // answers between two clicks.
            ResultsWindow::Asking asking;
            // A cancelled question gives an empty string, otherwise the typed word goes back as it
            // is. Whether it is the right word is left to the window to decide.
            asking.typeWord = [this](QWidget *, const QString &text, const QString &, const QString &word) {
                asked << text;
                shownWord = word;
                return answerYes ? typedWord : QString();
            };
            // The number is the place of the chosen answer in the list; the export test uses -1
            // for a cancelled question.
            asking.choose = [this](QWidget *, const QString &text, const QStringList &) {
                asked << text;
                return choice;
            };
            // The suggested name goes into the same list as the questions, so a test reads it as
            // asked.last(). An empty saveTo stands for a cancelled file dialog.
            asking.saveFile = [this](QWidget *, const QString &suggested) {
                asked << suggested;
                return saveTo;
            };
            // First the dialog is looked at as the window filled it, then it is filled in. The
            // order matters: shownName and shownPicture must hold what the user would find there,
            // not what the test types.
            asking.childDialog = [this](ChildDialog &dialog) {
                if (look)
                    look(dialog);
                shownName = dialog.name();
                shownPicture = dialog.picture();
                // No name to type means that the user cancels, which is how the fixture starts.
                if (typedName.isEmpty())
                    return false;
                dialog.ui().name->setText(typedName);
                dialog.pictureButton(picture)->click();
                // Accepted just when the dialog itself would let the user press OK, so a name or
                // picture it refuses is refused here as well.
                return dialog.okButton()->isEnabled();
            };
            asking.tell = [this](QWidget *, const QString &text) { told << text; };
            results->setAsking(asking);
        }
        return *results;
    }

    // Two children: Ola with 1 + 1 and 1 + 2 played, Ula with 3 + 3.
    std::pair<int, int> olaAndUla()
    {
        // Afterwards the journal lists these two and no nameless child, and tests rely on it: they
        // expect two children, with Ola first.
        const int ola = journal.addChild(QStringLiteral("Ola"), 1);
        const int ula = journal.addChild(QStringLiteral("Ula"), 2);
        // Stops at the first write that fails; the pair of -1 then fails the caller's check that
        // the ids are above 0.
        const bool written = journal.write({ played(1, 1, 0, 1000), played(1, 2, 0, 1000) }, ola)
            && journal.write({ played(3, 3, 0, 1000) }, ula);
        return written ? std::pair { ola, ula } : std::pair { -1, -1 };
    }

    // Reaches the cell the way a screen reader does, through the table interface of the view.
    // Returns null if the view offers no such interface, so a caller that may meet this checks
    // first.
    QAccessibleInterface *cell(int row, int column)
    {
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(window().ui().factGrid);
        return table && table->tableInterface() ? table->tableInterface()->cellAt(row, column) : nullptr;
    }

    // The colour of a cell, inside its bevel and away from its mark.
    QColor cellColour(int row, int column)
    {
        // visualRect() answers in the coordinates of the viewport, so it is the viewport that is
        // grabbed. Grabbing the whole view would shift the point by the headers.
        QTableView *table = window().ui().factGrid;
        const QRect cell = table->visualRect(table->model()->index(row, column));
        const QImage image = table->viewport()->grab().toImage();
        // Five pixels in from the left edge, halfway down.
        return image.pixelColor(cell.topLeft() + QPoint(5, cell.height() / 2));
    }

    // The order of these members counts. The path is built from the folder and the journal from
    // the path, and they are destroyed in reverse: the window first, then the journal, and the
    // folder with its files last.
    QTemporaryDir dir;
    QString path;
    Journal journal;
    std::unique_ptr<ResultsWindow> results;
    // For the word question alone; the choice, the file and the child's dialog have their own ways
    // to say no.
    bool answerYes = true;
    // What the adult types before something is removed, and the word shown.
    QString typedWord = QStringLiteral("USUŃ");
    // Kept even when the question is then cancelled, so a test can check the word in either case.
    QString shownWord;
    int choice = 0;
    QString saveTo;
    QString typedName;
    int picture = 0;
    QString shownName;
    // Starts at -2, so that a dialog that was never opened can be told from one that was.
    int shownPicture = -2;
    // Looks at the child's dialog before it is filled in.
    std::function<void(ChildDialog &)> look;
    // Holds everything the window asked: questions to type a word for, choices and suggested file
    // names. Messages that want no answer go to told, so a test can check that nothing was asked
    // or nothing was complained of.
    QStringList asked;
    QStringList told;
};

// Types `text` key by key, letters outside Latin-1 too, as a keyboard does.
void typeText(QWidget *widget, const QString &text)
{
    // The key code comes from the capital letter while the text carries the letter itself. The
    // line edit inserts the text, so "ń" arrives as "ń" and a small letter stays small.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(letter.toUpper().unicode()), QString(letter),
                            Qt::NoModifier);
}

} // namespace

// Most tests take one path: a Fixture with a journal of its own, exercises written into it, then
// the window made, shown and clicked, and the outcome read both from the widgets and from the
// journal. Tests of what happens during play add a JournalWriter on the same path, and those of
// the menu, the badge and the feedback a whole Program. The gate, the picker and the child's
// dialog are also tried alone, since the fixture answers in the place of the real dialogs.
class TestResultsWindow : public QObject
{
    Q_OBJECT

private slots:
    void aCellShowsHowTheFactWent_data();
    void aCellShowsHowTheFactWent();
    void theGridIsATableWithHeadersForScreenReaders();
    void aJournalWithoutExercisesShowsNoGrid();
    void theChartAndTotalsCountTheLastThirtyDays();
    void childrenAreAddedRenamedAndRemoved();
    void removingResultsAsksFirst();
    void onlyTheTypedWordRemoves_data();
    void onlyTheTypedWordRemoves();
    void theWordGateOpensOnlyToTheWord_data();
    void theWordGateOpensOnlyToTheWord();
    void exportWritesTheChosenChildsRows();
    void anExportThroughALinkNeverReplacesTheJournal_data();
    void anExportThroughALinkNeverReplacesTheJournal();
    void underTheLockNoChildNorResultCanBeChanged();
    void theWindowOpensOnTheChildPlaying();
    void troubleWithTheJournalIsSaid();
    void aPageDamagedAfterACleanEndIsFoundWhenTheWindowOpens();
    void whatIsPlayedAppearsWhileTheWindowIsOpen();
    void theMenuOpensItAndAboutKeepsItsPlace();
    void thePickerIsChosenByKeys();
    void theExerciseShowsTheChildrenAsChangedHere();
    void aParentChoosesFeedbackOnTheScreen_data();
    void aParentChoosesFeedbackOnTheScreen();
    void thePickerShowsAWholeClassOnOneScreen_data();
    void thePickerShowsAWholeClassOnOneScreen();
    void theChildDialogWaitsForANameAndAPicture();
    void theChildDialogMarksOtherChildrensPictures();
    void aParentChoosesTheProgramsLanguage_data();
    void aParentChoosesTheProgramsLanguage();
    void underTheLockTheLanguageIsTheAdministrators();
};

void TestResultsWindow::aCellShowsHowTheFactWent_data()
{
    // The two lists run side by side: entry k of both describes the k-th exercise of 2 + 3.
    QTest::addColumn<QList<int>>("wrongSums");
    QTest::addColumn<QList<int>>("thinkingMs");
    QTest::addColumn<Results::Knowledge>("knowledge");
    QTest::addColumn<QString>("spoken");
    using K = Results::Knowledge;
    // The spoken text gives the median with one decimal and a Polish comma: of 900, 1200 and 2000
    // ms the middle is 1200, said as 1,2 s.
    QTest::newRow("quick, right at once") << QList<int> { 0, 0, 0 } << QList<int> { 900, 1200, 2000 } << K::Knows
                                          << "2 + 3 = 5: umie. Ostatnie próby: 3, dobrze za pierwszym razem: 3, "
                                             "mediana czasu: 1,2 s. Wszystkich ćwiczeń: 3.";
    // With two tries the median is the mean of both, 5500 ms. Both were right at once, so it is
    // the time alone that makes this practising.
    QTest::newRow("right, but slow") << QList<int> { 0, 0 } << QList<int> { 5000, 6000 } << K::Practising
                                     << "2 + 3 = 5: ćwiczy. Ostatnie próby: 2, dobrze za pierwszym razem: 2, "
                                        "mediana czasu: 5,5 s. Wszystkich ćwiczeń: 2.";
    // The middle of 2,2 s and 4,3 s is 3,25 s: slower than quick.
    QTest::newRow("one quick and one slow try")
        << QList<int> { 0, 0 } << QList<int> { 2200, 4300 } << K::Practising
        << "2 + 3 = 5: ćwiczy. Ostatnie próby: 2, dobrze za pierwszym razem: 2, mediana czasu: 3,3 s. "
           "Wszystkich ćwiczeń: 2.";
    // The other way round: quick at 1000 ms, but 2 of 3 right at first.
    QTest::newRow("once after a wrong sum") << QList<int> { 0, 1, 0 } << QList<int> { 1000, 1000, 1000 }
                                            << K::Practising
                                            << "2 + 3 = 5: ćwiczy. Ostatnie próby: 3, dobrze za pierwszym razem: 2, "
                                               "mediana czasu: 1,0 s. Wszystkich ćwiczeń: 3.";
    // One of three right at first is under half, which decides the judgement whatever the time.
    QTest::newRow("mostly wrong") << QList<int> { 1, 2, 0 } << QList<int> { 4000, 4000, 4000 } << K::OftenWrong
                                  << "2 + 3 = 5: często źle. Ostatnie próby: 3, dobrze za pierwszym razem: 1, "
                                     "mediana czasu: 4,0 s. Wszystkich ćwiczeń: 3.";
}

void TestResultsWindow::aCellShowsHowTheFactWent()
{
    QFETCH(QList<int>, wrongSums);
    QFETCH(QList<int>, thinkingMs);
    QFETCH(Results::Knowledge, knowledge);
    QFETCH(QString, spoken);
    Fixture f;
    QList<ExerciseRecord> exercises;
    for (int k = 0; k < wrongSums.size(); ++k)
        exercises << played(2, 3, wrongSums.at(k), thinkingMs.at(k));
    // Another fact, so that the grid has a cell never tried.
    exercises << played(4, 1, 0, 1000);
    // Written before the first call of window(), so the grid is there as soon as the window opens.
    QVERIFY(f.journal.write(exercises));
    f.window().show();
    // The colours are read from a grab of the view, so it has to be laid out and on the screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));

    // Rows run from 0 to the greatest number added. That is 4, from 4 + 1, hence five rows.
    QCOMPARE(f.window().factGrid()->rowCount(), 5);
    QCOMPARE(f.cellColour(2, 3), KnowledgeLook::fill(knowledge));
    QCOMPARE(f.cellColour(0, 4), KnowledgeLook::fill(Results::Knowledge::NotYet));
    QAccessibleInterface *cell = f.cell(2, 3);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), spoken);
    // The tooltip says the same words, so a user with a mouse learns no less than one with a
    // screen reader.
    QCOMPARE(f.window().factGrid()->index(2, 3).data(Qt::ToolTipRole).toString(), spoken);
    // A cell never tried still tells its sum, and then that it has not come up yet, with no
    // counts.
    QCOMPARE(f.cell(0, 4)->text(QAccessible::Name), QStringLiteral("0 + 4 = 4: jeszcze nie było."));
    // Without colour, in grey alone, no two judgements look alike: the
    // marks and the lightness tell them apart.
    using K = Results::Knowledge;
    const QList<K> all = { K::Knows, K::Practising, K::OftenWrong, K::NotYet };
    // Draws one judgement on white and drops the colour, as a grey printer or an eye that sees no
    // colours would.
    const auto grey = [](K knowledge) {
        QImage image(44, 44, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels; without a common ground, what is not painted over
        // could differ by chance and count as a difference.
        image.fill(Qt::white);
        QPainter painter(&image);
        KnowledgeLook::paint(painter, QRectF(0, 0, 44, 44), knowledge);
        // The painter must let go of the image before it is converted.
        painter.end();
        return image.convertToFormat(QImage::Format_Grayscale8);
    };
    for (int a = 0; a < all.size(); ++a) {
        // Starting at a + 1 compares each pair once and no judgement with itself: six pairs of
        // four.
        for (int b = a + 1; b < all.size(); ++b) {
            const QImage one = grey(all.at(a));
            const QImage other = grey(all.at(b));
            int differing = 0;
            for (int y = 0; y < 44; ++y) {
                // Counts a pixel when its greys lie more than 40 apart, so a faint difference in
                // shade is not enough.
                for (int x = 0; x < 44; ++x)
                    differing += qAbs(qGray(one.pixel(x, y)) - qGray(other.pixel(x, y))) > 40;
            }
            // More than a tenth of the picture must differ: over 193 of its 1936 pixels.
            QVERIFY2(differing > 44 * 44 / 10, qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
        }
    }
}

void TestResultsWindow::theGridIsATableWithHeadersForScreenReaders()
{
    Fixture f;
    // Written without naming a child, so it belongs to the nameless first one, and the table's
    // name below says "bez imienia".
    QVERIFY(f.journal.write({ played(1, 2, 0, 1000) }));
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(f.window().ui().factGrid);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Dodawanie: co umie bez imienia"));
    QAccessibleTableInterface *cells = table->tableInterface();
    // The greatest number added is 2, so rows and columns both run from 0 to 2.
    QCOMPARE(cells->rowCount(), 3);
    QCOMPARE(cells->columnCount(), 3);
    // Row and column equal the two numbers added, so this is the cell of 1 + 2.
    QAccessibleTableCellInterface *cell = cells->cellAt(1, 2)->tableCellInterface();
    QVERIFY(cell);
    QCOMPARE(cell->rowIndex(), 1);
    QCOMPARE(cell->columnIndex(), 2);
    // A screen reader asks the cell for its headers to say which sum it stands on; there must be
    // exactly one each way.
    const QList<QAccessibleInterface *> rows = cell->rowHeaderCells();
    const QList<QAccessibleInterface *> columns = cell->columnHeaderCells();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(columns.size(), 1);
    // The names are copied out now, because the header interfaces are deleted just below.
    const QString rowHeader = rows.first()->text(QAccessible::Name);
    const QString columnHeader = columns.first()->text(QAccessible::Name);
    // Qt makes a header cell anew for each asking and leaves it to the one
    // who asked; only its cache may delete one.
    for (QAccessibleInterface *header : rows + columns)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
    QCOMPARE(rowHeader, QStringLiteral("pierwszy składnik 1"));
    QCOMPARE(columnHeader, QStringLiteral("drugi składnik 2"));
    // The keyboard moves through it.
    QTableView *view = f.window().ui().factGrid;
    // Starts in the corner, 0 + 0, so that one step down and one to the right must end at 1 + 1.
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(view->currentIndex(), view->model()->index(1, 1));
}

void TestResultsWindow::aJournalWithoutExercisesShowsNoGrid()
{
    Fixture f;
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    QVERIFY(!f.window().ui().factGrid->isVisible());
    // A note takes the grid's place, so the user does not face an empty area.
    QVERIFY(f.window().ui().emptyGrid->isVisible());
    QCOMPARE(f.window().ui().exercisesTotal->text(), QStringLiteral("0"));
    // With no tries there is no share to work out, so the text says that there were none and shows
    // no percentage.
    QCOMPARE(f.window().ui().rightTotal->text(), QStringLiteral("nie było prób"));
    QVERIFY(f.window().ui().privacy->isVisible());
    QVERIFY(f.window().troubleText().isEmpty());
}

void TestResultsWindow::theChartAndTotalsCountTheLastThirtyDays()
{
    Fixture f;
    // Today has four exercises with three right at once. Two days ago has two, one right and one
    // given up after two wrong sums. The last, thirty days back, lies one day before the period.
    QVERIFY(f.journal.write({
        played(1, 1, 0, 1000, 0), played(1, 2, 1, 3000, 0), played(1, 3, 0, 2000, 0), played(2, 2, 0, 5000, 0),
        played(3, 3, 0, 1000, 2), played(3, 4, 2, 0, 2, false),
        // Before the 30 days: not counted.
        played(5, 5, 0, 1000, 30),
    }));
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    DaysChart *chart = f.window().daysChart();
    QCOMPARE(chart->days().days.size(), 30);
    QCOMPARE(chart->days().days.last().exercises, 4);
    // Index 29 is today, so 27 is two days ago and 28 the empty day between them.
    QCOMPARE(chart->days().days.at(27).exercises, 2);
    // The scale ends at a round number above the highest bar, which is 4.
    QCOMPARE(chart->scaleTop(), 5);
    // Bars as high as the count, the share where it stands.
    QCOMPARE(chart->barRect(29).height() / chart->barRect(27).height(), 2.0);
    // A day without play has no bar, and further down no share point either: a point at the foot
    // would read as nothing right.
    QVERIFY(chart->barRect(28).isEmpty());
    // Taken from the optional without a check, which is right just for days with tries; today and
    // two days ago both have some.
    const QPointF today = *chart->sharePoint(29);
    const QPointF twoDaysAgo = *chart->sharePoint(27);
    // The shares are compared by their height above the foot of this bar. Three of four over one
    // of two is 0.75 / 0.5 = 1.5, so 150 after the multiplication by 100, which lets whole numbers
    // be compared.
    const QRectF bar = chart->barRect(29);
    // 3 of 4 right at once, against 1 of 2: the bottom is at the bars' foot.
    QCOMPARE(qRound((bar.bottom() - today.y()) / (bar.bottom() - twoDaysAgo.y()) * 100), 150);
    QVERIFY(!chart->sharePoint(28));
    QCOMPARE(f.window().ui().exercisesTotal->text(), QStringLiteral("6"));
    // Three right today and one two days ago out of 4 + 2 tries; 66.7 is rounded to 67%. The
    // exercise given up counts among the tries.
    QCOMPARE(f.window().ui().rightTotal->text(), QStringLiteral("4 z 6 prób (67%)"));
    // 1000, 3000, 2000, 5000, 1000 ms.
    QCOMPARE(f.window().ui().medianTotal->text(), QStringLiteral("2,0 s"));
    // A screen reader hears each total with its label.
    QCOMPARE(f.window().ui().rightTotal->accessibleName(),
             QStringLiteral("Dobrze za pierwszym razem: 4 z 6 prób (67%)"));
    QVERIFY(chart->accessibleDescription().contains(QStringLiteral("18 grudnia: ćwiczeń 4, dobrze za pierwszym razem 3 z 4")));
    // Something is drawn where the bars are.
    const QImage image = chart->grab().toImage();
    // Grabbed from the chart itself, so this fails if the rectangles are worked out properly but
    // nothing is painted in them.
    QCOMPARE(image.pixelColor(bar.center().toPoint()), QColor(0x56, 0xB4, 0xE9));
}

void TestResultsWindow::childrenAreAddedRenamedAndRemoved()
{
    Fixture f;
    QVERIFY(f.journal.write({ played(1, 1, 0, 1000) }));
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    // The box is filled from the journal. With no child added yet it holds the nameless one, who
    // has an exercise and cannot be removed.
    QComboBox *box = f.window().ui().childBox;
    QCOMPARE(box->count(), 1);
    QCOMPARE(box->itemText(0), QStringLiteral("bez imienia"));
    QVERIFY(!f.window().ui().removeChild->isEnabled());

    // Cancelled: nothing changes.
    f.window().ui().addChild->click();
    QCOMPARE(box->count(), 1);

    // The blanks at both ends must be gone by the time the name is stored and shown.
    f.typedName = QStringLiteral("  Zosia  ");
    f.picture = 6;
    f.window().ui().addChild->click();
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->currentText(), QStringLiteral("Zosia"));
    // Adding a child also moves the window on to her, so the number shown is the new one.
    const int zosia = f.window().shownChild();
    QVERIFY(zosia != Journal::UnnamedChild);
    QVERIFY(f.window().ui().removeChild->isEnabled());
    // Her grid is empty; the first child's keeps its exercise.
    QVERIFY(!f.window().ui().factGrid->isVisible());
    // Two children to choose from now, so the program has to ask at start. Once Zofia is removed,
    // the same question is answered with no.
    QVERIFY(Journal::asksWhoPlays(f.path));

    f.typedName = QStringLiteral("Zofia");
    f.picture = 7;
    f.window().ui().editChild->click();
    // The dialog must open with what the journal holds, so that a parent who changes only the name
    // does not lose the picture.
    QCOMPARE(f.shownName, QStringLiteral("Zosia"));
    QCOMPARE(f.shownPicture, 6);
    QCOMPARE(box->currentText(), QStringLiteral("Zofia"));
    // Read through the fixture's own journal and not from the window, which shows that the change
    // was stored. The number stays the same, so her exercises remain hers.
    QCOMPARE(f.journal.children().last(), (Journal::Child { zosia, QStringLiteral("Zofia"), 7 }));

    // Removing asks first; no keeps her.
    f.answerYes = false;
    f.window().ui().removeChild->click();
    // After a refusal she is still in the list. The question names the child, so that the parent
    // sees who would be removed.
    QCOMPARE(box->count(), 2);
    QCOMPARE(f.asked.last(), QStringLiteral("Usunąć dziecko „Zofia” razem z jego wynikami? Tego nie można cofnąć."));
    f.answerYes = true;
    f.window().ui().removeChild->click();
    QCOMPARE(box->count(), 1);
    // The window falls back to the child that is left, and her grid is shown again.
    QCOMPARE(f.window().shownChild(), Journal::UnnamedChild);
    QVERIFY(f.window().ui().factGrid->isVisible());
    QVERIFY(!Journal::asksWhoPlays(f.path));
}

void TestResultsWindow::removingResultsAsksFirst()
{
    Fixture f;
    QVERIFY(f.journal.write({ played(1, 1, 0, 1000), played(2, 1, 0, 1000) }));
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    f.answerYes = false;
    f.window().ui().removeResults->click();
    // Still there after the refusal; the same click with a yes then clears it.
    QVERIFY(f.window().ui().factGrid->isVisible());
    f.answerYes = true;
    f.window().ui().removeResults->click();
    QCOMPARE(f.asked.last(), QStringLiteral("Usunąć wszystkie wyniki dziecka „bez imienia”? Tego nie można cofnąć."));
    QVERIFY(!f.window().ui().factGrid->isVisible());
    QCOMPARE(f.window().ui().exercisesTotal->text(), QStringLiteral("0"));
    // Only the results go: the child remains in the journal, unlike with the other button.
    QCOMPARE(f.journal.children().size(), 1);
}

void TestResultsWindow::onlyTheTypedWordRemoves_data()
{
    QTest::addColumn<bool>("child");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("removes");

    // Both buttons run through the same six answers, since both are guarded by the same word.
    for (const bool child : { true, false }) {
        const char *action = child ? "child" : "results";
        QTest::addRow("%s: the word", action) << child << true << QStringLiteral("USUŃ") << true;
        // Case and blanks around the word are forgiven.
        QTest::addRow("%s: lower case, blanks around", action) << child << true << QStringLiteral(" usuń  ") << true;
        // The accent is not: N and Ń are different letters.
        QTest::addRow("%s: without its accent", action) << child << true << QStringLiteral("USUN") << false;
        QTest::addRow("%s: another word", action) << child << true << QStringLiteral("TAK") << false;
        QTest::addRow("%s: nothing typed", action) << child << true << QString() << false;
        // The right word is at hand, but the fixture gives back an empty string for a cancelled
        // question, as it does when nothing is typed.
        QTest::addRow("%s: cancelled", action) << child << false << QStringLiteral("USUŃ") << false;
    }
}

void TestResultsWindow::onlyTheTypedWordRemoves()
{
    QFETCH(bool, child);
    QFETCH(bool, answered);
    QFETCH(QString, typed);
    QFETCH(bool, removes);

    Fixture f;
    const auto [ola, ula] = f.olaAndUla();
    QVERIFY(ola > 0 && ula > 0);
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    // Moves off the first child, so that removing the wrong one would show in the checks below.
    f.window().showChild(ula);
    QCOMPARE(f.window().shownChild(), ula);
    f.answerYes = answered;
    f.typedWord = typed;
    (child ? f.window().ui().removeChild : f.window().ui().removeResults)->click();

    QCOMPARE(f.shownWord, QStringLiteral("USUŃ"));
    // Asked once and no more: a wrong word ends the matter and the question does not come back.
    QCOMPARE(f.asked.size(), 1);
    // Removing results leaves both children; removing the child takes one away, if the word was
    // right.
    QCOMPARE(f.journal.children().size(), child && removes ? 1 : 2);
    // Ula has a single fact, 3 + 3. It must be gone in both cases, since a removed child takes her
    // results with her.
    const int ulasFacts = Results::Reader(f.journal.database()).grid(ula).facts.size();
    QCOMPARE(ulasFacts, removes ? 0 : 1);
    // Ola's results are never touched.
    QCOMPARE(Results::Reader(f.journal.database()).grid(ola).facts.size(), 2);
}

void TestResultsWindow::theWordGateOpensOnlyToTheWord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("opens");

    // The same rules as for the window's own check, tried here on the dialog, where they decide
    // when the button becomes available.
    QTest::newRow("the word") << QStringLiteral("USUŃ") << true;
    QTest::newRow("lower case") << QStringLiteral("usuń") << true;
    QTest::newRow("blanks around") << QStringLiteral("  Usuń ") << true;
    QTest::newRow("a letter short") << QStringLiteral("USU") << false;
    QTest::newRow("a letter more") << QStringLiteral("USUŃŃ") << false;
    QTest::newRow("without its accent") << QStringLiteral("USUN") << false;
    // Blanks are forgiven at the ends but not within the word.
    QTest::newRow("a space inside") << QStringLiteral("US UŃ") << false;
    QTest::newRow("random keys") << QStringLiteral("asdfgh") << false;
}

void TestResultsWindow::theWordGateOpensOnlyToTheWord()
{
    QFETCH(QString, typed);
    QFETCH(bool, opens);

    const QString question = QStringLiteral("Usunąć dziecko „Ula” razem z jego wynikami? Tego nie można cofnąć.");
    // The real dialog this time, with no fixture to answer for it.
    WordGate gate(question, QStringLiteral("Usuń dziecko"), QStringLiteral("USUŃ"));
    gate.show();
    // Active and not merely exposed, because the next checks and the typing need the keyboard
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(&gate));
    QCOMPARE(gate.ui().question->text(), question);
    QCOMPARE(gate.ui().word->text(), QStringLiteral("USUŃ"));
    // Shown whole: the accent of its last letter is what tells it from "USUN".
    QVERIFY(gate.ui().word->height() >= gate.ui().word->sizeHint().height());
    QCOMPARE(gate.actionButton()->text(), QStringLiteral("Usuń dziecko"));
    // Read by a screen reader: the field is named with the word, its label leads to it.
    QCOMPARE(gate.ui().prompt->buddy(), gate.ui().typed);
    QVERIFY(gate.ui().typed->accessibleName().contains(QStringLiteral("USUŃ")));
    QVERIFY(gate.ui().typed->hasFocus());
    QVERIFY(!gate.actionButton()->isEnabled());
    // Cancel is what Return presses, from the start and also after the right word has been typed.
    QVERIFY(gate.cancelButton()->isDefault());

    typeText(gate.ui().typed, typed);
    // Gives the text exactly as typed, blanks included; tidying it is the business of whoever
    // compares it.
    QCOMPARE(gate.typed(), typed);
    QCOMPARE(gate.actionButton()->isEnabled(), opens);
    // Return still cancels: only a press of the button removes.
    QTest::keyClick(gate.ui().typed, Qt::Key_Return);
    // Rejected even where the word was right, which keeps a habit of typing and pressing Return
    // from removing anything.
    QCOMPARE(gate.result(), int(QDialog::Rejected));
    QVERIFY(!gate.isVisible());
    if (opens) {
        // The dialog is closed by now, so it is shown a second time to press the button itself.
        // The text typed before is still there, so the button is available at once.
        gate.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gate));
        gate.actionButton()->click();
        QCOMPARE(gate.result(), int(QDialog::Accepted));
        QCOMPARE(gate.typed(), typed);
    }
}

void TestResultsWindow::exportWritesTheChosenChildsRows()
{
    Fixture f;
    const auto [ola, ula] = f.olaAndUla();
    QVERIFY(ola > 0 && ula > 0);
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    f.window().showChild(ola);
    // Counts line ends; -1 for a file that cannot be opened differs from any real count, 0 for an
    // empty file included.
    const auto lines = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : -1;
    };

    // Cancelled at the question, then at the file: nothing written.
    f.choice = -1;
    // A usable file is set although the question is cancelled, so a file that appears would show
    // that the answer was passed over.
    f.saveTo = f.dir.filePath(QStringLiteral("ola.csv"));
    f.window().ui().exportButton->click();
    QVERIFY(!QFile::exists(f.saveTo));
    f.choice = 0;
    // Now the question is answered but the file dialog is cancelled.
    f.saveTo.clear();
    f.window().ui().exportButton->click();
    // The name suggested for one child carries her name and the window's date; the one for all
    // children further down has the date alone.
    QCOMPARE(f.asked.last(), QStringLiteral("wyniki-Ola-2026-12-18.csv"));

    f.saveTo = f.dir.filePath(QStringLiteral("ola.csv"));
    f.window().ui().exportButton->click();
    // One line more than there are exercises: two are Ola's, and Ula's one must not be among them.
    QCOMPARE(lines(f.saveTo), 1 + 2);
    // The second choice takes all children, so three exercises.
    f.choice = 1;
    f.saveTo = f.dir.filePath(QStringLiteral("all.csv"));
    f.window().ui().exportButton->click();
    QCOMPARE(lines(f.saveTo), 1 + 3);
    QCOMPARE(f.asked.last(), QStringLiteral("wyniki-2026-12-18.csv"));
    QVERIFY(f.told.isEmpty());

    // Where it cannot be written, the user is told.
    f.saveTo = f.dir.filePath(QStringLiteral("no/such/folder/x.csv"));
    f.window().ui().exportButton->click();
    // The list of messages grows through the test, so the next trouble must make it two.
    QCOMPARE(f.told.size(), 1);
    QVERIFY(f.told.first().startsWith(QStringLiteral("Nie udało się")));
    // Never over the journal itself.
    const QByteArray journal = [&] {
        // The bytes are taken before the export is tried, to be compared with the file afterwards.
        QFile file(f.path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    f.saveTo = f.path;
    f.window().ui().exportButton->click();
    QCOMPARE(f.told.size(), 2);
    // A message of its own and not the one for a failed write: the file is refused because of what
    // it holds.
    QVERIFY(f.told.last().startsWith(QStringLiteral("W tym pliku są zapisane wyniki")));
    QFile same(f.path);
    QVERIFY(same.open(QIODevice::ReadOnly));
    QCOMPARE(same.readAll(), journal);
}

void TestResultsWindow::anExportThroughALinkNeverReplacesTheJournal_data()
{
    // How the file chosen in the save dialog is reached: a kept file by its
    // name ("journal", "journal-wal", "journal-shm", "settings", "admin",
    // "unmade settings": a settings file not written yet), "link:" or
    // "hard link:" to one, "linked folder" (the journal's folder under
    // another name), or a file of the parent's ("new.csv", "old.csv").
    QTest::addColumn<QString>("target");
    // The kept file that must stay as it was; empty for none.
    QTest::addColumn<QString>("kept");
    // What the parent is told; empty: the export is written.
    QTest::addColumn<QString>("told");

    // Files of the journal and files of settings are refused with different words, so a row also
    // shows which of the two the window took the file for.
    const QString results = QStringLiteral("W tym pliku są zapisane wyniki; wyniki trzeba zapisać do innego pliku.");
    const QString settings =
        QStringLiteral("W tym pliku są zapisane ustawienia programu; wyniki trzeba zapisać do innego pliku.");
    QTest::newRow("the journal") << "journal" << "journal" << results;
    QTest::newRow("a link to the journal") << "link:journal" << "journal" << results;
    QTest::newRow("the journal in a linked folder") << "linked folder" << "journal" << results;
    QTest::newRow("a hard link to the journal") << "hard link:journal" << "journal" << results;
    // SQLite keeps changes in a log and its index beside the journal while it is open. Writing
    // over either could cost results as surely as writing over the journal.
    QTest::newRow("the journal's log") << "journal-wal" << "journal-wal" << results;
    QTest::newRow("the journal's index") << "journal-shm" << "journal-shm" << results;
    QTest::newRow("a link to the journal's log") << "link:journal-wal" << "journal-wal" << results;
    QTest::newRow("the settings file") << "settings" << "settings" << settings;
    QTest::newRow("a link to the settings file") << "link:settings" << "settings" << settings;
    // The link points at nothing yet, so comparing the contents or the identity of two existing
    // files cannot find this one.
    QTest::newRow("a link to a settings file not written yet") << "link:unmade settings" << "unmade settings"
                                                               << settings;
    QTest::newRow("the administrator's file") << "admin" << "admin" << settings;
    QTest::newRow("a hard link to the administrator's file") << "hard link:admin" << "admin" << settings;
    QTest::newRow("a new file") << "new.csv" << "" << "";
    // A file that is not kept by the program may be replaced; its old contents are gone after the
    // export.
    QTest::newRow("another file of the parent's") << "old.csv" << "" << "";
}

void TestResultsWindow::anExportThroughALinkNeverReplacesTheJournal()
{
    QFETCH(QString, target);
    QFETCH(QString, kept);
    QFETCH(QString, told);
#ifdef Q_OS_WIN
    // The check matches any row with "link" in its target, the one with the linked folder
    // included.
    if (target.contains(QLatin1String("link")))
        QSKIP("symbolic and hard links are made here the POSIX way");
#endif
    Fixture f;
    QVERIFY(f.journal.write({ played(1, 1, 0, 1000), played(2, 1, 0, 1000) }));
    // Turns the names used in the rows into paths. A name that is not here gives an empty path,
    // which the code below uses for rows that keep no file.
    const QMap<QString, QString> files {
        { "journal", f.path },
        { "journal-wal", f.path + "-wal" },
        { "journal-shm", f.path + "-shm" },
        { "settings", f.dir.filePath("config/Welmora/welmora.conf") },
        { "admin", f.dir.filePath("etc/Welmora/welmora.conf") },
        { "unmade settings", f.dir.filePath("home/Welmora/welmora.conf") },
    };
    const auto write = [](const QString &path, const QByteArray &bytes) {
        // The folders for the settings do not exist yet, and opening a file for writing does not
        // make them.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    const auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QVERIFY(write(files["settings"], "Blocks=5\n"));
    QVERIFY(write(files["admin"], "Locked=false\nBlocks=6\n"));
    // The folder alone, without the file, so a link to it dangles and yet could be written
    // through.
    QVERIFY(QDir().mkpath(QFileInfo(files["unmade settings"]).path()));
    QVERIFY(write(f.dir.filePath("old.csv"), "kept by a parent\n"));

    // The window knows its journal by itself; the settings files have to be named to it. One of
    // them does not exist, and that must not keep it from being protected.
    f.window().setKeptFiles({ files["settings"], files["admin"], files["unmade settings"] });
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    // The journal is open, with its log and index beside it.
    QVERIFY(QFile::exists(files["journal-wal"]));
    // Without these two, the rows about the log and the index would test nothing.
    QVERIFY(QFile::exists(files["journal-shm"]));

    const QString link = f.dir.filePath("x.csv");
    // A target starting with "hard link:" does not match here and goes on to the next branch. The
    // 5 and the 10 cut off the prefix and leave the name of the kept file.
    if (target.startsWith("link:")) {
        QVERIFY(QFile::link(files[target.mid(5)], link));
        f.saveTo = link;
    } else if (target.startsWith("hard link:")) {
#ifndef Q_OS_WIN
        // Two names for one file, with nothing in the path to tell that they are the same. The
        // call gives 0 when the link was made.
        QCOMPARE(::link(QFile::encodeName(files[target.mid(10)]).constData(), QFile::encodeName(link).constData()), 0);
#endif
        f.saveTo = link;
    } else if (target == "linked folder") {
        // Here the file itself is no link; it is the folder above it that is reached under a
        // second name.
        QVERIFY(QFile::link(QFileInfo(f.path).absolutePath(), f.dir.filePath("linked")));
        f.saveTo = f.dir.filePath("linked/" + QFileInfo(f.path).fileName());
    } else if (files.contains(target)) {
        f.saveTo = files[target];
    } else {
        f.saveTo = f.dir.filePath(target);
    }
    // Taken before the click. For "unmade settings" this is false and the bytes are empty; both
    // must still be so afterwards.
    const bool existed = QFile::exists(files.value(kept));
    const QByteArray before = read(files.value(kept));
    f.window().ui().exportButton->click();

    if (told.isEmpty()) {
        QVERIFY2(f.told.isEmpty(), qPrintable(f.told.join('\n')));
        // The export begins with the UTF-8 byte order mark. For "old.csv" this also shows that the
        // parent's old text has been replaced.
        QVERIFY(read(f.saveTo).startsWith("\xEF\xBB\xBF"));
        return;
    }
    // A link that leads nowhere would create the file it points at if the export were written
    // through it.
    QCOMPARE(QFile::exists(files[kept]), existed);
    QVERIFY2(read(files[kept]) == before, qPrintable(kept + " was written over"));
    // Compared as a whole list: exactly one message, and the right one.
    QCOMPARE(f.told, QStringList { told });
}

void TestResultsWindow::underTheLockNoChildNorResultCanBeChanged()
{
    Fixture f;
    const auto [ola, ula] = f.olaAndUla();
    QVERIFY(ola > 0 && ula > 0);
    // Kept for comparing by value once the attempts have been made.
    const QList<Journal::Child> children = f.journal.children();
    // Locked before it is first shown, as the program does: filling the
    // list of children must not free the buttons again.
    f.window().setLocked(true);
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));

    Ui::ResultsWindow &ui = f.window().ui();
    // The tooltip matters as much as the disabled button: it tells the parent why nothing happens.
    for (QPushButton *button : { ui.addChild, ui.editChild, ui.removeChild, ui.removeResults }) {
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        QCOMPARE(button->toolTip(), QStringLiteral("Tę czynność zablokował administrator."));
    }
    // Nor does any other way to the actions get through.
    f.answerYes = true;
    f.typedName = QStringLiteral("Zosia");
    // A click on a disabled button does nothing, so the methods are called directly. The fixture
    // is ready to say yes to everything, so what stops them can only be the window.
    f.window().addChild();
    f.window().editChild();
    f.window().removeChild();
    f.window().removeResults();
    // Not even a question may appear, since an answer to it would have no effect.
    QVERIFY2(f.asked.isEmpty(), qPrintable(f.asked.join('\n')));
    QCOMPARE(f.journal.children(), children);
    // Both the journal and the window's own list must be unchanged.
    QCOMPARE(f.window().children(), children);
    QVERIFY(f.window().ui().factGrid->isVisible());
    // Ula's one fact shows that her results are still there.
    QCOMPARE(Results::Reader(f.journal.database()).grid(ula).facts.size(), 1);

    // The results are still seen and exported.
    QVERIFY(ui.exportButton->isEnabled());
    f.choice = 1;
    f.saveTo = f.dir.filePath(QStringLiteral("all.csv"));
    ui.exportButton->click();
    QVERIFY(f.told.isEmpty());
    QVERIFY(QFile::exists(f.saveTo));

    // Unlocked, the buttons are the parent's again.
    f.window().setLocked(false);
    // The lock is not for good: the same window frees its buttons again and drops the explanation
    // from them.
    QVERIFY(ui.addChild->isEnabled());
    QVERIFY(ui.removeResults->isEnabled());
    QVERIFY(ui.removeResults->toolTip().isEmpty());
}

void TestResultsWindow::theWindowOpensOnTheChildPlaying()
{
    Fixture f;
    const int ola = f.journal.addChild(QStringLiteral("Ola"), 1);
    const int ula = f.journal.addChild(QStringLiteral("Ula"), 2);
    const int stas = f.journal.addChild(QStringLiteral("Staś"), 3);
    QVERIFY(f.journal.write({ played(1, 1, 0, 1000) }, ola));
    QVERIFY(f.journal.write({ played(2, 2, 0, 1000) }, ula));
    // A second user of the same file, as in the program, where the writer records play while the
    // window reads.
    JournalWriter writer(f.path);
    // The picker at start chose Ula.
    writer.setChild(ula);
    f.window().setWriter(&writer);
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    // Ula is the second in the list, so opening on the first child would be noticed.
    QCOMPARE(f.window().shownChild(), ula);
    QVERIFY(f.window().factGrid()->grid().fact(2, 2).exercises > 0);

    // The parent looks at Staś and closes; the next time it is Ula again.
    f.window().showChild(stas);
    // Looking at another child is a matter of the window alone and does not change who plays.
    QCOMPARE(f.window().shownChild(), stas);
    f.window().close();
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    // The same window object is shown again, so the child is looked up at each opening and not
    // just when the window is made.
    QCOMPARE(f.window().shownChild(), ula);

    // Nobody chosen: the exercises are the first child's.
    writer.setChild(JournalWriter::FirstChild);
    // The window is moved to Staś first; if it kept what it showed last, Ola would not come up.
    f.window().showChild(stas);
    f.window().close();
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    QCOMPARE(f.window().shownChild(), ola);
}

void TestResultsWindow::troubleWithTheJournalIsSaid()
{
    {
        // A journal set aside, in this run or an earlier one.
        Fixture f;
        // An empty file will do: the window finds it by its name, in the folder of the journal,
        // and the contents play no part.
        QFile aside(QFileInfo(f.path).absolutePath() + QStringLiteral("/journal-damaged-2026-12-01-100000.sqlite"));
        QVERIFY(aside.open(QIODevice::WriteOnly));
        // Closed before the window looks into the folder, so that the file exists there as it
        // would after an earlier run.
        aside.close();
        f.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        QVERIFY2(f.window().troubleText().startsWith(QStringLiteral("Zapisane wyniki były uszkodzone")),
                 qPrintable(f.window().troubleText()));
        QVERIFY(f.window().troubleText().contains(QStringLiteral("journal-damaged-2026-12-01-100000.sqlite")));
        QVERIFY(f.window().ui().trouble->isVisible());
    }
    {
        // Another program's file that stood in the journal's place.
        Fixture f;
        // The same place and date but another word in the name, which must lead to another
        // explanation: the file was never the program's own.
        QFile aside(QFileInfo(f.path).absolutePath() + QStringLiteral("/journal-foreign-2026-12-01-100000.sqlite"));
        QVERIFY(aside.open(QIODevice::WriteOnly));
        aside.close();
        f.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        QVERIFY2(f.window().troubleText().startsWith(QStringLiteral("W miejscu zapisanych wyników stał plik, "
                                                                    "którego ten program nie zapisał")),
                 qPrintable(f.window().troubleText()));
        QVERIFY(f.window().troubleText().contains(QStringLiteral("journal-foreign-2026-12-01-100000.sqlite")));
    }
    {
        // A journal that cannot be opened at all: its folder is a file.
        QTemporaryDir dir;
        // A plain file stands where the folder should be, so neither the folder nor a journal
        // within it can be made.
        QFile blocker(dir.filePath(QStringLiteral("Welmora")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString path = dir.filePath(QStringLiteral("Welmora/journal.sqlite"));
        ResultsWindow window(path);
        JournalWriter writer(path);
        // Joined before the window is shown, so the window can hear from the writer that results
        // are waiting.
        window.setWriter(&writer);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(window.troubleText().startsWith(QStringLiteral("Nie można otworzyć zapisanych wyników")),
                 qPrintable(window.troubleText()));
        // What is played meanwhile waits, and the window says so.
        QVERIFY(!window.troubleText().contains(QStringLiteral("Wyników nie można teraz zapisać")));
        // The exercise is not lost at once: the writer keeps it and reports that it waits.
        writer.record(played(1, 1, 0, 1000));
        // The message may need a turn of the event loop to reach the window, so it is waited for.
        QTRY_VERIFY2(window.troubleText().contains(QStringLiteral("Wyników nie można teraz zapisać")),
                     qPrintable(window.troubleText()));
        QVERIFY(writer.isWaiting());
        // Without a journal there is nowhere to put a child and nothing to export, so the buttons
        // must not offer it.
        QVERIFY(!window.ui().addChild->isEnabled());
        QVERIFY(!window.ui().exportButton->isEnabled());
    }
}

void TestResultsWindow::aPageDamagedAfterACleanEndIsFoundWhenTheWindowOpens()
{
    // A week of play, the journal closed cleanly; then 800 bytes went over
    // the page at the top of its exercises. Opening "Wyniki" never shows
    // an empty grid without a word: the journal is set aside and said.
    Fixture f;
    QList<ExerciseRecord> week;
    // Two thousand rows need more than one page, so the root page of the table leads to the pages
    // with the rows. Damage there cuts off the way to them.
    for (int n = 0; n < 2000; ++n)
        week << played(n % 4, n % 3, 0, 1000, n % 7);
    QVERIFY(f.journal.write(week));
    int page = 0;
    int pageSize = 0;
    {
        // The block ends the query before the journal is closed; SQLite cannot close a connection
        // fully while a statement on it is still in use.
        QSqlQuery q(f.journal.database());
        // SQLite's own table of contents tells which page is the root of the exercises.
        QVERIFY(q.exec("SELECT rootpage FROM sqlite_master WHERE name = 'exercises'") && q.next());
        page = q.value(0).toInt();
        QVERIFY(q.exec("PRAGMA page_size") && q.next());
        pageSize = q.value(0).toInt();
    }
    // Closing comes before the damage, so that the pages are written out to the file and nothing
    // puts a good copy back over the spoilt one.
    f.journal.close();
    {
        QFile file(f.path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // SQLite counts its pages from 1: page 1 starts at byte 0, and page 3 with pages of 4096
        // bytes at 8192.
        QVERIFY(file.seek(qint64(page - 1) * pageSize));
        file.write(QByteArray(800, '\x5a'));
    }
    JournalWriter writer(f.path);
    f.window().setWriter(&writer);
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    // Waited for, because the damage may be found and the file set aside only after the window is
    // already on the screen.
    QTRY_VERIFY2(f.window().troubleText().startsWith(QStringLiteral("Zapisane wyniki były uszkodzone")),
                 qPrintable(f.window().troubleText()));
    const QStringList aside = QDir(QFileInfo(f.path).absolutePath())
                                  .entryList({ QStringLiteral("journal-damaged-*.sqlite") }, QDir::Files);
    // Exactly one file set aside: window and writer both use the journal, and the damage must not
    // be dealt with twice.
    QCOMPARE(aside.size(), 1);
    QVERIFY(f.window().troubleText().contains(aside.first()));
    // What is played next goes into the new journal, and shows.
    writer.record(played(2, 2, 0, 1000));
    // One, and not 2001: the new journal starts empty and the old exercises stay in the file set
    // aside.
    QTRY_COMPARE(f.window().ui().exercisesTotal->text(), QStringLiteral("1"));
}

void TestResultsWindow::whatIsPlayedAppearsWhileTheWindowIsOpen()
{
    Fixture f;
    JournalWriter writer(f.path);
    f.window().setWriter(&writer);
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    QVERIFY(!f.window().ui().factGrid->isVisible());
    ExerciseRecord now = played(2, 4, 0, 1000);
    // A start by the real clock, while the window's today stays fixed. That is why the checks look
    // at the grid and not at the totals of thirty days.
    now.started = QDateTime::currentDateTime();
    writer.record(now);
    // The writer stores the exercise and the window reads it again in their own time, so the grid
    // is waited for. Nobody has to close and open the window.
    QTRY_VERIFY(f.window().ui().factGrid->isVisible());
    QCOMPARE(f.window().factGrid()->grid().fact(2, 4).knowledge(), Results::Knowledge::Knows);
}

void TestResultsWindow::theMenuOpensItAndAboutKeepsItsPlace()
{
    // Declared before the program, so the folder outlives the window that uses the journal in it.
    QTemporaryDir dir;
    Program p;
    p.operacje.setResultsMaker([&p, &dir] {
        // The window gets the main window as its parent, which deletes it; the program calls this
        // function when the results are first wanted.
        return new ResultsWindow(dir.filePath(QStringLiteral("journal.sqlite")), &p.operacje);
    });
    QVERIFY(p.start());
    QMenuBar *bar = p.ui().MainMenu1;
    QList<QAction *> entries;
    // Hidden entries take no room in the bar and are left out of the comparison.
    for (QAction *action : bar->actions()) {
        if (action->isVisible())
            entries << action;
    }
    QCOMPARE(entries, (QList<QAction *> { p.ui().MenuItem1, p.ui().MenuItemWyniki, p.ui().MenuItem2, p.ui().MenuItem3 }));

    // "o programie" stands where it stands in the menu without "Wyniki".
    MenuBar designed;
    // The positions can be compared only when both bars have the same font and width.
    designed.setFont(bar->font());
    designed.resize(bar->size());
    QAction *settings = designed.addAction(p.ui().MenuItem1->text());
    // A disabled entry of 111 blanks holds the room between the first entry and "o programie" in
    // the bar used for comparison.
    QAction *spacer = designed.addAction(QString(111, QLatin1Char(' ')));
    spacer->setEnabled(false);
    QAction *about = designed.addAction(p.ui().MenuItem3->text());
    Q_UNUSED(settings);
    QCOMPARE(bar->actionGeometry(p.ui().MenuItem3).x(), designed.actionGeometry(about).x());
    // The new entry has to fit into that room without lying over the first one.
    QVERIFY(bar->actionGeometry(p.ui().MenuItemWyniki).x() > bar->actionGeometry(p.ui().MenuItem1).right());

    // F10, Right, Return.
    QVERIFY(QTest::qWaitForWindowActive(&p.operacje));
    QTest::keyClick(&p.operacje, Qt::Key_F10);
    // F10 moves the keyboard to the menu bar with its first entry marked, so one step to the right
    // reaches "Wyniki".
    QTRY_VERIFY(bar->hasFocus());
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->activeAction(), p.ui().MenuItemWyniki);
    QTest::keyClick(bar, Qt::Key_Return);
    QTRY_VERIFY(p.operacje.resultsWindow() && p.operacje.resultsWindow()->isVisible());
    ResultsWindow *results = p.operacje.resultsWindow();
    QCOMPARE(results->windowTitle(), QStringLiteral("Wyniki"));
    // Not modal, so that the child can go on with the exercise while the results are open.
    QVERIFY(!results->isModal());
    // Within the screen (the fake's 1366 x 768).
    QVERIFY(QRect(0, 0, 1366, 768).contains(results->geometry()));
    // A second time: the same window.
    p.ui().MenuItemWyniki->trigger();
    // The maker is not asked for a second window while one exists.
    QCOMPARE(p.operacje.resultsWindow(), results);
    // Closed, it gives the exercise the keyboard again. (Escape closes it:
    // the end-to-end test presses it.)
    QVERIFY(QTest::qWaitForWindowActive(results));
    results->ui().closeButton->click();
    QTRY_VERIFY(!results->isVisible());
    QTRY_VERIFY(p.operacje.isActiveWindow());
}

void TestResultsWindow::thePickerIsChosenByKeys()
{
    // The numbers 1, 4 and 7 differ from the places 0, 1 and 2, so the last check can tell whether
    // the picker gives back the child's number or just the place of the button.
    const QList<Journal::Child> children { { 1, QStringLiteral("Ola"), 3 }, { 4, QStringLiteral("Staś"), 6 },
                                           { 7, QString(), Journal::NoPicture } };
    ChildPicker picker(children);
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    QCOMPARE(picker.windowTitle(), QStringLiteral("Kto ćwiczy?"));
    QCOMPARE(picker.button(0)->text(), QStringLiteral("Ola"));
    // A child without a name still needs words on the button.
    QCOMPARE(picker.button(2)->text(), QStringLiteral("bez imienia"));
    // The picture is described as well, for a child who knows it better than the written name.
    QCOMPARE(picker.button(1)->accessibleDescription(), QStringLiteral("obrazek: kot"));
    QVERIFY(picker.pictureSize() >= 96);
    // The first child has the focus without a click, so the keys work from the start.
    QTRY_VERIFY(picker.button(0)->hasFocus());
    // Escape does not end the program by chance.
    QTest::keyClick(picker.button(0), Qt::Key_Escape);
    QVERIFY(picker.isVisible());
    QTest::keyClick(picker.button(0), Qt::Key_Right);
    // Right and Left go to the neighbour and back, before Return is pressed on the second button.
    QVERIFY(picker.button(1)->hasFocus());
    QTest::keyClick(picker.button(1), Qt::Key_Left);
    QVERIFY(picker.button(0)->hasFocus());
    QTest::keyClick(picker.button(0), Qt::Key_Right);
    QTest::keyClick(picker.button(1), Qt::Key_Return);
    QTRY_COMPARE(picker.result(), int(QDialog::Accepted));
    // The number of Staś, who stands at place 1.
    QCOMPARE(picker.chosen(), 4);
}

void TestResultsWindow::theExerciseShowsTheChildrenAsChangedHere()
{
    Fixture f;
    const auto [ola, ula] = f.olaAndUla();
    QVERIFY(ola > 0);
    JournalWriter writer(f.path);
    // Chosen before the program starts, as the picker would do, so the badge has to take the child
    // from the writer.
    writer.setChild(ula);
    Program p;
    p.operacje.setRecorder(&writer);
    // Window and program share one writer. The window remains the fixture's, which is declared
    // first and so outlives the program that borrows it.
    p.operacje.setResultsMaker([&f, &writer] {
        f.window().setWriter(&writer);
        return &f.window();
    });
    QVERIFY(p.start());
    // The program gets the list from outside; later changes must reach it from the results window.
    p.operacje.setChildren(f.journal.children());
    const ChildBadge *badge = p.operacje.childBadge();
    QCOMPARE(badge->childName(), QStringLiteral("Ula"));

    // The results open on Ula, who plays; renamed there, with another
    // picture, she is shown so at once.
    p.operacje.showResults();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    // Without this the renaming below could hit another child and the badge would have nothing to
    // show.
    QCOMPARE(f.window().shownChild(), ula);
    f.typedName = QStringLiteral("Urszula");
    f.picture = 9;
    f.window().ui().editChild->click();
    // Checked straight after the click, with the results still open.
    QCOMPARE(badge->childName(), QStringLiteral("Urszula"));
    QCOMPARE(badge->picture(), 9);

    // Removed, her place goes to the first child kept.
    f.window().ui().removeChild->click();
    // The child who was playing no longer exists, so the writer must not go on recording for her
    // number.
    QCOMPARE(writer.child(), JournalWriter::FirstChild);
    QVERIFY(badge->isVisible());
    QCOMPARE(badge->childName(), QStringLiteral("Ola"));

    // The picker stands on the child who plays, not on the first.
    const int stas = f.journal.addChild(QStringLiteral("Staś"), 6);
    // The list is now Ola and Staś, so his button is at place 1 while his number is the one from
    // the journal.
    ChildPicker picker(f.journal.children());
    picker.setCurrent(stas);
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    QTRY_VERIFY(picker.button(1)->hasFocus());
    QTest::keyClick(picker.button(1), Qt::Key_Return);
    QTRY_COMPARE(picker.chosen(), stas);
}

void TestResultsWindow::aParentChoosesFeedbackOnTheScreen_data()
{
    // "keeps" is what the function that stores the choice answers. In the row under the lock it is
    // never asked, so its value there makes no difference.
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("keeps");

    QTest::newRow("chosen and kept") << false << true;
    QTest::newRow("not kept") << false << false;
    QTest::newRow("under the lock") << true << true;
}

void TestResultsWindow::aParentChoosesFeedbackOnTheScreen()
{
    QFETCH(bool, locked);
    QFETCH(bool, keeps);

    Fixture f;
    Program p;
    // Collects each value the window tries to store.
    QList<bool> kept;
    p.operacje.setResultsMaker([&] {
        // Not chosen at first; the function stores a new choice and tells by its result whether
        // that worked.
        f.window().setFeedbackChoice(false, locked, [&kept, keeps](bool on) {
            kept << on;
            return keeps;
        });
        return &f.window();
    });
    QVERIFY(p.start());
    p.operacje.showResults();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    QCheckBox *box = f.window().ui().feedbackBox;
    QVERIFY(box->isVisible());
    QVERIFY(!box->isChecked());
    QCOMPARE(box->isEnabled(), !locked);
    // The box must explain why it cannot be changed. The rest of the test is about a click, which
    // does nothing here.
    if (locked) {
        QVERIFY(!box->toolTip().isEmpty());
        return;
    }

    // Near the left edge and halfway down, where the little square is; the middle of a wide check
    // box may lie beyond its text and miss it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QCOMPARE(kept, QList<bool> { true });
    // What could not be kept is not shown as chosen, nor played so.
    QCOMPARE(box->isChecked(), keeps);
    // The exercise itself must follow the stored choice, not merely the box.
    QCOMPARE(p.operacje.visibleFeedback(), keeps);
    // A choice that could not be stored is undone, and the user is told why it jumped back.
    QCOMPARE(f.told.size(), keeps ? 0 : 1);
}

void TestResultsWindow::thePickerShowsAWholeClassOnOneScreen_data()
{
    // The more children, the smaller their pictures may become, so each row carries its own lowest
    // size.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("smallestPicture");

    // Pictures shrink for a whole class, but stay ones a child knows.
    QTest::newRow("a class of thirty") << 30 << 64;
    QTest::newRow("three children") << 3 << 120;
}

void TestResultsWindow::thePickerShowsAWholeClassOnOneScreen()
{
    QFETCH(int, count);
    QFETCH(int, smallestPicture);

    // Names as long as a name may be (40 letters): long words and spaces,
    // wide letters, and one word with no space to break it at.
    const QStringList longNames {
        QStringLiteral("Szymon Aleksander Konstanty Wiśniewski"),
        QStringLiteral("Konstantynopolitańczykówna Brzęczyszczyk"),
        QStringLiteral("Małgorzata Władysława Wójcik-Żmigrodzka"),
        QStringLiteral("WWW MMM Wawrzyniec Maksymilian Wyszomirs"),
        QStringLiteral("Jan Maria Ignacy Bartłomiej Kowalczykows"),
        QStringLiteral("KonstantynopolitańczykównaBrzęczyszczyka"),
    };
    for (const QString &name : longNames)
        QVERIFY2(name.size() <= 40, qPrintable(name));
    // At least one name must really reach the limit, or the longest case would go untested.
    QCOMPARE(longNames.last().size(), 40);
    QList<Journal::Child> children;
    // Six names and the pictures are used in turn, so thirty children share them. The numbers
    // start at 1.
    for (int k = 0; k < count; ++k)
        children << Journal::Child { k + 1, longNames.at(k % longNames.size()), k % ChildPicture::Count };
    // The area a 1366 × 768 screen leaves beside a panel.
    const QSize room(1366, 736);
    // The picker gets the room as an argument, so the outcome does not hang on the screen the test
    // runs on.
    ChildPicker picker(children, room);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));

    QVERIFY2(picker.width() <= room.width() && picker.height() <= room.height(),
             qPrintable(QStringLiteral("%1 × %2").arg(picker.width()).arg(picker.height())));
    // Scroll bars may exist as hidden parts of the widget; what matters is that none is needed.
    const auto scrollBars = picker.findChildren<QScrollBar *>();
    for (const QScrollBar *bar : scrollBars)
        QVERIFY(!bar->isVisible());
    QVERIFY2(picker.pictureSize() >= smallestPicture, qPrintable(QString::number(picker.pictureSize())));
    for (int k = 0; k < count; ++k) {
        const QString name = children.at(k).name;
        QAbstractButton *button = picker.button(k);
        QVERIFY(button->isVisible());
        // The button's place is relative to its own parent, so it is mapped to the picker before
        // being compared with the picker's area.
        const QRect tile(button->mapTo(&picker, QPoint()), button->size());
        QVERIFY2(picker.rect().contains(tile), qPrintable(name));
        QCOMPARE(button->accessibleName(), name);

        // The whole name is shown, in as many lines as it takes.
        QLabel *label = picker.nameLabel(k);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), name);
        QVERIFY(button->rect().contains(label->geometry()));
        // This is the room within one label, not the room of the screen above.
        const QRect room = label->contentsRect();
        // Measured with the same wrapping as the label uses, since a name that fits in two lines
        // may be far too wide for one.
        const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
        // A label cuts off text that does not fit without changing text(), so the check of the
        // text alone would pass. Measuring what the name needs finds a cut line or a word wider
        // than its label.
        const QRect needed = QFontMetrics(label->font()).boundingRect(room, wrap | Qt::AlignHCenter, name);
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(QStringLiteral("%1: needs %2 × %3 in %4 × %5")
                                .arg(name)
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(room.width())
                                .arg(room.height())));
    }
}

void TestResultsWindow::theChildDialogWaitsForANameAndAPicture()
{
    ChildDialog dialog;
    // Name and picture are both needed: the button stays off with neither and with the name alone,
    // and comes on with both.
    QVERIFY(!dialog.okButton()->isEnabled());
    QTest::keyClicks(dialog.ui().name, QStringLiteral("Ala"));
    QVERIFY(!dialog.okButton()->isEnabled());
    dialog.pictureButton(4)->click();
    QVERIFY(dialog.okButton()->isEnabled());
    QCOMPARE(dialog.picture(), 4);
    // The button is named after its picture, which is otherwise mute to a screen reader.
    QCOMPARE(dialog.pictureButton(4)->accessibleName(), ChildPicture::name(4));
    // The picture is still chosen here, so it is the name of nothing but blanks that turns the
    // button off again.
    dialog.ui().name->setText(QStringLiteral("   "));
    QVERIFY(!dialog.okButton()->isEnabled());
    // The arrows go from picture to picture.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.pictureButton(4)->setFocus();
    QTest::keyClick(dialog.pictureButton(4), Qt::Key_Right);
    QVERIFY(dialog.pictureButton(5)->hasFocus());
    QTest::keyClick(dialog.pictureButton(5), Qt::Key_Down);
    // Down goes from 5 to 11, one row of six pictures further.
    QVERIFY(dialog.pictureButton(11)->hasFocus());
}

void TestResultsWindow::theChildDialogMarksOtherChildrensPictures()
{
    Fixture f;
    const auto [ola, ula] = f.olaAndUla();
    QVERIFY(ola > 0 && ula > 0);
    // The same picture as Ula's, so that one picture has two owners to be listed.
    const int ela = f.journal.addChild(QStringLiteral("Ela"), 2);
    const int ada = f.journal.addChild(QStringLiteral("Ada"), 5);
    QVERIFY(ela > 0 && ada > 0);
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));

    // Each picture: what a screen reader says of it as taken ("" if free),
    // and whether it looks other than the plain picture.
    QStringList said;
    QList<bool> looksTaken;
    // Runs within the click on the add or edit button, between the opening of the dialog and its
    // filling in. It refers to the two lists above, which must live as long as it may be called.
    f.look = [&](ChildDialog &dialog) {
        // The lists are emptied first, because the look is taken twice and the second must not
        // follow on the first.
        said.clear();
        looksTaken.clear();
        for (int k = 0; k < ChildPicture::Count; ++k) {
            QAbstractButton *button = dialog.pictureButton(k);
            said << button->accessibleDescription();
            // Taken or not, the picture stays open to choice: the mark is a hint.
            QVERIFY(button->isEnabled());
            // Both images are brought to one size and one format, so that a difference means
            // another drawing and not another way to store the same one.
            const QImage shown = button->icon().pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage plain = ChildPicture::pixmap(k, 48).toImage().convertToFormat(QImage::Format_ARGB32);
            looksTaken << (shown != plain);
            if (!said.last().isEmpty())
                QVERIFY2(button->toolTip().contains(said.last()), qPrintable(button->toolTip()));
        }
    };
    // Builds the whole list, with an empty text for each free picture, so a mark in the wrong
    // place is found as well as a missing one.
    const auto expected = [](const QMap<int, QString> &taken) {
        QStringList texts;
        for (int k = 0; k < ChildPicture::Count; ++k)
            texts << (taken.contains(k) ? QStringLiteral("Ten obrazek ma już: ") + taken.value(k) : QString());
        return texts;
    };
    // Turns the spoken marks into yes and no, to be compared with the looks: a picture must look
    // taken exactly where it is said to be.
    const auto marked = [&] {
        QList<bool> marks;
        for (const QString &text : std::as_const(said))
            marks << !text.isEmpty();
        return marks;
    };

    // Ola's own picture is not marked; Ula's and Ela's, and Ada's, are.
    f.window().showChild(ola);
    // The name stays and the picture changes to 2, which Ula and Ela have already.
    f.typedName = QStringLiteral("Ola");
    f.picture = 2;
    f.window().ui().editChild->click();
    // Picture 1 is Ola's own and must not be held against her. Owners of the same picture are
    // listed in the order of the journal.
    QCOMPARE(said, expected({ { 2, QStringLiteral("Ula, Ela") }, { 5, QStringLiteral("Ada") } }));
    QCOMPARE(looksTaken, marked());
    // A taken picture can still be chosen.
    QCOMPARE(f.journal.children().at(0), (Journal::Child { ola, QStringLiteral("Ola"), 2 }));

    // A new child sees every child's picture marked.
    f.typedName.clear();
    // With no name to type, the dialog is looked at and then cancelled, so no child is added.
    f.window().ui().addChild->click();
    // Ola is among the owners now, which shows that her choice of a taken picture was stored.
    QCOMPARE(said, expected({ { 2, QStringLiteral("Ola, Ula, Ela") }, { 5, QStringLiteral("Ada") } }));
    QCOMPARE(looksTaken, marked());
}

void TestResultsWindow::aParentChoosesTheProgramsLanguage_data()
{
    // An empty code stands for the language of the desktop; "stays" is what the box shows once the
    // choice has been made or refused.
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("keeps");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("stays");
    QTest::addColumn<bool>("note");

    // The program speaks Polish in this test; the note says that another
    // language comes with the next start.
    QTest::newRow("English chosen") << "" << true << "en" << "en" << true;
    // No note here: the desktop's language is the one the program speaks already, so a restart
    // would change nothing.
    QTest::newRow("back to the desktop's, which speaks Polish") << "uk" << true << "" << "" << false;
    QTest::newRow("Polish chosen while it speaks Polish") << "en" << true << "pl" << "pl" << false;
    // The box must go back to Ukrainian, since that is still the choice that is stored.
    QTest::newRow("cannot be kept: the old choice stands") << "uk" << false << "en" << "uk" << false;
}

void TestResultsWindow::aParentChoosesTheProgramsLanguage()
{
    QFETCH(QString, kept);
    QFETCH(bool, keeps);
    QFETCH(QString, chosen);
    QFETCH(QString, stays);
    QFETCH(bool, note);

    // The tests run on a desktop that speaks Polish (LANGUAGE=pl).
    if (chosen.isEmpty() && Language::choose(QString(), QLocale::system().uiLanguages()) != QLatin1String("pl"))
        QSKIP("the desktop does not speak Polish here");
    Fixture f;
    QStringList keptCalls;
    // Given before the window is shown. The arguments are the stored code, whether it is locked,
    // and the function that stores a new code and says if it worked.
    f.window().setLanguageChoice(kept, false, [&](const QString &code) {
        keptCalls << code;
        return keeps;
    });
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    QComboBox *box = f.window().ui().languageBox;
    QVERIFY(box->isVisible());
    // The box opens on the stored choice, and filling it must not look like a choice by the user.
    QCOMPARE(box->currentData().toString(), kept);
    QCOMPARE(box->itemText(0), QStringLiteral("jak w systemie"));
    // Above 0, because the first entry is the one that follows the system. Each language is
    // written in its own words, so that its speakers find it whatever the program speaks.
    QVERIFY(box->findText(QStringLiteral("Українська")) > 0);
    QVERIFY(box->findText(QStringLiteral("English")) > 0);
    QVERIFY(box->findText(QStringLiteral("Polski")) > 0);

    // Chosen as a user does, with the keyboard on the list.
    box->setFocus();
    const int index = box->findData(chosen);
    QVERIFY(index >= 0);
    // The sign gives the direction and the size the number of key presses, so the test does not
    // depend on the order of the languages.
    const int steps = index - box->currentIndex();
    for (int k = 0; k < std::abs(steps); ++k)
        QTest::keyClick(box, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    // Just the last stored code is compared, since languages passed on the way may be stored too.
    QCOMPARE(keptCalls.last(), chosen);
    QCOMPARE(box->currentData().toString(), stays);
    QCOMPARE(f.window().ui().languageNote->isVisible(), note);
    // One message for a choice that failed. That row therefore counts on English standing one step
    // from Ukrainian in the list.
    QCOMPARE(f.told.size(), keeps ? 0 : 1);
}

void TestResultsWindow::underTheLockTheLanguageIsTheAdministrators()
{
    Fixture f;
    // The function would store anything, so it is the lock alone that keeps the box from being
    // used.
    f.window().setLanguageChoice(QStringLiteral("en"), true, [](const QString &) { return true; });
    QComboBox *box = f.window().ui().languageBox;
    // The language set by the administrator is still shown, though it cannot be changed.
    QCOMPARE(box->currentData().toString(), QStringLiteral("en"));
    QVERIFY(!box->isEnabled());
    QVERIFY(!box->toolTip().isEmpty());

    // Without a place to keep it, the window offers no choice.
    Fixture none;
    // setLanguageChoice() is never called for this window, so it has no function to store a choice
    // with and hides the box.
    none.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&none.window()));
    QVERIFY(!none.window().ui().languageBox->isVisible());
}

// Widgets need a QApplication, which this macro makes before it runs the tests.
QTEST_MAIN(TestResultsWindow)
#include "tst_resultswindow.moc"
