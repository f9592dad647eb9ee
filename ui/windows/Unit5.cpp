// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/Unit5.h"

// Passes VerdictWindow the name, title, measures and "Juste !" text of this verdict, with the
// pictures.
TForm5::TForm5(const ui::Pictures& pictures)
    : VerdictWindow({ "Form5", QStringLiteral("Numora - Juste"), { 433, 217 },
                        QStringLiteral(" Juste ! "), { 40, 24 }, { 328, 160 } },
        pictures)
{
}
