// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a class link's fragment: applying it never fails; what it does not accept
// changes nothing; what it accepts ticks exactly its first 29 digits' boxes, and the link
// made of the result opens the same boxes and options again, as does the options' text.
#include "settings/Choice.h"
#include "settings/ClassLink.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view fragment(reinterpret_cast<const char*>(data), size);
    settings::Choice before;
    // The first byte, when there is one, picks the boxes ticked before.
    for (int k = 1; size > 0 && k <= settings::ToggleCount; ++k)
        before.SetTicked(k, (data[0] >> (k % 8)) & 1);
    settings::Choice choice = before;
    quiz::Options options;
    options.Set(quiz::Option::ShowAnswer, true);
    const quiz::Options optionsBefore = options;
    const settings::FragmentRead read = settings::ApplyFragment(fragment, choice, options);
    if (read == settings::FragmentRead::Unreadable) {
        if (choice != before || options != optionsBefore)
            std::abort();
        return 0;
    }
    // An option part that cannot be read changes no option.
    if (read == settings::FragmentRead::OptionsUnreadable && options != optionsBefore)
        std::abort();
    // The digits follow "choix=", itself after the "#" when there is one.
    const std::size_t at = (fragment.starts_with('#') ? 1 : 0) + 6;
    const std::string_view digits = fragment.substr(at, settings::ToggleCount);
    for (int k = 1; k <= settings::ToggleCount; ++k)
        if (choice.IsTicked(k) != (choice.HasToggle(k) && digits[k - 1] == '1'))
            std::abort();
    settings::Choice again;
    quiz::Options optionsAgain;
    if (settings::ApplyFragment(settings::FragmentOf(choice, options), again, optionsAgain)
            != settings::FragmentRead::Read
        || again != choice || optionsAgain != options)
        std::abort();
    quiz::Options kept;
    if (!settings::ApplyOptionsText(settings::OptionsText(options), kept) || kept != options)
        std::abort();
    return 0;
}
