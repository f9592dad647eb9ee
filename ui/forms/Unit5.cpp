// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/Unit5.h"

#include "quiz/Captions.h"
#include "ui/Facts.h"
#include "ui/forms/Look.h"

namespace {

// The right window, as designed.
ui::VerdictWindow::Layout Design()
{
    // The button starts at (328, 160) and, being 75 x 25, ends at (403, 185), inside the 433 x 217
    // client area.
    return { "Form5", ui::RightTitle, { 433, 217 }, ui::Q(quiz::RightCaption), { 40, 24 },
        { 328, 160 } };
}

}

TForm5::TForm5(const ui::Pictures& pictures)
    : VerdictWindow(Design(), pictures)
{
}
