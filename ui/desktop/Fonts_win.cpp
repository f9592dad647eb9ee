// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/Fonts.h"

#include <QFont>
#include <QString>

namespace ui {

// Times New Roman and Courier New are the system's own; "MS Sans Serif" is a bitmap face
// that does not scale, whose outline successor is Microsoft Sans Serif.
void UseClassicFonts()
{
    QFont::insertSubstitution(
        QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"));
}

}
