// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Platform.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace settings::platform {

// Carries out the file steps of a save and a load with POSIX calls. A descriptor from either open
// function belongs to the caller, who writes, flushes and closes it; after a rename, FlushFolder
// syncs the directory, which holds the new name. CreateExclusive leaves errno set, so that a taken
// name (EEXIST) can be told from other failures. ReadRegularFile opens, checks and closes on its
// own.
int CreateExclusive(const std::filesystem::path& path)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

int OpenExistingForWriting(const std::filesystem::path& path)
{
    // O_NONBLOCK keeps a FIFO from holding up the open; fstat then judges the file actually
    // opened, not its name.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat status = {};
    if (fd >= 0 && (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool WriteAllAt(int fd, std::string_view data)
{
    off_t offset = 0;
    while (!data.empty()) {
        // May take fewer bytes than asked, so the loop continues from the offset reached.
        const ssize_t written = ::pwrite(fd, data.data(), data.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

bool Truncate(int fd, std::uint64_t size) { return ::ftruncate(fd, static_cast<off_t>(size)) == 0; }

bool FlushToDisk(int fd) { return ::fsync(fd) == 0; }

bool CloseFile(int fd) { return ::close(fd) == 0; }

bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

void FlushFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t limit)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::string> text;
    struct stat status = {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)
        && static_cast<std::uint64_t>(status.st_size) <= limit) {
        // One byte above the limit, so a file that grows after fstat is noticed and refused, not
        // cut short.
        std::string buffer(limit + 1, '\0');
        std::size_t size = 0;
        for (;;) {
            const ssize_t got = ::read(fd, buffer.data() + size, buffer.size() - size);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                // Only a clean end of file yields text; a read error leaves it empty.
                if (got == 0 && size <= limit)
                    text = buffer.substr(0, size);
                break;
            }
            size += static_cast<std::size_t>(got);
            if (size > limit)
                break;
        }
    }
    ::close(fd);
    return text;
}

}
