#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

inline constexpr std::string_view SettingsFolderName = "Numora KQ";

// The drive part of a Windows path: "C:" for "C:\...", "\\server\share" for a network
// path (either slash accepted), empty otherwise.
std::string WindowsDrivePart(std::string_view path);

// Drive part of the program path + "\Numora KQ".
std::string WindowsSettingsDir(std::string_view programPath);

// The mount points listed in the text of /proc/self/mountinfo, escapes decoded.
std::vector<std::string> ParseMountPoints(std::string_view mountinfo);

// The deepest mount point that holds the absolute path ("/" when none does).
std::string MountPointOf(std::string_view path, const std::vector<std::string>& mountPoints);

// Mount point of the filesystem holding the program + "/Numora KQ": a program on a USB
// key mounted at /media/eleve/CLE keeps its settings in /media/eleve/CLE/Numora KQ.
std::string LinuxSettingsDir(
    std::string_view programPath, const std::vector<std::string>& mountPoints);

// The settings folder of the running program, by the rule of its platform.
std::filesystem::path SettingsDirForProgram(const std::filesystem::path& programPath);

}
