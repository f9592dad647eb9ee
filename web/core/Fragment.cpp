// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/Fragment.h"

#include "settings/SettingsText.h"

#include <algorithm>

namespace web {

namespace {

    constexpr std::string_view Key = "choix=";

}

std::string FragmentOf(const settings::Choice& choice)
{
    std::string digits;
    for (const char c : settings::SettingsText(choice)) {
        if (c == '0' || c == '1')
            digits += c;
    }
    return std::string(Key) + digits;
}

bool ApplyFragment(std::string_view fragment, settings::Choice& choice)
{
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    if (!fragment.starts_with(Key))
        return false;
    fragment.remove_prefix(Key.size());
    if (fragment.size() != settings::ToggleCount
        || !std::all_of(
            fragment.begin(), fragment.end(), [](char c) { return c == '0' || c == '1'; }))
        return false;
    std::string text;
    for (const char c : fragment) {
        text += c;
        text += settings::LineEnd;
    }
    settings::ApplySettingsText(text, choice);
    return true;
}

}
