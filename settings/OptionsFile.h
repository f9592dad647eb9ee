// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Options.h"
#include "settings/Facts.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The teacher's options on a computer: OptionsFileName in the settings folder, beside the
// settings file and never inside it. Its first line holds the options, one digit each in
// the class link's order ("10001"); with the teacher's bilan, a second line: the address
// of the class's page that the end's code opens (quiz/BilanAddress.h), once one is set.
// With no option on there is no file.
namespace settings {

struct KeptOptions {
    quiz::Options Options;
    // Empty when none is set.
    std::string BilanAddress;
    bool operator==(const KeptOptions&) const = default;
};

// What the file holds, read as a teacher's editor may leave it: a UTF-8 byte order mark
// first, spaces or tabs around each line, any line end. A second line that is no address
// is none; lines after it are a later version's. Nothing for a missing folder or file, a
// first line of another form or a file larger than any version writes.
std::optional<KeptOptions> LoadOptions(const std::filesystem::path& settingsFolder);

// Writes the file when an option is on, with the address when there is one and the
// teacher's bilan is on; when none is on, removes it. Only where the folder exists, which is never
// created. Returns whether the options are kept: false where the folder is missing or cannot be
// changed, which keeps the previous file, and the caller says so.
bool SaveOptions(const std::filesystem::path& settingsFolder, const quiz::Options& options,
    std::string_view bilanAddress = {});

}
