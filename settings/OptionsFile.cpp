// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/OptionsFile.h"

#include "quiz/BilanAddress.h"
#include "settings/ClassLink.h"
#include "settings/SafeFile.h"
#include "settings/SettingsText.h"

#include <algorithm>
#include <system_error>

namespace settings {

namespace {

    // Loads and saves the teacher's options as a short text, digits first and the address after.
    // Loading takes lines off a single view in order, so the digits must be read before the
    // address. Saving replaces the whole file or, with no option on, deletes it.
    constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
    // Room for what an editor may add around each line: spaces and the line's end.
    constexpr std::size_t EditorMargin = 64;

    // The next line of the text, without its line end, taken off the text.
    std::string_view NextLine(std::string_view& text)
    {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view line = text.substr(0, end);
        // The view now starts at the line end. CR LF is tested as a pair first, otherwise its LF
        // would come back as an empty line.
        text.remove_prefix(end);
        if (text.starts_with("\r\n"))
            text.remove_prefix(2);
        else if (!text.empty())
            text.remove_prefix(1);
        return line;
    }

    std::string_view Trimmed(std::string_view line)
    {
        constexpr std::string_view blanks = " \t";
        const std::size_t first = line.find_first_not_of(blanks);
        // A blank line gives an empty view. For " 101\t", first is 1 and the last digit is at 3,
        // so 3 characters are kept.
        return first == std::string_view::npos
            ? std::string_view()
            : line.substr(first, line.find_last_not_of(blanks) - first + 1);
    }

}

std::optional<KeptOptions> LoadOptions(const std::filesystem::path& settingsFolder)
{
    auto text = ReadSmallFile(settingsFolder / OptionsFileName,
        ClassLinkMaxSize + quiz::BilanAddressMaxSize + 2 * EditorMargin);
    if (!text)
        return std::nullopt;
    // This view and the lines cut from it point into text, which must outlive them.
    std::string_view rest = *text;
    if (rest.starts_with(Utf8ByteOrderMark))
        rest.remove_prefix(Utf8ByteOrderMark.size());
    KeptOptions kept;
    if (!ApplyOptionsText(Trimmed(NextLine(rest)), kept.Options))
        return std::nullopt;
    kept.BilanAddress = quiz::BilanAddress(NextLine(rest)).value_or(std::string());
    return kept;
}

bool SaveOptions(const std::filesystem::path& settingsFolder, const quiz::Options& options,
    std::string_view bilanAddress)
{
    const std::filesystem::path file = settingsFolder / OptionsFileName;
    if (const std::string kept = KeptOptionsText(options); !kept.empty()) {
        // Nothing of the old file is carried over, so saving with TeacherBilan off also drops an
        // address kept earlier.
        std::string text = kept + std::string(LineEnd);
        if (!bilanAddress.empty() && options.IsOn(quiz::Option::TeacherBilan))
            text += std::string(bilanAddress) + std::string(LineEnd);
        return ReplaceFileContents(file, text);
    }
    std::error_code error;
    // Without this test, a missing folder would look like a file already removed and report
    // success.
    if (!std::filesystem::is_directory(settingsFolder, error))
        return false;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error)))
        return true;
    return std::filesystem::remove(file, error);
}

}
