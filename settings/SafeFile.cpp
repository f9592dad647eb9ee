// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SafeFile.h"

#include "settings/Platform.h"

#include <cerrno>
#include <chrono>
#include <random>
#include <string>

namespace settings {

namespace {

    constexpr std::string_view TemporarySuffix = ".tmp";

    // "parametres.qdv.<digits>.tmp": the temporary files of that file, and nothing else.
    bool IsTemporaryOf(const std::string& name, const std::string& file)
    {
        if (!name.starts_with(file + '.') || !name.ends_with(TemporarySuffix))
            return false;
        const std::string_view middle = std::string_view(name).substr(
            file.size() + 1, name.size() - file.size() - 1 - TemporarySuffix.size());
        return !middle.empty() && middle.find_first_not_of("0123456789") == std::string::npos;
    }

    // A save killed between creating its temporary file and renaming it leaves the file
    // behind. One older than a minute belongs to no save still running.
    void RemoveStaleTemporaries(const std::filesystem::path& file)
    {
        const std::string name = file.filename().string();
        const auto cutoff = std::filesystem::file_time_type::clock::now() - StaleTemporaryAge;
        std::error_code error;
        std::filesystem::directory_iterator entry(file.parent_path(), error);
        for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
            std::error_code ignored;
            if (IsTemporaryOf(entry->path().filename().string(), name)
                && std::filesystem::is_regular_file(entry->symlink_status(ignored))
                && std::filesystem::last_write_time(entry->path(), ignored) < cutoff)
                std::filesystem::remove(entry->path(), ignored);
        }
    }

    // Opens a new file beside target under a name nobody else holds.
    int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary)
    {
        std::random_device entropy;
        for (int attempt = 0; attempt < 100; ++attempt) {
            temporary = target;
            temporary += "." + std::to_string(entropy()) + std::string(TemporarySuffix);
            const int fd = platform::CreateExclusive(temporary);
            if (fd >= 0 || errno != EEXIST)
                return fd;
        }
        return -1;
    }

    // For a folder the pupil may not write holding a file every account may write: the
    // new content goes over the old in one write and keeps its length, so a crash at any
    // moment leaves lines of the old or the new choice, never a broken line.
    bool RewriteInPlace(const std::filesystem::path& file, std::string_view data)
    {
        const int fd = platform::OpenExistingForWriting(file);
        if (fd < 0)
            return false;
        const bool written = platform::WriteAllAt(fd, data) && platform::Truncate(fd, data.size())
            && platform::FlushToDisk(fd);
        return platform::CloseFile(fd) && written;
    }

}

bool ReplaceFileContents(const std::filesystem::path& file, std::string_view data)
{
    RemoveStaleTemporaries(file);
    std::filesystem::path temporary;
    const int fd = CreateTemporary(file, temporary);
    if (fd < 0)
        return (errno == EACCES || errno == EPERM) && RewriteInPlace(file, data);
    const bool written = platform::WriteAllAt(fd, data) && platform::FlushToDisk(fd);
    const bool closed = platform::CloseFile(fd);
    if (written && closed && platform::RenameOver(temporary, file)) {
        platform::FlushFolder(file.parent_path());
        return true;
    }
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
}

std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, std::size_t limit)
{
    return platform::ReadRegularFile(file, limit);
}

}
