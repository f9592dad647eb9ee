// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Choice.h"

#include <cstddef>
#include <string>
#include <string_view>

// The settings file's text, apart from any file: the desktop writes it into
// parametres.qdv, the browser into the site's own storage.
namespace settings {

// One line of one character per toggle number, each ended by LineEnd: SettingsFileSize
// bytes (settings/ToggleMap.h).

// Line i sets toggle i + 1 from its first character; empty lines and lines past
// the 29th change nothing. CR LF and a lone LF both end a line.
void ApplySettingsText(std::string_view text, Choice& choice);

// 29 lines of "1" or "0", each ended by CR LF.
std::string SettingsText(const Choice& choice);

// Where the browser keeps the text: a key of the site's storage that stands for the
// settings folder and its file, "Numora KQ/parametres.qdv".
inline std::string StorageKey()
{
    return std::string(SettingsFolderName) + "/" + std::string(SettingsFileName);
}

}
