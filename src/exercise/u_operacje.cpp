// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "u_operacje.h"

#include "ui_u_operacje.h"

#include "about/u_oprogramie.h"
#include "blocks/tdoublepanel.h"
#include "blocks/placement.h"
#include "blocks/tmojpanel.h"
#include "model/tdzialanie.h"
#include "model/u_obdzielacz.h"
#include "model/u_sprawdzacz.h"
#include "desktop/accessibility.h"
#include "sound/fanfare.h"
#include "desktop/designfont.h"
#include "desktop/frameplacement.h"
#include "desktop/modalwindows.h"
#include "sound/soundoutput.h"
#include "desktop/stacking.h"
#include "platform/messenger.h"
#include "platform/systemservices.h"
#include "platform/windowtimer.h"
#include "model/optionset.h"
#include "results/childbadge.h"
#include "results/childpicker.h"
#include "results/resultswindow.h"
#include "settings/u_parametry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <utility>

// Each exercise's steps: QT_LOGGING_RULES="welmora.exercise.debug=true".
Q_LOGGING_CATEGORY(lcExercise, "welmora.exercise", QtWarningMsg)

namespace {

// The program's own question before results are lost at closing.
bool askBeforeLosing(QWidget *parent, int exercises)
{
    QMessageBox box(QMessageBox::Warning, programMessageCaption(),
                    //: %1: how many exercises' results could not be written.
                    QCoreApplication::translate("TFOperacje",
                                                "Wyników ostatnich ćwiczeń (%1) nie udało się zapisać: na dysku "
                                                "brakuje miejsca albo nie można na nim pisać. Jeśli program zostanie "
                                                "teraz zamknięty, te wyniki przepadną.")
                        .arg(exercises),
                    QMessageBox::NoButton, parent);
    //: The button that closes the program although results will be lost.
    QPushButton *close = box.addButton(QCoreApplication::translate("TFOperacje", "Zamknij mimo to"),
                                       QMessageBox::DestructiveRole);
    //: The button that keeps the program open, so that results can still be written.
    QPushButton *stay = box.addButton(QCoreApplication::translate("TFOperacje", "Nie zamykaj"), QMessageBox::RejectRole);
    box.setDefaultButton(stay);
    box.exec();
    return box.clickedButton() == close;
}

// The program's own picker, over the exercise window.
int pickChild(QWidget *parent, const QList<Journal::Child> &children, int current)
{
    ChildPicker picker(children, parent);
    picker.setCurrent(current);
    return picker.exec() == QDialog::Accepted ? picker.chosen() : 0;
}

} // namespace

TFOperacje::TFOperacje(const Platform &platform, OptionSet &options, QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::TFOperacje>())
    , m_platform(platform)
    , m_options(options)
{
    Accessibility::install();
    ModalWindows::keepInReach();
    // The window's font before its controls exist: they are made with it,
    // rather than made with the default font and all changed after.
    setFont(designFont(QStringLiteral("Arial Black"), 24, QFont::Black));
    m_ui->setupUi(this);

    TimerPokazScalone = new WindowTimer(500, this);
    TimerPokazBKropkuj = new WindowTimer(800, this);
    TimerKropkuj = new WindowTimer(500, this);
    TimerLapka = new WindowTimer(100, this);
    TimerBlink = new WindowTimer(200, this);
    TimerNagroda = new WindowTimer(1300, this);
    TimerPDalej = new WindowTimer(2500, this);
    TimerJeszczeRaz = new WindowTimer(200, this);
    TimerRedWynik = new WindowTimer(400, this);

    applyDesignFonts();
    // The spacer that pushes "o programie" to the right is 111 blanks, which
    // a Designer file cannot keep (blank-only text is read as empty).
    m_ui->MenuItem2->setText(QString(111, QLatin1Char(' ')));
    // The problem and hint texts and the slot markers are drawn on the
    // window itself, as the lines are: every block, box and button covers
    // them.
    for (QWidget *drawn : std::initializer_list<QWidget *> { m_ui->LDzialanie, m_ui->LDzialanie1 })
        Stacking::stackAsDrawn(drawn);
    for (int k = 1; k <= MarkerCount; ++k)
        Stacking::stackAsDrawn(marker(k));

    connectHandlers();
    setUpAccessibility();
    FormCreate();
    keepAboutInItsPlace();

    m_hintButtonSize = m_ui->BKropkuj->size();

}

TFOperacje::~TFOperacje() = default;

void TFOperacje::connectHandlers()
{
    connect(m_ui->MenuItem1, &QAction::triggered, this, &TFOperacje::MenuItem1Click);
    connect(m_ui->MenuItem3, &QAction::triggered, this, &TFOperacje::MenuItem3Click);
    connect(m_ui->MenuItemWyniki, &QAction::triggered, this, &TFOperacje::showResults);
    connect(m_ui->PDalej, &ArrowPanel::clicked, this, &TFOperacje::PDalejClick);
    connect(m_ui->BKropkuj, &QPushButton::clicked, this, &TFOperacje::BKropkujClick);
    connect(m_ui->BWynik, &QPushButton::clicked, this, &TFOperacje::BWynikClick);
    connect(m_ui->EWynik, &QLineEdit::textChanged, this, &TFOperacje::EWynikChange);

    connect(TimerPokazScalone, &WindowTimer::timeout, this, &TFOperacje::TimerPokazScaloneTimer);
    connect(TimerPokazBKropkuj, &WindowTimer::timeout, this, &TFOperacje::TimerPokazBKropkujTimer);
    connect(TimerKropkuj, &WindowTimer::timeout, this, &TFOperacje::TimerKropkujTimer);
    connect(TimerLapka, &WindowTimer::timeout, this, &TFOperacje::TimerLapkaTimer);
    connect(TimerBlink, &WindowTimer::timeout, this, &TFOperacje::TimerBlinkTimer);
    connect(TimerNagroda, &WindowTimer::timeout, this, &TFOperacje::TimerNagrodaTimer);
    connect(TimerPDalej, &WindowTimer::timeout, this, &TFOperacje::TimerPDalejTimer);
    connect(TimerJeszczeRaz, &WindowTimer::timeout, this, &TFOperacje::TimerJeszczeRazTimer);
    connect(TimerRedWynik, &WindowTimer::timeout, this, &TFOperacje::TimerRedWynikTimer);

    // The answer box holds digits only, by every path: typed keys are
    // filtered as keys, and the validator refuses any pasted, dropped or
    // composed text that is not all digits.
    m_ui->EWynik->installEventFilter(this);
    m_ui->EWynik->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), m_ui->EWynik));
}

void TFOperacje::setCompanionWindows(TFParametry *settings, TFOprogramie *about)
{
    m_settings = settings;
    m_about = about;
    if (settings)
        connectSettings(settings);
}

void TFOperacje::connectSettings(TFParametry *settings)
{
    connect(settings, &TFParametry::showing, this, [this, settings] {
        placeSettings(settings);
        // The arrow would go on blinking behind a modal window that the
        // child cannot leave but through a new exercise.
        TimerPDalej->setEnabled(false);
        m_ui->PDalej->setColor(QColor());
    });
    connect(settings, &TFParametry::newExerciseRequested, this, &TFOperacje::BDalejClick);
}

void TFOperacje::placeSettings(TFParametry *settings)
{
    // As tall as the free part of the screen allows. The settings window's
    // own frame is known only once a window manager has framed it; until
    // then this window's is the best guess. A Wayland compositor knows
    // where its panels are and the program does not: it may give the window
    // less room than the screen has.
    QMargins frame = settings->windowHandle() ? settings->windowHandle()->frameMargins() : QMargins();
    if (frame.isNull() && windowHandle())
        frame = windowHandle()->frameMargins();
    const ScreenInfo &screen = m_platform.screen;
    settings->fitHeight(screen.availableArea(this).height() - frame.top() - frame.bottom(),
                        !screen.canPlaceWindows());

    // Beside this window, and never with "OK", its only way out, beyond the
    // screen's edge or under a panel; made as tall as the area, all of it
    // in the area.
    placeCompanion(settings, QPoint(8, 35), settings->isScrolling() ? settings->height() : settings->okBottom());
}

void TFOperacje::setCompanionMakers(std::function<TFParametry *()> settings, std::function<TFOprogramie *()> about)
{
    m_makeSettings = std::move(settings);
    m_makeAbout = std::move(about);
}

TFParametry *TFOperacje::settingsWindow()
{
    if (!m_settings && m_makeSettings) {
        m_settings = std::exchange(m_makeSettings, nullptr)();
        if (m_settings)
            connectSettings(m_settings);
    }
    return m_settings;
}

TFOprogramie *TFOperacje::aboutWindow()
{
    if (!m_about && m_makeAbout) {
        m_about = std::exchange(m_makeAbout, nullptr)();
        // What the first showing writes into it, if that has come.
        if (m_about && m_shown)
            writeAboutTexts();
    }
    return m_about;
}

void TFOperacje::writeAboutTexts()
{
    m_about->setTitleLine(QStringLiteral("WelmoraPlus " WELMORA_VERSION));
    //: The last line of the about window's description.
    m_about->appendNotice(tr("Program jest bezpłatny: wolno go używać w domu i w szkole, kopiować i rozdawać."));
}

std::array<WindowTimer *, 9> TFOperacje::timers() const
{
    return { TimerPokazScalone, TimerPokazBKropkuj, TimerKropkuj, TimerLapka, TimerBlink,
             TimerNagroda, TimerPDalej, TimerJeszczeRaz, TimerRedWynik };
}

QLabel *TFOperacje::marker(int k) const
{
    const std::array<QLabel *, MarkerCount> markers = {
        m_ui->p01, m_ui->p02, m_ui->p03, m_ui->p04, m_ui->p05, m_ui->p06, m_ui->p07,
        m_ui->p08, m_ui->p09, m_ui->p10, m_ui->p11, m_ui->p12, m_ui->p13,
    };
    return (k >= 1 && k <= MarkerCount) ? markers[k - 1] : nullptr;
}

void TFOperacje::applyDesignFonts()
{
    // The stored layout gives font heights in pixels, which Designer files
    // cannot hold; they are set here once (the window's own before its
    // controls are made). The menu keeps the system font.
    QFont menuFont = QApplication::font(m_ui->MainMenu1);
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    m_ui->MainMenu1->setFont(menuFont);
    m_ui->LDzialanie->setFont(designFont(QStringLiteral("Arial"), 35, QFont::Bold));
    m_ui->EWynik->setFont(designFont(QStringLiteral("Arial Black"), 37, QFont::Black));
    m_ui->LDzialanie1->setFont(designFont(QStringLiteral("Arial"), 24));
    m_ui->PDalej->setFont(designFont(QStringLiteral("MS Sans Serif"), 21));
    // Feedback on the screen speaks as the problem does, the praise as the
    // answer box.
    m_ui->LJeszczeRaz->setFont(designFont(QStringLiteral("Arial"), 24, QFont::Bold));
    m_ui->LBrawo->setFont(designFont(QStringLiteral("Arial Black"), 37, QFont::Black));
    QPalette wrong = m_ui->LJeszczeRaz->palette();
    wrong.setColor(QPalette::WindowText, QColor(192, 0, 0));
    m_ui->LJeszczeRaz->setPalette(wrong);
    QPalette praise = m_ui->LBrawo->palette();
    praise.setColor(QPalette::WindowText, QColor(0, 128, 0));
    m_ui->LBrawo->setPalette(praise);
    // The praise covers the blocks without taking their presses.
    m_ui->LBrawo->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TFOperacje::FormCreate()
{
    const ScreenScale scale = ScreenScale::forScreen(m_platform.screen.primaryScreenSize());
    ScaleX = scale.x;
    ScaleY = scale.y;

    resize(scaleLength(width(), ScaleX), height());
    resize(width(), scaleLength(height(), ScaleY));
    // Nothing in the window follows a change of its size, so none is
    // offered: a compositor would otherwise maximise a window this close to
    // the screen's size.
    setFixedSize(size());

    ExerciseArea *area = m_ui->centralwidget;
    QRect lg = area->upperLine();
    lg.setWidth(scaleLength(lg.width(), ScaleX));
    area->setUpperLine(lg);

    QRect ld = area->lowerLine();
    ld.moveTop(scaleLength(ld.y(), ScaleY));
    ld.setWidth(scaleLength(ld.width(), ScaleX));
    area->setLowerLine(ld);

    QWidget *arrow = m_ui->PDalej;
    arrow->move(arrow->x(), scaleLength(arrow->y(), ScaleY));
    arrow->move(scaleLength(arrow->x(), ScaleX), arrow->y());
    arrow->resize(arrow->width(), scaleLength(arrow->height(), ScaleY));
    arrow->resize(scaleLength(arrow->width(), ScaleX), arrow->height());

    ScaleMarkers();

    m_platform.random.seed(m_platform.clock.tickCount());

    m_model = std::make_unique<Exercise>(m_platform.clock);
    m_model->addListener([this](const Exercise &, const ExerciseEvent &event) { exerciseEvent(event); });
    m_board = std::make_unique<BlockBoard>(*m_model, m_options, m_platform.random, m_platform.sound);
    m_board->ScaleX = ScaleX;
    m_board->ScaleY = ScaleY;
    m_board->area = m_ui->centralwidget;
    // The arrow stays where it is now.
    m_board->rightEdge = m_ui->PDalej->x();
    connect(m_board.get(), &BlockBoard::pawShown, TimerLapka, &WindowTimer::setEnabled);
    connect(m_board.get(), &BlockBoard::dotHidden, this, [this] { TimerBlink->setEnabled(true); });

    std::array<QPoint, TObdzielacz::SlotCount> markers;
    for (int k = 1; k <= MarkerCount; ++k)
        markers[k - 1] = marker(k)->pos();
    m_obdzielacz = std::make_unique<TObdzielacz>(m_options, m_platform.random, markers);
    m_sprawdzacz = std::make_unique<TSprawdzacz>(area->lowerLine().y());
    m_dzialanie = std::make_unique<TDzialanie>(m_options, m_platform.random, m_ui->LDzialanie->x());
    m_dzialanie->setWordWidth([label = m_ui->LDzialanie](const QString &word) {
        return label->fontMetrics().horizontalAdvance(word);
    });
    m_board->Obdzielacz = m_obdzielacz.get();
    m_board->Sprawdzacz = m_sprawdzacz.get();
    m_board->Dzialanie = m_dzialanie.get();

    // The blink timer always has a shape to show, even before any dot was
    // pressed; this one has no parent and is never seen.
    m_blinkPlaceholder = std::make_unique<TMojShape>();
    m_board->BlinkingShape = m_blinkPlaceholder.get();
}

void TFOperacje::ScaleMarkers()
{
    for (int k = 1; k <= MarkerCount; ++k)
        marker(k)->move(scaleLength(marker(k)->x(), ScaleX), marker(k)->y());
    for (int k = 1; k <= MarkerCount; ++k)
        marker(k)->move(marker(k)->x(), scaleLength(marker(k)->y(), ScaleY));
}

void TFOperacje::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The first showing lays out the first exercise; a window coming back
    // from the task bar is the same window, not a new start.
    if (!m_shown && !event->spontaneous()) {
        m_shown = true;
        FormShow();
    }
}

void TFOperacje::FormShow()
{
    // The frame, title bar included, centred on the free part of the screen
    // and just below its top, so that panels leave the menu reachable.
    if (m_platform.screen.canPlaceWindows()) {
        const QRect area = m_platform.screen.availableArea(this);
        FramePlacer::of(this).place([this, area](const QMargins &frame) {
            return frameCentredAtTop(area, size().grownBy(frame));
        });
    }

    SavedNagrodaInterval = static_cast<std::uint32_t>(TimerNagroda->interval());
    SavedPDalejInterval = static_cast<std::uint32_t>(TimerPDalej->interval());

    // The settings window's "Wartości domyśne", whether or not that window
    // is made yet.
    if (m_settings || m_makeSettings)
        m_options.applyDefaults();
    // Options kept from an earlier run, and the first exercise under them.
    if (m_keptOptions) {
        m_options.setValues(*std::exchange(m_keptOptions, std::nullopt));
        m_obdzielacz->ResetSlots();
    }

    setWindowTitle(QStringLiteral("WelmoraPlus"));
    // Written now, or when the about window is made.
    if (m_about)
        writeAboutTexts();

    // Taken before the first problem may halve the box for a one-digit sum.
    SavedWynikWidth = m_ui->EWynik->width();

    // The first exercise: four blocks on free slots, whatever the options
    // say, since nothing was reset yet.
    PlaceBlocks(*m_board, m_ui->Edit1);
    m_dzialanie->Build(blockValues(*m_board));
    SizeResultBox();
    setProblemText(m_dzialanie->GetText());
    orderKeyboardFocus();
    beginExercise();
}

void TFOperacje::beginExercise()
{
    Exercise::Setup setup;
    setup.blockValues = blockValues(*m_board);
    setup.firstAddend = m_dzialanie->Addends[1];
    setup.secondAddend = m_dzialanie->Addends[2];
    setup.plusWord = m_dzialanie->PlusWord;
    setup.equalsWord = m_dzialanie->EqualsWord;
    setup.largestNumber = m_options.count(OptionSet::ENPLiczba);
    setup.typing = m_options.isOn(OptionSet::CBWpiszSam);
    m_model->begin(setup);
}

void TFOperacje::exerciseEvent(const ExerciseEvent &event)
{
    qCDebug(lcExercise).noquote() << event.describe();
    switch (event.kind) {
    case ExerciseEvent::Joined:
        showAnswerControl();
        startMerge();
        break;
    case ExerciseEvent::Ended: {
        // An exercise left untouched as the program closes is no exercise.
        const ExerciseRecord &record = m_model->record();
        // Nor is one that a child leaves untouched for another to play.
        const bool untouched = !record.msToFirstBlock && !record.finished;
        const bool leftUnplayed = event.how == ExerciseEvent::ByClosing || event.how == ExerciseEvent::ByChildChange;
        if (m_recorder && !(leftUnplayed && untouched))
            m_recorder->record(record);
        break;
    }
    default:
        break;
    }
}

void TFOperacje::orderKeyboardFocus()
{
    // The problem first, then the blocks as they are read, row by row from
    // the top and from the left in a row, then the answer controls and the
    // arrow; what is hidden or dimmed is passed over.
    QList<QWidget *> order { m_ui->LDzialanie };
    QList<TMojPanel *> blocks;
    for (int i = 1; i <= m_obdzielacz->BlockCount; ++i) {
        if (TMojPanel *block = m_board->Blocks[i])
            blocks << block;
    }
    std::stable_sort(blocks.begin(), blocks.end(), [](const TMojPanel *a, const TMojPanel *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    order.append(QList<QWidget *>(blocks.cbegin(), blocks.cend()));
    order << m_ui->EWynik << m_ui->BWynik << m_ui->BKropkuj << m_ui->PDalej;
    if (m_childBadge)
        order << m_childBadge;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    // A screen reader says what takes the focus: the problem, as each
    // exercise begins (Qt 6.4 has no other way to announce a text that
    // Orca speaks). Nothing shows it on the screen.
    m_ui->LDzialanie->setFocus(Qt::OtherFocusReason);
}

void TFOperacje::setProblemText(const QString &text)
{
    // The label sizes itself to its text.
    m_ui->LDzialanie->setText(text);
    m_ui->LDzialanie->adjustSize();
}

void TFOperacje::SizeResultBox()
{
    QLineEdit *box = m_ui->EWynik;
    const int sum = m_dzialanie->GetSum();
    int width;
    if (sum >= 10) {
        box->setMaxLength(2);
        width = SavedWynikWidth;
    } else {
        box->setMaxLength(1);
        width = static_cast<int>(SavedWynikWidth * 0.5);
    }
    if (m_options.isOn(OptionSet::CBRedWynik) && sum < 10)
        width += 4;
    box->resize(width, box->height());
}

void TFOperacje::MenuItem1Click()
{
    if (m_settingsLock) {
        //: A message box: the menu entry "Ustawienia" does not open the settings window.
        m_settingsLock->information(this, programMessageCaption(),
                                    tr("Ustawienia zablokował administrator tego komputera."));
        return;
    }
    if (TFParametry *settings = settingsWindow())
        ModalWindows::showModal(settings);
}

void TFOperacje::keepAboutInItsPlace()
{
    // "Wyniki" came after the menu was designed: the blanks before
    // "o programie" give way to it, so that it stands where it always did.
    // Blanks first, then hair spaces for the last pixels.
    QMenuBar *bar = m_ui->MainMenu1;
    bar->resize(width(), bar->sizeHint().height());
    m_ui->MenuItemWyniki->setVisible(false);
    const int designed = bar->actionGeometry(m_ui->MenuItem3).x();
    m_ui->MenuItemWyniki->setVisible(true);
    QString spacer = m_ui->MenuItem2->text();
    const auto aboutAt = [&] {
        m_ui->MenuItem2->setText(spacer);
        return bar->actionGeometry(m_ui->MenuItem3).x();
    };
    // A first guess from the blank's width spares most of the layouts.
    const int blank = std::max(1, bar->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    spacer.chop(std::clamp((bar->actionGeometry(m_ui->MenuItem3).x() - designed) / blank, 0,
                           static_cast<int>(spacer.size()) - 1));
    while (spacer.size() > 1 && aboutAt() > designed)
        spacer.chop(1);
    const QChar hair(0x200A);
    for (int k = 0; k < 16 && aboutAt() < designed; ++k)
        spacer += hair;
    if (aboutAt() > designed && spacer.endsWith(hair)) {
        spacer.chop(1);
        aboutAt();
    }
}

void TFOperacje::setResultsMaker(std::function<ResultsWindow *()> maker)
{
    m_makeResults = std::move(maker);
}

ResultsWindow *TFOperacje::resultsWindow()
{
    if (!m_results && m_makeResults) {
        m_results = m_makeResults();
        // Children added, renamed or removed there show here at once.
        if (m_results) {
            connect(m_results, &ResultsWindow::childrenRead, this, &TFOperacje::setChildren);
            connect(m_results, &ResultsWindow::feedbackChosen, this, &TFOperacje::setVisibleFeedback);
        }
    }
    return m_results;
}

void TFOperacje::showResults()
{
    ResultsWindow *results = resultsWindow();
    if (!results)
        return;
    if (!results->isVisible()) {
        // As large as it was made, or as the free part of the screen
        // allows; all of it in that part, over this window but below its
        // menu, which stays within reach beside it.
        const QRect area = m_platform.screen.availableArea(this);
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        results->resize(results->size().boundedTo(area.size().shrunkBy(frame)));
        placeCompanion(results, QPoint(24, frame.top() + m_ui->MainMenu1->height() + 16), results->height());
    }
    results->show();
    results->raise();
    results->activateWindow();
}

void TFOperacje::MenuItem3Click()
{
    TFOprogramie *about = aboutWindow();
    if (!about)
        return;
    placeCompanion(about, QPoint(8, 20), 0);
    ModalWindows::showModal(about);
}

void TFOperacje::placeCompanion(QWidget *companion, QPoint offset, int keepVisible)
{
    if (!m_platform.screen.canPlaceWindows())
        return;
    const QWindow *handle = windowHandle();
    const QPoint anchor = (handle ? handle->frameGeometry().topLeft() : pos()) + offset;
    const QRect area = m_platform.screen.availableArea(this);
    FramePlacer::of(companion).place([companion, anchor, area, keepVisible](const QMargins &frame) {
        const QSize frameSize = companion->size().grownBy(frame);
        // All of the client area: the frame's bottom edge too.
        const int visible = keepVisible >= companion->height() ? frameSize.height() : frame.top() + keepVisible;
        return frameKeptInArea(anchor, frameSize, visible, area);
    });
}

void TFOperacje::closeEvent(QCloseEvent *event)
{
    // A close request can come past an open settings or about window (a
    // Wayland compositor's close button, Alt+F4): that window is the way on,
    // so it is brought forward instead.
    if (QWidget *modal = ModalWindows::blocking(this)) {
        event->ignore();
        ModalWindows::bringForward(modal);
        return;
    }
    // Results that nothing could keep (a full disk) would go with the
    // program: a parent hears of it first, and may free some room.
    if (const int unkept = m_recorder ? m_recorder->unkept() : 0; unkept > 0) {
        const bool close = m_askBeforeLosing ? m_askBeforeLosing(this, unkept) : askBeforeLosing(this, unkept);
        if (!close) {
            event->ignore();
            return;
        }
    }
    event->accept();
    FormClose();
}

void TFOperacje::FormClose()
{
    m_model->end(ExerciseEvent::ByClosing);
    ClearExercise();
    QCoreApplication::exit(0);
}

// --- the exercise's sequence ---------------------------------------------

void TFOperacje::showAnswerControl()
{
    const int left = m_dzialanie->ResultLeft;
    m_ui->BWynik->move(left, m_ui->BWynik->y());
    if (!m_options.isOn(OptionSet::CBWpiszSam)) {
        m_ui->BWynik->show();
        // A block snapped by the keyboard hands the focus on to the button.
        if (qobject_cast<TMojPanel *>(focusWidget()))
            m_ui->BWynik->setFocus(Qt::OtherFocusReason);
    } else {
        m_ui->EWynik->move(left, m_ui->EWynik->y());
        m_ui->EWynik->show();
        m_ui->EWynik->setFocus();
    }
}

void TFOperacje::startMerge()
{
    TimerPokazScalone->setEnabled(true);
    if (!m_options.isOn(OptionSet::CBWpiszSam))
        StartReward();
}

void TFOperacje::TimerPokazScaloneTimer()
{
    BlockBoard &ex = *m_board;
    TMojPanel *first = ex.FirstAddendPanel();
    TMojPanel *second = ex.SecondAddendPanel();
    if (first && second && !ex.MergedPanel) {
        auto *merged = new TDoublePanel(ex, *first, *second);
        ex.MergedPanel = merged;
        merged->PobierzKsztaltyOdInnych(*first, *second);
        if (m_options.isOn(OptionSet::CBSoundEffect))
            m_platform.sound.beep();
        merged->BlokujHandlery();
    }
    TimerPokazScalone->setEnabled(false);
    TimerPokazBKropkuj->setEnabled(true);
}

void TFOperacje::TimerPokazBKropkujTimer()
{
    ShowKropkuj();
    TimerPokazBKropkuj->setEnabled(false);
}

void TFOperacje::ShowKropkuj()
{
    const TDoublePanel *merged = m_board->MergedPanel;
    if (!merged)
        return;
    QPushButton *hint = m_ui->BKropkuj;
    labelHintButton();
    hint->move(hint->x(), merged->y() + merged->height() + 5);
    hint->move(merged->x() + merged->width() / 10, hint->y());
    hint->show();
    if (!m_options.isOn(OptionSet::CBWpiszSam)) {
        m_ui->PDalej->setEnabled(true);
        // The arrow takes the focus as it becomes usable, unless the child
        // is about to press the answer button; a screen reader says so.
        if (!m_ui->BWynik->hasFocus())
            m_ui->PDalej->setFocus(Qt::OtherFocusReason);
    }
}

void TFOperacje::BKropkujClick()
{
    BlockBoard &ex = *m_board;
    TDoublePanel *merged = ex.MergedPanel;
    if (!merged)
        return;
    if (m_model->hintPhase() == 0) {
        QLabel *hintText = m_ui->LDzialanie1;
        hintText->move(merged->x() + 30, merged->y() - 30);
        // The problem without its equals word.
        const QString equals = m_dzialanie->EqualsWord;
        m_dzialanie->EqualsWord.clear();
        hintText->setText(m_dzialanie->GetText());
        hintText->adjustSize();
        hintText->show();
        m_dzialanie->EqualsWord = equals;
        TimerKropkuj->setEnabled(true);
        merged->setFocus();
        m_ui->BKropkuj->setEnabled(false);
    } else {
        if (ex.FirstAddendPanel() && ex.SecondAddendPanel())
            merged->PobierzKsztaltyOdInnych(*ex.FirstAddendPanel(), *ex.SecondAddendPanel());
        m_ui->LDzialanie1->hide();
    }
    m_model->pressHint();
    if (!m_ui->EWynik->isHidden() && m_ui->EWynik->text().isEmpty())
        m_ui->EWynik->setFocus();
}

void TFOperacje::TimerKropkujTimer()
{
    if (TDoublePanel *merged = m_board->MergedPanel)
        merged->ScalajKsztalty();
    if (m_dzialanie->Addends[2] != 0 && m_options.isOn(OptionSet::CBSoundEffect))
        m_platform.sound.beep();
    m_ui->BKropkuj->setEnabled(true);
    TimerKropkuj->setEnabled(false);
}

void TFOperacje::TimerLapkaTimer()
{
    // The paw may be gone with its block; then there is nothing to animate.
    TMojPanel *first = m_board->FirstAddendPanel();
    TMojShape *paw = first ? first->Lapka.data() : nullptr;
    if (!paw)
        return;
    paw->setOutlineStyle(paw->outlineStyle() == ShapeWidget::Dotted ? ShapeWidget::Dashed
                                                                     : ShapeWidget::Dotted);
}

void TFOperacje::TimerBlinkTimer()
{
    if (TMojShape *dot = m_board->BlinkingShape)
        dot->show();
    TimerBlink->setEnabled(false);
}

void TFOperacje::TimerPDalejTimer()
{
    ArrowPanel *arrow = m_ui->PDalej;
    arrow->setColor(arrow->hasDefaultColor() ? QColor(0, 128, 0) : QColor());
    TimerPDalej->setInterval(200);
}

void TFOperacje::ClearExercise()
{
    BlockBoard &ex = *m_board;

    // These timers reach the blocks, their dots and paw, or the merged
    // block, all of which go now; a tick after this would find nothing.
    // The red marking of the answer box goes too: it belongs to the answer
    // just cleared, and a late tick would show the next exercise's box red
    // before anything was typed into it.
    for (WindowTimer *timer : { TimerPokazScalone, TimerPokazBKropkuj, TimerKropkuj, TimerLapka, TimerBlink,
                                TimerRedWynik })
        timer->setEnabled(false);
    ex.BlinkingShape = m_blinkPlaceholder.get();

    for (int i = 1; i <= m_obdzielacz->BlockCount; ++i)
        delete ex.Blocks[i].data();

    if (m_model->merged()) {
        if (TDoublePanel *merged = ex.MergedPanel) {
            merged->hide();
            delete merged;
        }
    }
    // The next exercise's blocks, made before it begins, stand nowhere yet.
    m_model->clearBlocks();

    // The answer controls go whether or not the merged block came: the
    // arrow may be pressed between the snap and the merged block, with a
    // correct sum typed. An answer left in the box would stand in the next
    // exercise, and cutting it to the next sum's length would check it
    // against a problem the child has not touched. Emptying it here checks
    // it once more against the sum it was typed for.
    m_ui->BKropkuj->hide();
    m_ui->BWynik->hide();
    m_ui->EWynik->hide();
    m_ui->LDzialanie1->hide();
    m_ui->EWynik->clear();
    setAnswerBoxRed(false);
    // The praise goes with its exercise, as does a wrong sum's mark.
    m_ui->LBrawo->hide();
    markWrongSum(false);
}

void TFOperacje::layOutNextExercise()
{
    // Blocks and dots leave and arrive by the hundred; the window repaints
    // once for all of them instead of collecting every small change.
    m_ui->centralwidget->setUpdatesEnabled(false);
    ClearExercise();
    m_obdzielacz->ResetSlots();
    m_model->usedValues().clear();
    PlaceBlocks(*m_board, m_ui->Edit1);
    m_dzialanie->Build(blockValues(*m_board));
    setProblemText(m_dzialanie->GetText());
    m_sprawdzacz->Clear();
    SizeResultBox();
    orderKeyboardFocus();
    m_ui->centralwidget->setUpdatesEnabled(true);
    beginExercise();
}

void TFOperacje::PDalejClick()
{
    m_model->end(ExerciseEvent::ByArrow);
    layOutNextExercise();
    resetArrow();
}

void TFOperacje::resetArrow()
{
    TimerPDalej->setEnabled(false);
    TimerPDalej->setInterval(static_cast<int>(SavedPDalejInterval));
    m_ui->PDalej->setColor(QColor());
    m_ui->PDalej->setEnabled(false);
}

void TFOperacje::BDalejClick()
{
    // The settings window has stopped the arrow's blinking already.
    m_model->end(ExerciseEvent::BySettings);
    layOutNextExercise();
    m_ui->PDalej->setEnabled(false);
}

// --- the answer and the reward --------------------------------------------

bool TFOperacje::EWynikKeyDown(const QKeyEvent &key) const
{
    // Tab and Shift+Tab move on, as from every control: the keyboard's only
    // way from the box to the hint, the arrow or the child's picture.
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        return true;
    const bool digit = key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9;
    return digit && !(key.modifiers() & Qt::KeypadModifier);
}

bool TFOperacje::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->EWynik && event->type() == QEvent::KeyPress) {
        // Everything else, keypad digits, Delete and arrows among them, is
        // dropped; the box's own shortcuts do not see it either.
        if (!EWynikKeyDown(static_cast<const QKeyEvent &>(*event)))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFOperacje::setAnswerBoxRed(bool red)
{
    QLineEdit *box = m_ui->EWynik;
    if (red) {
        QPalette pal = box->palette();
        pal.setColor(QPalette::Base, QColor(255, 0, 0));
        box->setPalette(pal);
    } else {
        box->setPalette(QPalette());
    }
}

bool TFOperacje::answerBoxIsRed() const
{
    const QLineEdit *box = m_ui->EWynik;
    return box->palette().isBrushSet(QPalette::Active, QPalette::Base)
        && box->palette().color(QPalette::Base) == QColor(255, 0, 0);
}

void TFOperacje::EWynikChange()
{
    const QString text = m_ui->EWynik->text();
    m_model->answerChanged(text);
    const int sum = m_dzialanie->GetSum();
    if (text == QString::number(sum)) {
        if (m_options.isOn(OptionSet::CBRedWynik))
            TimerRedWynik->setEnabled(true);
        // A typed sum is rewarded sooner than the snap without typing.
        TimerNagroda->setInterval(static_cast<int>(SavedNagrodaInterval / 1.5));
        StartReward();
        m_ui->PDalej->setEnabled(true);
        TimerPDalej->setEnabled(true);
        m_ui->PDalej->setFocus();
        markWrongSum(false);
    } else {
        m_ui->PDalej->setEnabled(false);
        TimerPDalej->setEnabled(false);
        TimerPDalej->setInterval(static_cast<int>(SavedPDalejInterval));
        m_ui->PDalej->setColor(QColor());
        setAnswerBoxRed(false);
        // The first digit of a two-digit sum is not yet wrong.
        const bool whole = !text.isEmpty() && (sum < 10 || text.size() == 2);
        if (m_options.isOn(OptionSet::CBSprJeszRaz) && whole)
            TimerJeszczeRaz->setEnabled(true);
        // Praise shown for a sum typed right goes when it is typed over.
        m_ui->LBrawo->hide();
        markWrongSum(whole);
    }
}

void TFOperacje::BWynikClick()
{
    setProblemText(m_ui->LDzialanie->text() + QLatin1Char(' ') + QString::number(m_dzialanie->GetSum()));
    if (m_ui->PDalej->isEnabled())
        m_ui->PDalej->setFocus(Qt::OtherFocusReason);
    m_ui->BWynik->hide();
    TimerPDalej->setEnabled(true);
}

void TFOperacje::StartReward()
{
    if (!m_options.isChecked(OptionSet::RBNoAward))
        TimerNagroda->setEnabled(true);
    // The praise comes first: a Return typed out of habit after the sum
    // would start the next problem under it. Only keys wait; a click on the
    // arrow goes on at once.
    m_ui->PDalej->setKeysHeldBack(TimerNagroda->isEnabled());
}

void TFOperacje::TimerRedWynikTimer()
{
    setAnswerBoxRed(true);
    TimerRedWynik->setEnabled(false);
}

void TFOperacje::TimerJeszczeRazTimer()
{
    m_platform.sound.playClip(Clips::SprobujJeszczeRaz);
    TimerJeszczeRaz->setEnabled(false);
}

void TFOperacje::TimerNagrodaTimer()
{
    if (m_options.isChecked(OptionSet::RBoklaski))
        m_platform.sound.playClip(Clips::Oklaski);
    if (m_options.isChecked(OptionSet::RBDobrzeBrawo))
        m_platform.sound.playClip(Clips::DobrzeBrawo);
    if (m_options.isChecked(OptionSet::RBOkrzyk))
        m_platform.sound.playFile(fanfarePath());
    showPraise();
    TimerNagroda->setEnabled(false);
    TimerNagroda->setInterval(static_cast<int>(SavedNagrodaInterval));
    m_ui->PDalej->setKeysHeldBack(false);
}

// --- feedback on the screen --------------------------------------------------

void TFOperacje::setVisibleFeedback(bool on)
{
    // Off at start, as it always was: nothing to undo.
    if (on == m_visibleFeedback)
        return;
    m_visibleFeedback = on;
    if (!on) {
        m_ui->LBrawo->hide();
        markWrongSum(false);
    }
    labelHintButton();
}

void TFOperacje::markWrongSum(bool wrong)
{
    QLabel *mark = m_ui->LJeszczeRaz;
    if (!wrong || !m_visibleFeedback) {
        mark->hide();
        return;
    }
    // Beside the answer box, or under it where the problem leaves no room.
    const QRect box = m_ui->EWynik->geometry();
    mark->adjustSize();
    QPoint at(box.right() + 16, box.center().y() - mark->height() / 2);
    if (at.x() + mark->width() > m_ui->centralwidget->width() - 8)
        at = QPoint(std::max(0, std::min(box.left(), m_ui->centralwidget->width() - mark->width() - 8)),
                    box.bottom() + 6);
    mark->move(at);
    mark->raise();
    const bool shownAlready = mark->isVisible();
    mark->show();
    if (!shownAlready)
        Accessibility::announce(this, mark->text());
}

void TFOperacje::showPraise()
{
    if (!m_visibleFeedback)
        return;
    // Over the middle of the exercise, between the two lines, above every
    // block.
    QLabel *praise = m_ui->LBrawo;
    const QSize text = praise->fontMetrics().size(0, praise->text());
    praise->resize(text + QSize(64, 40));
    const ExerciseArea *area = m_ui->centralwidget;
    const int top = area->upperLine().y();
    const int bottom = area->lowerLine().y();
    praise->move((area->width() - praise->width()) / 2, top + (bottom - top - praise->height()) / 2);
    praise->raise();
    praise->show();
    Accessibility::announce(this, praise->text());
}

void TFOperacje::labelHintButton()
{
    QPushButton *hint = m_ui->BKropkuj;
    if (!m_visibleFeedback) {
        hint->setText(QString());
        hint->setFont(QFont());
        hint->resize(m_hintButtonSize);
        return;
    }
    //: The text of the hint button under the merged block, where feedback
    //: on the screen is chosen (otherwise it has none). Short: the button
    //: is a small one.
    hint->setText(tr("Podpowiedź"));
    hint->setFont(QApplication::font(m_ui->MainMenu1));
    hint->resize(std::max(m_hintButtonSize.width(), hint->sizeHint().width()), m_hintButtonSize.height());
}

// --- who plays ---------------------------------------------------------------

void TFOperacje::setChildren(const QList<Journal::Child> &children)
{
    m_children = children;
    showPlayingChild();
}

int TFOperacje::playingIndex() const
{
    // The recorder's child; the first one kept where it names none (or
    // one removed meanwhile).
    const int id = m_recorder ? m_recorder->child() : ExerciseRecorder::FirstChild;
    const auto playing = std::find_if(m_children.cbegin(), m_children.cend(),
                                      [id](const Journal::Child &child) { return child.id == id; });
    return playing == m_children.cend() ? 0 : static_cast<int>(playing - m_children.cbegin());
}

void TFOperacje::showPlayingChild()
{
    const bool named = std::any_of(m_children.cbegin(), m_children.cend(),
                                   [](const Journal::Child &child) { return !child.name.isEmpty(); });
    if (!named || !m_recorder) {
        if (m_childBadge)
            m_childBadge->hide();
        return;
    }
    // Who plays, over the right end of the menu bar, as tall as its
    // entries. It is the window's, not the bar's: the bar would grow for a
    // corner widget, moving the exercise down, and a screen reader counts
    // the bar's entries alone. Made only once a child has a name: until
    // then nothing of the window, nor of what a screen reader finds in it,
    // changes.
    QMenuBar *bar = m_ui->MainMenu1;
    if (!m_childBadge) {
        m_childBadge = new ChildBadge(this);
        m_childBadge->setObjectName(QStringLiteral("childBadge"));
        m_childBadge->setFont(bar->font());
        m_childBadge->setFixedHeight(bar->actionGeometry(m_ui->MenuItem1).height());
        connect(m_childBadge, &ChildBadge::clicked, this, &TFOperacje::changeChild);
        // Last in the keyboard's way through the window.
        setTabOrder(m_ui->PDalej, m_childBadge);
    }
    const int index = playingIndex();
    const Journal::Child &child = m_children.at(index);
    const QString name = ChildPicker::shownName(child);
    // Right of "o programie", never over it, however long the name.
    const int room = bar->width() - bar->actionGeometry(m_ui->MenuItem3).right() - 2 * BadgeMargin;
    m_childBadge->setChild(name, ChildPicker::shownPicture(child, index), room);
    m_childBadge->move(bar->x() + bar->width() - m_childBadge->width() - BadgeMargin, bar->y());
    m_childBadge->raise();
    m_childBadge->show();
}

void TFOperacje::changeChild()
{
    if (m_children.isEmpty() || !m_recorder)
        return;
    const int current = m_children.at(playingIndex()).id;
    const int chosen = m_pickChild ? m_pickChild(this, m_children, current) : pickChild(this, m_children, current);
    // None chosen (the picker closed) leaves all as it is; so does the
    // same child, in playChild.
    if (std::any_of(m_children.cbegin(), m_children.cend(), [chosen](const Journal::Child &c) { return c.id == chosen; }))
        playChild(chosen);
}

void TFOperacje::playChild(int child)
{
    if (!m_recorder)
        return;
    const bool same = !m_children.isEmpty() && m_children.at(playingIndex()).id == child;
    if (m_shown && !same) {
        // Kept for the child who played it; the next one is the new child's.
        m_model->end(ExerciseEvent::ByChildChange);
        m_recorder->setChild(child);
        layOutNextExercise();
        resetArrow();
    } else {
        m_recorder->setChild(child);
    }
    showPlayingChild();
}

// --- assistive technology ---------------------------------------------------

void TFOperacje::setUpAccessibility()
{
    Accessibility::keepOut(m_ui->MenuItem2);
}
