// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Platform.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

namespace settings::platform {

// Carries out the same file steps with the Windows C runtime and Win32 calls. Files are opened in
// binary mode, so line ends stay as given and byte counts match the file's size. A descriptor
// belongs to the caller until CloseFile, which must come before RenameOver, as a file held open
// this way cannot be moved. FlushFolder is empty because the rename itself asks for write-through.
int CreateExclusive(const std::filesystem::path& path)
{
    int fd = -1;
    _wsopen_s(&fd, path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _SH_DENYRW,
        _S_IREAD | _S_IWRITE);
    return fd;
}

int OpenExistingForWriting(const std::filesystem::path& path)
{
    // The attributes describe a link itself, not its target, so the reparse point flag is what
    // turns links away.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES
        || (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        return -1;
    int fd = -1;
    _wsopen_s(&fd, path.c_str(), _O_WRONLY | _O_BINARY, _SH_DENYRW, _S_IREAD | _S_IWRITE);
    return fd;
}

bool WriteAllAt(int fd, std::string_view data)
{
    // _write has no offset argument, so the position is set to the start first.
    if (_lseeki64(fd, 0, SEEK_SET) != 0)
        return false;
    while (!data.empty()) {
        const int written = _write(fd, data.data(), static_cast<unsigned>(data.size()));
        // Zero counts as failure too, or the loop would never end.
        if (written <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool Truncate(int fd, std::uint64_t size) { return _chsize_s(fd, static_cast<__int64>(size)) == 0; }

bool FlushToDisk(int fd) { return _commit(fd) == 0; }

bool CloseFile(int fd) { return _close(fd) == 0; }

bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to)
{
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
        != 0;
}

void FlushFolder(const std::filesystem::path&) { }

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t limit)
{
    int fd = -1;
    if (_wsopen_s(&fd, path.c_str(), _O_RDONLY | _O_BINARY, _SH_DENYNO, 0) != 0)
        return std::nullopt;
    std::optional<std::string> text;
    struct _stat64 status = {};
    if (_fstat64(fd, &status) == 0 && (status.st_mode & _S_IFREG)
        && static_cast<std::uint64_t>(status.st_size) <= limit) {
        std::string buffer(static_cast<std::size_t>(status.st_size), '\0');
        // A short or failed read gives no text; an empty file matches with 0 bytes and gives an
        // empty string.
        if (_read(fd, buffer.data(), static_cast<unsigned>(buffer.size()))
            == static_cast<int>(buffer.size()))
            text = std::move(buffer);
    }
    _close(fd);
    return text;
}

}
