// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "u_parametry.h"
#include "ui_u_parametry.h"

#include "desktop/accessibility.h"
#include "desktop/designfont.h"
#include "desktop/language.h"
#include "sound/fanfare.h"
#include "platform/messenger.h"
#include "desktop/modalwindows.h"
#include "storage/optionkeeper.h"
#include "widgets/shapewidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWindow>

#include <algorithm>

namespace {

void makeBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

void paintBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

constexpr int StripHeight = TFParametry::DesignHeight - TFParametry::StripTop;
// The shortest the window gets: the strip and a few rows of options.
constexpr int MinimumHeight = StripHeight + 150;

// The window's controls that take the focus, in the order Tab visits them.
QList<QWidget *> tabChain(QWidget *window)
{
    QList<QWidget *> chain;
    for (QWidget *widget = window->nextInFocusChain(); widget && widget != window;
         widget = widget->nextInFocusChain()) {
        if (widget->focusPolicy() != Qt::NoFocus)
            chain << widget;
    }
    return chain;
}

void restoreTabChain(const QList<QWidget *> &chain)
{
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Moves the widget children of `from`, but those in `staying`, to `to`, at
// the same places, in the same stacking order and as shown or hidden as
// they were.
void moveChildren(QWidget *from, QWidget *to, const QList<QWidget *> &staying)
{
    const QObjectList children = from->children();
    for (QObject *child : children) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow() || staying.contains(widget))
            continue;
        const bool shown = !widget->isHidden();
        widget->setParent(to);
        widget->setVisible(shown);
    }
}

} // namespace

TFParametry::TFParametry(OptionSet &options, QWidget *parent, FileExists fileExists,
                         Messenger *messenger)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TFParametry>())
    , m_options(options)
    , m_fileExists(std::move(fileExists))
    , m_ownMessenger(messenger ? nullptr : std::make_unique<QtMessenger>())
    , m_messenger(messenger ? messenger : m_ownMessenger.get())
{
    if (!m_fileExists)
        m_fileExists = [](const QString &path) { return QFileInfo::exists(path); };

    Accessibility::install();
    m_ui->setupUi(this);
    // A slim caption bar without any title-bar button: the window is left
    // only through its own "OK".
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    applyDesignFonts();
    applyDesignLook();
    placeGroupMembers();
    growChoicesToTheirTexts();
    bindOptions();
    adoptDesignValues();

    connect(m_ui->BDomyslne, &QPushButton::clicked, this, &TFParametry::BDomyslneClick);
    connect(m_ui->BAnuluj, &QPushButton::clicked, this, &TFParametry::BAnulujClick);
    connect(m_ui->BOK, &QPushButton::clicked, this, &TFParametry::BOKClick);
    connect(m_ui->BPlus, &QPushButton::clicked, this, &TFParametry::BPlusClick);
    connect(m_ui->BMinus, &QPushButton::clicked, this, &TFParametry::BMinusClick);
    connect(m_ui->BPlus1, &QPushButton::clicked, this, &TFParametry::BPlus1Click);
    connect(m_ui->BMinus1, &QPushButton::clicked, this, &TFParametry::BMinus1Click);

    // What "Anuluj zmiany" can take back. The zero switch is in the
    // snapshot but does not enable the button; CBSprJeszRaz and CBRedWynik
    // enable it but are not in the snapshot.
    for (QLineEdit *edit : m_countEdits)
        connect(edit, &QLineEdit::textChanged, this, &TFParametry::OpcjaZmieniona);
    for (QCheckBox *box : { m_ui->CBNoRepeat, m_ui->CBShowCyfry, m_ui->CBSoundEffect,
                            m_ui->CBSprJeszRaz, m_ui->CBRedWynik })
        connect(box, &QCheckBox::toggled, this, &TFParametry::OpcjaZmieniona);
    for (QRadioButton *button : m_choiceButtons)
        connect(button, &QRadioButton::toggled, this, &TFParametry::OpcjaZmieniona);

    m_ui->CBNoRepeat->installEventFilter(this);
    m_ui->RBOkrzyk->installEventFilter(this);

    FormCreate();
    setUpAccessibility();
}

TFParametry::~TFParametry() = default;

TFParametry *TFParametry::makeLater(OptionSet &options, QWidget *exercise, FileExists fileExists,
                                    Messenger *messenger)
{
    const OptionSet::Values values = options.values();
    auto *window = new TFParametry(options, exercise, std::move(fileExists), messenger);
    options.setValues(values);
    return window;
}

void TFParametry::setUpAccessibility()
{
    for (QButtonGroup *group : findChildren<QButtonGroup *>())
        Accessibility::tabOntoCheckedMember(group);

    // Tab goes through the window as it is read, top to bottom and left to
    // right; OK still has the focus when the window first shows.
    m_ui->BOK->setFocus(Qt::OtherFocusReason);

    // Each number is read with its buttons, and read again when they change
    // it: the edit box between them takes no focus. The focused button's
    // description follows once the focus leaves it (Qt 6.4 hands a changed
    // description over in a form that Orca cannot speak); the new number
    // is announced instead.
    for (QLineEdit *edit : { m_ui->EPoziom, m_ui->ENPLiczba }) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit] {
            describeCount(edit);
            const auto [minus, plus] = countButtons(edit);
            // In the exercise window below: a screen reader reads a
            // notification with the dialog it appears in, title and all.
            QWidget *host = parentWidget() ? parentWidget()->window() : this;
            if (minus->hasFocus() || plus->hasFocus())
                Accessibility::announce(host, countDescription(edit));
        });
        const auto [minus, plus] = countButtons(edit);
        minus->installEventFilter(this);
        plus->installEventFilter(this);
        describeCount(edit);
    }
}

std::pair<QPushButton *, QPushButton *> TFParametry::countButtons(const QLineEdit *edit) const
{
    if (edit == m_ui->EPoziom)
        return { m_ui->BMinus, m_ui->BPlus };
    return { m_ui->BMinus1, m_ui->BPlus1 };
}

QString TFParametry::countDescription(const QLineEdit *edit) const
{
    if (edit == m_ui->EPoziom) {
        //: Read by a screen reader with the minus and plus buttons beside the block count (%1).
        return tr("Liczba klocków: %1").arg(edit->text());
    }
    //: Read by a screen reader with the minus and plus buttons beside the largest number (%1).
    return tr("Największa pokazywana liczba: %1").arg(edit->text());
}

void TFParametry::describeCount(const QLineEdit *edit)
{
    const auto [minus, plus] = countButtons(edit);
    for (QPushButton *button : { minus, plus }) {
        if (!button->hasFocus())
            button->setAccessibleDescription(countDescription(edit));
    }
}

void TFParametry::applyDesignFonts()
{
    // The stored layout gives font heights in pixels, which Designer files
    // cannot hold; they are set here once. Controls without a font of their
    // own keep the window's.
    const QString sans = QStringLiteral("MS Sans Serif");
    setFont(designFont(sans, 13));

    for (QWidget *label : { m_ui->Label1, m_ui->Label3 })
        label->setFont(designFont(sans, 13, QFont::Bold));
    for (QWidget *minus : { m_ui->BMinus, m_ui->BMinus1 })
        minus->setFont(designFont(sans, 15, QFont::Bold));
    for (QWidget *edit : { m_ui->EPoziom, m_ui->ENPLiczba })
        edit->setFont(designFont(sans, 16, QFont::Bold));
    for (QWidget *button : { m_ui->BPlus, m_ui->BPlus1, m_ui->BOK, m_ui->BAnuluj })
        button->setFont(designFont(sans, 11, QFont::Bold));
    m_ui->BDomyslne->setFont(designFont(sans, 11));

    // The zero switch takes its group box's bold font.
    for (QWidget *bold : std::initializer_list<QWidget *> {
             m_ui->CBSprJeszRaz, m_ui->CBShowCyfry, m_ui->RBBlack, m_ui->GroupBox4,
             m_ui->RBAddOperPlus, m_ui->RBAddOperAnd, m_ui->RBAddOperDodac,
             m_ui->RBEqOperEq, m_ui->RBEqOperIs, m_ui->RBEqOperRownaSie })
        makeBold(bold);
}

void TFParametry::applyDesignLook()
{
    // A sample of each shape beside its choice; the random choice has none.
    const std::pair<ShapeWidget *, ShapeWidget::Kind> samples[] = {
        { m_ui->Shape1, ShapeWidget::Circle },
        { m_ui->Shape2, ShapeWidget::Square },
        { m_ui->Shape3, ShapeWidget::Diamond },
        { m_ui->Shape4, ShapeWidget::Triangle },
    };
    for (const auto &[shape, kind] : samples) {
        shape->setKind(kind);
        shape->setFillColor(Qt::black);
    }

    paintBackground(m_ui->RBGreen, QColor(0, 128, 0));
    paintBackground(m_ui->RBRed, QColor(255, 0, 0));

    // No button is the window's default: Return on a check box or a radio
    // button presses nothing, and no button is drawn as the one it would
    // press. A dialog would otherwise make the first of its buttons after
    // the focus the default when it shows ("Wartości domyśne", after "OK"),
    // and any button the default while it has the focus.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void TFParametry::placeGroupMembers()
{
    // Members of a group box are designed within the box's client area,
    // below its caption; Qt places children from the box's outer corner.
    // The caption's height depends on the font, so this runs after the
    // fonts are set. The arrangement buttons were designed on the window,
    // over their box: they count from its outer corner already.
    for (QGroupBox *box : findChildren<QGroupBox *>()) {
        if (box == m_ui->RGUlozenie)
            continue;
        const QPoint origin = box->contentsRect().topLeft();
        for (QWidget *member : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            member->move(member->pos() + origin);
    }
}

void TFParametry::growChoicesToTheirTexts()
{
    // The design's widths are its Polish captions', and Polish keeps them
    // whatever the fonts. A caption of another language that needs more
    // room gets it, as far as the box or the control beside it allows.
    if (Language::current() == QLatin1String("pl"))
        return;
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        const bool radio = qobject_cast<QRadioButton *>(button) != nullptr;
        if (!radio && !qobject_cast<QCheckBox *>(button))
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
        QString caption = button->text();
        caption.remove(QLatin1Char('&'));
        const int missing = button->fontMetrics().horizontalAdvance(caption) - room.width();
        if (missing <= 0)
            continue;
        const QRect place = button->geometry();
        int reach = button->parentWidget()->contentsRect().right() - 2;
        for (QWidget *other : button->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QRect there = other->geometry();
            if (other == button || !other->isVisibleTo(this) || there.bottom() < place.top() || there.top() > place.bottom())
                continue;
            if (there.left() > place.left())
                reach = std::min(reach, there.left() - 4);
            else if (there.contains(place.topLeft()))
                // A box drawn under the control, as the arrangement's is.
                reach = std::min(reach, there.right() - 4);
        }
        button->resize(std::max(place.width(), std::min(place.width() + missing, reach - place.left() + 1)),
                       place.height());
    }
}

void TFParametry::bindOptions()
{
    m_countEdits = { m_ui->EPoziom, m_ui->ENPLiczba };
    m_switchBoxes = {
        m_ui->CBNoRepeat, m_ui->CBShowCyfry, m_ui->CBSoundEffect, m_ui->CBZero,
        m_ui->CBWpiszSam, m_ui->CBSprJeszRaz, m_ui->CBRedWynik,
    };
    m_choiceButtons = {
        m_ui->RBLinia, m_ui->RBDomino, m_ui->RBLosowo,
        m_ui->RBCircle, m_ui->RBSquare, m_ui->RBDiamond, m_ui->RBTriangle, m_ui->RBRandomShape,
        m_ui->RBBlack, m_ui->RBGreen, m_ui->RBRed, m_ui->RBRandomColor,
        m_ui->RBOkrzyk, m_ui->RBoklaski, m_ui->RBDobrzeBrawo, m_ui->RBNoAward,
        m_ui->RBAddOperPlus, m_ui->RBAddOperAnd, m_ui->RBAddOperDodac,
        m_ui->RBEqOperEq, m_ui->RBEqOperIs, m_ui->RBEqOperRownaSie,
    };

    for (int i = 0; i < OptionSet::CountCount; ++i) {
        const auto which = OptionSet::Count(i);
        connect(m_countEdits[i], &QLineEdit::textChanged, this, [this, which] { writeCount(which); });
    }
    for (int i = 0; i < OptionSet::SwitchCount; ++i) {
        const auto which = OptionSet::Switch(i);
        connect(m_switchBoxes[i], &QCheckBox::toggled, this, [this, which] { writeSwitch(which); });
    }
    for (int i = 0; i < OptionSet::ChoiceCount; ++i) {
        const auto member = OptionSet::Choice(i);
        Q_ASSERT(m_choiceButtons[i]->group());
        connect(m_choiceButtons[i], &QRadioButton::toggled, this, [this, member] { writeChoice(member); });
    }

    connect(&m_options, &OptionSet::countChanged, this, &TFParametry::showCount);
    connect(&m_options, &OptionSet::switchChanged, this, &TFParametry::showSwitch);
    connect(&m_options, &OptionSet::choiceChanged, this, &TFParametry::showChoice);
}

void TFParametry::adoptDesignValues()
{
    // The controls come with the values the window was designed with, and
    // the option set takes them over; the creation step and the defaults
    // overwrite the odd ones before anyone sees them.
    for (int i = 0; i < OptionSet::CountCount; ++i)
        writeCount(OptionSet::Count(i));
    for (int i = 0; i < OptionSet::SwitchCount; ++i)
        writeSwitch(OptionSet::Switch(i));
    // A group may be designed with no member checked, and so it stays.
    for (int i = 0; i < OptionSet::ChoiceCount; ++i) {
        const auto member = OptionSet::Choice(i);
        if (m_choiceButtons[i]->isChecked())
            m_options.check(member);
        else
            m_options.uncheck(member);
    }
}

void TFParametry::FormCreate()
{
    m_ui->EPoziom->setText(QStringLiteral("4"));
    if (m_fileExists(fanfarePath()))
        m_ui->RBOkrzyk->setChecked(true);
    else
        m_ui->RBNoAward->setChecked(true);
}

void TFParametry::BDomyslneClick()
{
    m_options.applyDefaults();
}

void TFParametry::writeCount(OptionSet::Count which)
{
    if (m_showingOption)
        return;
    bool ok = false;
    const int value = m_countEdits[which]->text().toInt(&ok, 10);
    if (ok)
        m_options.setCount(which, value);
}

void TFParametry::writeSwitch(OptionSet::Switch which)
{
    if (!m_showingOption)
        m_options.setOn(which, m_switchBoxes[which]->isChecked());
}

void TFParametry::writeChoice(OptionSet::Choice member)
{
    // The member that became checked speaks for its group; the one that
    // lost the check follows from it.
    if (!m_showingOption && m_choiceButtons[member]->isChecked())
        m_options.check(member);
}

void TFParametry::showCount(OptionSet::Count which)
{
    const QScopedValueRollback guard(m_showingOption, true);
    m_countEdits[which]->setText(m_options.countText(which));
}

void TFParametry::showSwitch(OptionSet::Switch which)
{
    const QScopedValueRollback guard(m_showingOption, true);
    m_switchBoxes[which]->setChecked(m_options.isOn(which));
}

void TFParametry::showChoice(OptionSet::Choice member)
{
    QRadioButton *button = m_choiceButtons[member];
    const bool checked = m_options.isChecked(member);
    if (button->isChecked() == checked)
        return;

    const QScopedValueRollback guard(m_showingOption, true);
    if (checked) {
        // The group unchecks the member that held the check.
        button->setChecked(true);
        return;
    }
    // An exclusive group refuses to lose its checked member, but the option
    // set may leave a group with none.
    QButtonGroup *group = button->group();
    group->setExclusive(false);
    button->setChecked(false);
    group->setExclusive(true);
}

// --- showing and leaving the window ----------------------------------------

void TFParametry::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Qt shows a tool window without activating it on Windows; this one is
    // opened by the user to work in, and takes the keyboard (its OK has the
    // focus). Once it is on the screen, which comes after this event.
    QMetaObject::invokeMethod(
        this, [this] {
            if (isVisible())
                activateWindow();
        },
        Qt::QueuedConnection);
    // A window brought back by the window manager, or shown again to bring
    // it back, is no new showing.
    if (!ModalWindows::isShownAgain(this))
        FormShow();
}

void TFParametry::FormShow()
{
    // Fitted and placed by the exercise window, whose blinking arrow stops.
    emit showing();
    m_ui->BAnuluj->setEnabled(false);
    ZapamietajUstawienia();
}

int TFParametry::okBottom() const
{
    return m_ui->BOK->mapTo(this, QPoint(0, m_ui->BOK->height())).y();
}

bool TFParametry::isScrolling() const
{
    return m_scroll != nullptr;
}

void TFParametry::fitHeight(int height, bool compositorMayShrink)
{
    m_compositorMayShrink = compositorMayShrink;
    height = std::clamp(height, MinimumHeight, DesignHeight);
    if (compositorMayShrink) {
        setMinimumHeight(MinimumHeight);
        setMaximumHeight(height);
    } else {
        setFixedHeight(height);
    }
    layOut(height);
    resize(width(), height);
}

void TFParametry::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The height a compositor chose.
    if (m_compositorMayShrink && height() != m_laidOutHeight)
        layOut(height());
}

void TFParametry::layOut(int height)
{
    m_laidOutHeight = height;
    const bool scroll = height < DesignHeight;
    if (scroll && !m_scroll)
        startScrolling();
    else if (!scroll && m_scroll)
        stopScrolling();

    // The scroll bar comes beside the options, not over them.
    const int width = DesignWidth + (m_scroll ? m_scroll->verticalScrollBar()->sizeHint().width() : 0);
    setFixedWidth(width);
    const int stripTop = (m_scroll ? height : DesignHeight) - StripHeight;
    for (QWidget *button : { m_ui->BOK, m_ui->BDomyslne, m_ui->BAnuluj })
        button->move(button->x(), button->y() + stripTop - m_stripTop);
    m_stripTop = stripTop;
    if (m_scroll)
        m_scroll->setGeometry(0, 0, width, stripTop);
}

void TFParametry::startScrolling()
{
    // Moving a control to another parent puts it last in the Tab order.
    const QList<QWidget *> order = tabChain(this);
    auto *page = new QWidget;
    page->resize(DesignWidth, StripTop);
    moveChildren(this, page, { m_ui->BOK, m_ui->BDomyslne, m_ui->BAnuluj });

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->setWidget(page);
    m_scroll->lower();
    m_scroll->show();
    restoreTabChain(order);
}

void TFParametry::stopScrolling()
{
    const QList<QWidget *> order = tabChain(this);
    moveChildren(m_scroll->widget(), this, {});
    delete m_scroll;
    m_scroll = nullptr;
    restoreTabChain(order);
}

void TFParametry::BOKClick()
{
    keepOptions();
    emit newExerciseRequested();
    accept();
}

void TFParametry::keepOptions()
{
    if (!m_keeper || m_keeper->keep(m_options.values()) || m_toldNotKept)
        return;
    m_toldNotKept = true;
    //: An error message; %1 is the file or registry key the options go to.
    m_messenger->error(this, tr("Nie udało się zapisać ustawień (%1). "
                                "Wybrane ustawienia obowiązują do zamknięcia programu.")
                                 .arg(m_keeper->userPlace()));
}

void TFParametry::reject()
{
    // "OK" is the only way out, since it starts the exercise that the new
    // options call for.
}

void TFParametry::closeEvent(QCloseEvent *event)
{
    if (isVisible())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TFParametry::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    // Return and Enter press the button that has the focus, as Space does,
    // and nothing anywhere else (a button that is no default passes them
    // on to here).
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        auto *button = qobject_cast<QPushButton *>(focusWidget());
        if (button && button->window() == this && button->isEnabled())
            button->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// --- "Anuluj zmiany" --------------------------------------------------------

void TFParametry::OpcjaZmieniona()
{
    m_ui->BAnuluj->setEnabled(true);
}

void TFParametry::ZapamietajUstawienia()
{
    Zapamietane = m_options.snapshot();
}

void TFParametry::PrzywrocUstawienia()
{
    // Written to the option set, which shows every value in its control.
    m_options.putBack(Zapamietane);
}

void TFParametry::BAnulujClick()
{
    PrzywrocUstawienia();
    m_ui->BAnuluj->setEnabled(false);
}

// --- the counts -------------------------------------------------------------

void TFParametry::say(const QString &text)
{
    m_messenger->information(this, programMessageCaption(), text);
}

bool TFParametry::MoznaDodacKlocek() const
{
    return m_options.ruleLetsRaiseBlockCount();
}

bool TFParametry::MoznaZmniejszycLiczbe() const
{
    return m_options.ruleLetsLowerLargestNumber();
}

void TFParametry::BPlusClick()
{
    const int n = m_options.count(OptionSet::EPoziom);
    if (n >= OptionSet::MaxBlockCount)
        return;
    if (MoznaDodacKlocek()) {
        m_ui->EPoziom->setText(QString::number(n + 1));
        return;
    }
    //: A message box on "+" beside the block count. The quoted names are the
    //: window's own "Największa pokazywana liczba [1..6]" and "Wszystkie cyfry
    //: mają być różne": translate them as those are.
    say(tr("Dalsze zwiększanie niemożliwe - zbyt mała 'Największa pokazywana liczba'!\r\n"
           "      (wyłącz warunek 'Wszystkie cyfry mają być różne') "));
}

void TFParametry::BMinusClick()
{
    // Fewer blocks never break the rule.
    const int n = m_options.count(OptionSet::EPoziom);
    if (n > OptionSet::MinBlockCount)
        m_ui->EPoziom->setText(QString::number(n - 1));
}

void TFParametry::BPlus1Click()
{
    // A larger number never breaks the rule.
    const int m = m_options.count(OptionSet::ENPLiczba);
    if (m < OptionSet::MaxLargestNumber)
        m_ui->ENPLiczba->setText(QString::number(m + 1));
}

void TFParametry::BMinus1Click()
{
    const int m = m_options.count(OptionSet::ENPLiczba);
    if (m <= OptionSet::MinLargestNumber)
        return;
    if (MoznaZmniejszycLiczbe()) {
        m_ui->ENPLiczba->setText(QString::number(m - 1));
        return;
    }
    //: A message box on "-" beside the largest number. The quoted name is the
    //: window's own "Wszystkie cyfry mają być różne": translate it as that is.
    say(tr("Dalsze zmniejszanie niemożliwe - zbyt duża liczba klocków!\r\n"
           "(wyłącz warunek 'Wszystkie cyfry mają być różne') "));
}

// --- the guard on CBNoRepeat and the fanfare check --------------------------

bool TFParametry::noRepeatRefused() const
{
    return !m_ui->CBNoRepeat->isChecked() && !m_options.mayTurnOnNoRepeat();
}

void TFParametry::CBNoRepeatEnter()
{
    if (m_ui->CBNoRepeat->isChecked() || m_options.mayTurnOnNoRepeat())
        return;
    //: A message box as "Wszystkie cyfry mają być różne" is entered while the
    //: block count and the largest number do not allow it.
    say(tr("Niemożliwa do spełnienia kombinacja warunków na liczbę klawiszy i "
           "największą pokazywaną liczbę"));
    m_ui->BDomyslne->setFocus(Qt::OtherFocusReason);
}

void TFParametry::RBOkrzykMouseUp()
{
    if (!m_ui->RBOkrzyk->isChecked())
        return;
    if (m_fileExists(fanfarePath()))
        return;
    //: An error message: the sound file of "okrzyk 'tryumfu'" is not there.
    m_messenger->error(this, tr("Nie mogę znaleźć odpowiednigo pliku na tym komputerze!"));
    m_ui->RBNoAward->setChecked(true);
}

bool TFParametry::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->CBNoRepeat && filterNoRepeatEvent(event))
        return true;
    if (watched == m_ui->RBOkrzyk && filterOkrzykRelease(event))
        return true;
    if (event->type() == QEvent::FocusOut) {
        if (watched == m_ui->BMinus || watched == m_ui->BPlus)
            QMetaObject::invokeMethod(this, [this] { describeCount(m_ui->EPoziom); }, Qt::QueuedConnection);
        if (watched == m_ui->BMinus1 || watched == m_ui->BPlus1)
            QMetaObject::invokeMethod(this, [this] { describeCount(m_ui->ENPLiczba); }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

bool TFParametry::filterNoRepeatEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn: {
        // Entering the box by a click, Tab or a shortcut; the window getting
        // its focus back (after a message box, say) is no entering.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            CBNoRepeatEnter();
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease: {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key != Qt::Key_Space && key != Qt::Key_Select)
                return false;
        }
        // The click or key that was to turn the box on does not reach it.
        // Entering the box has said why already, unless the box had the
        // focus before; then the press says it.
        if (!noRepeatRefused())
            return false;
        const bool press = event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::KeyPress;
        if (press && m_ui->CBNoRepeat->hasFocus())
            CBNoRepeatEnter();
        event->accept();
        return true;
    }
    default:
        return false;
    }
}

bool TFParametry::filterOkrzykRelease(QEvent *event)
{
    if (event->type() != QEvent::MouseButtonRelease || m_deliveringRelease)
        return false;

    // The button takes the release first, which may check it; the check of
    // the fanfare follows, as a handler of the release would run.
    QRadioButton *button = m_ui->RBOkrzyk;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const bool over = button->rect().contains(mouse->position().toPoint());
    {
        const QScopedValueRollback delivering(m_deliveringRelease, true);
        QCoreApplication::sendEvent(button, event);
    }
    if (over)
        RBOkrzykMouseUp();
    event->accept();
    return true;
}
