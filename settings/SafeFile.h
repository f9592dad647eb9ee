// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

// Temporary files of a save older than this are left over from a save that was killed.
constexpr auto StaleTemporaryAge = std::chrono::minutes(1);

// Replaces the file's content as one step: writes a new file beside it under a
// unique name (created exclusively, so an existing name or link is never followed),
// flushes it to disk and renames it over the old one. On any failure the temporary
// file is removed, the old file is left untouched and false is returned.
// Where the folder does not let a new file be made but the file itself may be written
// (a teacher's shared folder), the file is rewritten in place instead.
// Stale temporary files of the same file are removed first.
// The folder must exist already; it is never created.
bool ReplaceFileContents(const std::filesystem::path& file, std::string_view data);

// The content of a regular file of at most `limit` bytes; nothing for anything else
// (missing, a folder, a FIFO, a device, too large, unreadable). Never waits.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, std::size_t limit);

}
