// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsDir.h"

namespace settings {

// Joins root and the folder's name; creates nothing on disk.
std::filesystem::path SettingsDirOnRoot(const std::filesystem::path& root)
{
    return root / std::string(SettingsFolderName);
}

}
