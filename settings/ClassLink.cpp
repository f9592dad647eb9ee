// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ClassLink.h"

#include "settings/SettingsText.h"

#include <algorithm>
#include <optional>

namespace settings {

namespace {

    // Writes the ticked tables and the options as a class link's fragment, and reads one back. The
    // settings text is the go-between for the choice: FragmentOf strips it to its digits, and
    // ApplyFragment rebuilds it with line ends for ApplySettingsText. The options travel as their
    // own string of digits, left out when none is on.
    constexpr std::string_view ChoiceKey = "choix=";
    constexpr std::string_view OptionsKey = "options=";
    constexpr char PartSeparator = '&';

    bool AllBinary(std::string_view text)
    {
        return std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '1'; });
    }

    // The value of the part, after the choice's, whose key is `key`: the first when there
    // are several; none when there is none. `rest` starts at a separator or is empty.
    std::optional<std::string_view> PartValue(std::string_view rest, std::string_view key)
    {
        while (!rest.empty()) {
            // Drops the separator; in "&a=1&options=10" the first part does not match and the loop
            // goes on at the next "&".
            rest.remove_prefix(1);
            const std::size_t end = std::min(rest.find(PartSeparator), rest.size());
            const std::string_view part = rest.substr(0, end);
            if (part.starts_with(key))
                return part.substr(key.size());
            rest.remove_prefix(end);
        }
        return std::nullopt;
    }

}

std::string FragmentOf(const Choice& choice, const quiz::Options& options)
{
    std::string digits;
    for (const char c : SettingsText(choice)) {
        if (c == '0' || c == '1')
            digits += c;
    }
    std::string fragment = std::string(ChoiceKey) + digits;
    if (options.Any())
        fragment += PartSeparator + std::string(OptionsKey) + OptionsText(options);
    return fragment;
}

FragmentRead ApplyFragment(std::string_view fragment, Choice& choice, quiz::Options& options)
{
    if (fragment.size() > ClassLinkMaxSize)
        return FragmentRead::Unreadable;
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    if (!fragment.starts_with(ChoiceKey))
        return FragmentRead::Unreadable;
    fragment.remove_prefix(ChoiceKey.size());
    const std::string_view choicePart = fragment.substr(0, fragment.find(PartSeparator));
    // Extra digits after the first ToggleCount are accepted and ignored; too few are refused
    // before the choice is touched.
    if (choicePart.size() < ToggleCount || !AllBinary(choicePart))
        return FragmentRead::Unreadable;
    std::string text;
    for (const char c : choicePart.substr(0, ToggleCount)) {
        text += c;
        text += LineEnd;
    }
    // From here the choice is changed, even if the options then fail; those are read into a
    // separate value so that the caller's stay as they were.
    ApplySettingsText(text, choice);
    const auto optionsPart = PartValue(fragment.substr(choicePart.size()), OptionsKey);
    quiz::Options linked;
    if (optionsPart && (optionsPart->empty() || !ApplyOptionsText(*optionsPart, linked)))
        return FragmentRead::OptionsUnreadable;
    // A link with no options part sets the default options and does not keep the former ones.
    options = linked;
    return FragmentRead::Read;
}

std::string OptionsText(const quiz::Options& options)
{
    std::string text;
    for (const quiz::Option option : quiz::AllOptions)
        text += options.IsOn(option) ? '1' : '0';
    return text;
}

std::string KeptOptionsText(const quiz::Options& options)
{
    return options.Any() ? OptionsText(options) : std::string();
}

bool ApplyOptionsText(std::string_view text, quiz::Options& options)
{
    // Reset first, so a refused text also clears the options, and digits missing from a short text
    // stay at the default.
    options = {};
    if (text.size() > ClassLinkMaxSize || !AllBinary(text))
        return false;
    for (std::size_t i = 0; i < std::min(text.size(), quiz::OptionCount); ++i)
        options.Set(quiz::AllOptions[i], text[i] == '1');
    return true;
}

}
