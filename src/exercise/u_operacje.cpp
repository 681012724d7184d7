#include "u_operacje.h"
#include "ui_u_operacje.h"

#include "about/u_oprogramie.h"
#include "blocks/tmojpanel.h"
#include "exercise/exercisestate.h"
#include "model/tdzialanie.h"
#include "model/u_obdzielacz.h"
#include "model/u_sprawdzacz.h"
#include "platform/systemservices.h"
#include "platform/windowtimer.h"
#include "settings/optionset.h"
#include "settings/u_parametry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QShowEvent>

namespace {

QFont designFont(const QString &family, int pixelHeight, QFont::Weight weight = QFont::Normal)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setWeight(weight);
    return font;
}

} // namespace

TFOperacje::TFOperacje(const Platform &platform, OptionSet &options, QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::TFOperacje>())
    , m_platform(platform)
    , m_options(options)
{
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

    connect(m_ui->MenuItem1, &QAction::triggered, this, &TFOperacje::MenuItem1Click);
    connect(m_ui->MenuItem3, &QAction::triggered, this, &TFOperacje::MenuItem3Click);

    FormCreate();
}

TFOperacje::~TFOperacje() = default;

void TFOperacje::setCompanionWindows(TFParametry *settings, TFOprogramie *about)
{
    m_settings = settings;
    m_about = about;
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
    // cannot hold; they are set here once. The menu keeps the system font.
    setFont(designFont(QStringLiteral("Arial Black"), 24, QFont::Black));
    QFont menuFont = QApplication::font(m_ui->MainMenu1);
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    m_ui->MainMenu1->setFont(menuFont);
    m_ui->LDzialanie->setFont(designFont(QStringLiteral("Arial"), 35, QFont::Bold));
    m_ui->EWynik->setFont(designFont(QStringLiteral("Arial Black"), 37, QFont::Black));
    m_ui->LDzialanie1->setFont(designFont(QStringLiteral("Arial"), 24));
    m_ui->PDalej->setFont(designFont(QStringLiteral("MS Sans Serif"), 21));
}

void TFOperacje::FormCreate()
{
    const ScreenScale scale = ScreenScale::forScreen(m_platform.screen.primaryScreenSize());
    ScaleX = scale.x;
    ScaleY = scale.y;

    resize(scaleLength(width(), ScaleX), height());
    resize(width(), scaleLength(height(), ScaleY));

    QWidget *lg = m_ui->lg;
    lg->resize(scaleLength(lg->width(), ScaleX), lg->height());

    QWidget *ld = m_ui->ld;
    ld->move(ld->x(), scaleLength(ld->y(), ScaleY));
    ld->resize(scaleLength(ld->width(), ScaleX), ld->height());

    QWidget *arrow = m_ui->PDalej;
    arrow->move(arrow->x(), scaleLength(arrow->y(), ScaleY));
    arrow->move(scaleLength(arrow->x(), ScaleX), arrow->y());
    arrow->resize(arrow->width(), scaleLength(arrow->height(), ScaleY));
    arrow->resize(scaleLength(arrow->width(), ScaleX), arrow->height());

    ScaleMarkers();

    m_platform.random.seed(m_platform.clock.tickCount());

    m_exercise = std::make_unique<ExerciseState>(m_options, m_platform.random, m_platform.sound);
    m_exercise->ScaleX = ScaleX;
    m_exercise->ScaleY = ScaleY;
    m_exercise->area = m_ui->centralwidget;

    std::array<QPoint, TObdzielacz::SlotCount> markers;
    for (int k = 1; k <= MarkerCount; ++k)
        markers[k - 1] = marker(k)->pos();
    m_obdzielacz = std::make_unique<TObdzielacz>(*m_exercise, markers, m_ui->Edit1);
    m_sprawdzacz = std::make_unique<TSprawdzacz>(*m_exercise, m_ui->ld);
    m_dzialanie = std::make_unique<TDzialanie>(*m_exercise, m_ui->LDzialanie);
    m_exercise->Obdzielacz = m_obdzielacz.get();
    m_exercise->Sprawdzacz = m_sprawdzacz.get();
    m_exercise->Dzialanie = m_dzialanie.get();

    // The blink timer always has a shape to show, even before any dot was
    // pressed; this one has no parent and is never seen.
    m_blinkPlaceholder = std::make_unique<TMojShape>();
    m_exercise->BlinkingShape = m_blinkPlaceholder.get();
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
    // Centred on the screen horizontally, at the top edge.
    const QSize screen = m_platform.screen.primaryScreenSize();
    move((screen.width() - width()) / 2, 1);

    SavedNagrodaInterval = static_cast<std::uint32_t>(TimerNagroda->interval());
    SavedPDalejInterval = static_cast<std::uint32_t>(TimerPDalej->interval());

    if (m_settings)
        m_settings->BDomyslneClick();

    setWindowTitle(QStringLiteral("WelmoraPlus"));
    if (m_about) {
        m_about->setTitleLine(QStringLiteral("WelmoraPlus " WELMORA_VERSION));
        m_about->appendNotice(QStringLiteral(
            "Program jest bezpłatny: wolno go używać w domu i w szkole, kopiować i rozdawać."));
    }

    // Taken before the first problem may halve the box for a one-digit sum.
    SavedWynikWidth = m_ui->EWynik->width();

    // The first exercise: four blocks on free slots, whatever the options
    // say, since nothing was reset yet.
    m_obdzielacz->PlaceBlocks();
    m_dzialanie->Build();
    SizeResultBox();
    setProblemText(m_dzialanie->GetText());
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
    if (m_settings)
        m_settings->exec();
}

void TFOperacje::MenuItem3Click()
{
    if (!m_about)
        return;
    m_about->move(x() + 8, y() + 20);
    m_about->exec();
}

void TFOperacje::closeEvent(QCloseEvent *event)
{
    event->accept();
    FormClose();
}

void TFOperacje::FormClose()
{
    ClearExercise();
    QCoreApplication::exit(0);
}

void TFOperacje::ClearExercise()
{
    for (int i = 1; i <= m_obdzielacz->BlockCount; ++i)
        delete m_exercise->Blocks[i].data();
}
