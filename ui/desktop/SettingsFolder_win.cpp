// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/SettingsFolder.h"

#include "settings/FolderPath.h"

#include <QDir>

#include <string>

namespace ui {

std::filesystem::path SettingsFolderForProgram(const QString& programPath)
{
    // UTF-16 from end to end: a share such as \\SERVEUR\Élèves must not pass through
    // the ANSI code page.
    const std::wstring path = QDir::toNativeSeparators(programPath).toStdWString();
    return std::filesystem::path(settings::WindowsSettingsFolder(std::wstring_view(path)));
}

}
