// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a settings file: loading never fails, what is saved is always 29 lines of
// "0" or "1" with CR LF, and loading what was saved gives the same boxes again.
#include "SettingsFile.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

class Boxes final : public settings::Toggles {
public:
    bool HasToggle(int number) const override { return settings::IsToggle(number); }
    bool IsTicked(int number) const override { return ticked.at(number); }
    void SetTicked(int number, bool value) override { ticked.at(number) = value; }
    bool SameAs(const Boxes& other) const { return ticked == other.ticked; }

private:
    std::array<bool, settings::ToggleCount + 1> ticked {};
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Boxes loaded;
    // The first byte, when there is one, picks the boxes ticked before the load.
    for (int k = 1; size > 0 && k <= settings::ToggleCount; ++k)
        if (loaded.HasToggle(k))
            loaded.SetTicked(k, (data[0] >> (k % 8)) & 1);
    settings::ApplySettingsText(text, loaded);

    const std::string saved = settings::SettingsText(loaded);
    if (saved.size() != 87)
        std::abort();
    for (std::size_t i = 0; i < saved.size(); i += 3)
        if ((saved[i] != '0' && saved[i] != '1') || saved[i + 1] != '\r' || saved[i + 2] != '\n')
            std::abort();

    Boxes again;
    settings::ApplySettingsText(saved, again);
    if (!again.SameAs(loaded))
        std::abort();
    return 0;
}
