#include "u_parametry.h"
#include "ui_u_parametry.h"

#include "platform/fanfare.h"
#include "platform/designfont.h"
#include "platform/shapewidget.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QScopedValueRollback>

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

} // namespace

TFParametry::TFParametry(OptionSet &options, QWidget *parent, FileExists fileExists)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TFParametry>())
    , m_options(options)
    , m_fileExists(std::move(fileExists))
{
    if (!m_fileExists)
        m_fileExists = [](const QString &path) { return QFileInfo::exists(path); };

    m_ui->setupUi(this);
    // A slim caption bar without any title-bar button: the window is left
    // only through its own "OK".
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    applyDesignFonts();
    applyDesignLook();
    placeGroupMembers();
    bindOptions();
    adoptDesignValues();

    connect(m_ui->BDomyslne, &QPushButton::clicked, this, &TFParametry::BDomyslneClick);

    FormCreate();
}

TFParametry::~TFParametry() = default;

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
}

void TFParametry::placeGroupMembers()
{
    // Members of a group box are designed within the box's client area,
    // below its caption; Qt places children from the box's outer corner.
    // The caption's height depends on the font, so this runs after the
    // fonts are set.
    for (QGroupBox *box : findChildren<QGroupBox *>()) {
        const QPoint origin = box->contentsRect().topLeft();
        for (QWidget *member : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            member->move(member->pos() + origin);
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
