// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsText.h"

namespace settings {

void ApplySettingsText(std::string_view text, Choice& choice)
{
    int number = 1;
    while (!text.empty() && number <= ToggleCount) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // At npos, end + 1 would wrap to 0 and return the whole text again; the empty view ends
        // the loop after a last line without LF.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // An empty line still uses up its number, so the lines after it keep their toggles.
        if (!line.empty() && choice.HasToggle(number))
            choice.SetTicked(number, line.front() == '1');
        ++number;
    }
}

std::string SettingsText(const Choice& choice)
{
    std::string text;
    for (int number = 1; number <= ToggleCount; ++number) {
        // A number without a box is written as '0', which keeps later lines in place.
        text += choice.HasToggle(number) && choice.IsTicked(number) ? '1' : '0';
        text += LineEnd;
    }
    return text;
}

}
