// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a class link's fragment: applying it never fails; what it does not accept
// changes nothing; what it accepts ticks exactly its digits' boxes, and the link made of
// the result opens the same boxes again.
#include "settings/Choice.h"
#include "web/core/Fragment.h"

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
    if (!web::ApplyFragment(fragment, choice)) {
        if (choice != before)
            std::abort();
        return 0;
    }
    const std::string_view digits = fragment.substr(fragment.size() - settings::ToggleCount);
    for (int k = 1; k <= settings::ToggleCount; ++k)
        if (choice.IsTicked(k) != (choice.HasToggle(k) && digits[k - 1] == '1'))
            std::abort();
    settings::Choice again;
    if (!web::ApplyFragment(web::FragmentOf(choice), again) || again != choice)
        std::abort();
    return 0;
}
