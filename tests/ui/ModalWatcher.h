// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Facts.h"
#include "ui/forms/Look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

// Dismisses every modal window as soon as it is up and writes what it saw into the log:
// "window: <title>" for a verdict, "message: <text>" or "error box: <text>" for a message box.
// Assertions stay with the test, after the modal loop has returned.
class ModalWatcher : public QObject {
public:
    enum class Dismiss { Enter, CloseBox, ClickOk };

    explicit ModalWatcher(QStringList& log)
        : log(log)
    {
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, this, &ModalWatcher::Check);
        timer.start();
    }

    Dismiss how = Dismiss::Enter;
    // What assistive technology was told of each box, where it differs from its text.
    QStringList spoken;

private:
    void Check()
    {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            const bool error = box->icon() == QMessageBox::Critical;
            const bool plain = box->icon() == QMessageBox::NoIcon
                && box->windowTitle() == ui::Q(ui::MessageTitle);
            log << (error ? "error box: " : plain ? "message: " : "unexpected box: ") + box->text();
            if (!box->accessibleDescription().isEmpty())
                spoken << box->accessibleDescription();
        } else {
            log << "window: " + modal->windowTitle();
        }
        switch (how) {
        case Dismiss::Enter:
            QTest::keyClick(modal, Qt::Key_Return);
            break;
        case Dismiss::CloseBox:
            modal->close();
            break;
        case Dismiss::ClickOk:
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->button(QMessageBox::Ok)->click();
            else
                modal->findChild<QAbstractButton*>("BitBtn1")->click();
            break;
        }
    }

    QStringList& log;
    QTimer timer;
};
