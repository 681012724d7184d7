// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "u_oprogramie.h"
#include "ui_u_oprogramie.h"

#include "platform/browser.h"
#include "desktop/designfont.h"
#include "platform/messenger.h"

#include <QEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPixmap>
#include <QProcess>

Q_LOGGING_CATEGORY(lcAbout, "welmora.about")

QString shortWebAddress(const QString &address)
{
    QString text = address.trimmed();
    const qsizetype scheme = text.indexOf(QLatin1String("://"));
    if (scheme >= 0)
        text.remove(0, scheme + 3);
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

TFOprogramie::TFOprogramie(QWidget *parent, BrowserLauncher *browser, Messenger *messenger)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TFOprogramie>())
    , m_ownBrowser(browser ? nullptr : std::make_unique<QtBrowserLauncher>())
    , m_ownMessenger(messenger ? nullptr : std::make_unique<QtMessenger>())
    , m_browser(browser ? browser : m_ownBrowser.get())
    , m_messenger(messenger ? messenger : m_ownMessenger.get())
{
    m_ui->setupUi(this);
    // An ordinary sizeable window with the usual title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    applyDesignFonts();

    QPalette memoPalette = m_ui->Memo1->palette();
    memoPalette.setColor(QPalette::Text, Qt::black);
    m_ui->Memo1->setPalette(memoPalette);

    QPalette linkPalette = m_ui->LWebLink->palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    m_ui->LWebLink->setPalette(linkPalette);
    m_ui->LWebLink->setText(shortWebAddress(QStringLiteral(WELMORA_HOMEPAGE)));
    //: A screen reader's description of the link; %1 is the web address.
    m_ui->LWebLink->setAccessibleDescription(tr("Otwiera %1 w przeglądarce").arg(m_ui->LWebLink->text()));
    // The label sizes itself to its caption, from its designed left edge.
    m_ui->LWebLink->adjustSize();

    showLogo();

    m_ui->Image3->installEventFilter(this);
    m_ui->LWebLink->installEventFilter(this);

    connect(m_ui->Button1, &QPushButton::clicked, this, &QDialog::accept);
}

TFOprogramie::~TFOprogramie() = default;

void TFOprogramie::applyDesignFonts()
{
    // Pixel heights cannot be stored in a Designer file; they are set here.
    setFont(designFont(QStringLiteral("MS Sans Serif"), 13));
    m_ui->Memo1->setFont(designFont(QStringLiteral("Tahoma"), 13));

    QFont link = font();
    link.setPixelSize(19);
    link.setUnderline(true);
    m_ui->LWebLink->setFont(link);

    m_ui->Button1->setFont(designFont(QStringLiteral("MS Sans Serif"), 11, QFont::Bold));
}

void TFOprogramie::showLogo()
{
    // The logo is drawn large and shown scaled down, its proportions kept.
    const QPixmap logo(QStringLiteral(":/images/logo.png"));
    if (logo.isNull())
        return;
    m_ui->Image3->setPixmap(
        logo.scaled(m_ui->Image3->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TFOprogramie::setTitleLine(const QString &title)
{
    QStringList lines = memoLines();
    lines.first() = title;
    m_ui->Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TFOprogramie::appendNotice(const QString &notice)
{
    m_ui->Memo1->appendPlainText(notice);
}

QStringList TFOprogramie::memoLines() const
{
    return m_ui->Memo1->toPlainText().split(QLatin1Char('\n'));
}

void TFOprogramie::OtworzStrone()
{
    const QString address = QStringLiteral(WELMORA_HOMEPAGE);
    const BrowserLauncher::Browser browser = m_browser->defaultBrowser();
    qCDebug(lcAbout, "%s",
            qUtf8Printable(QStringLiteral("Path=") + browser.program
                           + QStringLiteral(" Params=") + browser.paramsTemplate));

    // The edited template is split into arguments as a shell would split
    // it, but no shell ever sees it: the browser gets the list as it is.
    const QStringList args = QProcess::splitCommand(browserParams(browser.paramsTemplate, address));
    if (m_browser->startDetached(browser.program, args))
        return;

    // Nothing is lost but the page; the program goes on.
    //: A message box; %1 is the web address that could not be opened.
    m_messenger->information(this, programMessageCaption(),
                             tr("Nie udało się uruchomić przeglądarki internetowej.\r\n"
                                "Strona autora: %1")
                                 .arg(address));
}

bool TFOprogramie::eventFilter(QObject *watched, QEvent *event)
{
    // A click is a release of the left button over the control that was
    // pressed; Qt sends the release to the pressed control wherever it is.
    if (event->type() == QEvent::MouseButtonRelease
        && (watched == m_ui->Image3 || watched == m_ui->LWebLink)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const auto *control = static_cast<QWidget *>(watched);
        if (mouse->button() == Qt::LeftButton && control->rect().contains(mouse->position().toPoint()))
            OtworzStrone();
    }

    const bool enter = event->type() == QEvent::Enter;
    if (enter || event->type() == QEvent::Leave) {
        if (watched == m_ui->Image3) {
            if (enter)
                Image3MouseEnter(m_ui->Image3);
            else
                Image3MouseLeave(m_ui->Image3);
        } else if (watched == m_ui->LWebLink) {
            if (enter)
                LWebLinkMouseEnter();
            else
                LWebLinkMouseLeave();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFOprogramie::Image3MouseEnter(QWidget *sender)
{
    sender->setCursor(Qt::PointingHandCursor);
}

void TFOprogramie::Image3MouseLeave(QWidget *sender)
{
    sender->unsetCursor();
}

void TFOprogramie::LWebLinkMouseEnter()
{
    m_ui->LWebLink->setCursor(Qt::PointingHandCursor);
}

void TFOprogramie::LWebLinkMouseLeave()
{
    m_ui->LWebLink->unsetCursor();
}
