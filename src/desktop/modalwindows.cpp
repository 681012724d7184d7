// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "modalwindows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace {

// Keeps an open modal window within the user's reach. An event filter on the application notices
// when such a window is minimised or when a window it blocks is activated, and queues a call to
// bringForward(). That call restores and raises the modal, or on Wayland hides and shows it again.
// Two dynamic properties on the window steer the second way: one permits it, the other marks it
// while it lasts.
constexpr char reshowableProperty[] = "welmoraModalReshowable";
constexpr char reshowingProperty[] = "welmoraModalReshowing";

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Sees every event of the program, but looks only at two rare kinds.
class ModalKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::WindowStateChange:
            if (auto *window = qobject_cast<QWidget *>(watched);
                window && window->isWindow() && window->isModal() && window->isVisible()
                && window->isMinimized())
                bringForwardSoon(window);
            break;
        case QEvent::WindowActivate:
            if (auto *window = qobject_cast<QWidget *>(watched); window && window->isWindow()) {
                if (QWidget *modal = ModalWindows::blocking(window))
                    bringForwardSoon(modal);
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Once the event that told is handled: the window system may still be
    // busy with the minimising or the activation it reported.
    void bringForwardSoon(QWidget *modal)
    {
        QMetaObject::invokeMethod(
            this,
            [modal = QPointer<QWidget>(modal)] {
                // Checked anew because the call is queued: by now the modal may be deleted, closed
                // or covered by a newer one.
                if (modal && modal->isVisible() && QApplication::activeModalWidget() == modal)
                    ModalWindows::bringForward(modal);
            },
            Qt::QueuedConnection);
    }
};

} // namespace

namespace ModalWindows {

void showModal(QWidget *window)
{
    // Set before show(), since Qt ignores a change of modality on a visible window until it is
    // hidden and shown again.
    window->setWindowModality(Qt::ApplicationModal);
    window->setProperty(reshowableProperty, true);
    window->show();
}

bool isShownAgain(const QWidget *window)
{
    return window->property(reshowingProperty).toBool();
}

QWidget *blocking(const QWidget *window)
{
    QWidget *modal = QApplication::activeModalWidget();
    // A null window is blocked by whichever modal is open; a widget inside the modal is not
    // blocked by it.
    if (!modal || !modal->isVisible() || (window && modal == window->window()))
        return nullptr;
    return modal;
}

void bringForward(QWidget *modal)
{
    if (onWayland()) {
        // Hiding a dialog ends its exec(), so a window without the property is left alone.
        if (modal->property(reshowableProperty).toBool() && !modal->isActiveWindow()) {
            modal->setProperty(reshowingProperty, true);
            modal->hide();
            modal->show();
            modal->setProperty(reshowingProperty, false);
        }
        return;
    }
    if (modal->isMinimized())
        modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
    modal->raise();
    modal->activateWindow();
}

void keepInReach()
{
    static QPointer<ModalKeeper> keeper;
    // The QPointer clears when the keeper goes with its application, so a later application gets a
    // new one.
    if (keeper || !qApp)
        return;
    keeper = new ModalKeeper(qApp);
    qApp->installEventFilter(keeper);
}

} // namespace ModalWindows
