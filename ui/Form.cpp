// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"

#include "Look.h"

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

}
