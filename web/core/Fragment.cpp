// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/Fragment.h"

#include "settings/SettingsText.h"

#include <algorithm>

namespace web {

namespace {

    // Writes the ticked boxes and the teacher's options as the digits of a link, and reads them
    // back. Both directions go through the settings file's own text, so the toggle order is
    // decided in one place. The option digits follow quiz::AllOptions, for links and for the text
    // kept on a device.
    constexpr std::string_view Key = "choix=";
    constexpr std::string_view OptionsKey = "&options=";

    bool AllDigits(std::string_view text)
    {
        // An empty text passes too, so callers also check the length.
        return std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '1'; });
    }

}

std::string FragmentOf(const settings::Choice& choice, const quiz::Options& options)
{
    std::string digits;
    for (const char c : settings::SettingsText(choice)) {
        if (c == '0' || c == '1')
            digits += c;
    }
    std::string fragment = std::string(Key) + digits;
    if (options.Any())
        fragment += std::string(OptionsKey) + OptionsText(options);
    return fragment;
}

bool ApplyFragment(std::string_view fragment, settings::Choice& choice, quiz::Options& options)
{
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    if (!fragment.starts_with(Key))
        return false;
    fragment.remove_prefix(Key.size());
    const std::string_view digits = fragment.substr(0, settings::ToggleCount);
    const std::string_view rest = fragment.substr(digits.size());
    // Every check on the choice comes before the first change. A digit too many lands in the rest,
    // which must be empty or start with "&", and is refused.
    if (digits.size() != settings::ToggleCount || !AllDigits(digits)
        || !(rest.empty() || rest.starts_with('&')))
        return false;
    std::string text;
    for (const char c : digits) {
        text += c;
        text += settings::LineEnd;
    }
    settings::ApplySettingsText(text, choice);
    // Options from before never survive a valid link, even when its option part is malformed.
    options = {};
    if (rest.starts_with(OptionsKey))
        ApplyOptionsText(rest.substr(OptionsKey.size()), options);
    return true;
}

std::string OptionsText(const quiz::Options& options)
{
    std::string text;
    for (const quiz::Option option : quiz::AllOptions)
        text += options.IsOn(option) ? '1' : '0';
    return text;
}

bool ApplyOptionsText(std::string_view text, quiz::Options& options)
{
    options = {};
    if (text.size() != quiz::OptionCount || !AllDigits(text))
        return false;
    for (std::size_t i = 0; i < quiz::OptionCount; ++i)
        options.Set(quiz::AllOptions[i], text[i] == '1');
    return true;
}

}
