// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/Centring.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

    // The window manager's frame around a top-level window: its own once it has been on
    // screen, else that of another window of the program (they share the manager's look).
    QMargins FrameMargins(const QWidget* window)
    {
        if (const QWindow* handle = window->windowHandle();
            handle && !handle->frameMargins().isNull())
            return handle->frameMargins();
        const auto windows = QGuiApplication::topLevelWindows();
        for (const QWindow* other : windows) {
            if (!other->frameMargins().isNull())
                return other->frameMargins();
        }
        return {};
    }

    void CentreOnScreen(QWidget* window)
    {
        const QScreen* screen
            = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        // The frame is what is centred. The client area is placed inside it explicitly:
        // QWidget::move() takes the frame's corner only once the widget itself has caught
        // up with the frame the window manager reported, which it may not have yet.
        const QMargins margins = FrameMargins(window);
        QRect frame(QPoint(), window->size().grownBy(margins));
        frame.moveCenter(screen->availableGeometry().center());
        const QPoint client = frame.topLeft() + QPoint(margins.left(), margins.top());
        if (QWindow* handle = window->windowHandle())
            handle->setPosition(client);
        else
            window->move(frame.topLeft());
    }

    // Keeps one window centred without fighting anyone: the window is placed at each
    // showing, from the frame it had or that the program's other windows have, and moved
    // once more when it first appears, should the frame that the window manager then
    // reports be off centre. After that it is left alone, so a window the pupil moved
    // stays where it was dropped.
    class Centring final : public QObject {
    public:
        explicit Centring(QWidget* window)
            : QObject(window)
            , window(window)
        {
        }

        void Place()
        {
            CentreOnScreen(window);
            QWindow* handle = window->windowHandle();
            if (!handle)
                return;
            // A showing may come with a new native window.
            if (handle != watched) {
                handle->installEventFilter(this);
                watched = handle;
            }
            awaitingFirstExpose = true;
        }

    protected:
        bool eventFilter(QObject* object, QEvent* event) override
        {
            if (object == watched && awaitingFirstExpose && event->type() == QEvent::Expose
                && watched->isExposed()) {
                awaitingFirstExpose = false;
                const QScreen* screen = watched->screen();
                QRect frame = watched->frameGeometry();
                if (screen) {
                    const QPoint centre = screen->availableGeometry().center();
                    if ((frame.center() - centre).manhattanLength() > 1) {
                        frame.moveCenter(centre);
                        watched->setFramePosition(frame.topLeft());
                    }
                }
            }
            return false;
        }

    private:
        QWidget* window;
        QPointer<QWindow> watched;
        bool awaitingFirstExpose = false;
    };

}

void CentreWhenShown(QWidget* window)
{
    // Centring has no meta-object of its own, which qobject_cast would need.
    Centring* centring = nullptr;
    for (QObject* child : window->children()) {
        if ((centring = dynamic_cast<Centring*>(child)))
            break;
    }
    if (!centring)
        centring = new Centring(window);
    centring->Place();
}

}
