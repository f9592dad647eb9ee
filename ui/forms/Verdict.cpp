// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/Verdict.h"

#include "ui/forms/Centring.h"
#include "ui/forms/Look.h"
#include "ui/forms/Pictures.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace ui {

VerdictWindow::VerdictWindow(const Layout& layout, const Pictures& pictures)
{
    setObjectName(QString::fromLatin1(layout.name));
    SetUpWindow(this, layout.title);
    setFixedSize(layout.client);
    // Input to the program's other windows is blocked until the verdict is dismissed.
    setModal(true);

    QLabel* const word = MakeLabel(this, "Label1", layout.word, layout.label.x(), layout.label.y());
    word->setFont(PixelFont(QStringLiteral("Times New Roman"), 96, false, true));
    // Read out when the window appears: "Juste !" or "Faux !", without the blanks.
    word->setAccessibleName(layout.word.trimmed());
    setAccessibleDescription(layout.word.trimmed());
    QPushButton* const ok
        = MakeOkButton(this, pictures, layout.button.x(), layout.button.y(), 75, 25);
    // accept() hides the dialog and ends the exec() that GameScreen is waiting in.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void VerdictWindow::showEvent(QShowEvent* event)
{
    FitLabels(this);
    // A spontaneous show event comes from the window system, for example on restoring a minimised
    // window; skipping it leaves the window where the user has moved it.
    if (!event->spontaneous())
        CentreWhenShown(this);
    QDialog::showEvent(event);
}

}
