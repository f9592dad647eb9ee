// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFolder.h"

#include "SettingsDir.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace ui {

std::filesystem::path SettingsFolderForProgram(const QString& programPath)
{
    const QStorageInfo storage(QFileInfo(programPath).absolutePath());
    const QString root = storage.isValid() ? storage.rootPath() : QStringLiteral("/");
    return settings::SettingsDirOnRoot(QFile::encodeName(root).toStdString());
}

}
