// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/SettingsFolder.h"

#include "settings/FolderPath.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace ui {

std::filesystem::path SettingsFolderForProgram(const QString& programPath)
{
    const QStorageInfo storage(QFileInfo(programPath).absolutePath());
    // A program in /media/key/bin on a volume mounted at /media/key gives /media/key; an unknown
    // volume falls back to the system root.
    const QString root = storage.isValid() ? storage.rootPath() : QStringLiteral("/");
    return settings::SettingsFolderOnRoot(QFile::encodeName(root).toStdString());
}

}
