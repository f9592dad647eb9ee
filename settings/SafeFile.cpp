#include "SafeFile.h"

#include <cerrno>
#include <random>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace settings {

namespace {

#ifdef _WIN32
    int CreateExclusive(const std::filesystem::path& path)
    {
        int fd = -1;
        _wsopen_s(&fd, path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _SH_DENYRW,
            _S_IREAD | _S_IWRITE);
        return fd;
    }
    int WriteSome(int fd, const char* data, std::size_t size)
    {
        return _write(fd, data, static_cast<unsigned>(size));
    }
    bool FlushToDisk(int fd) { return _commit(fd) == 0; }
    int CloseFile(int fd) { return _close(fd); }
    bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to)
    {
        return MoveFileExW(
                   from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
            != 0;
    }
    void FlushFolder(const std::filesystem::path&) { }
#else
    int CreateExclusive(const std::filesystem::path& path)
    {
        return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    }
    long WriteSome(int fd, const char* data, std::size_t size) { return ::write(fd, data, size); }
    bool FlushToDisk(int fd) { return ::fsync(fd) == 0; }
    int CloseFile(int fd) { return ::close(fd); }
    bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to)
    {
        return std::rename(from.c_str(), to.c_str()) == 0;
    }
    // Makes the rename itself survive a power cut.
    void FlushFolder(const std::filesystem::path& folder)
    {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return;
        ::fsync(fd);
        ::close(fd);
    }
#endif

    bool WriteAll(int fd, std::string_view data)
    {
        while (!data.empty()) {
            const auto written = WriteSome(fd, data.data(), data.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            data.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    // Opens a new file beside target under a name nobody else holds.
    int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary)
    {
        std::random_device entropy;
        for (int attempt = 0; attempt < 100; ++attempt) {
            temporary = target;
            temporary += "." + std::to_string(entropy()) + ".tmp";
            const int fd = CreateExclusive(temporary);
            if (fd >= 0 || errno != EEXIST)
                return fd;
        }
        return -1;
    }

}

bool ReplaceFileContents(const std::filesystem::path& file, std::string_view data)
{
    std::filesystem::path temporary;
    const int fd = CreateTemporary(file, temporary);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, data) && FlushToDisk(fd);
    const bool closed = CloseFile(fd) == 0;
    if (written && closed && RenameOver(temporary, file)) {
        FlushFolder(file.parent_path());
        return true;
    }
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
}

}
