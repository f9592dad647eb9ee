// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/Fonts.h"

#include <QFont>
#include <QString>

namespace ui {

// Named outright rather than left to fontconfig's aliases, which a desktop's platform
// theme can bypass: the Liberation faces have the metrics of the faces the layouts are
// made for.
void UseClassicFonts()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(
        QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

}
