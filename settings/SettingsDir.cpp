#include "SettingsDir.h"

#include <fstream>
#include <sstream>

namespace settings {

namespace {

    bool IsSlash(char c) { return c == '\\' || c == '/'; }

    // mountinfo writes a space as \040, a tab as \011, a line feed as \012, a backslash as \134.
    std::string DecodeOctalEscapes(std::string_view field)
    {
        std::string decoded;
        for (std::size_t i = 0; i < field.size(); ++i) {
            if (field[i] == '\\' && i + 3 < field.size()) {
                const std::string_view digits = field.substr(i + 1, 3);
                if (digits.find_first_not_of("01234567") == std::string_view::npos) {
                    decoded += static_cast<char>(std::stoi(std::string(digits), nullptr, 8));
                    i += 3;
                    continue;
                }
            }
            decoded += field[i];
        }
        return decoded;
    }

    bool Holds(std::string_view mountPoint, std::string_view path)
    {
        if (mountPoint == "/")
            return path.starts_with('/');
        return path.starts_with(mountPoint)
            && (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
    }

}

std::string WindowsDrivePart(std::string_view path)
{
    if (path.size() >= 2 && path[1] == ':')
        return std::string(path.substr(0, 2));
    if (path.size() >= 2 && IsSlash(path[0]) && IsSlash(path[1])) {
        // \\server\share: up to the separator that follows the share name.
        std::size_t end = 2;
        int separators = 0;
        while (end < path.size()) {
            if (IsSlash(path[end]) && ++separators == 2)
                break;
            ++end;
        }
        return std::string(path.substr(0, end));
    }
    return {};
}

std::string WindowsSettingsDir(std::string_view programPath)
{
    return WindowsDrivePart(programPath) + '\\' + std::string(SettingsFolderName);
}

std::vector<std::string> ParseMountPoints(std::string_view mountinfo)
{
    std::vector<std::string> mountPoints;
    std::istringstream lines { std::string(mountinfo) };
    std::string line;
    while (std::getline(lines, line)) {
        // Fields: mount id, parent id, major:minor, root, mount point, ...
        std::istringstream fields(line);
        std::string id, parent, device, root, mountPoint;
        if (fields >> id >> parent >> device >> root >> mountPoint)
            mountPoints.push_back(DecodeOctalEscapes(mountPoint));
    }
    return mountPoints;
}

std::string MountPointOf(std::string_view path, const std::vector<std::string>& mountPoints)
{
    std::string deepest = "/";
    for (const std::string& mountPoint : mountPoints) {
        if (mountPoint.size() > deepest.size() && Holds(mountPoint, path))
            deepest = mountPoint;
    }
    return deepest;
}

std::string LinuxSettingsDir(
    std::string_view programPath, const std::vector<std::string>& mountPoints)
{
    std::string folder = MountPointOf(programPath, mountPoints);
    if (!folder.ends_with('/'))
        folder += '/';
    return folder + std::string(SettingsFolderName);
}

std::filesystem::path SettingsDirForProgram(const std::filesystem::path& programPath)
{
#ifdef _WIN32
    return std::filesystem::path(WindowsSettingsDir(programPath.string()));
#else
    std::ifstream mountinfo("/proc/self/mountinfo");
    std::ostringstream text;
    text << mountinfo.rdbuf();
    return LinuxSettingsDir(programPath.string(), ParseMountPoints(text.str()));
#endif
}

}
