// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/Unit4.h"

#include "quiz/Captions.h"
#include "ui/Facts.h"
#include "ui/forms/Look.h"

#include <QLabel>

namespace {

// The wrong window, as designed.
ui::VerdictWindow::Layout Design()
{
    // The 75 x 25 button placed at (304, 184) ends at (379, 209), inside the client area of 443 x
    // 240.
    return { "Form4", ui::WrongTitle, { 443, 240 }, ui::Q(quiz::WrongCaption), { 32, 32 },
        { 304, 184 } };
}

}

TForm4::TForm4(const ui::Pictures& pictures)
    : VerdictWindow(Design(), pictures)
{
}

void TForm4::ShowCorrection(const std::optional<quiz::Text>& correction)
{
    const QString word = ui::Q(quiz::WrongCaption).trimmed();
    if (!correction) {
        if (Label2)
            Label2->hide();
        setAccessibleDescription(word);
        return;
    }
    // Made the first time a class shows the right answer: in the question's own type,
    // under the word, left of OK.
    if (!Label2) {
        Label2 = ui::MakeLabel(this, "Label2", QString(), 40, 150);
        Label2->setFont(ui::PixelFont(QStringLiteral("Courier New"), 40, true));
    }
    Label2->setText(QString::fromStdString(correction->Shown));
    Label2->adjustSize();
    // Said as the window appears: the word, then the correction. Orca reads the window's
    // last label with its title, in place of the word's.
    const QString spoken = word + QStringLiteral(" ") + QString::fromStdString(correction->Spoken);
    Label2->setAccessibleName(spoken);
    setAccessibleDescription(spoken);
    Label2->show();
}
