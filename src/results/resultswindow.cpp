// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultswindow.h"

#include "desktop/language.h"

#include "results/childdialog.h"
#include "results/childpicker.h"
#include "results/dayschart.h"
#include "results/factgrid.h"
#include "results/wordgate.h"
#include "storage/csvexport.h"
#include "storage/fileplace.h"
#include "storage/journalwriter.h"
#include "storage/results.h"
#include "widgets/childpicture.h"

#include "ui_resultswindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStandardPaths>

#include <algorithm>

namespace {

constexpr int CellSize = 44;
constexpr int ListPicture = 32;
constexpr int LegendSwatch = 28;
constexpr int Days = 30;

// The title of the window's questions and messages: the window's own.
QString title()
{
    //: The title of the results window's questions and messages; the window's own title.
    return QCoreApplication::translate("ResultsWindow", "Wyniki");
}

// A label and its value, said together by a screen reader.
QString labelled(const QString &label, const QString &value)
{
    //: A screen reader's name for a value: %1 is its label (e.g. "Ćwiczenia:"),
    //: %2 the value (e.g. "12").
    return QCoreApplication::translate("ResultsWindow", "%1 %2").arg(label, value);
}

// The journal and the files SQLite keeps beside it, by the journal's name
// and by the name it leads to, where SQLite puts them.
QStringList journalFiles(const QString &journal)
{
    QStringList files;
    for (const QString &name : { journal, QFileInfo(journal).canonicalFilePath() }) {
        if (name.isEmpty())
            continue;
        for (const char *part : { "", "-wal", "-shm", "-journal" })
            files << name + QLatin1String(part);
    }
    return files;
}

ResultsWindow::Asking dialogs()
{
    ResultsWindow::Asking asking;
    asking.typeWord = [](QWidget *parent, const QString &text, const QString &yes, const QString &word) {
        WordGate gate(text, yes, word, parent);
        gate.setWindowTitle(title());
        return gate.exec() == QDialog::Accepted ? gate.typed() : QString();
    };
    asking.choose = [](QWidget *parent, const QString &text, const QStringList &choices) {
        QMessageBox box(QMessageBox::Question, title(), text, QMessageBox::NoButton, parent);
        QList<QAbstractButton *> buttons;
        for (const QString &choice : choices)
            buttons << box.addButton(choice, QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(qobject_cast<QPushButton *>(buttons.value(0)));
        box.exec();
        return static_cast<int>(buttons.indexOf(box.clickedButton()));
    };
    asking.saveFile = [](QWidget *parent, const QString &suggested) {
        // In the documents folder, which must be there: given a folder that
        // is not, the dialog opens in the last one it showed, or in the
        // working folder.
        QFileDialog dialog(parent, QCoreApplication::translate("ResultsWindow", "Eksportuj wyniki"),
                           CsvExport::savePath(suggested),
                           //: The kind of file the export writes, in the save dialog; keep "(*.csv)" as it is.
                           QCoreApplication::translate("ResultsWindow", "Arkusz CSV (*.csv)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without its ending still opens in a spreadsheet.
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    asking.childDialog = [](ChildDialog &dialog) { return dialog.exec() == QDialog::Accepted; };
    asking.tell = [](QWidget *parent, const QString &text) {
        QMessageBox::information(parent, title(), text);
    };
    return asking;
}

} // namespace

ResultsWindow::ResultsWindow(const QString &journalPath, QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ResultsWindow>())
    , m_grid(new FactGridModel(this))
    , m_journal(journalPath)
    , m_asking(dialogs())
{
    m_ui->setupUi(this);
    // A window of its own beside the exercise, with the usual buttons of
    // one; Escape closes it, as it closes a dialog.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // "Dziecko:" is not the list's buddy: Orca would then say the label in
    // place of the list's name, which on Linux is the child in it, and
    // leave the child out. Alt+D goes to the list all the same.
    //: The key that goes to the list of children: Alt and the first letter of the
    //: label "Dziecko:". It must not be a letter underlined on a button of this window.
    auto *childKey = new QShortcut(QKeySequence::fromString(tr("Alt+D"), QKeySequence::PortableText), this);
    connect(childKey, &QShortcut::activated, this, [this] { m_ui->childBox->setFocus(Qt::ShortcutFocusReason); });

    QTableView *table = m_ui->factGrid;
    table->setModel(m_grid);
    table->setItemDelegate(new FactCellDelegate(table));
    for (QHeaderView *header : { table->horizontalHeader(), table->verticalHeader() }) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setDefaultSectionSize(CellSize);
        header->setHighlightSections(true);
    }
    table->verticalHeader()->setFixedWidth(CellSize / 2 + 8);
    table->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->setCornerButtonEnabled(false);
    fillLegend();

    connect(m_ui->childBox, &QComboBox::currentIndexChanged, this, [this] {
        nameChildList();
        if (!m_filling)
            showResults();
    });
    connect(m_ui->addChild, &QPushButton::clicked, this, &ResultsWindow::addChild);
    connect(m_ui->editChild, &QPushButton::clicked, this, &ResultsWindow::editChild);
    connect(m_ui->removeChild, &QPushButton::clicked, this, &ResultsWindow::removeChild);
    connect(m_ui->removeResults, &QPushButton::clicked, this, &ResultsWindow::removeResults);
    connect(m_ui->exportButton, &QPushButton::clicked, this, &ResultsWindow::exportResults);
    connect(m_ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_ui->languageBox, &QComboBox::activated, this, &ResultsWindow::chooseLanguage);
    connect(m_ui->feedbackBox, &QCheckBox::toggled, this, &ResultsWindow::chooseFeedback);
    m_ui->languageLabel->hide();
    m_ui->languageBox->hide();
}

void ResultsWindow::setLanguageChoice(const QString &kept, bool locked, std::function<bool(const QString &)> keep)
{
    m_keepLanguage = std::move(keep);
    m_keptLanguage = kept;
    QComboBox *box = m_ui->languageBox;
    const QSignalBlocker quiet(box);
    box->clear();
    //: The first entry of the list of languages: the program speaks the
    //: language of the desktop (Polish where it has no translation for it).
    box->addItem(tr("jak w systemie"), QString());
    for (const QString &code : Language::available())
        box->addItem(Language::nativeName(code), code);
    const int index = box->findData(kept);
    box->setCurrentIndex(index >= 0 ? index : 0);
    box->setEnabled(!locked);
    box->setToolTip(locked ? tr("Język programu ustawił administrator.") : QString());
    m_ui->languageLabel->setVisible(bool(m_keepLanguage));
    box->setVisible(bool(m_keepLanguage));
}

void ResultsWindow::setFeedbackChoice(bool kept, bool locked, std::function<bool(bool)> keep)
{
    m_keepFeedback = std::move(keep);
    QCheckBox *box = m_ui->feedbackBox;
    const QSignalBlocker quiet(box);
    box->setChecked(kept);
    box->setEnabled(!locked);
    //: The tooltip of the choice of feedback on the screen under an administrator's lock.
    box->setToolTip(locked ? tr("To ustawienie wybrał administrator.") : QString());
    box->setVisible(bool(m_keepFeedback));
}

void ResultsWindow::chooseFeedback(bool on)
{
    if (!m_keepFeedback)
        return;
    if (!m_keepFeedback(on)) {
        const QSignalBlocker quiet(m_ui->feedbackBox);
        m_ui->feedbackBox->setChecked(!on);
        m_asking.tell(this, tr("Nie udało się zapisać tego ustawienia. Zostaje jak dotąd."));
        return;
    }
    emit feedbackChosen(on);
}

void ResultsWindow::chooseLanguage()
{
    QComboBox *box = m_ui->languageBox;
    const QString code = box->currentData().toString();
    if (!m_keepLanguage || code == m_keptLanguage)
        return;
    if (!m_keepLanguage(code)) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(std::max(0, box->findData(m_keptLanguage)));
        m_asking.tell(this, tr("Nie udało się zapisać wyboru języka. Program mówi dalej jak dotąd."));
        return;
    }
    m_keptLanguage = code;
    // The windows keep their texts until the next start, which speaks the
    // language chosen (or the desktop's).
    m_ui->languageNote->setVisible(Language::choose(code, QLocale::system().uiLanguages()) != Language::current());
}

ResultsWindow::~ResultsWindow() = default;

DaysChart *ResultsWindow::daysChart() const
{
    return m_ui->daysChart;
}

void ResultsWindow::setWriter(JournalWriter *writer)
{
    m_writer = writer;
    if (!writer)
        return;
    // What is played while the window is open appears in it.
    connect(writer, &JournalWriter::written, this, [this] {
        if (isVisible())
            showResults();
    });
    connect(writer, &JournalWriter::waitingChanged, this, &ResultsWindow::updateTrouble);
    // The journal went aside (damage found on a page): the window lets go
    // of it and shows the new one, and says why.
    connect(writer, &JournalWriter::setAside, this, [this] {
        m_journal.close();
        if (isVisible())
            refresh();
    });
}

void ResultsWindow::setLocked(bool locked)
{
    m_locked = locked;
    enableButtons();
}

void ResultsWindow::showEvent(QShowEvent *event)
{
    // Every page of the journal is read once a run, on the writer's thread,
    // before the window opens the journal too: damage found there is set
    // aside (which Windows would refuse while the window holds the file)
    // and said here. A family's journal takes milliseconds; a year of a
    // whole class's play about half a second, once a run.
    if (m_writer) {
        m_writer->open();
        m_writer->flush();
    }
    // A parent opens the results of the child at the exercise, whoever
    // was looked at the last time.
    reload(true);
    QWidget::showEvent(event);
}

void ResultsWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Nothing held open while nobody looks: a journal to be set aside can
    // be, also where the system refuses to rename an open file, and the
    // log beside it goes when the writer closes it.
    m_journal.close();
    // The exercise has the keyboard again, also where no window manager
    // hands it on.
    if (QWidget *exercise = parentWidget()) {
        exercise->raise();
        exercise->activateWindow();
    }
}

bool ResultsWindow::ensureOpen()
{
    if (m_journal.isOpen())
        return true;
    m_openTrouble.clear();
    if (!m_journal.open()) {
        const QStringList problems = m_journal.takeProblems();
        //: %1: the file of the results.
        m_openTrouble = tr("Nie można otworzyć zapisanych wyników (%1).")
                            .arg(QDir::toNativeSeparators(m_journal.path()));
        return false;
    }
    m_journal.takeProblems();
    return true;
}

void ResultsWindow::refresh()
{
    reload(false);
}

void ResultsWindow::reload(bool playing)
{
    int select = shownChild();
    const bool read = ensureOpen();
    m_children = read ? m_journal.children() : QList<Journal::Child>();
    if (playing && m_writer && !m_children.isEmpty()) {
        const int child = m_writer->child();
        if (child == JournalWriter::FirstChild)
            select = m_children.first().id;
        else if (std::any_of(m_children.cbegin(), m_children.cend(), [child](const auto &c) { return c.id == child; }))
            select = child;
    }
    fillChildren(select);
    showResults();
    updateTrouble();
    if (read)
        emit childrenRead(m_children);
}

int ResultsWindow::shownChild() const
{
    return m_ui->childBox->currentData().toInt();
}

void ResultsWindow::showChild(int child)
{
    const int index = m_ui->childBox->findData(child);
    if (index >= 0)
        m_ui->childBox->setCurrentIndex(index);
}

void ResultsWindow::fillChildren(int select)
{
    m_filling = true;
    QComboBox *box = m_ui->childBox;
    box->clear();
    const qreal ratio = devicePixelRatioF();
    for (int k = 0; k < m_children.size(); ++k) {
        const Journal::Child &child = m_children.at(k);
        const int picture = ChildPicker::shownPicture(child, k);
        box->addItem(QIcon(ChildPicture::pixmap(picture, ListPicture, ratio)), ChildPicker::shownName(child), child.id);
    }
    const int index = box->findData(select);
    box->setCurrentIndex(index >= 0 ? index : 0);
    m_filling = false;
    nameChildList();
    enableButtons();
}

void ResultsWindow::enableButtons()
{
    const bool any = !m_children.isEmpty();
    m_ui->childBox->setEnabled(any);
    m_ui->exportButton->setEnabled(any);
    // Under the administrator's lock no child at the computer wipes the
    // class's results; what was played is still seen and exported.
    //: The tooltip of the buttons that add, change or remove children or results,
    //: while the administrator has locked the program's settings.
    const QString locked = m_locked ? tr("Tę czynność zablokował administrator.") : QString();
    m_ui->addChild->setEnabled(!m_locked && m_journal.isOpen());
    m_ui->addChild->setToolTip(locked);
    m_ui->editChild->setEnabled(!m_locked && any);
    m_ui->editChild->setToolTip(locked);
    // The last child stays: someone's exercises are kept.
    m_ui->removeChild->setEnabled(!m_locked && m_children.size() > 1);
    if (m_locked || m_children.size() > 1) {
        m_ui->removeChild->setToolTip(locked);
    } else {
        //: The tooltip of "Usuń dziecko…" while only one child is left. „Usuń wyniki…”
        //: is the name of the button below, without its underlined letter.
        m_ui->removeChild->setToolTip(tr("Jedno dziecko zostaje zawsze; jego wyniki usuwa „Usuń wyniki…”."));
    }
    m_ui->removeResults->setEnabled(!m_locked && any);
    m_ui->removeResults->setToolTip(locked);
}

void ResultsWindow::showResults()
{
    const int child = shownChild();
    Results::Grid grid;
    Results::Days days = Results::noDays(m_today(), Days);
    const bool damageSaid = m_readDamage;
    m_readDamage = false;
    if (m_journal.isOpen() && child > 0) {
        const Results::Reader reader(m_journal.database());
        grid = reader.grid(child);
        days = reader.days(child, m_today(), Days);
        // What was read may be short: the writer reads every page and sets
        // a damaged journal aside, and the window then shows the new one.
        if (reader.metDamage() && m_writer)
            m_writer->checkPages();
        m_readDamage = reader.metDamage();
    }
    m_grid->setGrid(grid);
    fitGrid();
    // The keyboard comes into the grid on its first cell, which is read.
    if (grid.largest >= 0)
        m_ui->factGrid->setCurrentIndex(m_grid->index(0, 0));
    const bool any = grid.largest >= 0;
    m_ui->factGrid->setVisible(any);
    m_ui->emptyGrid->setVisible(!any);
    //: The results grid's name, said by screen readers: what the child %1 knows of addition.
    m_ui->factGrid->setAccessibleName(tr("Dodawanie: co umie %1").arg(childName(child)));
    m_ui->daysChart->setDays(days);
    fillTotals();
    if (m_readDamage != damageSaid)
        updateTrouble();
}

void ResultsWindow::fitGrid()
{
    // The whole grid, never a scrolled part of it: at most 11 by 11 cells.
    QTableView *table = m_ui->factGrid;
    const int cells = m_grid->rowCount();
    const int frame = 2 * table->frameWidth();
    table->setFixedSize(table->verticalHeader()->width() + cells * CellSize + frame,
                        table->horizontalHeader()->sizeHint().height() + cells * CellSize + frame);
}

void ResultsWindow::nameChildList()
{
    // Where a list's name is its own (Windows, macOS; on Linux it is the
    // entry chosen), the child whose results these are is said with it.
    const QString label = m_ui->childLabel->text();
    m_ui->childBox->setAccessibleName(m_ui->childBox->currentIndex() < 0
                                          ? label
                                          : labelled(label, m_ui->childBox->currentText()));
}

Journal::Child ResultsWindow::child(int id) const
{
    for (const Journal::Child &c : m_children) {
        if (c.id == id)
            return c;
    }
    return Journal::Child { id, QString(), Journal::NoPicture };
}

QString ResultsWindow::childName(int child) const
{
    return ChildPicker::shownName(this->child(child));
}

QMap<int, QStringList> ResultsWindow::picturesTaken(int except) const
{
    QMap<int, QStringList> taken;
    for (const Journal::Child &other : m_children) {
        if (other.id != except && other.picture >= 0)
            taken[other.picture] << ChildPicker::shownName(other);
    }
    return taken;
}

void ResultsWindow::fillLegend()
{
    using Results::Knowledge;
    int row = 0;
    for (Knowledge knowledge : { Knowledge::Knows, Knowledge::Practising, Knowledge::OftenWrong, Knowledge::NotYet }) {
        QPixmap swatch(QSize(LegendSwatch, LegendSwatch) * devicePixelRatioF());
        swatch.setDevicePixelRatio(devicePixelRatioF());
        swatch.fill(Qt::transparent);
        {
            QPainter painter(&swatch);
            KnowledgeLook::paint(painter, QRectF(0, 0, LegendSwatch, LegendSwatch), knowledge);
        }
        auto *mark = new QLabel(m_ui->factsBox);
        mark->setPixmap(swatch);
        mark->setAccessibleName(KnowledgeLook::word(knowledge));
        auto *text = new QLabel(KnowledgeLook::meaning(knowledge), m_ui->factsBox);
        text->setWordWrap(true);
        text->setObjectName(QStringLiteral("legend%1").arg(row));
        m_ui->legend->addWidget(mark, row, 0, Qt::AlignTop);
        m_ui->legend->addWidget(text, row, 1);
        ++row;
    }
    m_ui->legend->setColumnStretch(1, 1);
}

void ResultsWindow::fillTotals()
{
    const Results::Summary &summary = m_ui->daysChart->days().summary;
    m_ui->exercisesTotal->setText(QString::number(summary.exercises));
    if (summary.tries == 0) {
        //: Right at the first try, in the last 30 days: there were no tries.
        m_ui->rightTotal->setText(tr("nie było prób"));
    } else {
        //: Right at the first try, in the last 30 days: %1 of %2 tries, %3 percent of
        //: them (a whole number).
        m_ui->rightTotal->setText(tr("%1 z %2 prób (%3%)")
                                      .arg(summary.rightAtFirst)
                                      .arg(summary.tries)
                                      .arg(qRound(100.0 * summary.rightAtFirst / summary.tries)));
    }
    m_ui->medianTotal->setText(summary.medianMs ? KnowledgeLook::seconds(*summary.medianMs) : QStringLiteral("—"));
    // Each total is read with its label.
    for (const auto &[value, label] : { std::pair { m_ui->exercisesTotal, m_ui->exercisesLabel },
                                        std::pair { m_ui->rightTotal, m_ui->rightLabel },
                                        std::pair { m_ui->medianTotal, m_ui->medianLabel } })
        value->setAccessibleName(labelled(label->text(), value->text()));
}

QString ResultsWindow::troubleText() const
{
    return m_ui->trouble->text();
}

void ResultsWindow::updateTrouble()
{
    QStringList lines;
    if (!m_openTrouble.isEmpty())
        lines << m_openTrouble;
    // Journals set aside, in this run or an earlier one, are kept beside
    // the journal with the date in their names.
    const QFileInfo journal(m_journal.path());
    const QFileInfoList aside = QDir(journal.absolutePath())
                                    .entryInfoList({ journal.completeBaseName() + QStringLiteral("-damaged-*."
                                                                                                  "sqlite"),
                                                     journal.completeBaseName() + QStringLiteral("-newer-*.sqlite"),
                                                     journal.completeBaseName() + QStringLiteral("-foreign-*.sqlite") },
                                                   QDir::Files, QDir::Time);
    if (!aside.isEmpty()) {
        const QFileInfo &latest = aside.first();
        const bool newer = latest.fileName().contains(QStringLiteral("-newer-"));
        const bool foreign = latest.fileName().contains(QStringLiteral("-foreign-"));
        const QString file = QDir::toNativeSeparators(latest.absoluteFilePath());
        if (foreign) {
            //: %1: the file that was moved away. It was not written by this program (another
            //: program's file, a link, a pipe).
            lines << tr("W miejscu zapisanych wyników stał plik, którego ten program nie zapisał, więc "
                        "odłożono go jako %1 i zaczęto zapisywać od nowa.")
                         .arg(file);
        } else if (newer) {
            //: %1: the file the results were moved to.
            lines << tr("Zapisane wyniki pochodziły z nowszej wersji programu, więc odłożono je "
                        "do pliku %1 i zaczęto zapisywać od nowa.")
                         .arg(file);
        } else {
            //: %1: the file the results were moved to.
            lines << tr("Zapisane wyniki były uszkodzone, więc odłożono je do pliku %1 "
                        "i zaczęto zapisywać od nowa.")
                         .arg(file);
        }
    }
    if (m_readDamage)
        lines << tr("Części zapisanych wyników nie da się odczytać, bo plik jest uszkodzony. Program sprawdza "
                    "go teraz.");
    if (m_writer && m_writer->isWaiting())
        lines << tr("Wyników nie można teraz zapisać (na przykład dysk jest pełny). Ćwiczenia działają "
                    "dalej, a czekające wyniki program zapisze, gdy tylko się da.");
    m_ui->trouble->setText(lines.join(QLatin1Char('\n')));
    m_ui->trouble->setVisible(!lines.isEmpty());
}

void ResultsWindow::addChild()
{
    if (m_locked || !ensureOpen())
        return;
    ChildDialog dialog(this);
    //: The title of the dialog that adds a child.
    dialog.setWindowTitle(tr("Nowe dziecko"));
    // Every child's pictures: the new child is none of them yet.
    dialog.setTaken(picturesTaken(0));
    if (!m_asking.childDialog(dialog))
        return;
    const int added = m_journal.addChild(dialog.name(), dialog.picture());
    m_journal.takeProblems();
    if (added < 0) {
        m_asking.tell(this, tr("Nie udało się dodać dziecka: zapisanych wyników nie można zmienić."));
        return;
    }
    refresh();
    showChild(added);
}

void ResultsWindow::editChild()
{
    const int child = shownChild();
    if (m_locked || !ensureOpen() || child <= 0)
        return;
    ChildDialog dialog(this);
    //: The title of the dialog that changes a child's name and picture.
    dialog.setWindowTitle(tr("Imię i obrazek"));
    const Journal::Child shown = this->child(child);
    dialog.setChild(shown.name, shown.picture);
    dialog.setTaken(picturesTaken(child));
    if (!m_asking.childDialog(dialog))
        return;
    if (!m_journal.renameChild(child, dialog.name(), dialog.picture())) {
        m_journal.takeProblems();
        m_asking.tell(this, tr("Nie udało się zmienić imienia: zapisanych wyników nie można zmienić."));
    }
    refresh();
}

bool ResultsWindow::adultConfirms(const QString &question, const QString &yes)
{
    //: The word an adult types, in capitals, before a child or results are removed for good; one
    //: word a child who cannot read yet cannot type, e.g. "DELETE".
    const QString word = tr("USUŃ");
    // Checked here as well, whoever answered.
    return WordGate::matches(m_asking.typeWord(this, question, yes, word), word);
}

void ResultsWindow::removeChild()
{
    const int child = shownChild();
    if (m_locked || !ensureOpen() || child <= 0 || m_children.size() < 2)
        return;
    //: %1: the child's name.
    const QString question = tr("Usunąć dziecko „%1” razem z jego wynikami? Tego nie można cofnąć.")
                                 .arg(childName(child));
    //: The button that removes the child, beside Cancel.
    if (!adultConfirms(question, tr("Usuń dziecko")))
        return;
    // What was played and not yet written goes too.
    if (m_writer)
        m_writer->flush();
    if (!m_journal.removeChild(child)) {
        m_journal.takeProblems();
        m_asking.tell(this, tr("Nie udało się usunąć dziecka."));
    } else if (m_writer && m_writer->child() == child) {
        m_writer->setChild(JournalWriter::FirstChild);
    }
    refresh();
}

void ResultsWindow::removeResults()
{
    const int child = shownChild();
    if (m_locked || !ensureOpen() || child <= 0)
        return;
    //: %1: the child's name.
    const QString question = tr("Usunąć wszystkie wyniki dziecka „%1”? Tego nie można cofnąć.")
                                 .arg(childName(child));
    //: The button that removes the results, beside Cancel.
    if (!adultConfirms(question, tr("Usuń wyniki")))
        return;
    if (m_writer)
        m_writer->flush();
    if (!m_journal.removeResults(child)) {
        m_journal.takeProblems();
        m_asking.tell(this, tr("Nie udało się usunąć wyników."));
    }
    refresh();
}

void ResultsWindow::exportResults()
{
    int child = shownChild();
    if (!ensureOpen() || child <= 0)
        return;
    if (m_children.size() > 1) {
        const int choice = m_asking.choose(this, tr("Czyje wyniki zapisać?"),
                                           //: A button: export the results of this child only; %1: the name.
                                           { tr("Tylko: %1").arg(childName(child)),
                                             //: A button: export the results of all children.
                                             tr("Wszystkich dzieci") });
        if (choice < 0)
            return;
        if (choice == 1)
            child = 0;
    }
    const QString name = child > 0 ? this->child(child).name : QString();
    const QString path = m_asking.saveFile(
        this, CsvExport::suggestedFileName(name, m_today(), CsvExport::Format::of(Language::current())));
    if (path.isEmpty())
        return;
    // The journal, or its log, written over by its own export would be
    // lost, and so would the options over their file. The save follows
    // links, so a link to one of them, or a folder linked to theirs, is
    // the file itself, as is a hard link.
    if (FilePlace::sameAsAny(path, journalFiles(m_journal.path()))) {
        m_asking.tell(this, tr("W tym pliku są zapisane wyniki; wyniki trzeba zapisać do innego pliku."));
        return;
    }
    if (FilePlace::sameAsAny(path, m_keptFiles)) {
        m_asking.tell(this,
                      tr("W tym pliku są zapisane ustawienia programu; wyniki trzeba zapisać do innego pliku."));
        return;
    }
    // What was played up to now is in the file.
    if (m_writer)
        m_writer->flush();
    QString error;
    if (!CsvExport::write(m_journal.database(), child, path, CsvExport::Format::of(Language::current()), &error))
        m_asking.tell(this, error);
}
