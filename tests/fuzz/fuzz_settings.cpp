// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a settings file: loading never fails, what is saved is always 29 lines of
// "0" or "1" with CR LF, and loading what was saved gives the same boxes again.
#include "settings/Choice.h"
#include "settings/SettingsFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    settings::Choice loaded;
    // The first byte, when there is one, picks the boxes ticked before the load.
    for (int k = 1; size > 0 && k <= settings::ToggleCount; ++k)
        if (loaded.HasToggle(k))
            loaded.SetTicked(k, (data[0] >> (k % 8)) & 1);
    settings::ApplySettingsText(text, loaded);

    const std::string saved = settings::SettingsText(loaded);
    if (saved.size() != settings::SettingsFileSize)
        std::abort();
    for (std::size_t i = 0; i < saved.size(); i += 3)
        if ((saved[i] != '0' && saved[i] != '1') || saved[i + 1] != '\r' || saved[i + 2] != '\n')
            std::abort();

    settings::Choice again;
    settings::ApplySettingsText(saved, again);
    if (again != loaded)
        std::abort();
    return 0;
}
