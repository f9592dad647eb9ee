// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <filesystem>

namespace ui {

// The settings folder of the program at this path: on Windows the drive part of the path
// + "\Numora KQ", kept wide all the way; elsewhere the root of the mounted filesystem
// that holds the program + "/Numora KQ".
std::filesystem::path SettingsFolderForProgram(const QString& programPath);

}
