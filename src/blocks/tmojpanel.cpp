// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tmojpanel.h"

#include "blocks/droprule.h"
#include "blocks/blockboard.h"
#include "blocks/keyboardmove.h"
#include "model/exercise.h"
#include "model/tdzialanie.h"
#include "model/u_obdzielacz.h"
#include "model/u_sprawdzacz.h"
#include "desktop/accessibility.h"
#include "desktop/stacking.h"
#include "model/screenscale.h"
#include "platform/systemservices.h"
#include "model/optionset.h"
#include "widgets/focusmark.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>


using O = OptionSet;

namespace {

// One font object for every digit: blocks come and go by the dozen, and a
// shared font keeps its resolved glyphs instead of looking them up again.
const QFont &digitFont()
{
    static const QFont font = [] {
        QFont f = QApplication::font();
        f.setPointSize(12);
        f.setResolveMask(QFont::AllPropertiesResolved);
        return f;
    }();
    return font;
}

} // namespace

TMojPanel::TMojPanel(BlockBoard &board, QWidget *parent)
    : QFrame(parent)
    , m_board(board)
{
    resize(scaleLength(150, board.ScaleX), scaleLength(70, board.ScaleY));
    setCursor(Qt::PointingHandCursor);

    // The digit is drawn in the ordinary default face at 12 points, not in
    // the window's font; its top stands where a fresh 17 px label's
    // 1.6-fold height below the bottom edge puts it.
    LCyfra = new QLabel(this);
    LCyfra->move(5, height() - static_cast<int>(1.6 * 17));
    LCyfra->setFont(digitFont());
    LCyfra->setAlignment(Qt::AlignCenter);
    LCyfra->setVisible(board.options.isOn(O::CBShowCyfry));
    LCyfra->setCursor(Qt::PointingHandCursor);
    attachHandlers(LCyfra);

    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(3);
    // Blocks take the window's colour, but cover what lies below them.
    setAutoFillBackground(true);

    setFocusPolicy(Qt::TabFocus);
    //: A screen reader's description of a block. Space, the arrows, Escape
    //: and D are the keys that do it in every language: keep "D".
    setAccessibleDescription(tr("Spacja podnosi i odkłada klocek, strzałki go przesuwają, Escape odkłada go "
                                "z powrotem, D dosuwa go do działania"));
}

TMojPanel::TMojPanel(BlockBoard &board, QWidget *parent, BarePanel)
    : QFrame(parent)
    , m_board(board)
    , m_handlersAttached(false)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(3);
    setAutoFillBackground(true);
}

TMojPanel::~TMojPanel()
{
    // The paw stands on the window and the dots may stand on the merged
    // block; the block owns them all the same.
    delete Lapka.data();
    for (int i = 1; i <= DotCount; ++i)
        delete Shapes[i].data();
}

TMojShape *TMojPanel::shape(int i) const
{
    return (i >= 1 && i <= DotCount) ? Shapes[i].data() : nullptr;
}

int TMojPanel::dotSide(double scaleY)
{
    return scaleLength(15, scaleY);
}

QPoint TMojPanel::linePosition(int i, double scaleX, double scaleY)
{
    return QPoint(scaleLength(20 * (i - 1) + 10, scaleX), scaleLength(22, scaleY));
}

QPoint TMojPanel::gridPosition(int i, double scaleX, double scaleY)
{
    static constexpr int rowTops[] = { 7, 25, 43 };
    const int row = (i - 1) / 3;
    const int column = (i - 1) % 3 + 1;
    return QPoint(scaleLength(28 * column + 35, scaleX), scaleLength(rowTops[row], scaleY));
}

void TMojPanel::Kreuj_9_Shapow()
{
    const O &options = m_board.options;
    const int side = dotSide(m_board.ScaleY);
    for (int i = 1; i <= DotCount; ++i) {
        auto *dot = new TMojShape();
        Shapes[i] = dot;
        dot->setKind(ChooseShapeKind());
        dot->setFillColor(ChooseShapeColor());
        dot->resize(side, side);
        if (options.isChecked(O::RBLinia))
            dot->move(linePosition(i, m_board.ScaleX, m_board.ScaleY));
        if (options.isChecked(O::RBDomino) || options.isChecked(O::RBLosowo))
            dot->move(gridPosition(i, m_board.ScaleX, m_board.ScaleY));
        dot->setCursor(Qt::PointingHandCursor);
        attachHandlers(dot);
    }
}

ShapeWidget::Kind TMojPanel::ChooseShapeKind()
{
    const O &options = m_board.options;
    if (options.isChecked(O::RBRandomShape)) {
        static constexpr ShapeWidget::Kind kinds[] = { ShapeWidget::Circle, ShapeWidget::Square,
                                                       ShapeWidget::Diamond, ShapeWidget::Triangle };
        return kinds[m_board.random.below(4)];
    }
    ShapeWidget::Kind kind = ShapeWidget::Circle;
    if (options.isChecked(O::RBCircle))
        kind = ShapeWidget::Circle;
    if (options.isChecked(O::RBSquare))
        kind = ShapeWidget::Square;
    if (options.isChecked(O::RBDiamond))
        kind = ShapeWidget::Diamond;
    if (options.isChecked(O::RBTriangle))
        kind = ShapeWidget::Triangle;
    return kind;
}

QColor TMojPanel::ChooseShapeColor()
{
    static const QColor black(0, 0, 0);
    static const QColor green(0, 128, 0);
    static const QColor red(255, 0, 0);
    const O &options = m_board.options;
    if (options.isChecked(O::RBRandomColor)) {
        const QColor colors[] = { black, green, red };
        return colors[m_board.random.below(3)];
    }
    QColor color = black;
    if (options.isChecked(O::RBBlack))
        color = black;
    if (options.isChecked(O::RBGreen))
        color = green;
    if (options.isChecked(O::RBRed))
        color = red;
    return color;
}

void TMojPanel::SetValue()
{
    const O &options = m_board.options;
    const int max = options.count(O::ENPLiczba);
    const bool zeroAllowed = options.isOn(O::CBZero);
    RandomSource &random = m_board.random;
    const auto draw = [&] { return zeroAllowed ? random.below(max + 1) : random.below(max) + 1; };

    int value = draw();
    if (options.isOn(O::CBNoRepeat)) {
        // Values are drawn again until an unused one turns up. When every
        // admissible value is already used (more blocks than values, which
        // the settings window does not allow) the first draw stands and the
        // block repeats a value, instead of drawing for ever.
        bool unusedLeft = false;
        for (int v = zeroAllowed ? 0 : 1; v <= max; ++v)
            unusedLeft = unusedLeft || !m_board.exercise.usedValues().contains(v);
        if (unusedLeft) {
            while (m_board.exercise.usedValues().contains(value))
                value = draw();
            m_board.exercise.usedValues().insert(value);
        }
    }
    Value = value;
    ShowValue();
}

void TMojPanel::ShowValue()
{
    LCyfra->setText(QString::number(Value));
    LCyfra->adjustSize();
    for (int k = 1; k <= DotCount; ++k) {
        if (Shapes[k])
            Shapes[k]->setKind(ChooseShapeKind());
    }
    const O &options = m_board.options;
    if (options.isChecked(O::RBLinia))
        ArrangeLine();
    if (options.isChecked(O::RBDomino))
        ArrangeDomino();
    if (options.isChecked(O::RBLosowo))
        ArrangeRandom();
    updateAccessibleName();
}

QString TMojPanel::accessibleText() const
{
    // Each state the block is in adds to the name by a pattern of its own,
    // in this order: in the problem, joined, dimmed, lifted.
    //: A screen reader's name of a block; %1 is the number of its dots.
    QString text = tr("Klocek: %1").arg(Value);
    if (inProblem()) {
        //: A block's name (%1) and that it stands in the problem's field.
        text = tr("%1, w polu działania").arg(text);
    }
    if (inProblem() && !m_handlersAttached) {
        //: A block's name (%1) and that it is joined to the other block of the problem.
        text = tr("%1, połączony").arg(text);
    }
    if (!isEnabled()) {
        //: A block's name (%1) and that it is dimmed: it cannot be used in this exercise.
        text = tr("%1, przyciemniony").arg(text);
    }
    if (m_lifted) {
        //: A block's name (%1) and that it is lifted by the keyboard.
        text = tr("%1, podniesiony").arg(text);
    }
    return text;
}

void TMojPanel::updateAccessibleName()
{
    // Setting the name tells assistive technology; only a change is news.
    const QString text = accessibleText();
    if (text != accessibleName())
        setAccessibleName(text);
}

void TMojPanel::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        updateAccessibleName();
}

void TMojPanel::setDotsShown(const std::array<bool, DotCount + 1> &shown)
{
    for (int i = 1; i <= DotCount; ++i) {
        if (Shapes[i])
            Shapes[i]->setVisible(shown[i]);
    }
}

void TMojPanel::ArrangeLine()
{
    std::array<bool, DotCount + 1> shown {};
    for (int i = 1; i <= DotCount; ++i)
        shown[i] = i <= Value;
    setDotsShown(shown);
}

void TMojPanel::ArrangeDomino()
{
    // Cells of the 3 x 3 grid, numbered row by row from the top left.
    static const std::array<std::initializer_list<int>, 7> patterns = { {
        {},
        { 5 },
        { 5, 6 },
        { 1, 5, 9 },
        { 2, 3, 8, 9 },
        { 1, 3, 5, 7, 9 },
        { 1, 2, 3, 7, 8, 9 },
    } };
    if (Value < 0 || Value > 6)
        return;
    std::array<bool, DotCount + 1> shown {};
    for (int cell : patterns[Value])
        shown[cell] = true;
    setDotsShown(shown);
}

void TMojPanel::ArrangeRandom()
{
    std::array<bool, DotCount + 1> shown {};
    int count = 0;
    while (count != Value && count < DotCount) {
        const int p = m_board.random.below(DotCount) + 1;
        if (shown[p])
            continue;
        shown[p] = true;
        ++count;
    }
    setDotsShown(shown);
}

void TMojPanel::BlokujHandlery()
{
    m_handlersAttached = false;
    m_lifted = false;
    setFocusPolicy(Qt::NoFocus);
    updateAccessibleName();
    update();
}

void TMojPanel::attachHandlers(QWidget *control)
{
    control->installEventFilter(this);
}

bool TMojPanel::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return QFrame::eventFilter(watched, event);
    }
    // A press on the digit or a dot belongs to the block: with the handlers
    // attached it drags the block, without them it does nothing.
    // A dimmed block takes no mouse input, through its dots neither.
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (m_handlersAttached && isEnabled()) {
        if (event->type() == QEvent::MouseMove)
            CoNaMouseMovePanel(mouse);
        else if (event->type() == QEvent::MouseButtonRelease)
            CoNaMouseUpPanel(mouse);
        else
            CoNaMouseDownPanel(mouse);
    }
    return true;
}

void TMojPanel::mousePressEvent(QMouseEvent *event)
{
    if (m_handlersAttached)
        CoNaMouseDownPanel(event);
}

void TMojPanel::mouseMoveEvent(QMouseEvent *event)
{
    if (m_handlersAttached)
        CoNaMouseMovePanel(event);
}

void TMojPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_handlersAttached)
        CoNaMouseUpPanel(event);
}

void TMojPanel::CoNaMouseDownPanel(QMouseEvent *event)
{
    LastMouse = event->globalPosition().toPoint();
    // A block lifted by the keyboard goes on with the mouse: its release
    // puts it down.
    if (m_lifted) {
        m_lifted = false;
        updateAccessibleName();
        update();
    } else {
        putOtherLiftedBlocksBack();
        // Put down there, that block may have made the snap: this one is
        // dimmed or joined now, and takes no drag.
        if (!m_handlersAttached || !isEnabled())
            return;
    }
    bringToFront();
}

void TMojPanel::putOtherLiftedBlocksBack()
{
    for (int i = 1; i <= m_board.Obdzielacz->BlockCount; ++i) {
        TMojPanel *other = m_board.Blocks[i];
        if (other && other != this && other->m_lifted)
            other->putBack();
    }
}

void TMojPanel::bringToFront()
{
    // The other blocks go back in table order, block 1 ending above block
    // 2 and so on, but never under what is drawn on the window (the lines,
    // the texts, a paw); the pressed one comes first.
    for (int i = 1; i <= m_board.Obdzielacz->BlockCount; ++i) {
        if (TMojPanel *block = m_board.Blocks[i])
            Stacking::sendToBack(block);
    }
    raise();
}

void TMojPanel::CoNaMouseMovePanel(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // The block moves by exactly as much as the pointer on the screen,
    // whichever of its controls has the mouse.
    CurMouse = event->globalPosition().toPoint();
    move(x() + (CurMouse.x() - LastMouse.x()), y() + (CurMouse.y() - LastMouse.y()));
    LastMouse = event->globalPosition().toPoint();
    if (PawShown)
        SchowajLapke();
}

void TMojPanel::CoNaMouseUpPanel(QMouseEvent *)
{
    DropRule::blockDropped(*this);
}

// --- the keyboard -------------------------------------------------------------

void TMojPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (hasFocus() && m_handlersAttached) {
        QPainter painter(this);
        FocusMark::draw(painter, *this, contentsRect(), m_lifted);
    }
}

void TMojPanel::keyPressEvent(QKeyEvent *event)
{
    // A joined or dimmed block takes no keys, as it takes no mouse.
    if (!m_handlersAttached || !isEnabled()) {
        QFrame::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key lifts, or puts down, once.
        if (!event->isAutoRepeat()) {
            if (m_lifted)
                putDown();
            else
                liftUp();
        }
        event->accept();
        return;
    case Qt::Key_Escape:
        if (!m_lifted)
            break;
        putBack();
        event->accept();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!m_lifted)
            break;
        moveBy(KeyboardMove::step(key, event->modifiers(), m_board.ScaleX, m_board.ScaleY));
        event->accept();
        return;
    default:
        if (KeyboardMove::isPutIntoProblem(key, event->nativeScanCode(), event->nativeVirtualKey())
            && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            if (!event->isAutoRepeat())
                putIntoProblem();
            event->accept();
            return;
        }
        break;
    }
    QFrame::keyPressEvent(event);
}

void TMojPanel::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    // Tab, a click elsewhere or the menu put a lifted block down where it
    // stands; the window losing the focus for a while leaves it lifted.
    if (m_lifted && event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        putDown();
}

void TMojPanel::liftUp()
{
    bringToFront();
    m_liftedFrom = pos();
    m_lifted = true;
    updateAccessibleName();
    update();
    Accessibility::announce(window(), accessibleName());
}

void TMojPanel::moveBy(QPoint step)
{
    move(pos() + step);
    // As a drag step does: the block with the paw takes it down.
    if (PawShown)
        SchowajLapke();
}

void TMojPanel::putDown()
{
    m_lifted = false;
    update();
    DropRule::blockDropped(*this);
    //: Said as a block lifted by the keyboard is put down; %1 is its name.
    announcePlace(tr("%1, odłożony").arg(accessibleName()));
}

void TMojPanel::announcePlace(const QString &text)
{
    // A snap has moved the focus on to the answer, which is read instead.
    if (hasFocus())
        Accessibility::announce(window(), text);
}

void TMojPanel::putBack()
{
    returnToWhereLifted();
    putDown();
}

void TMojPanel::returnToWhereLifted()
{
    if (pos() != m_liftedFrom)
        moveBy(m_liftedFrom - pos());
}

void TMojPanel::cancelLift()
{
    returnToWhereLifted();
    m_lifted = false;
    updateAccessibleName();
    update();
}

void TMojPanel::putIntoProblem()
{
    m_lifted = false;
    bringToFront();
    const QPoint place = KeyboardMove::placeInProblem(*this);
    if (place != pos())
        moveBy(place - pos());
    update();
    DropRule::blockDropped(*this);
    announcePlace(accessibleName());
}

void TMojPanel::hideAllPaws()
{
    for (int i = 1; i <= m_board.Obdzielacz->BlockCount; ++i) {
        TMojPanel *block = m_board.Blocks[i];
        if (block && block->PawShown)
            block->SchowajLapke();
    }
}

bool TMojPanel::inProblem() const
{
    return m_board.exercise.inArea(m_tableIndex);
}

bool TMojPanel::WchodziwSkladDzialania() const
{
    const int value = GetValue();
    return value >= 0 && value <= 100 && m_board.Dzialanie->ValueSet.contains(value);
}

void TMojPanel::WystawLapke()
{
    auto *paw = new TMojShape();
    Lapka = paw;
    PawShown = true;
    paw->move(paw->x(), y());
    paw->move(x() + width(), paw->y());
    paw->resize(paw->width(), height());
    paw->resize(PawWidth, paw->height());
    paw->setKind(ShapeWidget::RoundRect);
    paw->setFillColor(palette().color(backgroundRole()));
    paw->setOutlineStyle(ShapeWidget::Dotted);
    //: A screen reader's name of the dotted paw beside the first block of the problem.
    paw->setAccessibleName(tr("Łapka"));
    //: A screen reader's description of the paw: the second block of the problem goes here.
    paw->setAccessibleDescription(tr("Tu dosuń drugi klocek"));
    // The paw is the block's, but it stands on the window beside it.
    paw->setParent(parentWidget());
    // Drawn on the window like the lines: every block covers it and takes
    // a press on it.
    Stacking::stackAsDrawn(paw);
    paw->show();
    emit m_board.pawShown(true);
}

void TMojPanel::SchowajLapke()
{
    emit m_board.pawShown(false);
    delete Lapka.data();
    PawShown = false;
}

void TMojPanel::dosunDo(TMojPanel &other)
{
    move(other.x() + other.width() + 1, other.y());
    if (other.PawShown)
        other.SchowajLapke();
    if (PawShown)
        SchowajLapke();
}

void TMojPanel::PrzesunNaWierszZadania()
{
    move(x(), m_board.Sprawdzacz->LineTop + 40);
    if (PawShown && Lapka)
        Lapka->move(Lapka->x(), y());
}
