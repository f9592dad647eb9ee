// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/Form.h"

#include "ui/forms/Centring.h"
#include "ui/forms/Look.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

namespace ui {

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous show is the window coming back from the task bar, not a showing.
    if (!event->spontaneous()) {
        if (!boxesWatched) {
            boxesWatched = true;
            const auto buttons = findChildren<QAbstractButton*>();
            for (QAbstractButton* button : buttons) {
                if (!qobject_cast<QPushButton*>(button))
                    button->installEventFilter(this);
            }
        }
        CentreWhenShown(this);
        FitLabels(this);
        FormShow();
    }
}

void Form::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (defaultButton && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        defaultButton->click();
    else
        QWidget::keyPressEvent(event);
}

// The GTK and GNOME platform themes (Xfce, LXDE, MATE, GNOME) count Enter among the keys
// that press the focused button, which would tick or untick a box: on the window's boxes
// and radio rows Enter goes to the default button instead, Space still ticks.
bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (defaultButton && qobject_cast<QAbstractButton*>(watched)
        && !qobject_cast<QPushButton*>(watched)
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (event->type() == QEvent::KeyPress)
                defaultButton->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}
