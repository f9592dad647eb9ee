// SPDX-License-Identifier: GPL-3.0-or-later
// Any program path, narrow or wide: the settings folder is a leading part of the path
// (its drive letter or its \\server\share) followed by "\Numora KQ", and the narrow and
// wide rules agree.
#include "SettingsDir.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    const std::string drive = settings::WindowsDrivePart(path);
    if (!path.starts_with(drive))
        std::abort();
    if (settings::WindowsSettingsDir(path) != drive + "\\Numora KQ")
        std::abort();
    // The same bytes as UTF-16 code units give the same cut.
    const std::u16string wide(path.begin(), path.end());
    const std::u16string wideDrive = settings::WindowsDrivePart(std::u16string_view(wide));
    if (wideDrive.size() != drive.size())
        std::abort();
    return 0;
}
