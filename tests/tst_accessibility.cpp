// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a keyboard or screen-reader user meets: Tab into a radio group, the
// arrow under Return and Space, and the accessible tree as Qt hands it to
// the desktop's accessibility bus (e2e_a11y reads it through that bus).
#include "programfixture.h"

#include "desktop/accessibility.h"
#include "widgets/arrowpanel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using O = OptionSet;

namespace {

QStringList childNames(QAccessibleInterface *iface)
{
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i)
        names << iface->child(i)->text(QAccessible::Name);
    return names;
}

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The settings window on the screen, its shape group's circle checked as the
// defaults check it: not by a click.
struct ShapeGroupShown
{
    bool show()
    {
        if (!p.openSettingsFromMenu())
            return false;
        circle->setChecked(true);
        return true;
    }

    Program p;
    TFParametry &settings = p.parametry;
    QRadioButton *circle = settings.findChild<QRadioButton *>("RBCircle");
    QRadioButton *square = settings.findChild<QRadioButton *>("RBSquare");
};

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Accessibility::install(); }

    void tabEntersARadioGroupOnItsCheckedMember_data();
    void tabEntersARadioGroupOnItsCheckedMember();
    void aPressWithoutAClickLeavesTheTabStopOnTheCheckedMember();
    void arrowKeysStillMoveAndCheckWithinAGroup();

    void returnEnterAndSpacePressTheFocusedArrow_data();
    void returnEnterAndSpacePressTheFocusedArrow();
    void returnOnTheArrowStartsTheNextExerciseAsAClickDoes();
    void arrowKeysLeaveTheFocusOnTheArrow_data();
    void arrowKeysLeaveTheFocusOnTheArrow();

    void f10AndAltEnterTheMenuBarAndLeaveIt_data();
    void f10AndAltEnterTheMenuBarAndLeaveIt();
    void theEntrySelectedByTheKeyboardIsHighlighted();

    void internalsStayOutOfTheTree();
    void blocksAreNamedByNumberAndState();
    void theArrowIsAButtonThatCanBePressed();
    void arrangementButtonsBelongToTheirFrame();
};

void TestAccessibility::tabEntersARadioGroupOnItsCheckedMember_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<bool>("backwards");
    // Members that are not first in their group's tab order: Qt's own rule
    // would enter the group on the first one.
    for (const char *member : { "RBLosowo", "RBCircle", "RBTriangle", "RBBlack", "RBRed", "RBDobrzeBrawo",
                                "RBNoAward", "RBAddOperPlus", "RBEqOperRownaSie" }) {
        QTest::addRow("%s, Tab", member) << member << false;
        QTest::addRow("%s, Shift+Tab", member) << member << true;
    }
}

void TestAccessibility::tabEntersARadioGroupOnItsCheckedMember()
{
    QFETCH(QString, member);
    QFETCH(bool, backwards);

    Program p;
    QVERIFY(p.openSettingsFromMenu());
    TFParametry &settings = p.parametry;
    auto *checked = settings.findChild<QRadioButton *>(member);
    QVERIFY(checked && checked->group());
    // As the defaults or "Anuluj zmiany" set it: not by a click.
    checked->setChecked(true);

    // From either end of the window's tab order up to the group.
    QWidget *start = settings.findChild<QWidget *>(backwards ? "CBRedWynik" : "BOK");
    start->setFocus(Qt::OtherFocusReason);
    QWidget *entered = nullptr;
    for (int step = 0; step < 60 && !entered; ++step) {
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab);
        auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        if (button && button->group() == checked->group())
            entered = button;
    }
    QVERIFY(entered);
    QCOMPARE(entered->objectName(), member);
}

void TestAccessibility::aPressWithoutAClickLeavesTheTabStopOnTheCheckedMember()
{
    ShapeGroupShown shapes;
    QVERIFY(shapes.show());
    auto *circle = shapes.circle;
    auto *square = shapes.square;

    // A press that slides off the button takes the focus but checks nothing.
    square->setFocus(Qt::MouseFocusReason);
    QVERIFY(square->hasFocus() && !square->isChecked());
    shapes.settings.findChild<QWidget *>("BOK")->setFocus(Qt::OtherFocusReason);

    QVERIFY(circle->focusPolicy() & Qt::TabFocus);
    QVERIFY(!(square->focusPolicy() & Qt::TabFocus));
}

void TestAccessibility::arrowKeysStillMoveAndCheckWithinAGroup()
{
    ShapeGroupShown shapes;
    QVERIFY(shapes.show());
    auto *circle = shapes.circle;
    auto *square = shapes.square;
    circle->setFocus(Qt::TabFocusReason);

    QTest::keyClick(circle, Qt::Key_Down);
    QVERIFY(square->hasFocus());
    QVERIFY(square->isChecked());
    QVERIFY(shapes.p.options.isChecked(O::RBSquare));
    // The new checked member is the group's tab stop now.
    QVERIFY(square->focusPolicy() & Qt::TabFocus);
    QVERIFY(!(circle->focusPolicy() & Qt::TabFocus));
}

void TestAccessibility::returnEnterAndSpacePressTheFocusedArrow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("heldBack");
    QTest::addColumn<int>("presses");

    QTest::newRow("Return") << int(Qt::Key_Return) << false << true << false << 1;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << false << true << false << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << false << true << false << 1;
    QTest::newRow("Return held: its repeats") << int(Qt::Key_Return) << true << true << false << 0;
    QTest::newRow("another key") << int(Qt::Key_A) << false << true << false << 0;
    QTest::newRow("Return, arrow disabled") << int(Qt::Key_Return) << false << false << false << 0;
    QTest::newRow("Return, keys held back") << int(Qt::Key_Return) << false << true << true << 0;
    QTest::newRow("Enter, keys held back") << int(Qt::Key_Enter) << false << true << true << 0;
    QTest::newRow("Space, keys held back") << int(Qt::Key_Space) << false << true << true << 0;
}

void TestAccessibility::returnEnterAndSpacePressTheFocusedArrow()
{
    QFETCH(int, key);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, enabled);
    QFETCH(bool, heldBack);
    QFETCH(int, presses);

    QWidget window;
    auto *arrow = new ArrowPanel(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    arrow->setFocus();
    arrow->setEnabled(enabled);
    arrow->setKeysHeldBack(heldBack);
    QSignalSpy clicked(arrow, &ArrowPanel::clicked);

    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(arrow, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(arrow, &release);
    QCOMPARE(clicked.count(), presses);

    // Held back, the mouse still presses it.
    if (heldBack) {
        QTest::mouseClick(arrow, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }
}

void TestAccessibility::returnOnTheArrowStartsTheNextExerciseAsAClickDoes()
{
    Program p;
    QVERIFY(p.startWith({ 3, 4, 1, 5 }, 1, 2));
    QVERIFY(p.snap());
    p.fire(p.inside.TimerPokazScalone);
    QTest::keyClicks(p.ui().EWynik, "7");
    ArrowPanel *arrow = p.ui().PDalej;
    QVERIFY(arrow->hasFocus());
    p.fire(p.inside.TimerPDalej);
    QVERIFY(p.fire(p.inside.TimerNagroda));
    p.options.setCount(O::EPoziom, 6);

    QTest::keyClick(arrow, Qt::Key_Return);

    QVERIFY(!p.model().merged());
    QCOMPARE(p.blockCount(), 6);
    QVERIFY(p.ui().EWynik->isHidden());
    QVERIFY(!arrow->isEnabled());
    QVERIFY(arrow->hasDefaultColor());
    QVERIFY(!p.inside.TimerPDalej->isEnabled());
    QCOMPARE(p.inside.TimerPDalej->interval(), int(p.inside.SavedPDalejInterval()));
}

void TestAccessibility::arrowKeysLeaveTheFocusOnTheArrow_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Left") << int(Qt::Key_Left);
    QTest::newRow("Right") << int(Qt::Key_Right);
    QTest::newRow("Up") << int(Qt::Key_Up);
    QTest::newRow("Down") << int(Qt::Key_Down);
}

void TestAccessibility::arrowKeysLeaveTheFocusOnTheArrow()
{
    QFETCH(int, key);

    // A button would hand the focus to its neighbour; the arrow keeps it,
    // so that Return still leads to the next exercise.
    QWidget window;
    auto *before = new QPushButton(QStringLiteral("before"), &window);
    auto *arrow = new ArrowPanel(&window);
    auto *after = new QPushButton(QStringLiteral("after"), &window);
    arrow->move(0, 40);
    after->move(0, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    arrow->setFocus();
    QVERIFY(arrow->hasFocus());

    QTest::keyClick(arrow, Qt::Key(key));
    QVERIFY(arrow->hasFocus());
    QVERIFY(!before->hasFocus() && !after->hasFocus());
}

void TestAccessibility::f10AndAltEnterTheMenuBarAndLeaveIt_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("F10") << int(Qt::Key_F10);
    QTest::newRow("Alt") << int(Qt::Key_Alt);
}

void TestAccessibility::f10AndAltEnterTheMenuBarAndLeaveIt()
{
    QFETCH(int, key);
    Program p;
    QVERIFY(p.start());
    QVERIFY(QTest::qWaitForWindowActive(&p.operacje));
    QMenuBar *bar = p.ui().MainMenu1;
    QWidget *before = QApplication::focusWidget();
    QVERIFY(before);

    // Alt alone enters the bar when it is let go, as on every desktop.
    const auto press = [&p, key] {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &p.operacje;
        if (key == Qt::Key_Alt) {
            QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(target, Qt::Key_Alt);
        } else {
            QTest::keyClick(target, Qt::Key(key));
        }
    };
    press();
    QTRY_VERIFY(bar->hasFocus());
    QCOMPARE(bar->activeAction(), p.ui().MenuItem1);
    // Right passes the disabled spacer.
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->activeAction(), p.ui().MenuItemWyniki);
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->activeAction(), p.ui().MenuItem3);
    QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(bar->activeAction(), p.ui().MenuItemWyniki);
    QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(bar->activeAction(), p.ui().MenuItem1);

    // The same key leaves it, and the focus goes back.
    press();
    QTRY_VERIFY(!bar->hasFocus());
    QCOMPARE(QApplication::focusWidget(), before);

    // Entered one way, F10 leaves it too.
    press();
    QTRY_VERIFY(bar->hasFocus());
    QTest::keyClick(bar, Qt::Key_F10);
    QTRY_VERIFY(!bar->hasFocus());
    QCOMPARE(QApplication::focusWidget(), before);

    // Return on an entry opens its window.
    press();
    QTRY_VERIFY(bar->hasFocus());
    QTest::keyClick(bar, Qt::Key_Return);
    QTRY_VERIFY(p.parametry.isVisible());
    p.parametry.close();
}

void TestAccessibility::theEntrySelectedByTheKeyboardIsHighlighted()
{
    Program p;
    QVERIFY(p.start());
    QVERIFY(QTest::qWaitForWindowActive(&p.operacje));
    QMenuBar *bar = p.ui().MainMenu1;
    // Each style highlights in its own way; the entry must look different
    // while the keyboard has it, and as before once it is left.
    const auto entry = [bar](QAction *action) { return bar->grab(bar->actionGeometry(action)).toImage(); };
    const QImage settingsBefore = entry(p.ui().MenuItem1);
    const QImage aboutBefore = entry(p.ui().MenuItem3);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QTRY_VERIFY(bar->hasFocus());
    QVERIFY(entry(p.ui().MenuItem1) != settingsBefore);
    QCOMPARE(entry(p.ui().MenuItem3), aboutBefore);
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(entry(p.ui().MenuItem1), settingsBefore);
    QVERIFY(entry(p.ui().MenuItem3) != aboutBefore);
    // Announced to assistive technology as the entry it is.
    QAccessibleInterface *item = accessible(bar)->child(2);
    QCOMPARE(item->role(), QAccessible::MenuItem);
    QCOMPARE(item->text(QAccessible::Name), QStringLiteral("o programie"));
    QVERIFY(item->state().hotTracked);
    // Qt tells of the selected entry by its place among all of the bar's
    // actions, the spacer counted: that place names the same entry.
    const int place = int(bar->actions().indexOf(p.ui().MenuItem3));
    QCOMPARE(place, 3);
    QCOMPARE(accessible(bar)->child(place)->object(), p.ui().MenuItem3);

    QTest::keyClick(bar, Qt::Key_Escape);
    QVERIFY(!bar->hasFocus());
    QCOMPARE(entry(p.ui().MenuItem3), aboutBefore);
}

void TestAccessibility::internalsStayOutOfTheTree()
{
    Program p;
    QVERIFY(p.start());
    QAccessibleInterface *area = accessible(p.ui().centralwidget);
    QList<QObject *> shown;
    for (int i = 0; i < area->childCount(); ++i)
        shown << area->child(i)->object();
    QList<QObject *> internals { p.ui().Edit1 };
    for (int k = 1; k <= TFOperacje::MarkerCount; ++k)
        internals << p.inside.marker(k);
    for (QObject *internal : internals)
        QVERIFY2(!shown.contains(internal), qPrintable(internal->objectName()));
    // Hidden until they are needed, and so not there either.
    QVERIFY(!shown.contains(p.ui().EWynik));
    QVERIFY(!shown.contains(p.ui().BKropkuj));
    for (int i = 1; i <= p.blockCount(); ++i)
        QVERIFY(shown.contains(p.block(i)));

    QCOMPARE(childNames(accessible(p.ui().MainMenu1)), QStringList({ "Ustawienia", "Wyniki", "o programie" }));
}

void TestAccessibility::blocksAreNamedByNumberAndState()
{
    Program p;
    QVERIFY(p.startWith({ 3, 4, 1, 5 }, 1, 2));
    QAccessibleInterface *first = accessible(p.block(1));
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Klocek: 3"));
    // The shown dots and the digit; hidden dots are not there.
    QStringList expected { "3", "Kropka", "Kropka", "Kropka" };
    QStringList names = childNames(first);
    names.sort();
    QCOMPARE(names, expected);
    QCOMPARE(first->child(1)->role(), QAccessible::Graphic);

    p.dragTo(p.block(1), QPoint(100, p.lineTop() + 60));
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Klocek: 3, w polu działania"));
    QVERIFY(p.snap());
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Klocek: 3, w polu działania, połączony"));
    QAccessibleInterface *other = accessible(p.block(3));
    QCOMPARE(other->text(QAccessible::Name), QStringLiteral("Klocek: 1, przyciemniony"));
    QVERIFY(other->state().disabled);

    p.fire(p.inside.TimerPokazScalone);
    QAccessibleInterface *merged = accessible(p.ex().MergedPanel.data());
    QCOMPARE(merged->text(QAccessible::Name), QStringLiteral("Klocek: 3 + 4"));
    QCOMPARE(merged->childCount(), 7);
    // The two blocks under it are out of sight and out of the tree.
    QAccessibleInterface *area = accessible(p.ui().centralwidget);
    QCOMPARE(area->indexOfChild(first), -1);
    QVERIFY(area->indexOfChild(merged) >= 0);

    // A dot pressed for counting is away for a moment.
    TMojShape *dot = p.ex().MergedPanel->mergedShape(2);
    QVERIFY(dot && dot->isVisible());
    QTest::mousePress(dot, Qt::LeftButton);
    QVERIFY(dot->isHidden());
    QCOMPARE(merged->childCount(), 6);
    p.fire(p.inside.TimerBlink);
    QCOMPARE(merged->childCount(), 7);
}

void TestAccessibility::theArrowIsAButtonThatCanBePressed()
{
    Program p;
    QVERIFY(p.start());
    QAccessibleInterface *arrow = accessible(p.ui().PDalej);
    QCOMPARE(arrow->role(), QAccessible::Button);
    QCOMPARE(arrow->text(QAccessible::Name), QStringLiteral("Dalej"));
    QVERIFY(arrow->state().disabled);

    QSignalSpy clicked(p.ui().PDalej, &ArrowPanel::clicked);
    arrow->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    QCOMPARE(clicked.count(), 0);

    p.ui().PDalej->setEnabled(true);
    QVERIFY(arrow->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    arrow->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(clicked.count(), 1);
}

void TestAccessibility::arrangementButtonsBelongToTheirFrame()
{
    Program p;
    QAccessibleInterface *frame = accessible(p.parametry.findChild<QWidget *>("RGUlozenie"));
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Sposób ułożenia kształtów"));
    QCOMPARE(childNames(frame), QStringList({ "Linia", "Domino", "Losowo" }));
    QAccessibleInterface *linia = frame->child(0);
    QCOMPARE(linia->role(), QAccessible::RadioButton);
    p.options.check(O::RBLinia);
    QVERIFY(linia->state().checked);
    p.options.check(O::RBDomino);
    QVERIFY(!linia->state().checked);
    QCOMPARE(linia->parent()->object(), frame->object());
    QVERIFY(!childNames(accessible(&p.parametry)).contains("Linia"));
    // Children of their frame, in the group of their own.
    QCOMPARE(linia->object()->parent(), frame->object());
    QCOMPARE(qobject_cast<QAbstractButton *>(linia->object())->group()->buttons().size(), 3);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
