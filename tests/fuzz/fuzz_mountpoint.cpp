// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as /proc/self/mountinfo and any program path: the settings folder is always
// "Numora KQ" at the root of a listed mount point (or of "/") that holds the program.
#include "SettingsDir.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The first line is the program's path, the rest the mount table.
    const std::size_t end = input.find('\n');
    const std::string program
        = "/" + std::string(input.substr(0, std::min(end, input.size())));
    const std::string_view table = end == std::string_view::npos ? "" : input.substr(end + 1);

    const auto mountPoints = settings::ParseMountPoints(table);
    const std::string root = settings::MountPointOf(program, mountPoints);
    if (root != "/" && std::find(mountPoints.begin(), mountPoints.end(), root) == mountPoints.end())
        std::abort();
    if (!program.starts_with(root)
        || (root != "/" && program.size() > root.size() && program[root.size()] != '/'))
        std::abort();
    const std::string folder = settings::LinuxSettingsDir(program, mountPoints);
    if (folder != root + (root.ends_with('/') ? "" : "/") + "Numora KQ")
        std::abort();
    return 0;
}
