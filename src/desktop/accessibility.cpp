// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPointer>

#include <optional>

namespace {

constexpr char KeptOut[] = "welmoraAccessibleKeptOut";

// What the tree shows under one of the program's own widgets: its shown
// children that are not kept out. A hidden control is not there for anyone
// who looks at the window either.
QList<QWidget *> treeChildren(const QWidget *widget)
{
    QList<QWidget *> children;
    for (QObject *object : widget->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && !child->isWindow() && !child->isHidden() && !Accessibility::isKeptOut(child))
            children.append(child);
    }
    return children;
}

QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QChar(0x1)).remove(QLatin1Char('&')).replace(QChar(0x1), QLatin1Char('&'));
    return text;
}

QString classInfo(const QMetaObject *meta, const char *name)
{
    const int index = meta->indexOfClassInfo(name);
    return index < 0 ? QString() : QString::fromUtf8(meta->classInfo(index).value());
}

// The default name a class gives its widgets, marked there with QT_TR_NOOP
// and so translated in the context of the class that declares it.
QString defaultName(const QMetaObject *meta)
{
    const int index = meta->indexOfClassInfo("AccessibleName");
    if (index < 0)
        return {};
    const QMetaObject *declaring = meta;
    while (declaring->superClass() && index < declaring->classInfoOffset())
        declaring = declaring->superClass();
    return QCoreApplication::translate(declaring->className(), meta->classInfo(index).value());
}

std::optional<QAccessible::Role> classRole(const QMetaObject *meta)
{
    const QString key = classInfo(meta, "AccessibleRole");
    if (key.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int role = QMetaEnum::fromType<QAccessible::Role>().keyToValue(key.toLatin1().constData(), &ok);
    return ok ? std::optional(QAccessible::Role(role)) : std::nullopt;
}

// One of the program's own widgets as Qt describes any widget, with the role
// and default name its class gives, and its children as above.
class WidgetAccessible : public QAccessibleWidget
{
public:
    WidgetAccessible(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    int childCount() const override { return int(treeChildren(widget()).size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = treeChildren(widget());
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(treeChildren(widget()).indexOf(qobject_cast<QWidget *>(child->object())));
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The topmost child first: later children are painted over earlier ones.
        const QList<QWidget *> children = treeChildren(widget());
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            QAccessibleInterface *child = QAccessible::queryAccessibleInterface(*it);
            if (child && child->rect().contains(x, y))
                return child;
        }
        return nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = defaultName(widget()->metaObject());
        return text;
    }
};

// An entry of a menu bar; the program's menus have no submenus.
class MenuEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MenuEntryAccessible(QMenuBar *owner, QAction *action)
        : m_owner(owner)
        , m_action(action)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    bool isValid() const override { return m_owner && m_action; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override { return m_owner ? m_owner->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_owner); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!m_action)
            return {};
        switch (t) {
        case QAccessible::Name:
            return withoutMnemonic(m_action->text());
        case QAccessible::Description:
            return m_action->statusTip();
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = m_owner->actionGeometry(m_action);
        return QRect(m_owner->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.disabled = !m_action->isEnabled();
        state.invisible = !m_action->isVisible() || !m_owner->isVisible();
        state.focusable = true;
        state.checkable = m_action->isCheckable();
        state.checked = m_action->isChecked();
        state.hotTracked = m_owner->activeAction() == m_action;
        return state;
    }

    QStringList actionNames() const override
    {
        return m_action && m_action->isEnabled() ? QStringList { pressAction() } : QStringList {};
    }

    void doAction(const QString &actionName) override
    {
        // The entries open modal windows; they open after the answer.
        if (actionName == pressAction() && m_action && m_action->isEnabled())
            QMetaObject::invokeMethod(m_action, &QAction::trigger, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QMenuBar> m_owner;
    QPointer<QAction> m_action;
};

// A menu bar without the entries kept out of the tree.
class MenuBarAccessible : public QAccessibleWidget
{
public:
    explicit MenuBarAccessible(QMenuBar *bar)
        : QAccessibleWidget(bar, QAccessible::MenuBar)
    {
    }

    int childCount() const override { return int(entries().size()); }

    QAccessibleInterface *child(int index) const override
    {
        // Qt names the entry that the keyboard selects by its place among
        // all of the bar's actions, kept-out ones included; the spacer is
        // disabled and never selected, so a place beyond the entries shown
        // is taken as such a place.
        const QList<QAction *> list = entries();
        const QList<QAction *> all = menuBar()->actions();
        QAction *action = nullptr;
        if (index >= 0 && index < list.size())
            action = list.at(index);
        else if (index >= 0 && index < all.size() && !Accessibility::isKeptOut(all.at(index)))
            action = all.at(index);
        if (!action)
            return nullptr;
        QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(action);
        if (!entry) {
            entry = new MenuEntryAccessible(menuBar(), action);
            QAccessible::registerAccessibleInterface(entry);
        }
        return entry;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(entries().indexOf(qobject_cast<QAction *>(child->object()))) : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface *entry = child(i);
            if (entry && entry->rect().contains(x, y))
                return entry;
        }
        return nullptr;
    }

private:
    QMenuBar *menuBar() const { return static_cast<QMenuBar *>(widget()); }

    QList<QAction *> entries() const
    {
        QList<QAction *> list;
        for (QAction *action : menuBar()->actions()) {
            if (!Accessibility::isKeptOut(action))
                list.append(action);
        }
        return list;
    }
};

// A frame of radio buttons, for a screen reader as a plain container (the
// client role, a filler on the accessibility bus). Each button is labelled
// by the frame (Qt's own relation), and Orca reads that label as it enters
// the group; read as a panel besides, the frame's name would be said twice.
class RadioFrameAccessible : public QAccessibleWidget
{
public:
    explicit RadioFrameAccessible(QGroupBox *frame)
        : QAccessibleWidget(frame, QAccessible::Client)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = withoutMnemonic(static_cast<QGroupBox *>(widget())->title()).trimmed();
        return text;
    }
};

bool holdsRadioButtons(const QGroupBox *frame)
{
    return !frame->title().isEmpty() && frame->findChild<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly);
}

QAccessibleInterface *createInterface(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    // Qt asks once for every class up the object's hierarchy; the answer is
    // given at the first question, for the object's own class.
    if (!widget || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto *bar = qobject_cast<QMenuBar *>(widget))
        return new MenuBarAccessible(bar);
    if (auto *frame = qobject_cast<QGroupBox *>(widget); frame && holdsRadioButtons(frame))
        return new RadioFrameAccessible(frame);
    if (const auto role = classRole(widget->metaObject()))
        return new WidgetAccessible(widget, *role);
    return nullptr;
}

// Keeps the checked member of one group the group's only tab stop.
class CheckedMemberTabStop : public QObject
{
public:
    explicit CheckedMemberTabStop(QButtonGroup *group)
        : QObject(group)
        , m_group(group)
    {
        connect(group, &QButtonGroup::buttonToggled, this, &CheckedMemberTabStop::update);
        for (QAbstractButton *button : group->buttons())
            button->installEventFilter(this);
        update();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Qt makes the member that takes the focus the tab stop, even one
        // that a press without a click left unchecked; the checked member
        // takes that back when the focus leaves.
        if (event->type() == QEvent::FocusOut)
            update();
        return false;
    }

private:
    void update()
    {
        const QAbstractButton *checked = m_group->checkedButton();
        if (!checked)
            return;
        for (QAbstractButton *button : m_group->buttons()) {
            const int policy = button->focusPolicy();
            button->setFocusPolicy(Qt::FocusPolicy(button == checked ? policy | Qt::TabFocus
                                                                     : policy & ~Qt::TabFocus));
        }
    }

    QButtonGroup *m_group;
};

// The notification that Accessibility::announce shows: nothing to see, a
// name to be read.
class Announcement : public QWidget
{
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "Notification")

public:
    explicit Announcement(QWidget *window)
        : QWidget(window)
    {
        setObjectName(QStringLiteral("welmoraAnnouncement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }
};

} // namespace

namespace Accessibility {

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(createInterface);
}

void keepOut(QObject *object)
{
    if (!object || isKeptOut(object))
        return;
    object->setProperty(KeptOut, true);
    // Gone from the tree, as a hidden control is.
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && QAccessible::isActive() && widget->isVisible()) {
        QAccessibleEvent gone(widget, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&gone);
    }
}

bool isKeptOut(const QObject *object)
{
    return object && object->property(KeptOut).toBool();
}

void tabOntoCheckedMember(QButtonGroup *group)
{
    new CheckedMemberTabStop(group);
}

void announce(QWidget *window, const QString &text)
{
    if (!window)
        return;
    auto *announcement = window->findChild<Announcement *>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcement)
        announcement = new Announcement(window);
    // Shown anew, it is read anew; it stays until the next one.
    announcement->hide();
    announcement->setAccessibleName(text);
    announcement->show();
    announcement->lower();
}

} // namespace Accessibility

#include "accessibility.moc"
