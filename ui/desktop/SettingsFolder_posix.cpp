// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/SettingsFolder.h"

#include "settings/FolderPath.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace ui {

std::filesystem::path SettingsFolderForProgram(const QString& programPath)
{
    // A system whose root is no mount of its own (a chroot, a container) lists no mount
    // that holds the program: Qt 6.8 then names no device and gives the program's own
    // folder as the root, where the settings folder would never be. The root is then the
    // system's.
    const QStorageInfo storage(QFileInfo(programPath).absolutePath());
    const bool mounted = storage.isValid() && !storage.device().isEmpty();
    const QString root = mounted ? storage.rootPath() : QStringLiteral("/");
    return settings::SettingsFolderOnRoot(QFile::encodeName(root).toStdString());
}

}
