// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/Unit4.h"

#include "quiz/Captions.h"
#include "ui/Facts.h"
#include "ui/forms/Look.h"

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
