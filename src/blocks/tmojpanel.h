// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "blocks/droprule.h"
#include "blocks/tmojshape.h"

#include <QFrame>
#include <QPoint>
#include <QPointer>

#include <array>
#include <cstdint>

class QLabel;
struct BlockBoard;

// A counting block: a raised panel showing a number from 0 to 6 as that
// many dots and, as a help, as a digit in its lower left corner.
//
// The block owns its digit label, its nine dots and its paw. The dots stay
// its own even when the merged block becomes their parent, and the paw
// stands on the window, so both are freed here explicitly.
//
// To assistive technology a block is a group of its dots named by its
// number and its state: "Klocek: 3", with ", w polu działania" once it
// stands in the problem area, ", połączony" once it is joined to the
// other block of the problem, ", przyciemniony" once it is dimmed and
// ", podniesiony" while it is lifted by the keyboard.
//
// The keyboard reaches the blocks with Tab alone (a click gives no focus, so
// nothing changes for the mouse), and moves them as KeyboardMove says; the
// focused block shows the focus mark.
class TMojPanel : public QFrame
{
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "Grouping")

public:
    // The block at the screen's scale, without a parent or a position.
    explicit TMojPanel(BlockBoard &board, QWidget *parent = nullptr);
    ~TMojPanel() override;

    // Creates the nine dots, without a parent; the caller puts them on the
    // block right after.
    void Kreuj_9_Shapow();
    // Deals a random value under the options and shows it.
    void SetValue();
    std::int16_t GetValue() const { return static_cast<std::int16_t>(Value); }

    ShapeWidget::Kind ChooseShapeKind();
    QColor ChooseShapeColor();

    // Detaches the mouse handlers of the block, its label and its dots; the
    // keyboard's go with them.
    virtual void BlokujHandlery();

    // The paw: a slim marching tab on the right side of the first addend's
    // block, where the second block belongs.
    void WystawLapke();
    void SchowajLapke();
    // Stands right next to other, on its right, one pixel apart.
    void dosunDo(TMojPanel &other);
    // Onto the problem row below the lower line.
    void PrzesunNaWierszZadania();
    // The block's number is one of the problem's addends.
    bool WchodziwSkladDzialania() const;

    static constexpr int SnapTolerance = 14;
    static constexpr int PawWidth = 15;
    bool handlersAttached() const { return m_handlersAttached; }
    // Lifted by the keyboard, to be moved by the arrow keys.
    bool isLifted() const { return m_lifted; }
    const BlockBoard &board() const { return m_board; }

    // Dot i, i = 1 .. 9 (null outside that range or once freed).
    TMojShape *shape(int i) const;
    // The cell of the 3 x 3 grid that dot i stands on is i itself.
    static constexpr int DotCount = 9;

    // The digit in the corner, a help for counting.
    QLabel *LCyfra = nullptr;
    QPointer<TMojShape> Lapka;
    std::array<QPointer<TMojShape>, DotCount + 1> Shapes {};
    // Stands in the problem area, as the exercise says.
    bool inProblem() const;
    // Its number in the exercise's table of blocks (1 ..); 0 for a block
    // outside the table.
    int tableIndex() const { return m_tableIndex; }
    void setTableIndex(int index) { m_tableIndex = index; }
    QPoint LastMouse;
    QPoint CurMouse;
    std::int32_t Value = 0;
    bool PawShown = false;

    // The dot size, and where dot i stands in each arrangement.
    static int dotSide(double scaleY);
    static QPoint linePosition(int i, double scaleX, double scaleY);
    static QPoint gridPosition(int i, double scaleX, double scaleY);

protected:
    // A bare raised panel without digit, dots or handlers: the start of
    // the merged block.
    struct BarePanel {};
    TMojPanel(BlockBoard &board, QWidget *parent, BarePanel);

    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    virtual void CoNaMouseDownPanel(QMouseEvent *event);
    virtual void CoNaMouseMovePanel(QMouseEvent *event);
    virtual void CoNaMouseUpPanel(QMouseEvent *event);

    // Routes the press, move and release of a dot or the label to the
    // block's handlers: a drag that starts on them drags the block.
    void attachHandlers(QWidget *control);

    // The block's accessible name as its state stands, and its renewal
    // when that state changes.
    virtual QString accessibleText() const;
    void updateAccessibleName();

    BlockBoard &m_board;

private:
    void ShowValue();
    void ArrangeLine();
    void ArrangeDomino();
    void ArrangeRandom();
    void setDotsShown(const std::array<bool, DotCount + 1> &shown);

    void hideAllPaws();

    // What a press does before a drag: this block in front, the others
    // back in table order.
    void bringToFront();
    void liftUp();
    void moveBy(QPoint step);
    void putDown();
    void putBack();
    // Where it was lifted from, as the arrow keys move it.
    void returnToWhereLifted();
    // The mouse takes over from the keys: another block's lift is given up
    // as Escape does, before this block moves.
    void putOtherLiftedBlocksBack();
    // A lift given up inside the drop rule of another block: back where it
    // was lifted from, where the rule last saw it, without asking the rule
    // again.
    void cancelLift();
    void putIntoProblem();
    // Where a block put down by the keyboard now stands, for a screen
    // reader: `text`, its name as the drop left it, with any word for how.
    void announcePlace(const QString &text);

    int m_tableIndex = 0;
    bool m_handlersAttached = true;
    bool m_lifted = false;
    QPoint m_liftedFrom;

    // The drop reads and changes what the block keeps to itself.
    friend void DropRule::blockDropped(TMojPanel &block);
};
