// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/Plugins.h"

#include <QCoreApplication>

namespace ui {

// Lists the program's own folder first, then the plugin directory, resolved against it unless
// absolute.
QStringList PluginFolders()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return { programDir.path(), programDir.filePath(QStringLiteral(NUMORA_PLUGIN_DIR)) };
}

}
