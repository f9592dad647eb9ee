// SPDX-License-Identifier: GPL-3.0-or-later
// Any program path, narrow or wide: the settings folder is the path's drive part followed
// by "\Numora KQ", and the drive part is what a plain reading of the rule finds, cut the
// same way from the same path in UTF-16.
#include "settings/FolderPath.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Written from the rule, by searching rather than counting: a letter and a colon give
// "C:"; two leading slashes (either kind) give everything before the first slash that
// follows the share name, the whole path when there is none; anything else, nothing.
std::string ReferenceDrive(std::string_view path)
{
    constexpr std::string_view Slashes = "\\/";
    if (path.size() >= 2 && path[1] == ':')
        return std::string(path.substr(0, 2));
    if (path.size() < 2 || Slashes.find(path[0]) == std::string_view::npos
        || Slashes.find(path[1]) == std::string_view::npos)
        return {};
    const std::size_t afterServer = path.find_first_of(Slashes, 2);
    if (afterServer == std::string_view::npos)
        return std::string(path);
    const std::size_t afterShare = path.find_first_of(Slashes, afterServer + 1);
    return std::string(path.substr(0, afterShare));
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    const std::string drive = settings::WindowsDrivePart(path);
    if (drive != ReferenceDrive(path))
        std::abort();
    if (settings::WindowsSettingsFolder(path) != drive + "\\Numora KQ")
        std::abort();
    const std::u16string wide(path.begin(), path.end());
    const std::u16string wideDrive = settings::WindowsDrivePart(std::u16string_view(wide));
    if (wideDrive != std::u16string(drive.begin(), drive.end()))
        std::abort();
    return 0;
}
