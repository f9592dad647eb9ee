#pragma once

#include <filesystem>
#include <string_view>

namespace settings {

// Replaces the file's content as one step: writes a new file beside it under a
// unique name (created exclusively, so an existing name or link is never followed),
// flushes it to disk and renames it over the old one. On any failure the temporary
// file is removed, the old file is left untouched and false is returned.
// The folder must exist already; it is never created.
bool ReplaceFileContents(const std::filesystem::path& file, std::string_view data);

}
