// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Facts.h"

#include <filesystem>
#include <string>
#include <string_view>

// Where the settings folder lies: "Numora KQ" at the root of the drive that holds the
// program. The root itself comes from the platform (ui/desktop/SettingsFolder_*.cpp).
namespace settings {

// The drive part of a Windows path: "C:" for "C:\...", "\\server\share" for a network
// path (either slash accepted), empty otherwise. Wide or narrow, never converted.
template <class Char> std::basic_string<Char> WindowsDrivePart(std::basic_string_view<Char> path)
{
    const auto isSlash = [](Char c) { return c == Char('\\') || c == Char('/'); };
    if (path.size() >= 2 && path[1] == Char(':'))
        return std::basic_string<Char>(path.substr(0, 2));
    if (path.size() >= 2 && isSlash(path[0]) && isSlash(path[1])) {
        // \\server\share: up to the separator that follows the share name.
        std::size_t end = 2;
        int separators = 0;
        while (end < path.size()) {
            if (isSlash(path[end]) && ++separators == 2)
                break;
            ++end;
        }
        return std::basic_string<Char>(path.substr(0, end));
    }
    return {};
}

// Drive part of the program path + "\Numora KQ".
template <class Char>
std::basic_string<Char> WindowsSettingsFolder(std::basic_string_view<Char> programPath)
{
    std::basic_string<Char> folder = WindowsDrivePart(programPath);
    folder += Char('\\');
    for (const char c : SettingsFolderName)
        folder += Char(c);
    return folder;
}

// The settings folder at the root of a mounted filesystem: a program on a USB key
// mounted at /media/eleve/CLE keeps its settings in /media/eleve/CLE/Numora KQ.
std::filesystem::path SettingsFolderOnRoot(const std::filesystem::path& root);

}
