// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FolderPath.h"

namespace settings {

// Joins the root and the settings folder's name; creates nothing on disk.
std::filesystem::path SettingsFolderOnRoot(const std::filesystem::path& root)
{
    return root / std::string(SettingsFolderName);
}

}
