// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPushButton;

namespace ui {

// A top-level window of the program: Qt's show and close events reach the window's
// FormShow and FormClose handlers, and Enter works the window's default button, on a
// check box or a radio row too, whatever the desktop.
class Form : public QWidget {
    Q_OBJECT

protected:
    // Run each time the program shows the window, after its labels took their size.
    virtual void FormShow() = 0;
    // Run when the pupil closes the window; the window then closes.
    virtual void FormClose() = 0;

    // Clicked by Enter unless the focus is on another button, which then takes it.
    QPushButton* defaultButton = nullptr;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool boxesWatched = false;
};

}
