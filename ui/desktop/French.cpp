// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/French.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

bool SpeakFrench()
{
    // The application owns the translator, because installing it does not transfer ownership and
    // it must outlive this call.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A failed load leaves nothing behind on the application.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}
