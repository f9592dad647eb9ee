// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SheetFile.h"

#include "settings/Facts.h"
#include "settings/KeptSheet.h"
#include "settings/SafeFile.h"

namespace settings {

namespace {

    // Far more than a kept sheet's choice and questions take.
    constexpr std::size_t KeptSheetMaxSize = 4096;

}

// The choice must be the one the sheet was drawn from: with another, LoadKeptSheet can meet a
// question its tables lack and give nothing.
bool KeepSheet(
    const std::filesystem::path& settingsFolder, const Choice& choice, const quiz::Sheet& sheet)
{
    return ReplaceFileContents(settingsFolder / SheetFileName, KeptSheetText(choice, sheet));
}

std::optional<quiz::Sheet> LoadKeptSheet(const std::filesystem::path& settingsFolder)
{
    // A file over the limit is refused whole, never cut short.
    const auto text = ReadSmallFile(settingsFolder / SheetFileName, KeptSheetMaxSize);
    return text ? ReadKeptSheet(*text) : std::nullopt;
}

}
