// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The few file operations that differ between POSIX and Windows, for SafeFile.cpp.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace settings::platform {

// A new file opened for writing, created exclusively: an existing name or link is never
// followed. -1 on failure, with errno set (EEXIST when the name is taken).
int CreateExclusive(const std::filesystem::path& path);
// An existing regular file opened for writing in place, never through a link; -1 otherwise.
int OpenExistingForWriting(const std::filesystem::path& path);
bool WriteAllAt(int fd, std::string_view data);
bool Truncate(int fd, std::uint64_t size);
bool FlushToDisk(int fd);
bool CloseFile(int fd);
bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);
// Makes a rename in the folder survive a power cut, where the system needs it.
void FlushFolder(const std::filesystem::path& folder);
// The whole content of a regular file of at most `limit` bytes, opened once without
// waiting (a FIFO or device swapped in never blocks) and checked after opening.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t limit);

}
