// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFolder.h"

#include "SettingsDir.h"

#include <QDir>

#include <string>

namespace ui {

std::filesystem::path SettingsFolderForProgram(const QString& programPath)
{
    // UTF-16 from end to end: a share such as \\SERVEUR\Élèves must not pass through
    // the ANSI code page.
    const std::wstring path = QDir::toNativeSeparators(programPath).toStdWString();
    return std::filesystem::path(settings::WindowsSettingsDir(std::wstring_view(path)));
}

}
